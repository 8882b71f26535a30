#pragma once

class QEvent;
class QWidget;

// What a window-state change did to a window, read in its changeEvent: whether it
// minimised it, brought it back from minimised, or maximised it. All false for any
// other event.
struct WindowStateTurn {
  bool Minimized = false;  // minimised now, and was not before
  bool Restored = false;   // minimised before, and is not now
  bool Maximized = false;  // maximised now, and was not before

  static WindowStateTurn Of(const QEvent& event, const QWidget& window);
};
