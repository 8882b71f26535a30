#include "windows/ZoomWindow.h"

// Laid out and given its behaviour when the window is built.
ZoomWindow::ZoomWindow() { setObjectName(QStringLiteral("ZoomWindow")); }

void ZoomWindow::Event_Open() {}
