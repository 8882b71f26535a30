// The program started on a display that `-display` names while DISPLAY names another
// one, or none: a screen capture still waits for the compositing manager on the
// program's own display to draw the overlay, so that the copy shows the grid as it now
// stands. The wait follows the manager's drawing on a connection of its own; the X
// server's RECORD extension shows that connection's requests on the program's display.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include <xcb/record.h>
#include <xcb/xcb.h>

#include "e2e/E2EFixture.h"
#include "e2e/LaunchedProgram.h"
#include "e2e/OwnDisplay.h"
#include "e2e/XRequestRecord.h"

namespace {

class PaintOnScreenWaitDisplayE2E : public e2e::E2ETest {
 protected:
  PaintOnScreenWaitDisplayE2E() : E2ETest({"xdotool"}) {}

  // Whether a client owns the selection named on this process's display.
  static bool SelectionOwned(const char* name) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return false;
    xcb_connection_t* c = x11->connection();
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    if (!atom) return false;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
    const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
    free(owner);
    free(atom);
    return owned;
  }

  // Whether a compositing manager holds this display's first screen.
  static bool CompositingManagerRuns() { return SelectionOwned("_NET_WM_CM_S0"); }

  // Whether a client owns the clipboard: once this process has given it up, the program.
  static bool ClipboardOwned() { return SelectionOwned("CLIPBOARD"); }
};

// Ctrl+C copies the screen under the overlay. Whatever DISPLAY says, a client of the
// program's display follows the drawing on the overlay and on the root window there
// (a damage object on each), asks where the overlay stands on the screen (the area
// whose drawing it waits for), and the copy reaches the clipboard at the overlay's size.
TEST_F(PaintOnScreenWaitDisplayE2E, ACaptureWaitsForTheCompositingManagerOfTheProgramsDisplay) {
  if (!CompositingManagerRuns()) GTEST_SKIP() << "no compositing manager on this display";
  const QByteArray programsDisplay = qgetenv("DISPLAY");
  ASSERT_FALSE(programsDisplay.isEmpty());
  e2e::OwnDisplay other(QStringLiteral("640x480"));
  ASSERT_FALSE(other.Name().isEmpty()) << "the other X server did not start";

  struct Case {
    const char* Name;
    std::function<void(QProcessEnvironment&)> Environment;
  };
  const Case cases[] = {
      {"DISPLAY names another X server",
       [&other](QProcessEnvironment& e) { e.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(other.Name())); }},
      {"no DISPLAY", [](QProcessEnvironment& e) { e.remove(QStringLiteral("DISPLAY")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    e2e::LaunchedProgram program(
        std::nullopt, {{QStringLiteral("-display"), QString::fromLatin1(programsDisplay)}, c.Environment, {}});
    ASSERT_TRUE(program.WaitForWindows());
    ASSERT_TRUE(program.FocusMainWindow());
    const xcb_window_t overlay = program.Overlay();
    const QRect area = program.Geometry(overlay);
    xcb_connection_t* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;

    // Every client that connects to the program's display from here on.
    e2e::XRequestRecord record(XCB_RECORD_CS_FUTURE_CLIENTS, programsDisplay);
    ASSERT_TRUE(record.Ok()) << "the display has no RECORD extension";
    ASSERT_TRUE(record.Start());
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(e2e::Keys({QStringLiteral("ctrl+c")}));
    // The copy is the program's once it owns the clipboard; only then is the picture
    // asked for. Qt gives up on an answer after a time of its own, which a busy program
    // may pass: the picture is asked for again until it comes.
    EXPECT_TRUE(e2e::WaitUntil([&] { return ClipboardOwned(); }, kPatienceMs)) << "Ctrl+C put nothing on the clipboard";
    QImage copied;
    EXPECT_TRUE(e2e::WaitUntil(
        [&] {
          copied = QGuiApplication::clipboard()->image();
          return !copied.isNull();
        },
        kPatienceMs))
        << "Ctrl+C put no picture on the clipboard";
    EXPECT_EQ(copied.size(), area.size());
    ASSERT_TRUE(program.Settle());
    const std::vector<e2e::XRequest> requests = record.Stop();

    const auto damage = [&requests](xcb_window_t drawable) {
      return std::find_if(requests.begin(), requests.end(), [drawable](const e2e::XRequest& r) {
        return r.name == "DAMAGE Create" && r.target == drawable;
      });
    };
    EXPECT_NE(damage(overlay), requests.end()) << "nothing on the program's display followed the overlay's drawing";
    const auto onScreen = damage(root);
    ASSERT_NE(onScreen, requests.end()) << "nothing on the program's display followed the drawing on the screen";
    // The keys were typed before the copy began: what follows is the copy's.
    EXPECT_TRUE(std::any_of(onScreen, requests.end(),
                            [](const e2e::XRequest& r) { return r.name == "TranslateCoordinates"; }))
        << "no wait for the overlay's area on the screen";
    ASSERT_TRUE(program.Quit());
  }
}

}  // namespace
