#include <QApplication>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

#include "app/Wiring.h"

// The end-to-end tests need a real X display (scripts/test starts Xvfb with a
// compositing manager and names it in LX_E2E_DISPLAY). Without one, and while gtest
// only lists the tests for the build, no application object is made and every test
// skips itself.
int main(int argc, char** argv) {
  bool listing = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) listing = true;
  ::testing::InitGoogleTest(&argc, argv);

  std::unique_ptr<QApplication> app;
  if (!listing && !qEnvironmentVariableIsEmpty("LX_E2E_DISPLAY")) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("DISPLAY", qgetenv("LX_E2E_DISPLAY"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    app = std::make_unique<QApplication>(argc, argv);
    // The program's parts are tied together as at start-up.
    WireModules();
  }
  return RUN_ALL_TESTS();
}
