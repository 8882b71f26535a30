#include "texts/TextTable.h"

// Filled when the Spanish texts are written.
const TextTable TextTables::Spanish{};
