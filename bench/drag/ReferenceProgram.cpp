// The yardstick of the drag benchmark: a bare Qt window that an edge drag resizes,
// written as a Qt developer would write it with Qt alone, as cheap as such a window
// honestly is. Frameless, translucent and above the other windows, like the overlay. A
// press within a few pixels of the right or the bottom edge (or of the corner between
// them) starts a drag; each move of the pointer while the button is held resizes the
// window to follow it, and the window then paints itself whole.
//
// It draws what the overlay shows at its launch and nothing more: a frame of a pixel,
// the faint band inside it and the lines at the golden sections of each side, over the
// transparency Qt's backing store gives a translucent window at the start of each paint.
// A window filled all over would cost the compositing manager (and the X server drawing
// for it) a blend at every pixel, where the overlay's transparent pixels cost none.
//
// It uses the common trick the program uses: room in its backing store for the next
// sizes of a drag (BackingStoreRoom.h).
//
//   drag_reference LEFT TOP WIDTH HEIGHT
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "../BackingStoreRoom.h"

namespace {

class DragWindow : public QWidget {
 public:
  DragWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect all = rect();
    const QColor line(0xFF, 0x00, 0x00);
    // The band: 12 pixels along the top (where the overlay is taken to be moved), 5 along
    // the other sides.
    const QColor band(255, 255, 255, 14);
    painter.fillRect(QRect(1, 1, all.width() - 2, 12), band);
    painter.fillRect(QRect(1, 13, 5, all.height() - 19), band);
    painter.fillRect(QRect(all.width() - 6, 13, 5, all.height() - 19), band);
    painter.fillRect(QRect(1, all.height() - 6, all.width() - 2, 5), band);
    painter.setPen(line);
    painter.drawRect(all.adjusted(0, 0, -1, -1));
    for (const double f : {0.381966, 0.618034}) {
      const int x = static_cast<int>(f * all.width());
      const int y = static_cast<int>(f * all.height());
      painter.drawLine(x, 0, x, all.height() - 1);
      painter.drawLine(0, y, all.width() - 1, y);
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    constexpr int kEdge = 5;
    dragRight_ = at.x() >= width() - kEdge;
    dragBottom_ = at.y() >= height() - kEdge;
    pressedAt_ = event->globalPosition().toPoint();
    pressedSize_ = size();
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (!(event->buttons() & Qt::LeftButton) || !(dragRight_ || dragBottom_)) return;
    const QPoint moved = event->globalPosition().toPoint() - pressedAt_;
    const QSize wanted(dragRight_ ? pressedSize_.width() + moved.x() : pressedSize_.width(),
                       dragBottom_ ? pressedSize_.height() + moved.y() : pressedSize_.height());
    resize(wanted.expandedTo(QSize(1, 1)));
    // A resize that grows the window repaints only what is new: the grid moves with
    // the size, so all of it is painted again.
    update();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) dragRight_ = dragBottom_ = false;
  }

  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    GiveBackingStoreRoom(*this, *event, room_);
  }

 private:
  bool dragRight_ = false;
  bool dragBottom_ = false;
  QPoint pressedAt_;
  QSize pressedSize_;
  long long room_ = 0;  // the area the backing store was last given room for
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 5) {
    std::fputs("usage: drag_reference LEFT TOP WIDTH HEIGHT\n", stderr);
    return 2;
  }
  DragWindow window;
  window.setGeometry(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
  window.show();
  return QApplication::exec();
}
