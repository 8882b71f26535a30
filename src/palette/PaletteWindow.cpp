#include "palette/PaletteWindow.h"

// Laid out and given its behaviour when the window is built.
PaletteWindow::PaletteWindow() { setObjectName(QStringLiteral("PaletteWindow")); }

void PaletteWindow::Event_Open() {}
