#include <QApplication>

#include "app/App.h"

int main(int argc, char** argv) {
  // A Wayland client can neither place its own windows nor keep them on top nor
  // capture the screen, so prefer X11 (XWayland) unless the user chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lunavarex"));
  StartUp();
  const int status = QApplication::exec();
  ShutDown();
  return status;
}
