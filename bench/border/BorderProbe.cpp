// The program as main() starts it, for the first-typed-border benchmark: its grid set
// to 3840 x 2160 by writing the size fields as a user would, then, once all has been
// quiet for half a second, a 7 typed into the border field. It reports
// "ms=<from the key press to the end of the overlay's paint that shows it, flushed to
// the window system> paints=<the overlay's paints in that time>" and ends.
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

#include "../PaintWatch.h"
#include "app/App.h"
#include "controlwindow/ControlWindow.h"
#include "controlwindow/OptionControls.h"
#include "overlay/MyOverlay.h"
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
    watch.Watch(ControlModule::Pictures.o.get());
    OC::Write(OC::Option::CWBorder, QStringLiteral("0"));
    OC::Write(OC::Option::CWGridWidth, QStringLiteral("3840"));
    OC::Write(OC::Option::CWGridHeight, QStringLiteral("2160"));
    watch.Settle(watch.Flushed(), 500);

    QLineEdit* field = ControlWindow::Instance().CWBorder();
    field->selectAll();
    watch.ReportChangeAndExit([field] { TypeKey(field, Qt::Key_7, QStringLiteral("7")); });
  });
  return QApplication::exec();
}
