// The grid under the window managers people run, each on an X server of the test's own:
// none, openbox (which frames its windows), xfwm4 (a desktop's window manager that is its
// own compositing manager, its compositor on or off) and i3 (which tiles). Whatever
// happens to the grid's window, the user finds it as they left it: shown where they put
// it, locked (a click on its lines reaches the window beneath), and in its place in the
// stacking order, through hides and shows, compositing managers that come and go, and
// window managers that replace one another; a drag goes on through a switch; and a tiling
// manager floats the main window at its mode's size. What a window manager makes of the
// grid's window is read from the X server: the input shape of the frame it puts round it,
// the order its frames stack in, whether it holds the window at all.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegion>
#include <QStandardPaths>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "e2e/E2EFixture.h"
#include "e2e/LaunchedProgram.h"
#include "e2e/OverlayOnOwnDisplay.h"
#include "e2e/OwnDisplay.h"
#include "e2e/RealWindowManager.h"
#include "settings/SettingsFileFormat.h"

namespace {

using e2e::LaunchedProgram;
using e2e::Manager;
using e2e::OwnDisplay;
using e2e::RealWindowManager;
using e2e::WaitUntil;
using Option = OptionControls::Option;

class ManagedGridE2E : public e2e::E2ETest {
 protected:
  ManagedGridE2E() : E2ETest(Programs()) {}

 private:
  static std::vector<const char*> Programs() {
    std::vector<const char*> programs = e2e::kManagerPrograms;
    programs.insert(programs.end(), {"Xvfb", "xcompmgr", "xdotool"});
    return programs;
  }
};

// The screen, and where the grid and the main window stand on it, apart.
const QString kScreen = QStringLiteral("1024x768");
constexpr QPoint kGridAt(40, 60);
constexpr QPoint kMainAt(700, 100);

// The settings the program starts with: a grid of 3-pixel red lines, 3 each way, opaque,
// with no notes, at kGridAt; the main window at kMainAt.
ControlModule::SettingsRecord ThickRedGrid() {
  return e2e::RedGrid([](ControlModule::SettingsRecord& r) {
    r.CWTransparency = 100;
    r.Option(Option::CWBrush) = QStringLiteral("3");
    r.Option(Option::CWLineCountH) = QStringLiteral("3");
    r.Option(Option::CWLineCountV) = QStringLiteral("3");
    r.OverlayLeft = kGridAt.x();
    r.OverlayTop = kGridAt.y();
    r.WindowLeft = kMainAt.x();
    r.WindowTop = kMainAt.y();
  });
}

// A window of the test's own on a connection of its own, counting the presses that reach
// it: below the grid, or, asking to stay on top, above it.
class TestWindow {
 public:
  TestWindow(const QByteArray& display, const QRect& area, bool onTop) : area_(area) {
    connection_ = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(connection_)) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    root_ = screen->root;
    window_ = xcb_generate_id(connection_);
    const std::uint32_t values[] = {onTop ? 0x00C040u : 0x2040C0u, XCB_EVENT_MASK_BUTTON_PRESS};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, static_cast<std::int16_t>(area.x()),
                      static_cast<std::int16_t>(area.y()), static_cast<std::uint16_t>(area.width()),
                      static_cast<std::uint16_t>(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    // Placed where it asks (the user's place, as ICCCM's hints say), at its size.
    std::uint32_t hints[18] = {};
    hints[0] = 1 | 2;  // USPosition, USSize
    hints[1] = static_cast<std::uint32_t>(area.x());
    hints[2] = static_cast<std::uint32_t>(area.y());
    hints[3] = static_cast<std::uint32_t>(area.width());
    hints[4] = static_cast<std::uint32_t>(area.height());
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    if (onTop) {
      const xcb_atom_t above = Atom("_NET_WM_STATE_ABOVE");
      xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, Atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1,
                          &above);
    }
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
  }
  ~TestWindow() { xcb_disconnect(connection_); }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  xcb_window_t Window() const { return window_; }
  // Waits until the window shows where it asked to stand: a window manager still settling
  // in may drop a request to map it, and one may put a new window where it likes (xfwm4
  // does): the requests go again now and then.
  bool Shown() {
    int polls = 0;
    return e2e::WaitUntil(
        [&] {
          if (polls++ % 50 == 49) {
            const std::uint32_t at[] = {static_cast<std::uint32_t>(area_.x()), static_cast<std::uint32_t>(area_.y())};
            xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
            xcb_map_window(connection_, window_);
            xcb_flush(connection_);
          }
          auto* attributes = xcb_get_window_attributes_reply(
              connection_, xcb_get_window_attributes(connection_, window_), nullptr);
          const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
          free(attributes);
          auto* at = xcb_translate_coordinates_reply(
              connection_, xcb_translate_coordinates(connection_, window_, root_, 0, 0), nullptr);
          const bool placed = at && std::abs(at->dst_x - area_.x()) <= 30 && std::abs(at->dst_y - area_.y()) <= 30;
          free(at);
          return viewable && placed;
        },
        e2e::kAnswerMs);
  }
  int Presses() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      if ((event->response_type & 0x7f) == XCB_BUTTON_PRESS) ++presses_;
      free(event);
    }
    return presses_;
  }

 private:
  xcb_atom_t Atom(const char* name) { return e2e::InternAtom(connection_, name); }

  QRect area_;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_window_t window_ = XCB_WINDOW_NONE;
  int presses_ = 0;
};

// The window that stacks among the root window's children for `window`: the window itself,
// or the frame a window manager put it in.
xcb_window_t TopLevelOf(e2e::XPeer& x, xcb_window_t window) {
  for (xcb_window_t w = window; w != XCB_WINDOW_NONE;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x.Connection(), xcb_query_tree(x.Connection(), w), nullptr);
    if (!tree) return XCB_WINDOW_NONE;
    const xcb_window_t parent = tree->parent;
    free(tree);
    if (parent == x.Root()) return w;
    w = parent;
  }
  return XCB_WINDOW_NONE;
}

// Where a window takes clicks on the screen: its input shape within its bounding shape
// (each its whole area where it has none).
QRegion TakesClicks(e2e::XPeer& x, xcb_window_t window) {
  const QRect area = x.Geometry(window);
  return (e2e::ServerShapeOf(x, window, XCB_SHAPE_SK_INPUT) & e2e::ServerShapeOf(x, window, XCB_SHAPE_SK_BOUNDING))
      .translated(area.topLeft());
}

// The root window's children from the bottom of the stack up.
std::vector<xcb_window_t> Stack(e2e::XPeer& x) {
  std::vector<xcb_window_t> children;
  if (auto* tree = xcb_query_tree_reply(x.Connection(), xcb_query_tree(x.Connection(), x.Root()), nullptr)) {
    const xcb_window_t* first = xcb_query_tree_children(tree);
    children.assign(first, first + xcb_query_tree_children_length(tree));
    free(tree);
  }
  return children;
}

// Whether `upper`'s top-level window stacks above `lower`'s.
bool StacksAbove(e2e::XPeer& x, xcb_window_t upper, xcb_window_t lower) {
  const std::vector<xcb_window_t> stack = Stack(x);
  const auto at = [&](xcb_window_t w) { return std::find(stack.begin(), stack.end(), TopLevelOf(x, w)); };
  return at(upper) != stack.end() && at(lower) != stack.end() && at(upper) > at(lower);
}

// A point on the screen where the grid shows one of its lines, nearest the grid's middle
// and clear of `avoid`: red in the window's own pixels, and inside its shape where it is
// cut to one. None while the grid shows no line.
std::optional<QPoint> OnALine(LaunchedProgram& program, xcb_window_t overlay, const QRect& avoid = QRect()) {
  const QRect place = program.Geometry(overlay);
  const QImage image = program.Image(overlay);
  if (image.isNull() || place.isEmpty()) return std::nullopt;
  QRegion shown(place);
  if (auto* reply = xcb_shape_get_rectangles_reply(
          program.Peer().Connection(),
          xcb_shape_get_rectangles(program.Peer().Connection(), overlay, XCB_SHAPE_SK_BOUNDING), nullptr)) {
    QRegion shape;
    const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
      shape += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    free(reply);
    shown = shape.translated(place.topLeft());
  }
  std::optional<QPoint> best;
  const QPoint middle = place.center();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      const QPoint at = place.topLeft() + QPoint(x, y);
      if (qRed(pixel) < 200 || qGreen(pixel) > 40 || qBlue(pixel) > 40 || !shown.contains(at) ||
          avoid.contains(at))
        continue;
      if (!best || (at - middle).manhattanLength() < (*best - middle).manhattanLength()) best = at;
    }
  return best;
}

// Where the pointer stands, and the windows under it from the root window's child down,
// each with the rects where it takes clicks.
std::string UnderThePointer(e2e::XPeer& x) {
  std::string chain;
  for (xcb_window_t w = x.Root();;) {
    auto* reply = xcb_query_pointer_reply(x.Connection(), xcb_query_pointer(x.Connection(), w), nullptr);
    const xcb_window_t child = reply ? reply->child : xcb_window_t{XCB_WINDOW_NONE};
    if (reply && w == x.Root()) chain += QStringLiteral(" at (%1, %2):").arg(reply->root_x).arg(reply->root_y).toStdString();
    free(reply);
    if (child == XCB_WINDOW_NONE) return chain;
    chain += QStringLiteral(" 0x%1 ").arg(child, 0, 16).toStdString();
    if (auto* name = xcb_get_property_reply(
            x.Connection(), xcb_get_property(x.Connection(), 0, child, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr)) {
      chain += "\"" + std::string(static_cast<const char*>(xcb_get_property_value(name)),
                                  static_cast<std::size_t>(xcb_get_property_value_length(name))) + "\" ";
      free(name);
    }
    if (auto* attributes = xcb_get_window_attributes_reply(
            x.Connection(), xcb_get_window_attributes(x.Connection(), child), nullptr)) {
      chain += attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY ? "input only " : "";
      free(attributes);
    }
    chain += "(";
    for (const QRect& r : TakesClicks(x, child))
      chain += QStringLiteral("%1,%2 %3x%4; ").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    chain += ")";
    w = child;
  }
}

// The locked grid lets a click on one of its lines through to the window beneath: no
// window of the grid's (nor the frame a window manager put round it) takes clicks there,
// and a click there reaches the window beneath.
::testing::AssertionResult LetsClicksThrough(LaunchedProgram& program, TestWindow& beneath, const QByteArray& display,
                                             const QRect& avoid = QRect()) {
  const xcb_window_t overlay = program.FindOverlay();
  if (overlay == XCB_WINDOW_NONE) return ::testing::AssertionFailure() << "the grid is not shown";
  std::optional<QPoint> line;
  WaitUntil([&] { return (line = OnALine(program, overlay, avoid)).has_value(); }, e2e::kAnswerMs);
  if (!line) return ::testing::AssertionFailure() << "the grid shows no line";
  e2e::XPeer& x = program.Peer();
  const xcb_window_t top = TopLevelOf(x, overlay);
  if (TakesClicks(x, top).contains(*line) || TakesClicks(x, overlay).contains(*line))
    return ::testing::AssertionFailure() << "the grid's " << (top == overlay ? "window" : "frame")
                                         << " takes clicks at (" << line->x() << ", " << line->y() << ")";
  const int before = beneath.Presses();
  if (::testing::AssertionResult clicked =
          e2e::Xdotool({QStringLiteral("mousemove"), QString::number(line->x()), QString::number(line->y()),
                        QStringLiteral("click"), QStringLiteral("1")},
                       display);
      !clicked)
    return clicked;
  if (!WaitUntil([&] { return beneath.Presses() > before; }, e2e::kAnswerMs))
    return ::testing::AssertionFailure() << "a click at (" << line->x() << ", " << line->y()
                                         << ") never reached the window beneath ("
                                         << QStringLiteral("0x%1").arg(beneath.Window(), 0, 16).toStdString()
                                         << "), but the windows under the pointer:" << UnderThePointer(x);
  return ::testing::AssertionSuccess();
}

// The grid shown at kGridAt, held by the window manager where one runs (its WM_STATE),
// once the program has rested: the window as it stands then, or none.
xcb_window_t GridShown(LaunchedProgram& program) {
  xcb_window_t shown = XCB_WINDOW_NONE;
  WaitUntil(
      [&] {
        if (!program.Settle()) return false;
        const xcb_window_t overlay = program.FindOverlay();
        if (overlay == XCB_WINDOW_NONE || program.Geometry(overlay).topLeft() != kGridAt) return false;
        shown = overlay;
        return true;
      },
      e2e::kAnswerMs);
  return shown;
}

// Types keys into the main window, as the user does after turning to it.
::testing::AssertionResult Keys(LaunchedProgram& program, const QByteArray& display, const QString& keys) {
  if (::testing::AssertionResult focused = program.FocusMainWindow(); !focused) return focused;
  if (::testing::AssertionResult typed = e2e::Xdotool({QStringLiteral("key"), keys}, display); !typed) return typed;
  return program.Settle();
}

// Ctrl+L locks the grid; Ctrl+H hides it and Ctrl+H shows it again. Under every window
// manager the grid comes back locked: a click on its lines reaches the window beneath.
// A window manager frames the window anew at each show, and its frame takes its input
// shape from a change of the window's that it sees; one set before it took the window on
// left the frame taking every click.
TEST_F(ManagedGridE2E, TheLockHoldsAcrossAHideAndAShowUnderEveryManager) {
  const std::optional<Manager> managers[] = {std::nullopt, Manager::Openbox, Manager::CompositingXfwm,
                                             Manager::PlainXfwm, Manager::I3};
  for (const std::optional<Manager>& manager : managers) {
    SCOPED_TRACE(manager ? e2e::NameOf(*manager) : "no window manager");
    const OwnDisplay screen(kScreen, e2e::kAnswerMs);
    ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
    std::unique_ptr<RealWindowManager> running;
    if (manager) {
      running = std::make_unique<RealWindowManager>(*manager, screen.Name());
      ASSERT_TRUE(running->Manages());
    }
    TestWindow beneath(screen.Name(), QRect(0, 0, 660, 700), false);
    ASSERT_TRUE(beneath.Shown());
    LaunchedProgram program(ThickRedGrid(), {{}, {}, screen.Name()});
    ASSERT_TRUE(program.WaitForWindows());
    ASSERT_NE(GridShown(program), XCB_WINDOW_NONE) << "the grid is not at its place";
    ASSERT_TRUE(Keys(program, screen.Name(), QStringLiteral("ctrl+l")));
    EXPECT_TRUE(LetsClicksThrough(program, beneath, screen.Name())) << "locked";
    ASSERT_TRUE(Keys(program, screen.Name(), QStringLiteral("ctrl+h")));
    ASSERT_TRUE(WaitUntil([&] { return program.FindOverlay() == XCB_WINDOW_NONE; }, e2e::kAnswerMs))
        << "Ctrl+H never hid the grid";
    ASSERT_TRUE(Keys(program, screen.Name(), QStringLiteral("ctrl+h")));
    ASSERT_NE(GridShown(program), XCB_WINDOW_NONE) << "Ctrl+H never showed the grid again at its place";
    EXPECT_TRUE(LetsClicksThrough(program, beneath, screen.Name())) << "locked, hidden and shown again";
    e2e::SaveArtifact(program.Image(program.Peer().Root()),
                      QStringLiteral("ManagedGrid-LockedAfterHideAndShow-%1.png")
                          .arg(manager ? QString::fromLatin1(e2e::NameOf(*manager)).replace(QLatin1Char(' '), QLatin1Char('-'))
                                       : QStringLiteral("none")));
  }
}

// Under openbox, with the grid locked and another program's window that stays on top
// standing above it: a compositing manager that starts, then quits, has the program make
// the grid's window anew on the visual it needs. Each time the user sees no change: the
// grid at its place, still locked, and still below the other window.
TEST_F(ManagedGridE2E, CompositingSwitchesUnderOpenboxKeepTheGridLockedInPlaceAndBelowAWindowAboveIt) {
  const OwnDisplay screen(kScreen, e2e::kAnswerMs);
  ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
  RealWindowManager openbox(Manager::Openbox, screen.Name());
  ASSERT_TRUE(openbox.Manages());
  TestWindow beneath(screen.Name(), QRect(0, 0, 660, 700), false);
  ASSERT_TRUE(beneath.Shown());
  LaunchedProgram program(ThickRedGrid(), {{}, {}, screen.Name()});
  ASSERT_TRUE(program.WaitForWindows());
  e2e::XPeer& x = program.Peer();
  ASSERT_NE(GridShown(program), XCB_WINDOW_NONE) << "the grid is not at its place";
  ASSERT_TRUE(Keys(program, screen.Name(), QStringLiteral("ctrl+l")));
  // Over the grid's top left corner: the clicks go elsewhere.
  const QRect aboveArea(kGridAt.x() - 10, kGridAt.y() - 10, 120, 80);
  TestWindow above(screen.Name(), aboveArea, true);
  ASSERT_TRUE(above.Shown());
  ASSERT_TRUE(WaitUntil([&] { return x.Viewable(above.Window()) && StacksAbove(x, above.Window(), program.FindOverlay()); },
                        e2e::kAnswerMs))
      << "the window that stays on top never stood above the grid";

  e2e::Xcompmgr manager(screen.Name());
  struct Switch {
    const char* what;
    bool composited;
  };
  for (const Switch& s : {Switch{"a compositing manager started", true}, Switch{"the compositing manager quit", false}}) {
    SCOPED_TRACE(s.what);
    if (!s.composited) ASSERT_TRUE(manager.Quit());
    ASSERT_TRUE(WaitUntil([&] { return x.Owned("_NET_WM_CM_S0") == s.composited; }, e2e::kAnswerMs));
    // The window made anew on the visual the switch needs.
    xcb_window_t overlay = XCB_WINDOW_NONE;
    const int depth = s.composited ? 32 : 24;
    ASSERT_TRUE(WaitUntil(
        [&] {
          if (!program.Settle() || (overlay = GridShown(program)) == XCB_WINDOW_NONE) return false;
          auto* geometry = xcb_get_geometry_reply(x.Connection(), xcb_get_geometry(x.Connection(), overlay), nullptr);
          const bool made = geometry && geometry->depth == depth;
          free(geometry);
          return made;
        },
        e2e::kAnswerMs))
        << "the grid was never shown again at its place on a visual of depth " << depth;
    EXPECT_TRUE(WaitUntil([&] { return program.Settle() && StacksAbove(x, above.Window(), overlay); }, e2e::kAnswerMs))
        << "the window that stays on top no longer stands above the grid";
    EXPECT_TRUE(LetsClicksThrough(program, beneath, screen.Name(), aboveArea));
    e2e::SaveArtifact(program.Image(x.Root()),
                      QStringLiteral("ManagedGrid-Openbox-%1.png")
                          .arg(s.composited ? QStringLiteral("Composited") : QStringLiteral("NotComposited")));
  }
}

// Window managers come to the running program, replace one another as the user runs
// them with --replace, and go: openbox starts where none ran, then xfwm4 with its
// compositor on replaces it, xfwm4 without its compositor replaces that, then i3, openbox
// and xfwm4 with its compositor again; at last that one ends. A compositor's coming and
// going has the program make the grid's window anew while the managers change hands, and
// a request to map it that reaches the one on its way out is lost. After each the grid is
// shown at its place, held by the manager that runs, and locked.
TEST_F(ManagedGridE2E, ManagersThatComeReplaceOneAnotherAndGoLeaveTheGridShownLockedAndInPlace) {
  const OwnDisplay screen(kScreen, e2e::kAnswerMs);
  ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
  TestWindow beneath(screen.Name(), QRect(0, 0, 660, 700), false);
  ASSERT_TRUE(beneath.Shown());
  LaunchedProgram program(ThickRedGrid(), {{}, {}, screen.Name()});
  ASSERT_TRUE(program.WaitForWindows());
  ASSERT_NE(GridShown(program), XCB_WINDOW_NONE) << "the grid is not at its place";
  ASSERT_TRUE(Keys(program, screen.Name(), QStringLiteral("ctrl+l")));
  ASSERT_TRUE(LetsClicksThrough(program, beneath, screen.Name()));

  const auto holds = [&](bool managed) {
    const xcb_window_t overlay = GridShown(program);
    EXPECT_NE(overlay, XCB_WINDOW_NONE) << "the grid is not shown at its place";
    if (managed)
      EXPECT_TRUE(WaitUntil([&] { return !program.Peer().Property(overlay, "WM_STATE").empty(); }, e2e::kAnswerMs))
          << "no window manager holds the grid";
    EXPECT_TRUE(LetsClicksThrough(program, beneath, screen.Name()));
  };
  std::vector<std::unique_ptr<RealWindowManager>> managers;
  for (const Manager next : {Manager::Openbox, Manager::CompositingXfwm, Manager::PlainXfwm, Manager::I3,
                             Manager::Openbox, Manager::CompositingXfwm}) {
    SCOPED_TRACE(e2e::NameOf(next));
    managers.push_back(std::make_unique<RealWindowManager>(next, screen.Name(), !managers.empty()));
    ASSERT_TRUE(managers.back()->Manages());
    holds(true);
    e2e::SaveArtifact(program.Image(program.Peer().Root()),
                      QStringLiteral("ManagedGrid-Manager%1-%2.png")
                          .arg(managers.size())
                          .arg(QString::fromLatin1(e2e::NameOf(next)).replace(QLatin1Char(' '), QLatin1Char('-'))));
  }
  SCOPED_TRACE("the last window manager ended");
  ASSERT_TRUE(managers.back()->Quit());
  ASSERT_TRUE(WaitUntil([&] { return !program.Peer().Owned("WM_S0"); }, e2e::kAnswerMs));
  holds(false);
}

// Under i3, which tiles the windows it takes on, the main window floats at its mode's
// size, 190 wide and 277 high below its menu bar, and the size-mode button steps it to
// the next mode's height (418); the grid stands where its settings put it, though i3 puts
// a window it takes on where a frame with a title bar would have put its corner.
TEST_F(ManagedGridE2E, UnderATilingManagerTheMainWindowKeepsItsModesSizeAndTheGridItsPlace) {
  const OwnDisplay screen(kScreen, e2e::kAnswerMs);
  ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
  RealWindowManager i3(Manager::I3, screen.Name());
  ASSERT_TRUE(i3.Manages());
  LaunchedProgram program(ThickRedGrid(), {{}, {}, screen.Name()});
  ASSERT_TRUE(program.WaitForWindows());
  EXPECT_NE(GridShown(program), XCB_WINDOW_NONE)
      << "the grid stands at " << program.Geometry(program.FindOverlay()).x() << ", "
      << program.Geometry(program.FindOverlay()).y();
  const xcb_window_t main = program.MainWindow();
  QRect basic;
  // The menu bar is a row of text, far less than the room a tile would add.
  ASSERT_TRUE(WaitUntil(
      [&] {
        basic = program.Geometry(main);
        return program.Settle() && basic.width() == 190 && basic.height() > 277 && basic.height() < 277 + 60;
      },
      e2e::kAnswerMs))
      << "the main window is " << basic.width() << " x " << basic.height();
  const int menuBar = basic.height() - 277;
  ASSERT_TRUE(e2e::Xdotool({QStringLiteral("mousemove"), QString::number(basic.x() + 3 + 12),
                            QString::number(basic.y() + menuBar + 29 + 12), QStringLiteral("click"), QStringLiteral("1")},
                           screen.Name()));
  QRect advanced;
  EXPECT_TRUE(WaitUntil(
      [&] {
        advanced = program.Geometry(main);
        return program.Settle() && advanced.size() == QSize(190, 418 + menuBar);
      },
      e2e::kAnswerMs))
      << "the main window is " << advanced.width() << " x " << advanced.height();
  e2e::SaveArtifact(program.Image(program.Peer().Root()), QStringLiteral("ManagedGrid-I3.png"));
}

// The user drags the grid by one of its lines while a compositing manager starts, and
// while one quits: the grid follows the pointer to the drag's end, and only then is made
// anew on the visual the switch needs. The grid's window holds the pointer for the drag
// (there is no window manager); made anew under it, it would let go.
TEST_F(ManagedGridE2E, ADragGoesOnWhileACompositingManagerStartsOrQuits) {
  for (const bool starts : {true, false}) {
    SCOPED_TRACE(starts ? "a compositing manager starts" : "the compositing manager quits");
    const OwnDisplay screen(kScreen, e2e::kAnswerMs);
    ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
    std::optional<e2e::Xcompmgr> manager;
    if (!starts) manager.emplace(screen.Name());
    LaunchedProgram program(ThickRedGrid(), {{}, {}, screen.Name()});
    e2e::XPeer& x = program.Peer();
    ASSERT_TRUE(WaitUntil([&] { return x.Owned("_NET_WM_CM_S0") != starts; }, e2e::kAnswerMs));
    ASSERT_TRUE(program.WaitForWindows());
    const xcb_window_t overlay = GridShown(program);
    ASSERT_NE(overlay, XCB_WINDOW_NONE) << "the grid is not at its place";
    std::optional<QPoint> line;
    ASSERT_TRUE(WaitUntil([&] { return (line = OnALine(program, overlay)).has_value(); }, e2e::kAnswerMs));
    const auto pointer = [&](const QStringList& commands) { return e2e::Xdotool(commands, screen.Name()); };
    ASSERT_TRUE(pointer({QStringLiteral("mousemove"), QString::number(line->x()), QString::number(line->y()),
                         QStringLiteral("mousedown"), QStringLiteral("1")}));
    const QPoint travel(60, 40);
    const auto stepTo = [&](QPoint by) {
      const QPoint at = *line + by;
      return pointer({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}) &&
             WaitUntil([&] { return program.Settle() && program.Geometry(overlay).topLeft() == kGridAt + by; },
                       e2e::kAnswerMs);
    };
    ASSERT_TRUE(stepTo(QPoint(10, 5))) << "the grid never followed the pointer";

    if (starts)
      manager.emplace(screen.Name());
    else
      ASSERT_TRUE(manager->Quit());
    ASSERT_TRUE(WaitUntil([&] { return x.Owned("_NET_WM_CM_S0") == starts; }, e2e::kAnswerMs));
    ASSERT_TRUE(program.Settle());
    EXPECT_TRUE(stepTo(QPoint(30, 20))) << "the grid stopped following the pointer at the switch";
    EXPECT_TRUE(stepTo(travel)) << "the grid stopped following the pointer";
    ASSERT_TRUE(pointer({QStringLiteral("mouseup"), QStringLiteral("1")}));
    const int depth = starts ? 32 : 24;
    xcb_window_t anew = XCB_WINDOW_NONE;
    EXPECT_TRUE(WaitUntil(
        [&] {
          if (!program.Settle()) return false;
          anew = program.FindOverlay();
          auto* geometry = xcb_get_geometry_reply(x.Connection(), xcb_get_geometry(x.Connection(), anew), nullptr);
          const bool made = geometry && geometry->depth == depth;
          free(geometry);
          return made;
        },
        e2e::kAnswerMs))
        << "the grid was never made anew on a visual of depth " << depth;
    EXPECT_EQ(program.Geometry(anew).topLeft(), kGridAt + travel);
  }
}

}  // namespace
