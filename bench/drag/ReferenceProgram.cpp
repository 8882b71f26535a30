// The yardstick of the drag benchmark: a bare Qt window that an edge drag resizes,
// written as a Qt developer would write it with Qt alone. Frameless, translucent and
// above the other windows, like the overlay. A press within a few pixels of the right
// or the bottom edge (or of the corner between them) starts a drag; each move of the
// pointer while the button is held resizes the window to follow it, and the window
// then paints itself whole: a translucent fill and a grid of a few lines.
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
#include "../ReferenceScene.h"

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
    PaintReferenceScene(painter, rect());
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
