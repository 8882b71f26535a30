// The yardstick of the first-typed-border benchmark: a bare translucent Qt window,
// written as a Qt developer would write it, that paints itself in paintEvent and keeps
// no picture (a translucent fill, a frame and the golden sections and halves of each
// side), with the common trick the program uses (room in its backing store,
// BackingStoreRoom.h). It stands where the program's overlay stands, at each of its
// sizes: LX_BORDER_PLACES names the places ("start=L,T,W,H big=L,T,W,H typed=L,T,W,H",
// as border_probe reports them): shown at the start place, then at the big one, and
// once all has been quiet for half a second it does what a border typed into a field
// asks of such a window: it takes the typed place in one geometry change and repaints.
// It reports "ms=<from the start of that change to the end of the paint that shows it,
// flushed to the window system> paints=<its paints in that time>" and ends.
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "../BackingStoreRoom.h"
#include "../ReferenceScene.h"
#include "../PaintWatch.h"
#include "BorderPlaces.h"

namespace {

class Overlay : public QWidget {
 public:
  Overlay() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
    setAttribute(Qt::WA_TranslucentBackground);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    GiveBackingStoreRoom(*this, *event, room_);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintReferenceScene(painter, rect());
  }

 private:
  long long room_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  PaintWatch app(argc, argv);
  const std::optional<BorderPlaces> places = BorderPlaces::Read(std::getenv("LX_BORDER_PLACES"));
  if (!places) {
    std::puts("no places: LX_BORDER_PLACES=\"start=L,T,W,H big=L,T,W,H typed=L,T,W,H\"");
    std::fflush(stdout);
    return 2;
  }
  Overlay overlay;
  overlay.setGeometry(places->start);
  overlay.show();
  PaintWatch::Instance().Watch(&overlay);
  QTimer::singleShot(0, [&overlay, &places] {
    PaintWatch& watch = PaintWatch::Instance();
    watch.Settle(0, 200);
    overlay.setGeometry(places->big);
    overlay.update();
    watch.Settle(watch.Flushed(), 500);
    watch.ReportChangeAndExit([&overlay, &places] {
      overlay.setGeometry(places->typed);
      overlay.update();
    });
  });
  return QApplication::exec();
}
