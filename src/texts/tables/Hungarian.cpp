#include "texts/TextTable.h"

// Filled when the Hungarian texts are written.
const TextTable TextTables::Hungarian{};
