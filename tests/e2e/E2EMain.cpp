#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtGui/qguiapplication_platform.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/xcb.h>

#include "app/Wiring.h"
#include "platform/widgets/KitStyle.h"
#include "e2e/E2ESupport.h"

namespace {

// Whether a compositing manager owns the display's first screen (scripts/test's
// display has one screen), as the manager announces itself.
bool CompositorRuns(xcb_connection_t* connection, xcb_atom_t selection) {
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
  const bool runs = owner && owner->owner != XCB_NONE;
  free(owner);
  return runs;
}

// A compositing manager just started takes a moment to take over the screen: the
// tests start once the display agrees with what scripts/test says of it, and not at
// all when it never does.
bool DisplayAgreesOnCompositor() {
  const e2e::Compositor expected = e2e::CompositorOnDisplay();
  if (expected == e2e::Compositor::Unknown) return true;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return false;
  xcb_connection_t* connection = x11->connection();
  const char* name = "_NET_WM_CM_S0";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  if (!atom) return false;
  const xcb_atom_t selection = atom->atom;
  free(atom);
  const bool want = expected == e2e::Compositor::Running;
  return e2e::WaitUntil([&] { return CompositorRuns(connection, selection) == want; }, kPatienceMs);
}

}  // namespace

// The end-to-end tests need an X display of their own (scripts/test starts Xvfb and
// names it in LX_E2E_DISPLAY), never the desktop's: they move the pointer and click.
// Without one they fail, all of them, rather than pass untried; only while gtest lists
// the tests for the build is no display needed.
int main(int argc, char** argv) {
  bool listing = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) listing = true;
  ::testing::InitGoogleTest(&argc, argv);
  // The application-data and configuration folders (where Qt's file dialogs keep what
  // they remember) are this run's own, so that no run sees another's or the user's.
  const QTemporaryDir run;
  qputenv("XDG_DATA_HOME", QFile::encodeName(run.filePath(QStringLiteral("data"))));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(run.filePath(QStringLiteral("config"))));

  std::unique_ptr<QApplication> app;
  if (!listing && qEnvironmentVariableIsEmpty("LX_E2E_DISPLAY")) {
    std::fprintf(stderr,
                 "The end-to-end tests need an X display of their own, named in LX_E2E_DISPLAY: scripts/test "
                 "starts one.\n");
    return 1;
  }
  if (!listing) {
    qputenv("DISPLAY", qgetenv("LX_E2E_DISPLAY"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    app = std::make_unique<QApplication>(argc, argv);
    if (!DisplayAgreesOnCompositor()) {
      std::fprintf(stderr, "LX_E2E_COMPOSITOR=%s, but the display %s a compositing manager\n",
                   qgetenv("LX_E2E_COMPOSITOR").constData(),
                   e2e::CompositorOnDisplay() == e2e::Compositor::Running ? "never got" : "has");
      return 1;
    }
    // The program's style and its parts tied together, as at start-up.
    InstallKitStyle();
    WireModules();
  }
  return RUN_ALL_TESTS();
}
