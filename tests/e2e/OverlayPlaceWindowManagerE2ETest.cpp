// The overlay's place kept at quit under a window manager that frames its windows
// (scripts/test's last pass runs openbox): launch after launch, the place that the last
// settings file holds, read back through the program's own reader, is where the X server
// shows the overlay's window, when Ctrl+Q follows at once a click in the grid, and when
// it comes in the middle of a drag, which moves the overlay by the pointer's travel.
// Openbox meets the moments that matter only now and then: a window manager the test
// plays (PlayedWindowManager) meets them on every launch. The program reads of its
// overlay's first place while the window's new frame still stands at the screen's
// corner, and in the drag it reads the report of a step it asked for after it has asked
// for the next. And under openbox itself, the test holds the window manager and the
// program still, each in turn, so that every launch meets the first of those moments.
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
#include <xcb/xcbext.h>

#include "e2e/E2EFixture.h"
#include "e2e/OwnDisplay.h"
#include "e2e/PlayedWindowManager.h"
#include "e2e/XPeer.h"
#include "settings/SettingsFileFormat.h"

namespace {

using e2e::OwnDisplay;
using e2e::PlayedWindowManager;
using e2e::WaitUntil;
using e2e::XPeer;

// Launches of the program per test under openbox. The place went wrong in about one
// quit of twenty-five there, mostly on a busy machine; a launch takes under a second.
constexpr int kLaunches = 25;
// Launches under the window manager the test plays, where every launch meets the moment.
constexpr int kPlayedLaunches = 3;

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

// Whether the X server answers a question on the connection within `ms`. It answers
// none while another client holds it grabbed, as a window manager does while it takes a
// window on; a question left unanswered is dropped.
bool ServerAnswers(xcb_connection_t* connection, int ms) {
  const unsigned int asked = xcb_get_input_focus(connection).sequence;
  xcb_flush(connection);
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (xcb_poll_for_reply(connection, asked, &reply, &error)) {
      free(reply);
      free(error);
      return true;
    }
    const int left = ms - static_cast<int>(timer.elapsed());
    if (left <= 0 || xcb_connection_has_error(connection)) {
      xcb_discard_reply(connection, asked);
      return false;
    }
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    poll(&wait, 1, left);
  }
}

// How long a round trip to the test's X server may take while no client holds it: far
// longer than one takes on a busy machine, and short enough to spend on a launch that
// then misses its moment.
constexpr int kRoundTripMs = 2000;

// A process held still (SIGSTOP) from Stop() until Go() or the object's end, which
// always lets it go on (SIGCONT). A process stopped while it holds the X server grabbed
// would leave every other client, the test among them, waiting on the server for as
// long as it stays stopped: Stop() lets such a one go on at once.
class Held {
 public:
  // The process, and the test's connection to the display it is a client of.
  Held(qint64 pid, xcb_connection_t* server) : pid_(static_cast<pid_t>(pid)), server_(server) {}
  ~Held() { Go(); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

  enum class Stopped { Yes, No, HeldTheServer };
  // Returns once the process has stopped with the X server free; otherwise the process
  // goes on, and this says why it is not held.
  Stopped Stop() {
    held_ = ::kill(pid_, SIGSTOP) == 0;
    if (!held_ || !WaitUntil([&] { return State() == 'T'; }, kPatienceMs)) {
      Go();
      return Stopped::No;
    }
    if (ServerAnswers(server_, kRoundTripMs)) return Stopped::Yes;
    Go();
    return Stopped::HeldTheServer;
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
  xcb_connection_t* server_;
  bool held_ = false;
};

// A program the test runs beside the one under test on a display of the test's own (a
// compositing or a window manager); it ends with the object.
class Beside {
 public:
  Beside(const QString& program, const QByteArray& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    process_.setProcessEnvironment(environment);
    e2e::EndsWithTheTest(process_);
    process_.start(program, {});
  }
  ~Beside() {
    process_.kill();
    process_.waitForFinished(kPatienceMs);
  }
  Beside(const Beside&) = delete;
  Beside& operator=(const Beside&) = delete;

  qint64 Pid() const { return process_.processId(); }

 private:
  QProcess process_;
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
    e2e::EndsWithTheTest(program_);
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
    main_ = windows(false).front();
    if (!Focused(pager_, main_)) return Fail(QStringLiteral("the main window never took the focus"));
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
  // Reads that anew once the window manager has put the overlay where it stays.
  bool ShownNow() {
    shown_ = pager_.Geometry(overlay_);
    return !shown_.isEmpty() || Fail(QStringLiteral("the overlay's window went away"));
  }
  xcb_window_t Overlay() const { return overlay_; }
  // Returns once the program has handled everything sent to it so far; false when it
  // does not answer.
  bool Settle() { return pager_.Settle(main_) || Fail(QStringLiteral("the program does not answer")); }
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
  xcb_window_t main_ = XCB_WINDOW_NONE;
  xcb_window_t overlay_ = XCB_WINDOW_NONE;
  QRect shown_;
};

class OverlayPlaceWindowManagerE2E : public e2e::E2ETest {
 protected:
  OverlayPlaceWindowManagerE2E() : E2ETest({"xdotool"}) {}
  void Arrange() override {
    if (!e2e::WindowManagerOnDisplay()) GTEST_SKIP() << "needs a window manager (LX_E2E_WINDOW_MANAGER=1)";
    ASSERT_TRUE(pager_.Ok()) << "no connection to the display";
    ASSERT_TRUE(pager_.WindowManagerAnswers(kPatienceMs))
        << "LX_E2E_WINDOW_MANAGER=1, but no window manager took the display and answered";
  }

  // Runs xdotool on the tests' display, or on the one the test made its own.
  bool Xdo(const QStringList& args) { return e2e::Xdotool(args, display_); }
  static QString N(int v) { return QString::number(v); }

  // Runs `trial` on `launches` launches; each says what went wrong, or nothing. Fails
  // with every launch that went wrong. Without `pager`, on the tests' display.
  template <typename Trial>
  void OnEveryLaunch(Trial trial, XPeer* pager = nullptr, const std::function<bool(Launch&, qint64)>& launching = {},
                     int launches = kLaunches) {
    std::vector<std::string> wrong;
    for (int i = 0; i < launches; ++i) {
      QString failure;
      Launch launch(pager ? *pager : pager_, &failure, display_);
      const bool started =
          launching ? launch.Start([&](qint64 pid) { return launching(launch, pid); }) : launch.Start();
      if (started) trial(launch, failure);
      if (!failure.isEmpty()) wrong.push_back("launch " + std::to_string(i + 1) + ": " + failure.toStdString());
    }
    std::string said;
    for (const std::string& w : wrong) said += "\n  " + w;
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << launches << " launches went wrong:" << said;
  }

  // Starts a display of the test's own with a compositing manager, as on a desktop (the
  // overlay takes clicks all over); false when it could not.
  ::testing::AssertionResult OwnDesktop(std::optional<OwnDisplay>& screen, std::optional<Beside>& compositor) {
    const QString xcompmgr = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
    if (xcompmgr.isEmpty() || !OwnDisplay::Available())
      return ::testing::AssertionFailure() << "needs xcompmgr and Xvfb for a display of the test's own";
    screen.emplace(QStringLiteral("1280x800"));
    if (screen->Name().isEmpty()) return ::testing::AssertionFailure() << "no display of the test's own";
    display_ = screen->Name();
    XPeer x(display_);
    if (!x.Ok()) return ::testing::AssertionFailure() << "no connection to the test's display";
    compositor.emplace(xcompmgr, display_);
    if (!WaitUntil([&] { return x.Owned("_NET_WM_CM_S0"); }, kPatienceMs))
      return ::testing::AssertionFailure() << "xcompmgr did not take the display";
    return ::testing::AssertionSuccess();
  }

  // Runs `trial` on kPlayedLaunches launches on a display of the test's own, where the
  // test plays the window manager.
  template <typename Trial>
  void UnderPlayedManager(Trial trial) {
    std::optional<OwnDisplay> screen;
    std::optional<Beside> compositor;
    const auto back = qScopeGuard([&] { display_.clear(); });
    ASSERT_TRUE(OwnDesktop(screen, compositor));
    PlayedWindowManager manager(display_);
    ASSERT_TRUE(manager.Ok()) << "the test could not take its display as its window manager";
    XPeer pager(display_);
    ASSERT_TRUE(pager.Ok()) << "no connection to the test's display";
    OnEveryLaunch(
        [&](Launch& launch, QString& failure) {
          if (!WaitUntil([&] { return manager.FramesPlaced(); }, kPatienceMs))
            failure = QStringLiteral("the window manager never moved the frames from the corner");
          else if (launch.ShownNow())
            trial(launch, manager, failure);
          manager.ReportAtOnce();
        },
        &pager, {}, kPlayedLaunches);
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

  // The pointer takes the drag's way in steps, and Ctrl+Q comes with the button still
  // held: the program reads the quit right behind its last moves of the overlay, with
  // the window system's reports of them still on their way. With `manager`, the reports
  // of the last two steps wait until the program has asked for both; the earlier one
  // then comes, and the quit right behind it. False, with the failure said, when the
  // last settings file does not hold where the drag put the overlay.
  bool DragAndQuit(Launch& launch, QString& failure, PlayedWindowManager* manager) {
    const QRect shown = launch.Shown();
    const QPoint from = shown.center();
    const auto step = [&](int n) { return from + kDrag * n / kDragSteps; };
    const auto release = qScopeGuard([&] { Xdo({QStringLiteral("mouseup"), QStringLiteral("1")}); });
    // The drag begins: the overlay follows the pointer's first step.
    if (!Xdo({QStringLiteral("mousemove"), N(from.x()), N(from.y()), QStringLiteral("mousedown"), QStringLiteral("1"),
              QStringLiteral("mousemove"), N(step(1).x()), N(step(1).y())})) {
      failure = QStringLiteral("xdotool could not drag");
      return false;
    }
    const QPoint first = shown.topLeft() + (step(1) - from);
    if (!WaitUntil([&] { return launch.Now() == first; }, kPatienceMs)) {
      failure = QStringLiteral("the drag's first step did not move the overlay to %1").arg(At(first));
      return false;
    }
    int last = kDragSteps;
    QStringList drag;
    if (manager) {
      manager->HoldReports();
      last = 3;
      const auto placeAt = [&](int n) { return shown.topLeft() + (step(n) - from); };
      for (int n = 2; n <= last; ++n) {
        if (!Xdo({QStringLiteral("mousemove"), N(step(n).x()), N(step(n).y())}) ||
            !WaitUntil([&] { return manager->Holds(placeAt(n)); }, kPatienceMs)) {
          failure = QStringLiteral("the drag's step %1 asked the window manager for no move to %2")
                        .arg(n)
                        .arg(At(placeAt(n)));
          return false;
        }
      }
      // The report of the step before the last, read after the program asked for the last.
      if (!manager->SendHeldReportsThrough(placeAt(last - 1)) || !launch.Settle()) {
        if (failure.isEmpty()) failure = QStringLiteral("the window manager could not report the place");
        return false;
      }
    } else {
      for (int n = 2; n <= last; ++n) drag << QStringLiteral("mousemove") << N(step(n).x()) << N(step(n).y());
    }
    drag << QStringLiteral("key") << QStringLiteral("ctrl+q");
    if (!Xdo(drag)) {
      failure = QStringLiteral("xdotool could not drag and type");
      return false;
    }
    // The grid's move area follows the pointer: the overlay moved by the pointer's travel.
    const QPoint dragged = shown.topLeft() + (step(last) - from);
    const std::optional<QPoint> saved = launch.SavedPlace();
    if (saved && *saved != dragged)
      failure = QStringLiteral("the drag put the overlay at %1, the file holds %2").arg(At(dragged), At(*saved));
    return failure.isEmpty();
  }

  XPeer pager_;
  // The display a test made its own; empty for the tests' display.
  QByteArray display_;
};


TEST_F(OverlayPlaceWindowManagerE2E, CtrlQRightAfterAClickInTheGridSavesWhereTheOverlayStands) {
  OnEveryLaunch([&](Launch& launch, QString& failure) { ClickAndQuit(launch, failure); });
  // Every launch reads of the overlay's first place with its frame at the screen's corner.
  UnderPlayedManager([&](Launch& launch, PlayedWindowManager&, QString& failure) { ClickAndQuit(launch, failure); });
}

TEST_F(OverlayPlaceWindowManagerE2E, CtrlQInTheMiddleOfADragSavesWhereTheDragPutTheOverlay) {
  OnEveryLaunch([&](Launch& launch, QString& failure) { DragAndQuit(launch, failure, nullptr); });
  // Every launch reads the report of a step after it asked for the next, then the quit.
  UnderPlayedManager([&](Launch& launch, PlayedWindowManager& manager, QString& failure) {
    DragAndQuit(launch, failure, &manager);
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
  if (openbox.isEmpty()) GTEST_SKIP() << "needs openbox";
  std::optional<OwnDisplay> screen;
  std::optional<Beside> compositor;
  ASSERT_TRUE(OwnDesktop(screen, compositor));
  XPeer x(display_);
  ASSERT_TRUE(x.Ok()) << "no connection to the test's display";
  const Beside manager(openbox, display_);
  ASSERT_TRUE(x.WindowManagerAnswers(kPatienceMs)) << "openbox did not take the display";
  const qint64 managerPid = manager.Pid();

  // The overlay's window and where it stood while both held still, per launch.
  xcb_window_t framed = XCB_WINDOW_NONE;
  QPoint framedAt;
  int met = 0;
  const auto launching = [&](Launch& launch, qint64 program) {
    framed = XCB_WINDOW_NONE;
    // Openbox answers from its main loop, after everything asked of it before.
    if (!x.WindowManagerAnswers(kPatienceMs)) return launch.Fail(QStringLiteral("openbox does not answer"));
    Held still(managerPid, x.Connection());
    // Openbox may be taking on a window the program has shown already, with the server
    // grabbed: it then goes on, and is stopped again once the server answers.
    Held::Stopped stopped = still.Stop();
    for (int tries = 1; stopped == Held::Stopped::HeldTheServer && tries < 3; ++tries)
      if (ServerAnswers(x.Connection(), kPatienceMs)) stopped = still.Stop();
    if (stopped == Held::Stopped::No) return launch.Fail(QStringLiteral("openbox did not stop"));
    // A launch like the others.
    if (stopped == Held::Stopped::HeldTheServer) return true;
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
    Held program_still(program, x.Connection());
    switch (program_still.Stop()) {
      case Held::Stopped::Yes:
        break;
      case Held::Stopped::No:
        return launch.Fail(QStringLiteral("the program did not stop"));
      case Held::Stopped::HeldTheServer:
        return true;
    }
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
          frame = reparent->parent;
          switch (still.Stop()) {
            case Held::Stopped::Yes:
              framed = reparent->window;
              break;
            case Held::Stopped::No:
              free(event);
              return launch.Fail(QStringLiteral("openbox did not stop"));
            case Held::Stopped::HeldTheServer:
              // Still taking the overlay on: this launch misses the moment.
              break;
          }
        }
      }
      free(event);
    }
    if (frame == XCB_WINDOW_NONE)
      return launch.Fail(QStringLiteral("openbox never framed the overlay (%1 tool windows)").arg(tools.size()));
    if (framed == XCB_WINDOW_NONE) return true;
    // The program reads what the server told it meanwhile, the window manager held.
    program_still.Go();
    if (!x.Settle(main)) return launch.Fail(QStringLiteral("the program does not answer"));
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
