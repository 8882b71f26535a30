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
// a window on at the size it asks for; a tiling one gives it a tile's size instead, but
// floats, at its own size, a window whose least and most sizes are one, deciding as it
// takes the window on. So a window that comes to be mapped at a size the program never
// gave it since it was shown has met a tiling manager: it is shown again with its size
// fixed, and from then on each time it is shown, until it is mapped; then its limits are
// in force again. A stacking manager never sees a fixed size (openbox would frame such a
// window without its grip for good).
class FloatedAtItsSize : public QObject {
 public:
  // Gives the window `size`, and the limits `least` to `most` of its size.
  static void Size(QWidget& window, QSize size, QSize least, QSize most);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit FloatedAtItsSize(QWidget& window);
  // The limits in force, and no native window watched.
  void Free();

  QWidget& window_;
  QSize least_;
  QSize most_;
  // The native window shown and not yet mapped, where the program showed it, and the sizes
  // it gave it since.
  QPointer<QWindow> mapping_;
  QPoint shownAt_;
  std::vector<QSize> given_;
  // A tiling window manager took the window on.
  bool tiled_ = false;
};
