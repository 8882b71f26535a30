#include "windows/AboutBox.h"

// Laid out and given its behaviour when the window is built.
AboutBox::AboutBox() { setObjectName(QStringLiteral("AboutBox")); }

void AboutBox::Event_Open() {}
