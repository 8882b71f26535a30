#pragma once

class QWidget;

// Puts what a window has been asked to show on the screen before the caller goes on: a
// floating window first ends its turn (its place, visibility and pictures), then the
// window is painted and settled on the screen (SettleOnScreen). A screen capture taken
// afterwards shows the window as it now is.
void PresentNow(QWidget& window);
