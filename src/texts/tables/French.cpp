#include "texts/TextTable.h"

// Filled when the French texts are written.
const TextTable TextTables::French{};
