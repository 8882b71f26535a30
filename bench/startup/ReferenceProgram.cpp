// The yardstick of the start-up benchmark: a plain Qt Widgets program of the
// program's shape, written as a Qt developer would write it with Qt alone (it is what
// a form drawn in Qt Designer with placed controls compiles to). A main window with
// a menu bar of four menus and 121 entries, 16 of them with shortcuts and most with
// icons; a three-page tab panel holding about 90 small controls, 40 of them with
// icons; and a frameless, translucent, stay-on-top window of the overlay's launch
// size that paints a picture of a grid. It ends at that window's first paint, as the
// program's probe ends at its overlay's first composed frame.
//
// It is as lazy as the program, with the same common tricks (startup/ReferenceMainWindow.h
// says which); a start-up loads no image-format plugin. The pictures are the program's
// own icons, under the same resource paths. It reads no settings: the program, started
// with no settings file, runs its factory reset, which is its own work.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

#include "FirstFrame.h"
#include "ReferenceMainWindow.h"

namespace {

// The overlay: a picture of a grid, drawn once, shown through its transparency.
class Overlay : public QWidget {
 public:
  Overlay() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
    setAttribute(Qt::WA_TranslucentBackground);
    resize(348, 224);
    picture_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    painter.setPen(QColor(0xFF, 0xCC, 0x00));
    painter.drawRect(picture_.rect().adjusted(0, 0, -1, -1));
    const double phi = 0.6180339887498949;
    for (const double f : {1 - phi, phi}) {
      const int x = static_cast<int>(f * width());
      const int y = static_cast<int>(f * height());
      painter.drawLine(x, 0, x, height() - 1);
      painter.drawLine(0, y, width() - 1, y);
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture_);
  }

 private:
  QImage picture_;
};

}  // namespace

int main(int argc, char** argv) {
  FirstFrameApp::Mark(FirstFrameApp::Main);
  QWidget* overlayWindow = nullptr;
  FirstFrameApp app(argc, argv, [&overlayWindow](QObject* receiver) { return receiver == overlayWindow; });

  // A fresh copy of the chosen style to wrap: the application owns the one it has.
  if (QStyle* chosen = QStyleFactory::create(QApplication::style()->name()))
    QApplication::setStyle(new reference::LazyStyle(chosen));
  reference::MainWindow window;
  window.resize(190, 277);

  Overlay overlay;
  overlayWindow = &overlay;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  overlay.move((screen.width() - overlay.width()) / 2 + 309, (screen.height() - overlay.height()) / 2);
  FirstFrameApp::Mark(FirstFrameApp::Built);

  // The overlay first, as the program does, so that the main window's first paint
  // does not hold back the overlay's.
  overlay.show();
  window.show();
  return QApplication::exec();
}
