// The overlay against the window system, as a window manager and a taskbar see it: a
// close request (what Alt+F4 sends once the overlay has the focus) leaves it showing,
// and its states keep it out of the taskbar, the pager and the window switcher. The
// program as a whole still quits when its main window is closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

#include "e2e/E2EFixture.h"
#include "e2e/OwnDisplay.h"
#include "e2e/XPeer.h"
#include "platform/floating/OverlayWindow.h"
#include "settings/SettingsFileFormat.h"

namespace {

using e2e::Capture;
using e2e::SaveArtifact;
using e2e::OwnDisplay;
using e2e::WaitUntil;
using e2e::XPeer;

using e2e::kBelowColour;
using e2e::kBelowRect;
using e2e::kOverlayRect;
using e2e::kPictColour;

class CloseCounter : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) ++count;
    return QObject::eventFilter(watched, event);
  }
};

::testing::AssertionResult StatesNow(XPeer& x, xcb_window_t window) {
  for (const char* state : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_ABOVE"})
    if (!x.Has(window, "_NET_WM_STATE", state)) return ::testing::AssertionFailure() << "no " << state;
  return ::testing::AssertionSuccess();
}

// A window manager writes the states anew as it takes the window on, which goes on
// after the window shows: under load the states were read half written.
::testing::AssertionResult OutOfTaskbarAndPager(XPeer& x, xcb_window_t window) {
  WaitUntil([&] { return static_cast<bool>(StatesNow(x, window)); }, kPatienceMs);
  return StatesNow(x, window);
}

// The overlay's picture in kPictColour, its mask showing all of it.
void ShowWholly(OverlayWindow& overlay) {
  PicturePtr pict = Picture::Create(kOverlayRect.width(), kOverlayRect.height());
  pict->Image().fill(kPictColour);
  PicturePtr mask = Picture::Create(kOverlayRect.width(), kOverlayRect.height());
  mask->Image().fill(0xFF000000);
  overlay.SetPict(pict);
  overlay.SetMask(mask);
}

// The program's environment: the tests' display, or `display` when one is named, and
// `data` as its application-data folder.
QProcessEnvironment ProgramEnvironment(const QString& data, const QByteArray& display = QByteArray()) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  return environment;
}

// Starts the program in that environment; the guard ends it if the test has not.
auto StartProgram(QProcess& program, const QProcessEnvironment& environment) {
  program.setProcessEnvironment(environment);
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  program.start(QStringLiteral(LX_PROGRAM), {});
  program.waitForStarted(kPatienceMs);
  return qScopeGuard([&program] {
    if (program.state() == QProcess::NotRunning) return;
    program.kill();
    program.waitForFinished(kPatienceMs);
  });
}

class OverlayCloseE2E : public e2e::E2ETest {
 protected:
  void Arrange() override {
    x_ = std::make_unique<XPeer>();
    ASSERT_TRUE(x_->Ok()) << "no connection to the display";
  }

  // Starts the program with `data` as its application-data folder; the guard ends it
  // if the test has not.
  static auto Start(QProcess& program, const QTemporaryDir& data) {
    return StartProgram(program, ProgramEnvironment(data.path()));
  }

  // Waits for the program's main window and overlay to show and the program to
  // answer; the overlay is its one tool window left.
  ::testing::AssertionResult WaitForWindows(qint64 pid, xcb_window_t& overlay, xcb_window_t& mainWindow) {
    const auto isOverlay = [&](xcb_window_t w) {
      return x_->HasType(w, "_NET_WM_WINDOW_TYPE_UTILITY");
    };
    // The main window is told by its types, read in one go: a splash closed between
    // the listing of the windows and that read has none left, and is taken for no
    // window of the program's.
    const auto isMain = [&](xcb_window_t w) {
      const std::vector<std::uint32_t> types = x_->Property(w, "_NET_WM_WINDOW_TYPE");
      return x_->Has(types, "_NET_WM_WINDOW_TYPE_NORMAL") && !x_->Has(types, "_NET_WM_WINDOW_TYPE_UTILITY");
    };
    // The splash is a tool window too and closes as the overlay launches: once both the
    // main window and a tool window show and the program has answered, the tool window
    // left is the overlay.
    const auto launched = [&] {
      const std::vector<xcb_window_t> windows = x_->WindowsOf(pid);
      const auto tool = std::find_if(windows.begin(), windows.end(), isOverlay);
      const auto main = std::find_if(windows.begin(), windows.end(), isMain);
      if (tool == windows.end() || main == windows.end()) return false;
      mainWindow = *main;
      return true;
    };
    if (!WaitUntil(launched, kPatienceMs)) return ::testing::AssertionFailure() << "the program's windows never showed";
    if (!x_->Settle(mainWindow)) return ::testing::AssertionFailure() << "the program does not answer pings";
    std::vector<xcb_window_t> tools = x_->WindowsOf(pid);
    tools.erase(std::remove_if(tools.begin(), tools.end(), [&](xcb_window_t w) { return !isOverlay(w); }),
                tools.end());
    if (tools.size() != 1u) return ::testing::AssertionFailure() << "more than the overlay's tool window shows";
    overlay = tools.front();
    return ::testing::AssertionSuccess();
  }

  std::unique_ptr<XPeer> x_;
};

TEST_F(OverlayCloseE2E, WindowManagersCloseLeavesTheOverlayShowingAndOutOfTheTaskbar) {
  e2e::BelowWindow below(kBelowRect, kBelowColour);
  below.show();
  OverlayWindow overlay(kOverlayRect.x(), kOverlayRect.y(), kOverlayRect.width(), kOverlayRect.height(), false,
                        true);
  ShowWholly(overlay);
  overlay.UpdateShow();
  const auto shows = [] { return e2e::Near(Capture(kOverlayRect).pixel(100, 50), kPictColour); };
  ASSERT_TRUE(WaitUntil(shows, kPatienceMs)) << "the overlay never showed";
  auto window = static_cast<xcb_window_t>(overlay.winId());
  EXPECT_TRUE(OutOfTaskbarAndPager(*x_, window));

  CloseCounter closes;
  overlay.installEventFilter(&closes);
  x_->SendProtocol(window, "WM_DELETE_WINDOW", XCB_CURRENT_TIME);
  ASSERT_TRUE(x_->Settle(static_cast<xcb_window_t>(below.winId()))) << "the test's windows do not answer pings";
  EXPECT_EQ(closes.count, 1) << "the close request did not reach the overlay";
  EXPECT_TRUE(overlay.isVisible());
  EXPECT_TRUE(x_->Viewable(window));
  QImage shot;
  WaitUntil([&] { return e2e::Near((shot = Capture(kOverlayRect)).pixel(100, 50), kPictColour); }, kPatienceMs);
  SaveArtifact(shot, "overlay-close-e2e-after-close-request.png");
  EXPECT_TRUE(e2e::Near(shot.pixel(100, 50), kPictColour)) << "the overlay no longer shows";
  overlay.removeEventFilter(&closes);

  // Hidden and shown again: the window manager has dropped the states of the withdrawn
  // window, and the overlay sets them anew.
  overlay.hide();
  ASSERT_TRUE(WaitUntil([&] { return !x_->Viewable(window); }, kPatienceMs));
  x_->DeleteProperty(window, "_NET_WM_STATE");
  overlay.Show(0);
  window = static_cast<xcb_window_t>(overlay.winId());
  ASSERT_TRUE(WaitUntil([&] { return x_->Viewable(window); }, kPatienceMs));
  EXPECT_TRUE(OutOfTaskbarAndPager(*x_, window));

  // The program's own close still closes it.
  overlay.Close();
  EXPECT_TRUE(WaitUntil([&] { return !x_->Viewable(window); }, kPatienceMs));
  EXPECT_FALSE(overlay.isVisible());
}

// A window manager that lets go of a hidden window late removes the states the overlay
// wrote before it was shown again: the overlay, once mapped, asks for them by message,
// which a manager applies whenever it comes. The test is that manager here, on a
// display where none runs: it takes the root window's requests, and when the overlay
// shows again it removes the states, maps it, and waits for the overlay's messages.
TEST_F(OverlayCloseE2E, AnOverlayShownAgainAsksTheManagerForItsStatesOnceMapped) {
  XPeer manager;
  ASSERT_TRUE(manager.Ok());
  xcb_connection_t* c = manager.Connection();
  const std::uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_generic_error_t* taken =
      xcb_request_check(c, xcb_change_window_attributes_checked(c, manager.Root(), XCB_CW_EVENT_MASK, &redirect));
  if (taken) {
    free(taken);
    GTEST_SKIP() << "a window manager holds the display";
  }
  const auto letGo = qScopeGuard([&] {
    const std::uint32_t none = 0;
    free(xcb_request_check(c, xcb_change_window_attributes_checked(c, manager.Root(), XCB_CW_EVENT_MASK, &none)));
  });

  OverlayWindow overlay(kOverlayRect.x(), kOverlayRect.y(), kOverlayRect.width(), kOverlayRect.height(), false,
                        true);
  ShowWholly(overlay);

  // What the manager is asked: the windows that asked to be mapped, and the states each
  // window asked to have added since it was last mapped.
  std::vector<xcb_window_t> mapAsked;
  std::map<xcb_window_t, std::vector<xcb_atom_t>> added;
  const xcb_atom_t state = manager.Atom("_NET_WM_STATE");
  const auto read = [&] {
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      const int type = event->response_type & 0x7f;
      if (type == XCB_MAP_REQUEST) {
        mapAsked.push_back(reinterpret_cast<xcb_map_request_event_t*>(event)->window);
      } else if (type == XCB_CLIENT_MESSAGE) {
        const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
        if (message->type == state && message->format == 32 && message->data.data32[0] == 1)
          for (int i : {1, 2})
            if (message->data.data32[i] != XCB_ATOM_NONE) added[message->window].push_back(message->data.data32[i]);
      }
      free(event);
    }
  };
  // Maps the window once it has asked, as a manager does, after `before`.
  const auto mapWhenAsked = [&](xcb_window_t window, const std::function<void()>& before) {
    const bool asked = WaitUntil(
        [&] {
          read();
          return std::find(mapAsked.begin(), mapAsked.end(), window) != mapAsked.end();
        },
        kPatienceMs);
    mapAsked.clear();
    if (!asked) return false;
    before();
    added.erase(window);
    xcb_map_window(c, window);
    xcb_flush(c);
    return true;
  };
  const auto askedToAdd = [&](xcb_window_t window, const char* name) {
    const std::vector<xcb_atom_t>& atoms = added[window];
    return std::find(atoms.begin(), atoms.end(), manager.Atom(name)) != atoms.end();
  };
  const auto asksForItsStates = [&](xcb_window_t window) {
    return WaitUntil(
        [&] {
          read();
          return askedToAdd(window, "_NET_WM_STATE_SKIP_TASKBAR") && askedToAdd(window, "_NET_WM_STATE_SKIP_PAGER") &&
                 askedToAdd(window, "_NET_WM_STATE_ABOVE");
        },
        kPatienceMs);
  };

  overlay.UpdateShow();
  auto window = static_cast<xcb_window_t>(overlay.winId());
  ASSERT_TRUE(mapWhenAsked(window, [] {})) << "the overlay never asked to be mapped";
  EXPECT_TRUE(asksForItsStates(window)) << "the overlay, mapped, did not ask for its states";

  overlay.hide();
  ASSERT_TRUE(WaitUntil([&] { return !x_->Viewable(window); }, kPatienceMs));
  overlay.Show(0);
  window = static_cast<xcb_window_t>(overlay.winId());
  ASSERT_TRUE(mapWhenAsked(window, [&] { manager.DeleteProperty(window, "_NET_WM_STATE"); }))
      << "the overlay never asked to be mapped again";
  EXPECT_TRUE(asksForItsStates(window)) << "the overlay, mapped again, did not ask for the states the manager dropped";
  const auto shows = [] { return e2e::Near(Capture(kOverlayRect).pixel(100, 50), kPictColour); };
  EXPECT_TRUE(WaitUntil(shows, kPatienceMs)) << "the overlay does not show";
  overlay.Close();
}

// The program itself: its overlay refuses the window manager's close, and closing its
// main window still ends it (Qt closes every window at quit and would stay running if
// one refused).
TEST_F(OverlayCloseE2E, ProgramsOverlaySurvivesACloseRequestAndTheProgramStillQuits) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  QProcess program;
  const auto stop = Start(program, data);
  xcb_window_t overlay = XCB_WINDOW_NONE;
  xcb_window_t mainWindow = XCB_WINDOW_NONE;
  ASSERT_TRUE(WaitForWindows(program.processId(), overlay, mainWindow));
  EXPECT_TRUE(OutOfTaskbarAndPager(*x_, overlay));

  x_->SendProtocol(overlay, "WM_DELETE_WINDOW", XCB_CURRENT_TIME);
  ASSERT_TRUE(x_->Settle(mainWindow)) << "the program does not answer pings";
  EXPECT_TRUE(x_->Viewable(overlay)) << "the window manager's close hid the overlay";
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  SaveArtifact(Capture(screen), "overlay-close-e2e-program.png");

  x_->SendProtocol(mainWindow, "WM_DELETE_WINDOW", XCB_CURRENT_TIME);
  EXPECT_TRUE(program.waitForFinished(kPatienceMs)) << "closing the main window did not end the program";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace

namespace {

// A last settings file that asks for absurd sizes and a huge border, read at launch:
// the overlay stops at the size limits, and the program answers at once, also the
// close request that ends it.
TEST_F(OverlayCloseE2E, AbsurdStoredSizesLeaveTheProgramAnswering) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  ASSERT_TRUE(QDir().mkpath(data.filePath(QStringLiteral("Lunavarex"))));
  ControlModule::SettingsRecord record = ControlModule::CaptureSettings();
  using OptionControls::Option;
  record.Option(Option::CWGridWidth) = QStringLiteral("99999");
  record.Option(Option::CWGridHeight) = QStringLiteral("99999");
  record.Option(Option::CWBorder) = QStringLiteral("9999");
  record.Option(Option::CWLineCountH) = QStringLiteral("999");
  record.Option(Option::CWLineCountV) = QStringLiteral("999");
  record.CWSaveLast = true;
  QFile last(data.filePath(QStringLiteral("Lunavarex/last.lvx")));
  ASSERT_TRUE(last.open(QIODevice::WriteOnly));
  ASSERT_GT(last.write(ControlModule::EncodeSettings(record)), 0);
  last.close();

  QProcess program;
  const auto stop = Start(program, data);
  xcb_window_t overlay = XCB_WINDOW_NONE;
  xcb_window_t mainWindow = XCB_WINDOW_NONE;
  ASSERT_TRUE(WaitForWindows(program.processId(), overlay, mainWindow));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  SaveArtifact(Capture(screen), "overlay-absurd-sizes-e2e.png");

  x_->SendProtocol(mainWindow, "WM_DELETE_WINDOW", XCB_CURRENT_TIME);
  EXPECT_TRUE(program.waitForFinished(kPatienceMs)) << "the program did not end after the close request";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
}

}  // namespace

namespace {

// A last settings file that places the main window: the program shows it there, though
// it shows the window only once the overlay is launched, and quitting stores that place
// again.
TEST_F(OverlayCloseE2E, StoredMainWindowPlaceSurvivesLaunchAndQuit) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  ASSERT_TRUE(QDir().mkpath(data.filePath(QStringLiteral("Lunavarex"))));
  const QString lastPath = data.filePath(QStringLiteral("Lunavarex/last.lvx"));
  ControlModule::SettingsRecord record = ControlModule::CaptureSettings();
  record.WindowLeft = 300;
  record.WindowTop = 200;
  record.CWSaveLast = true;
  {
    QFile last(lastPath);
    ASSERT_TRUE(last.open(QIODevice::WriteOnly));
    ASSERT_GT(last.write(ControlModule::EncodeSettings(record)), 0);
  }

  QProcess program;
  const auto stop = Start(program, data);
  xcb_window_t overlay = XCB_WINDOW_NONE;
  xcb_window_t mainWindow = XCB_WINDOW_NONE;
  ASSERT_TRUE(WaitForWindows(program.processId(), overlay, mainWindow));
  const QPoint stored(300, 200);
  WaitUntil([&] { return x_->Position(mainWindow) == stored; }, kPatienceMs);
  EXPECT_EQ(x_->Position(mainWindow), stored) << "the main window does not show where the settings put it";
  SaveArtifact(Capture(QGuiApplication::primaryScreen()->geometry()), "overlay-close-e2e-main-window-place.png");

  x_->SendProtocol(mainWindow, "WM_DELETE_WINDOW", XCB_CURRENT_TIME);
  ASSERT_TRUE(program.waitForFinished(kPatienceMs)) << "closing the main window did not end the program";
  QFile last(lastPath);
  ASSERT_TRUE(last.open(QIODevice::ReadOnly));
  const std::optional<ControlModule::SettingsRecord> quit = ControlModule::DecodeSettings(last.readAll());
  ASSERT_TRUE(quit.has_value());
  EXPECT_EQ(QPointF(quit->WindowLeft, quit->WindowTop), QPointF(stored)) << "quitting stored another place";
}

}  // namespace

namespace {

// The program on a display of its own, which the test ends when it wants.
class ProgramDisplayE2E : public e2e::E2ETest {
 protected:
  ProgramDisplayE2E() : E2ETest({"Xvfb"}) {}
};

// A default settings file that puts the main window on the last pixel of a 1440 x 900
// screen, where no window manager helps: the program comes up with the window whole
// on the screen, its menu bar first, where it stands when nothing placed it.
TEST_F(ProgramDisplayE2E, AMainWindowStoredOnTheScreensLastPixelComesUpWholeOnIt) {
  const OwnDisplay screen(QStringLiteral("1440x900"));
  const QByteArray display = screen.Name();
  ASSERT_FALSE(display.isEmpty()) << "Xvfb named no display";

  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  ASSERT_TRUE(QDir().mkpath(data.filePath(QStringLiteral("Lunavarex"))));
  ControlModule::SettingsRecord record = ControlModule::CaptureSettings();
  record.WindowLeft = 1439;
  record.WindowTop = 899;
  record.CWSaveLast = false;
  {
    QFile defaults(data.filePath(QStringLiteral("Lunavarex/default.lvx")));
    ASSERT_TRUE(defaults.open(QIODevice::WriteOnly));
    ASSERT_GT(defaults.write(ControlModule::EncodeSettings(record)), 0);
  }

  QProcess program;
  const auto stopProgram = StartProgram(program, ProgramEnvironment(data.path(), display));
  ASSERT_EQ(program.state(), QProcess::Running);

  XPeer x(display);
  ASSERT_TRUE(x.Ok()) << "no connection to " << display.toStdString();
  xcb_window_t mainWindow = XCB_WINDOW_NONE;
  const auto shown = [&] {
    for (xcb_window_t w : x.WindowsOf(program.processId())) {
      if (x.HasType(w, "_NET_WM_WINDOW_TYPE_NORMAL") && !x.HasType(w, "_NET_WM_WINDOW_TYPE_UTILITY")) {
        mainWindow = w;
        return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(WaitUntil(shown, kPatienceMs)) << "the main window never showed";
  ASSERT_TRUE(x.Settle(mainWindow)) << "the program does not answer pings";
  const QRect shownAt = x.Geometry(mainWindow);
  EXPECT_TRUE(QRect(0, 0, 1440, 900).contains(shownAt))
      << "the main window stands at " << shownAt.x() << ", " << shownAt.y() << ", " << shownAt.width() << " x "
      << shownAt.height();
  EXPECT_NE(shownAt.topLeft(), QPoint(1439, 899));
}

}  // namespace

namespace {

// How many windows show on the display: the program's, on a display of its own.
int WindowsShowing(xcb_connection_t* connection) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
  if (!tree) return 0;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  int showing = 0;
  for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, children[i]), nullptr);
    if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) ++showing;
    free(attributes);
  }
  free(tree);
  return showing;
}

// The display the program shows on ends under it (the X server stopped, the session
// ended): the program ends too, on its own, with its windows still open; not with a
// crash as it tears them down.
TEST_F(ProgramDisplayE2E, TheProgramEndsWithoutACrashWhenItsDisplayGoesAway) {
  OwnDisplay server(QStringLiteral("1024x768"));
  const QString display = QString::fromLatin1(server.Name());
  ASSERT_FALSE(display.isEmpty()) << "Xvfb named no display";

  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  QProcess program;
  QProcessEnvironment environment = ProgramEnvironment(data.filePath(QStringLiteral("data")), server.Name());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), data.filePath(QStringLiteral("config")));
  const auto stopProgram = StartProgram(program, environment);
  ASSERT_EQ(program.state(), QProcess::Running);

  xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
  const auto disconnect = qScopeGuard([connection] { xcb_disconnect(connection); });
  ASSERT_FALSE(xcb_connection_has_error(connection)) << "no connection to " << display.toStdString();
  // The main window and the overlay.
  ASSERT_TRUE(WaitUntil([&] { return WindowsShowing(connection) >= 2; }, kPatienceMs))
      << "the program's windows never showed";

  ASSERT_TRUE(server.End());
  ASSERT_TRUE(program.waitForFinished(kPatienceMs)) << "the program outlived its display";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the program crashed as its display went away";
}

}  // namespace
