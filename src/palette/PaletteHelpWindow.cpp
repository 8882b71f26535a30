#include "palette/PaletteHelpWindow.h"

// Laid out and given its behaviour when the window is built.
PaletteHelpWindow::PaletteHelpWindow() { setObjectName(QStringLiteral("PaletteHelpWindow")); }

void PaletteHelpWindow::Event_Open() {}
