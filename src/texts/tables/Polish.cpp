#include "texts/TextTable.h"

// Filled when the Polish texts are written.
const TextTable TextTables::Polish{};
