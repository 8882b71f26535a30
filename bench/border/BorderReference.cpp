// The yardstick of the first-typed-border benchmark: a bare translucent Qt window that
// shows a picture of a grid, written as a Qt developer would write it, with the common
// trick the program uses (room in its backing store, BackingStoreRoom.h). Its past is
// the program's: it shows at 324 x 200, then at 3840 x 2160 with a new picture. Once
// all has been quiet for half a second it does what a border typed into a field asks
// of such a window: it grows by 7 pixels on every side in one geometry change, makes
// its picture anew at the new size and repaints. It reports "ms=<from the start
// of that change to the end of the paint that shows it, flushed to the window system>
// paints=<its paints in that time>" and ends.
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "../BackingStoreRoom.h"
#include "../PaintWatch.h"

namespace {

class Overlay : public QWidget {
 public:
  Overlay() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
    setAttribute(Qt::WA_TranslucentBackground);
  }

  // A new picture of the window's size: a translucent fill, a frame and the golden
  // sections and halves of each side.
  void Refill() {
    picture_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    picture_.fill(QColor(255, 255, 255, 40));
    QPainter painter(&picture_);
    painter.setPen(QPen(QColor(0xFF, 0xCC, 0x00), 2));
    painter.drawRect(picture_.rect().adjusted(1, 1, -1, -1));
    for (const double f : {0.381966, 0.5, 0.618034}) {
      const int x = static_cast<int>(f * width());
      const int y = static_cast<int>(f * height());
      painter.drawLine(x, 0, x, height() - 1);
      painter.drawLine(0, y, width() - 1, y);
    }
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    GiveBackingStoreRoom(*this, *event, room_);
  }

  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(event->rect(), picture_, event->rect());
  }

 private:
  QImage picture_;
  long long room_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  PaintWatch app(argc, argv);
  Overlay overlay;
  overlay.setGeometry(1758, 980, 324, 200);
  overlay.Refill();
  overlay.show();
  PaintWatch::Instance().Watch(&overlay);
  QTimer::singleShot(0, [&overlay] {
    PaintWatch& watch = PaintWatch::Instance();
    watch.Settle(0, 200);
    overlay.setGeometry(0, 0, 3840, 2160);
    overlay.Refill();
    overlay.update();
    watch.Settle(watch.Flushed(), 500);
    watch.ReportChangeAndExit([&overlay] {
      constexpr int kBorder = 7;
      overlay.setGeometry(overlay.geometry().adjusted(-kBorder, -kBorder, kBorder, kBorder));
      overlay.Refill();
      overlay.update();
    });
  });
  return QApplication::exec();
}
