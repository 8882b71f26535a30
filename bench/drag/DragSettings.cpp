// Writes the default settings file that the drag benchmark starts the program with:
// the factory settings, but the grid WIDTH x HEIGHT (the factory border is none, so
// the overlay is that size) with its top left at (LEFT, TOP). The file goes where the
// program looks for it (the settings folder under XDG_DATA_HOME), written by the
// program's own writer from the state its own factory reset makes.
//
//   XDG_DATA_HOME=<folder> drag_settings LEFT TOP WIDTH HEIGHT
#include <QApplication>
#include <cstdio>

#include "app/App.h"
#include "app/Wiring.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/OverlayLaunch.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"

#include "../kit/DefaultSettings.h"

namespace CM = ControlModule;
namespace OC = OptionControls;

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lunavarex"));
  if (argc != 5 || qEnvironmentVariableIsEmpty("XDG_DATA_HOME")) {
    std::fputs("usage: XDG_DATA_HOME=<folder> drag_settings LEFT TOP WIDTH HEIGHT\n", stderr);
    return 2;
  }
  const QStringList args = QApplication::arguments();

  // The program's state as a launch without settings files leaves it.
  WireModules();  // the main window is made through the views it binds
  ControlWindow::Instance();
  WireModules();
  CM::LaunchOverlay();

  CM::SettingsRecord record = CM::CaptureSettings();
  record.Option(OC::Option::CWBorder) = QStringLiteral("0");
  record.Option(OC::Option::CWGridWidth) = args[3];
  record.Option(OC::Option::CWGridHeight) = args[4];
  record.OverlayLeft = args[1].toDouble();
  record.OverlayTop = args[2].toDouble();
  // The placeholders: the main window stands where a launch centres it.
  record.WindowLeft = 1.0;
  record.WindowTop = 2.0;

  const QString path = kit::WriteDefaultSettings(record);
  if (path.isEmpty()) {
    std::fputs("drag_settings: could not write the default settings file\n", stderr);
    return 1;
  }
  std::printf("%s\n", qPrintable(path));
  return 0;
}
