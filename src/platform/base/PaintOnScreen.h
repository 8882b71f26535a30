#pragma once

#include <QRect>
#include <QRegion>

// Whether a window's last paint is on the screen, told from the drawing on the window and
// on the root window, where a compositing manager draws the screen, in the order the
// window system handled it. A manager draws the screen anew as it hears of a window's
// paint: the root window drawn all over the window's place after the window's last paint
// is that paint put on the screen. Drawing before that paint showed an earlier one.
class PaintOnScreen {
 public:
  // The window was painted.
  void WindowPainted() {
    // What the root window showed before it is stale.
    painted_ = true;
    drawn_ = QRegion();
  }
  // The root window was drawn on over `area`.
  void RootDrawn(const QRect& area) { drawn_ += area; }

  // Whether the screen shows the window's last paint all over `area` (the part of the
  // screen the window covers, in the root window's coordinates); true when no paint of
  // the window has been reported, which leaves the manager nothing new to show.
  bool Shown(const QRegion& area) const { return !painted_ || area.subtracted(drawn_).isEmpty(); }

 private:
  // Whether the window has been painted, and what of the root window was drawn since.
  bool painted_ = false;
  QRegion drawn_;
};
