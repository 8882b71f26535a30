#include "windows/SupportWindow.h"

// Laid out and given its behaviour when the window is built.
SupportWindow::SupportWindow() { setObjectName(QStringLiteral("SupportWindow")); }

void SupportWindow::Event_Open() {}
