#pragma once

class QWidget;

// Puts what a window has been asked to show on the screen before the caller goes on:
// a floating window first ends its turn (its place, visibility and pictures), then it
// is painted now, waits until the window system has taken the pixels and, under a
// compositing manager, gives the manager time to put them on the screen. A screen
// capture taken afterwards shows the window as it now is. Does nothing for a hidden
// window or where there is no screen.
void PresentNow(QWidget& window);
