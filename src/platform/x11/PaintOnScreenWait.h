#pragma once

#include <memory>

class QWidget;

// Follows what the X server reports of the drawing on a window and on its screen's root
// window, to wait until, under a compositing manager that draws on the root window, the
// manager has drawn the window's last paint there (PresentNow).
class PaintOnScreenWait {
 public:
  // Made before the window is painted; none for a window not made yet, off X11, or where
  // the server cannot report the drawing.
  static std::unique_ptr<PaintOnScreenWait> Of(QWidget& widget);
  virtual ~PaintOnScreenWait() = default;

  // Once the window's paint has reached the server: waits until the root window has
  // been drawn on, after the window's last paint, all over the part of the screen that
  // the window covers. Bounded: a manager that draws elsewhere is waited for no longer
  // than half a second.
  virtual void WaitUntilComposited() = 0;
};
