// Writes the default settings file that the drag benchmark starts the program with:
// the factory settings, but the grid WIDTH x HEIGHT (the factory border is none, so
// the overlay is that size) with its top left at (LEFT, TOP) (kit/DefaultSettings.h).
//
//   XDG_DATA_HOME=<folder> drag_settings LEFT TOP WIDTH HEIGHT
#include <QApplication>
#include <cstdio>

#include "../kit/DefaultSettings.h"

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
  const QString path = kit::WriteDefaultSettings([&args](ControlModule::SettingsRecord& record) {
    record.Option(OC::Option::CWBorder) = QStringLiteral("0");
    record.Option(OC::Option::CWGridWidth) = args[3];
    record.Option(OC::Option::CWGridHeight) = args[4];
    record.OverlayLeft = args[1].toDouble();
    record.OverlayTop = args[2].toDouble();
  });
  if (path.isEmpty()) {
    std::fputs("drag_settings: could not write the default settings file\n", stderr);
    return 1;
  }
  std::printf("%s\n", qPrintable(path));
  return 0;
}
