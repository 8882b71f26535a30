// The overlay's place kept at quit under a window manager that frames its windows
// (scripts/test's last pass runs openbox): launch after launch, the place that the last
// settings file holds, read back through the program's own reader, is where the X server
// shows the overlay's window, when Ctrl+Q follows at once a click in the grid, and when
// it comes in the middle of a drag, which moves the overlay by the pointer's travel.
#include <gtest/gtest.h>

#include <QByteArray>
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
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

#include "e2e/E2ESupport.h"
#include "e2e/XPeer.h"
#include "settings/SettingsFileFormat.h"

namespace {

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

// One launch of the program on the test's display, with a settings folder of its own.
class Launch {
 public:
  Launch(XPeer& pager, QString* failure) : pager_(pager), failure_(*failure) {}
  ~Launch() {
    if (program_.state() == QProcess::NotRunning) return;
    program_.kill();
    program_.waitForFinished(5000);
  }
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;

  // Starts the program and waits until its main window and overlay show and it
  // answers; false, with the failure said, when it never comes to that.
  bool Start() {
    if (!data_.isValid()) return Fail(QStringLiteral("no settings folder"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data_.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(QStringLiteral(LX_PROGRAM), {});
    if (!program_.waitForStarted(10000)) return Fail(QStringLiteral("the program did not start"));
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
  QTemporaryDir data_;
  QProcess program_;
  xcb_window_t overlay_ = XCB_WINDOW_NONE;
  QRect shown_;
};

class OverlayPlaceWindowManagerE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb"))
      GTEST_SKIP() << "needs an X display (LX_E2E_DISPLAY)";
    if (!e2e::WindowManagerOnDisplay()) GTEST_SKIP() << "needs a window manager (LX_E2E_WINDOW_MANAGER=1)";
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool_.isEmpty()) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_TRUE(e2e::WaitForWindowManager(10000)) << "LX_E2E_WINDOW_MANAGER=1, but no window manager took the display";
    ASSERT_TRUE(pager_.Ok()) << "no connection to the display";
  }

  bool Xdo(const QStringList& args) { return QProcess::execute(xdotool_, args) == 0; }
  static QString N(int v) { return QString::number(v); }

  // Runs `trial` on kLaunches launches; each says what went wrong, or nothing. Fails
  // with every launch that went wrong.
  template <typename Trial>
  void OnEveryLaunch(Trial trial) {
    std::vector<std::string> wrong;
    for (int i = 0; i < kLaunches; ++i) {
      QString failure;
      Launch launch(pager_, &failure);
      if (launch.Start()) trial(launch, failure);
      if (!failure.isEmpty()) wrong.push_back("launch " + std::to_string(i + 1) + ": " + failure.toStdString());
    }
    std::string said;
    for (const std::string& w : wrong) said += "\n  " + w;
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << kLaunches << " launches went wrong:" << said;
  }

  QString xdotool_;
  XPeer pager_;
};

TEST_F(OverlayPlaceWindowManagerE2E, CtrlQRightAfterAClickInTheGridSavesWhereTheOverlayStands) {
  OnEveryLaunch([&](Launch& launch, QString& failure) {
    const QRect shown = launch.Shown();
    const QPoint middle = shown.center();
    if (!Xdo({QStringLiteral("mousemove"), N(middle.x()), N(middle.y()), QStringLiteral("click"), QStringLiteral("1"),
              QStringLiteral("key"), QStringLiteral("ctrl+q")})) {
      failure = QStringLiteral("xdotool could not click and type");
      return;
    }
    // A click moves nothing: the overlay stands where it showed.
    const std::optional<QPoint> saved = launch.SavedPlace();
    if (saved && *saved != shown.topLeft())
      failure = QStringLiteral("the overlay stood at %1, the file holds %2").arg(At(shown.topLeft()), At(*saved));
  });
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

}  // namespace
