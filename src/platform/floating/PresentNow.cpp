#include "platform/floating/PresentNow.h"

#include "platform/floating/FloatingWindow.h"
#include "platform/x11/ScreenSettle.h"

void PresentNow(QWidget& window) {
  // A floating window takes what it was asked to show only at the turn's end.
  if (auto* floating = qobject_cast<FloatingWindow*>(&window)) floating->FlushRender();
  SettleOnScreen(window);
}
