#include <QApplication>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Wiring.h"
#include "platform/widgets/KitStyle.h"

// Widgets need an application object; tests run headless unless told otherwise.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The program's style and its parts tied together, as at start-up.
  InstallKitStyle();
  WireModules();
  const int status = RUN_ALL_TESTS();
  // Windows the tests left behind must go while the application object exists.
  ShutDown();
  return status;
}
