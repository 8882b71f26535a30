#include "texts/TextTable.h"

// Filled when the German texts are written.
const TextTable TextTables::German{};
