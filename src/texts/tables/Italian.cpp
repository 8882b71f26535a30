#include "texts/TextTable.h"

// Filled when the Italian texts are written.
const TextTable TextTables::Italian{};
