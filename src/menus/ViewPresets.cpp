#include "menus/ViewPresets.h"

// The preset table comes with the presets.
QStringList ViewPresets::EntryNames() { return {}; }

bool ViewPresets::Run(const QString&) { return false; }
