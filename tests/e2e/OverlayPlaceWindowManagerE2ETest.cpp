// The overlay's place kept at quit under a window manager that frames its windows
// (scripts/test's last pass runs openbox): launch after launch, the place that the last
// settings file holds, read back through the program's own reader, is where the X server
// shows the overlay's window, when Ctrl+Q follows at once a click in the grid, and when
// it comes in the middle of a drag, which moves the overlay by the pointer's travel.
// And when the program reads of its overlay's first place only once the window manager
// has put the window into a frame that still stands at the screen's corner: the test
// holds the window manager and the program still, each in turn, so that every launch
// meets that moment.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iostream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <string>
#include <vector>
#include <xcb/xcb.h>

#include "e2e/E2EFixture.h"
#include "e2e/OwnDisplay.h"
#include "e2e/XPeer.h"
#include "settings/SettingsFileFormat.h"

namespace {

using e2e::OwnDisplay;
using e2e::WaitUntil;
using e2e::XPeer;

// Launches of the program per test. The place went wrong in about one quit of
// twenty-five under openbox, mostly on a busy machine; a launch takes under a second.
constexpr int kLaunches = 25;

// The pointer's travel in the drag, and the steps it takes.
const QPoint kDrag(45, 27);
constexpr int kDragSteps = 9;

// Waits until the window manager has given `window` the focus: keys typed then reach it.
bool Focused(XPeer& pager, xcb_window_t window) {
  return WaitUntil(
      [&] {
        const std::vector<std::uint32_t> active = pager.Property(pager.Root(), "_NET_ACTIVE_WINDOW");
        return !active.empty() && active[0] == window;
      },
      10000);
}

QString At(const QPoint& p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

// Whether a client owns the selection (a window manager owns WM_S0, a compositing
// manager _NET_WM_CM_S0).
bool Owned(XPeer& x, const char* selection) {
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(x.Connection(), xcb_get_selection_owner(x.Connection(), x.Atom(selection)), nullptr);
  const bool owned = owner && owner->owner != XCB_NONE;
  free(owner);
  return owned;
}

// The windows of the process's own among the root window's children, shown or not, of
// that window type.
std::vector<xcb_window_t> MadeBy(XPeer& x, qint64 pid, const char* type) {
  std::vector<xcb_window_t> found;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x.Connection(), xcb_query_tree(x.Connection(), x.Root()), nullptr);
  if (!tree) return found;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  const std::vector<xcb_window_t> all(children, children + xcb_query_tree_children_length(tree));
  free(tree);
  for (xcb_window_t w : all) {
    const std::vector<std::uint32_t> owner = x.Property(w, "_NET_WM_PID");
    if (!owner.empty() && owner[0] == static_cast<std::uint32_t>(pid) && x.HasType(w, type)) found.push_back(w);
  }
  return found;
}

// The next event the connection receives, within `ms`; none when it does not come.
xcb_generic_event_t* NextEvent(xcb_connection_t* connection, int ms) {
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(connection)) return event;
    const int left = ms - static_cast<int>(timer.elapsed());
    if (left <= 0 || xcb_connection_has_error(connection)) return nullptr;
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    poll(&wait, 1, left);
  }
}

// A process held still (SIGSTOP) from Stop() until Go() or the object's end, which
// always lets it go on (SIGCONT).
class Held {
 public:
  explicit Held(qint64 pid) : pid_(static_cast<pid_t>(pid)) {}
  ~Held() { Go(); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

  // Returns once the process has stopped; false when it did not.
  bool Stop() {
    held_ = ::kill(pid_, SIGSTOP) == 0;
    return held_ && WaitUntil([&] { return State() == 'T'; }, kPatienceMs);
  }
  void Go() {
    if (held_) ::kill(pid_, SIGCONT);
    held_ = false;
  }

 private:
  // The process's state as the kernel tells it: 'T' when it is stopped.
  char State() const {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid_));
    if (!stat.open(QIODevice::ReadOnly)) return '?';
    const QByteArray line = stat.readAll();
    const int after = line.lastIndexOf(')');
    return after >= 0 && after + 2 < line.size() ? line.at(after + 2) : '?';
  }

  pid_t pid_;
  bool held_ = false;
};

// One launch of the program on the test's display, with a settings folder of its own.
class Launch {
 public:
  // On the tests' display, or on the one named.
  Launch(XPeer& pager, QString* failure, const QByteArray& display = QByteArray())
      : pager_(pager), failure_(*failure), display_(display) {}
  ~Launch() {
    if (program_.state() == QProcess::NotRunning) return;
    program_.kill();
    program_.waitForFinished(5000);
  }
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;

  // Starts the program and waits until its main window and overlay show and it
  // answers; false, with the failure said, when it never comes to that. `launching`,
  // given, runs once the program has started, before its windows are looked for.
  bool Start(const std::function<bool(qint64 pid)>& launching = {}) {
    if (!data_.isValid()) return Fail(QStringLiteral("no settings folder"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data_.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (!display_.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(QStringLiteral(LX_PROGRAM), {});
    if (!program_.waitForStarted(10000)) return Fail(QStringLiteral("the program did not start"));
    if (launching && !launching(program_.processId())) return false;
    // The splash is a tool window too, and closes as the overlay launches: once the
    // main window shows and has the focus, the one tool window left is the
    // overlay.
    const auto windows = [this](bool tool) {
      std::vector<xcb_window_t> found = pager_.WindowsOf(program_.processId());
      found.erase(std::remove_if(found.begin(), found.end(),
                                 [&](xcb_window_t w) {
                                   const bool utility = pager_.HasType(w, "_NET_WM_WINDOW_TYPE_UTILITY");
                                   return tool ? !utility
                                               : utility || !pager_.HasType(w, "_NET_WM_WINDOW_TYPE_NORMAL");
                                 }),
                  found.end());
      return found;
    };
    if (!WaitUntil([&] { return !windows(false).empty() && !windows(true).empty(); }, 20000))
      return Fail(QStringLiteral("the program's windows never showed"));
    if (!Focused(pager_, windows(false).front())) return Fail(QStringLiteral("the main window never took the focus"));
    std::vector<xcb_window_t> tools;
    if (!WaitUntil([&] { return (tools = windows(true)).size() == 1u; }, 10000)) return Fail(QStringLiteral("%1 tool windows show").arg(tools.size()));
    overlay_ = tools.front();
    shown_ = pager_.Geometry(overlay_);
    if (shown_.isEmpty()) return Fail(QStringLiteral("the overlay's window went away"));
    return true;
  }

  // Where the overlay showed once the program had launched: its window's corner on the
  // screen, and its size.
  const QRect& Shown() const { return shown_; }
  xcb_window_t Overlay() const { return overlay_; }
  // Where the overlay's window stands now.
  QPoint Now() { return pager_.Geometry(overlay_).topLeft(); }

  // Waits for the program to end, and reads the overlay's place from the last settings
  // file it wrote.
  std::optional<QPoint> SavedPlace() {
    if (!program_.waitForFinished(20000)) {
      Fail(QStringLiteral("Ctrl+Q did not end the program"));
      return std::nullopt;
    }
    QFile last(data_.filePath(QStringLiteral("Lunavarex/last.lvx")));
    if (!last.open(QIODevice::ReadOnly)) {
      Fail(QStringLiteral("no last settings file"));
      return std::nullopt;
    }
    const std::optional<ControlModule::SettingsRecord> record = ControlModule::DecodeSettings(last.readAll());
    if (!record) {
      Fail(QStringLiteral("the last settings file does not read"));
      return std::nullopt;
    }
    return QPoint(static_cast<int>(record->OverlayLeft), static_cast<int>(record->OverlayTop));
  }

  bool Fail(const QString& what) {
    failure_ = what;
    return false;
  }

 private:
  XPeer& pager_;
  QString& failure_;
  const QByteArray display_;
  QTemporaryDir data_;
  QProcess program_;
  xcb_window_t overlay_ = XCB_WINDOW_NONE;
  QRect shown_;
};

class OverlayPlaceWindowManagerE2E : public e2e::E2ETest {
 protected:
  OverlayPlaceWindowManagerE2E() : E2ETest({"xdotool"}) {}
  void Arrange() override {
    if (!e2e::WindowManagerOnDisplay()) GTEST_SKIP() << "needs a window manager (LX_E2E_WINDOW_MANAGER=1)";
    ASSERT_TRUE(e2e::WaitForWindowManager(10000)) << "LX_E2E_WINDOW_MANAGER=1, but no window manager took the display";
    ASSERT_TRUE(pager_.Ok()) << "no connection to the display";
  }

  // Runs xdotool on the tests' display, or on the one the test made its own.
  bool Xdo(const QStringList& args) { return e2e::Xdotool(args, display_); }
  static QString N(int v) { return QString::number(v); }

  // Runs `trial` on kLaunches launches; each says what went wrong, or nothing. Fails
  // with every launch that went wrong. Without `pager`, on the tests' display.
  template <typename Trial>
  void OnEveryLaunch(Trial trial, XPeer* pager = nullptr,
                     const std::function<bool(Launch&, qint64)>& launching = {}) {
    std::vector<std::string> wrong;
    for (int i = 0; i < kLaunches; ++i) {
      QString failure;
      Launch launch(pager ? *pager : pager_, &failure, display_);
      const bool started =
          launching ? launch.Start([&](qint64 pid) { return launching(launch, pid); }) : launch.Start();
      if (started) trial(launch, failure);
      if (!failure.isEmpty()) wrong.push_back("launch " + std::to_string(i + 1) + ": " + failure.toStdString());
    }
    std::string said;
    for (const std::string& w : wrong) said += "\n  " + w;
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << kLaunches << " launches went wrong:" << said;
  }

  // A click in the middle of the grid and Ctrl+Q at once; false, with the failure said,
  // when the last settings file does not hold where the overlay stood.
  bool ClickAndQuit(Launch& launch, QString& failure) {
    const QRect shown = launch.Shown();
    const QPoint middle = shown.center();
    if (!Xdo({QStringLiteral("mousemove"), N(middle.x()), N(middle.y()), QStringLiteral("click"), QStringLiteral("1"),
              QStringLiteral("key"), QStringLiteral("ctrl+q")})) {
      failure = QStringLiteral("xdotool could not click and type");
      return false;
    }
    // A click moves nothing: the overlay stands where it showed.
    const std::optional<QPoint> saved = launch.SavedPlace();
    if (saved && *saved != shown.topLeft())
      failure = QStringLiteral("the overlay stood at %1, the file holds %2").arg(At(shown.topLeft()), At(*saved));
    return failure.isEmpty();
  }

  XPeer pager_;
  // The display a test made its own; empty for the tests' display.
  QByteArray display_;
};


TEST_F(OverlayPlaceWindowManagerE2E, CtrlQRightAfterAClickInTheGridSavesWhereTheOverlayStands) {
  OnEveryLaunch([&](Launch& launch, QString& failure) { ClickAndQuit(launch, failure); });
}

TEST_F(OverlayPlaceWindowManagerE2E, CtrlQInTheMiddleOfADragSavesWhereTheDragPutTheOverlay) {
  OnEveryLaunch([&](Launch& launch, QString& failure) {
    const QRect shown = launch.Shown();
    const QPoint from = shown.center();
    // The pointer goes the drag's way in steps, and Ctrl+Q comes with the button still
    // held: the program reads the quit right behind its last moves of the overlay, with
    // the window system's reports of them still on their way.
    const auto step = [&](int n) { return from + kDrag * n / kDragSteps; };
    const auto release = qScopeGuard([&] { Xdo({QStringLiteral("mouseup"), QStringLiteral("1")}); });
    // The drag begins: the overlay follows the pointer's first step.
    if (!Xdo({QStringLiteral("mousemove"), N(from.x()), N(from.y()), QStringLiteral("mousedown"), QStringLiteral("1"),
              QStringLiteral("mousemove"), N(step(1).x()), N(step(1).y())})) {
      failure = QStringLiteral("xdotool could not drag");
      return;
    }
    const QPoint first = shown.topLeft() + (step(1) - from);
    if (!WaitUntil([&] { return launch.Now() == first; }, 10000)) {
      failure = QStringLiteral("the drag's first step did not move the overlay to %1").arg(At(first));
      return;
    }
    QStringList drag;
    for (int n = 2; n <= kDragSteps; ++n) drag << QStringLiteral("mousemove") << N(step(n).x()) << N(step(n).y());
    drag << QStringLiteral("key") << QStringLiteral("ctrl+q");
    if (!Xdo(drag)) {
      failure = QStringLiteral("xdotool could not drag and type");
      return;
    }
    // The grid's move area follows the pointer: the overlay moved by the pointer's travel.
    const QPoint dragged = shown.topLeft() + kDrag;
    const std::optional<QPoint> saved = launch.SavedPlace();
    if (saved && *saved != dragged)
      failure = QStringLiteral("the drag put the overlay at %1, the file holds %2").arg(At(dragged), At(*saved));
  });
}

// The window manager (openbox, on a display of the test's own, with a compositing
// manager as on a desktop) puts the overlay into a frame that it makes at the screen's
// corner and moves to the overlay's place only a little later; the program reads of
// the overlay's first place, which the server reported before the frame, in between.
// The test makes every launch meet that moment: the window manager holds still until
// the program has asked for its windows; the program then holds still while the window
// manager carries that out, up to the overlay's reparenting into its frame; the window
// manager holds still there until the program has read all of it. What is saved is
// still the place the overlay showed at.
TEST_F(OverlayPlaceWindowManagerE2E, CtrlQAfterAClickSavesTheFirstPlaceReadWhileTheFrameStandsAtTheCorner) {
  const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
  const QString xcompmgr = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
  if (openbox.isEmpty() || xcompmgr.isEmpty() || !OwnDisplay::Available())
    GTEST_SKIP() << "needs openbox, xcompmgr and Xvfb for a display of the test's own";
  const OwnDisplay screen(QStringLiteral("1280x800"));
  ASSERT_FALSE(screen.Name().isEmpty()) << "no display of the test's own";
  display_ = screen.Name();
  XPeer x(display_);
  ASSERT_TRUE(x.Ok()) << "no connection to the test's display";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
  QProcess compositor, manager;
  const auto end = qScopeGuard([&] {
    for (QProcess* p : {&manager, &compositor}) {
      p->kill();
      p->waitForFinished(kPatienceMs);
    }
  });
  compositor.setProcessEnvironment(environment);
  compositor.start(xcompmgr, {});
  ASSERT_TRUE(WaitUntil([&] { return Owned(x, "_NET_WM_CM_S0"); }, kPatienceMs)) << "xcompmgr did not take the display";
  manager.setProcessEnvironment(environment);
  manager.start(openbox, {});
  // It has taken the display once it owns the selection and redirects the root
  // window's children's requests to itself.
  const auto redirecting = [&] {
    xcb_get_window_attributes_reply_t* root =
        xcb_get_window_attributes_reply(x.Connection(), xcb_get_window_attributes(x.Connection(), x.Root()), nullptr);
    const bool redirected = root && (root->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
    free(root);
    return redirected;
  };
  ASSERT_TRUE(WaitUntil([&] { return Owned(x, "WM_S0") && redirecting(); }, kPatienceMs))
      << "openbox did not take the display";
  const qint64 managerPid = manager.processId();
  // A window of the test's own, never shown, that asks openbox what frame it would
  // have: openbox answers (in the property _NET_FRAME_EXTENTS) from its main loop, after
  // everything asked of it before. Openbox has then also finished starting up.
  const xcb_window_t asker = xcb_generate_id(x.Connection());
  xcb_create_window(x.Connection(), XCB_COPY_FROM_PARENT, asker, x.Root(), 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  const auto answered = [&] {
    x.DeleteProperty(asker, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = asker;
    ask.type = x.Atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(x.Connection(), 0, x.Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(x.Connection());
    return WaitUntil([&] { return !x.Property(asker, "_NET_FRAME_EXTENTS").empty(); }, kPatienceMs);
  };

  // The overlay's window and where it stood while both held still, per launch.
  xcb_window_t framed = XCB_WINDOW_NONE;
  QPoint framedAt;
  int met = 0;
  const auto launching = [&](Launch& launch, qint64 program) {
    framed = XCB_WINDOW_NONE;
    if (!answered()) return launch.Fail(QStringLiteral("openbox does not answer"));
    Held still(managerPid);
    if (!still.Stop()) return launch.Fail(QStringLiteral("openbox did not stop"));
    // The program makes its windows and asks for them to show: the window manager,
    // held, carries none of it out yet.
    xcb_window_t main = XCB_WINDOW_NONE;
    std::vector<xcb_window_t> tools;
    if (!WaitUntil(
            [&] {
              const std::vector<xcb_window_t> mains = MadeBy(x, program, "_NET_WM_WINDOW_TYPE_NORMAL");
              main = mains.empty() ? xcb_window_t{XCB_WINDOW_NONE} : mains.front();
              tools = MadeBy(x, program, "_NET_WM_WINDOW_TYPE_UTILITY");
              return main != XCB_WINDOW_NONE && !tools.empty();
            },
            kPatienceMs))
      return launch.Fail(QStringLiteral("the program's windows were never made"));
    // Once it has answered, it has made them all.
    if (!x.Settle(main)) return launch.Fail(QStringLiteral("the program does not answer"));
    tools = MadeBy(x, program, "_NET_WM_WINDOW_TYPE_UTILITY");
    Held program_still(program);
    if (!program_still.Stop()) return launch.Fail(QStringLiteral("the program did not stop"));
    while (xcb_generic_event_t* event = xcb_poll_for_event(x.Connection())) free(event);
    still.Go();
    // The window manager puts the first of the tool windows that shows into a frame.
    xcb_window_t frame = XCB_WINDOW_NONE;
    QElapsedTimer waited;
    waited.start();
    while (frame == XCB_WINDOW_NONE && waited.elapsed() < kPatienceMs) {
      xcb_generic_event_t* event = NextEvent(x.Connection(), kPatienceMs - static_cast<int>(waited.elapsed()));
      if (!event) break;
      if ((event->response_type & 0x7f) == XCB_REPARENT_NOTIFY) {
        const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
        if (reparent->parent != x.Root() && std::find(tools.begin(), tools.end(), reparent->window) != tools.end()) {
          if (!still.Stop()) {
            free(event);
            return launch.Fail(QStringLiteral("openbox did not stop"));
          }
          frame = reparent->parent;
          framed = reparent->window;
        }
      }
      free(event);
    }
    if (frame == XCB_WINDOW_NONE)
      return launch.Fail(QStringLiteral("openbox never framed the overlay (%1 tool windows)").arg(tools.size()));
    // The program reads what the server told it meanwhile, the window manager held.
    program_still.Go();
    if (!x.Settle(main)) {
      // The window manager held the server when it stopped: this launch misses the moment.
      framed = XCB_WINDOW_NONE;
      return true;
    }
    framedAt = x.Position(framed);
    return true;
  };
  OnEveryLaunch(
      [&](Launch& launch, QString& failure) {
        if (framed == launch.Overlay() && framedAt != launch.Shown().topLeft()) ++met;
        ClickAndQuit(launch, failure);
      },
      &x, launching);
  std::cout << "The program read of the overlay's first place with its frame at the corner on " << met << " of "
            << kLaunches << " launches\n";
  // Openbox moves the frame right after its reparenting: a launch whose hold came too
  // late (openbox had moved it) is only a launch like the others. None at all would say
  // that the window manager no longer frames windows so, and this test no longer shows
  // what it says.
  EXPECT_GT(met, 0) << "the program never read of the overlay's first place while its frame stood at the corner";
}

}  // namespace
