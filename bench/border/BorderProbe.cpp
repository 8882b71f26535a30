// The program as main() starts it, for the first-typed-border benchmark: its grid set
// to 3840 x 2160 by writing the size fields as a user would, then, once all has been
// quiet for half a second, a 7 typed into the border field. It reports
// "ms=<from the key press to the end of the overlay's paint that shows it, flushed to
// the window system> paints=<the overlay's paints in that time>" and ends. With
// LX_BORDER_PLACES=report it reports instead where the overlay stood at launch, at
// 3840 x 2160 and after the 7 (BorderPlaces.h), for the yardstick to stand there too.
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

#include "../PaintWatch.h"
#include "BorderPlaces.h"
#include "app/App.h"
#include "controlwindow/ControlWindow.h"
#include "controlwindow/OptionControls.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/base/LargeBlocks.h"
#include "settings/ControlModule.h"

namespace {

void TypeKey(QWidget* widget, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &release);
}

}  // namespace

int main(int argc, char** argv) {
  GiveLargeBlocksBack();  // as the program's main does
  PaintWatch app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lunavarex"));
  StartUp();
  QTimer::singleShot(0, [] {
    namespace OC = OptionControls;
    PaintWatch& watch = PaintWatch::Instance();
    watch.Settle(0, 500);
    if (!ControlModule::Pictures.o) {
      std::puts("no overlay");
      std::fflush(stdout);
      _exit(1);
    }
    MyOverlay& overlay = *ControlModule::Pictures.o;
    const auto place = [&overlay] { return QRect(overlay.Left(), overlay.Top(), overlay.Width(), overlay.Height()); };
    BorderPlaces places;
    places.start = place();
    watch.Watch(&overlay);
    OC::Write(OC::Option::CWBorder, QStringLiteral("0"));
    OC::Write(OC::Option::CWGridWidth, QStringLiteral("3840"));
    OC::Write(OC::Option::CWGridHeight, QStringLiteral("2160"));
    watch.Settle(watch.Flushed(), 500);
    places.big = place();

    QLineEdit* field = ControlWindow::Instance().CWBorder();
    field->selectAll();
    const auto typeSeven = [field] { TypeKey(field, Qt::Key_7, QStringLiteral("7")); };
    if (qgetenv("LX_BORDER_PLACES") == "report") {
      typeSeven();
      watch.Settle(watch.Flushed(), 500);
      places.typed = place();
      std::printf("%s\n", places.Text().c_str());
      std::fflush(stdout);
      _exit(0);
    }
    watch.ReportChangeAndExit(typeSeven);
  });
  return QApplication::exec();
}
