#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "app/App.h"
#include "platform/base/LargeBlocks.h"
#include "platform/desktop/QtDesktop.h"

namespace {

// Qt ends the process with exit() from inside the event loop when its connection to
// the window system breaks (the X server stopped, the session ended). The application
// and its windows still exist then, and exit would go on to destroy the windows that
// static objects hold, after parts of Qt they reach into are gone: a crash at every
// such end. The process ends there instead, with the status Qt gave. Once main has
// returned, the application is gone and ShutDown has let the windows go.
void EndBeforeStaticsWhileApplicationLives(int status, void*) {
  if (!QCoreApplication::instance()) return;
  std::fflush(nullptr);
  _exit(status);
}

}  // namespace

int main(int argc, char** argv) {
  // For the whole process, first thing: glibc's allocator keeps fixed thresholds, so that
  // the screen-sized pictures a long run makes and lets go go back to the system and
  // leave nothing held in its heap (platform/base/LargeBlocks.h says why).
  GiveLargeBlocksBack();
  // A Wayland client can neither place its own windows nor keep them on top nor
  // capture the screen, so prefer X11 (XWayland) unless the user chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");

  QApplication application(argc, argv);
  on_exit(EndBeforeStaticsWhileApplicationLives, nullptr);
  QApplication::setApplicationName(QStringLiteral("Lunavarex"));
  // The real desktop serves every message box, dialog, screen and key the program asks for.
  UseDesktop(std::make_unique<QtDesktop>());
  StartUp();
  const int status = QApplication::exec();
  ShutDown();
  return status;
}
