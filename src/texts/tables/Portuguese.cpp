#include "texts/TextTable.h"

// Filled when the Portuguese texts are written.
const TextTable TextTables::Portuguese{};
