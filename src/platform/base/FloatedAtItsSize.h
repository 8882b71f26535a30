#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <vector>

class QWidget;
class QWindow;

// A window that the user may resize within limits, which a tiling window manager (i3 and
// its kind) is to float at the size the program gives it. A stacking window manager takes
// a window on at the size it has; a tiling one gives it a tile's size instead, but
// floats, at its own size, a window whose least and most sizes are one, deciding as it
// takes the window on. So a window found, as it is exposed again (shown, or taken on by a
// manager that came), at a size neither the program nor the user gave it has met a tiling
// manager: it is shown again with its size fixed, where it stood, and from then on each
// time it is shown, until it is exposed; then its limits are in force again. A stacking
// manager never sees a fixed size (openbox would frame such a window without its grip for
// good).
class FloatedAtItsSize : public QObject {
 public:
  // Gives the window `size`, and the limits `least` to `most` of its size.
  static void Size(QWidget& window, QSize size, QSize least, QSize most);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit FloatedAtItsSize(QWidget& window);
  void Watch();
  // The window exposed again, and what came with the exposure handled.
  void Exposed();

  QWidget& window_;
  QSize least_;
  QSize most_;
  QPointer<QWindow> watched_;
  // Unexposed (hidden, or taken from the screen by a window manager) since it was last
  // exposed; where it stood then, and the sizes it was given since (by the program, or
  // while it showed, by the user through the window manager).
  bool unexposed_ = true;
  // Exposed again, and what came with the exposure not handled yet.
  bool takingOn_ = false;
  QPoint stood_;
  std::vector<QSize> given_;
  // A tiling window manager took the window on: its size is fixed until it is exposed.
  bool tiled_ = false;
  bool fixed_ = false;
};
