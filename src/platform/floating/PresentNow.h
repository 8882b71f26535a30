#pragma once

class QWidget;

// Puts what a window has been asked to show on the screen before the caller goes on:
// a floating window first ends its turn (its place, visibility and pictures); a window
// shown anew is waited for until the window system has mapped and exposed it (the event
// loop runs meanwhile, without the user's input); then it is painted now, the window
// system has taken the pixels when this returns and, under a compositing manager that
// draws on the root window, the manager has drawn them there (PaintOnScreenWait). A screen
// capture taken afterwards shows the window as it now is. Each wait is bounded: a window
// that never maps is captured as the screen shows it then. Does nothing for a hidden
// window or where there is no screen.
void PresentNow(QWidget& window);
