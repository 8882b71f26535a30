#include "texts/TextTable.h"

// Filled when the English texts are written.
const TextTable TextTables::English{};
