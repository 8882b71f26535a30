#pragma once

// The fixture every end-to-end test stands on (E2ETest): what the test needs of the
// display and of the machine, checked before it begins, where a test that lacks it
// skips itself; the user's keyboard and mouse, typed through xdotool; the main window
// shown where its pictures expect it; the folder the pictures go to; and the scenes
// the overlay tests lay the grid over.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

#include "Patience.h"
#include "app/ModuleState.h"
#include "controlwindow/ControlWindow.h"
#include "e2e/E2ESupport.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/base/Color.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

namespace e2e {

// --- The display and the programs ---

// Whether the tests run on an X display: scripts/test's private one (LX_E2E_DISPLAY),
// as E2EMain sets it up.
inline bool OnXDisplay() { return qApp && QGuiApplication::platformName() == QLatin1String("xcb"); }

// Whether a program the tests run beside the program under test is installed.
inline bool Installed(const char* program) {
  return !QStandardPaths::findExecutable(QLatin1String(program)).isEmpty();
}

// --- The user's keyboard and mouse ---

// While it lives, the display (the tests' own, or the one named) repeats no key held
// down. A key xdotool presses stays down until xdotool lets it go, and the X server
// repeats a key held past its delay (660 ms on Xvfb): on a loaded machine, where
// xdotool or the server may wait that long for a turn between the two, a character
// typed once arrives twice ("iccons.lvx" for "icons.lvx"), and a file dialog is given
// a name that does not exist. The user these tests play never holds a key that long.
// The display's own setting comes back at the end; the server has by then handled all
// that xdotool sent, as xdotool waits for that before it ends.
class KeysDoNotRepeat {
 public:
  explicit KeysDoNotRepeat(const QByteArray& display)
      : connection_(xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr)) {
    if (xcb_connection_has_error(connection_)) return;
    xcb_get_keyboard_control_reply_t* control =
        xcb_get_keyboard_control_reply(connection_, xcb_get_keyboard_control(connection_), nullptr);
    repeated_ = control && control->global_auto_repeat;
    free(control);
    if (repeated_) Repeat(XCB_AUTO_REPEAT_MODE_OFF);
  }
  ~KeysDoNotRepeat() {
    if (repeated_) Repeat(XCB_AUTO_REPEAT_MODE_ON);
    xcb_disconnect(connection_);
  }
  KeysDoNotRepeat(const KeysDoNotRepeat&) = delete;
  KeysDoNotRepeat& operator=(const KeysDoNotRepeat&) = delete;

 private:
  // Returns once the server has carried it out, so that no key pressed after repeats.
  void Repeat(std::uint32_t mode) {
    free(xcb_request_check(connection_,
                           xcb_change_keyboard_control_checked(connection_, XCB_KB_AUTO_REPEAT_MODE, &mode)));
  }

  xcb_connection_t* connection_;
  bool repeated_ = false;
};

// Runs xdotool's commands on the tests' display, or on the one named, as the user's
// keyboard and mouse: {"keydown", "space", "keydown", "Up", "keyup", "Up", "keyup",
// "space"} holds the space bar while the up arrow is pressed and let go. No key it
// presses repeats, however long the machine leaves it down.
inline ::testing::AssertionResult Xdotool(const QStringList& commands, const QByteArray& display = QByteArray()) {
  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (xdotool.isEmpty()) return ::testing::AssertionFailure() << "xdotool is not installed";
  const KeysDoNotRepeat once(display);
  QProcess run;
  if (!display.isEmpty()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    run.setProcessEnvironment(environment);
  }
  run.setProcessChannelMode(QProcess::ForwardedChannels);
  run.start(xdotool, commands);
  if (!run.waitForFinished(kPatienceMs) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
    return ::testing::AssertionFailure() << "xdotool could not do " << commands.join(QLatin1Char(' ')).toStdString();
  return ::testing::AssertionSuccess();
}

// Types the keys (xdotool's names, "ctrl+Tab") one after another, into the window that
// has the keyboard, with no modifier held but theirs.
inline ::testing::AssertionResult Keys(const QStringList& keys) {
  return Xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + keys);
}

// Types the text, character by character, into the window that has the keyboard,
// with no modifier held.
inline ::testing::AssertionResult TypeText(const QString& text) {
  return Xdotool({QStringLiteral("type"), QStringLiteral("--clearmodifiers"), text});
}

// Moves the pointer to that point of the screen; with `then`, goes on with those
// commands there ("click", "1").
inline ::testing::AssertionResult PointerTo(QPoint at, const QStringList& then = {}) {
  return Xdotool(QStringList{QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())} + then);
}

// Moves the pointer to that point of the screen and clicks the left button.
inline ::testing::AssertionResult ClickAt(QPoint at) {
  return PointerTo(at, {QStringLiteral("click"), QStringLiteral("1")});
}

// Presses the left button where the pointer is, and lets it go.
inline ::testing::AssertionResult PressButton() { return Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}); }
inline ::testing::AssertionResult ReleaseButton() { return Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}); }

// --- The main window ---

// Where the main window stands in the tests that look at it: all of it on the screen.
inline constexpr QPoint kMainWindowAt(40, 40);

// --- The pictures kept for a person to look at ---

// The folder scripts/test keeps them in ($LX_ARTIFACTS); empty when it keeps none.
inline QString ArtifactsFolder() { return qEnvironmentVariable("LX_ARTIFACTS"); }

inline void SaveArtifact(const QImage& image, const QString& name) {
  const QString folder = ArtifactsFolder();
  if (folder.isEmpty() || image.isNull()) return;
  QDir().mkpath(folder);
  image.save(QDir(folder).filePath(name));
}

inline void SaveArtifactText(const QString& text, const QString& name) {
  const QString folder = ArtifactsFolder();
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  QFile file(QDir(folder).filePath(name));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) file.write(text.toUtf8());
}

// --- The scenes ---

// The colours the overlay tests tell apart: the window of one colour below the overlay,
// and the grid's red (a bare overlay's picture's too).
inline constexpr QRgb kBelowColour = 0xFF2040C0;
inline constexpr Color kGridColour = Color::FromHex(0xE01010);
inline constexpr QRgb kPictColour = kGridColour.Argb();

// A bare overlay over a window of one colour.
inline const QRect kBelowRect(100, 100, 400, 300);
inline const QRect kOverlayRect(150, 150, 200, 100);

// A frameless window of one colour that counts the presses reaching it.
class BelowWindow : public QWidget {
 public:
  BelowWindow(const QRect& geometry, QRgb colour) : QWidget(nullptr, Qt::FramelessWindowHint), colour_(colour) {
    setGeometry(geometry);
  }
  int presses = 0;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor::fromRgb(colour_)); }
  void mousePressEvent(QMouseEvent*) override { ++presses; }

 private:
  QRgb colour_;
};

// A window of one colour over `area`, shown; succeeds once the screen shows its colour
// at `probe`.
inline ::testing::AssertionResult ShowBelow(std::unique_ptr<BelowWindow>& below, const QRect& area, QRgb colour,
                                            QPoint probe) {
  below = std::make_unique<BelowWindow>(area, colour);
  below->show();
  if (!ComesToShow(probe, colour)) return ::testing::AssertionFailure() << "the window below never showed";
  return ::testing::AssertionSuccess();
}

// The grid overlay as the launch makes it, 348 x 224 with its top left at (left,
// top), with a picture and a mask of its size; not shown yet.
inline void MakeOverlay(int left, int top) {
  namespace CM = ControlModule;
  CM::Pictures.o = std::make_shared<MyOverlay>(left, top, 348, 224, false, true);
  CM::Pictures.o->GridCenter();
  CM::Pictures.p = Picture::Create(348, 224);
  CM::Pictures.m = Picture::Create(348, 224, PictureUse::Mask);
  CM::Pictures.o->SetPict(CM::Pictures.p);
  CM::Pictures.o->SetMask(CM::Pictures.m);
}

// The overlay as the launch makes it (MakeOverlay), taking the mouse, with the main
// window's boxes at a plain rectangle grid in golden sections and no indicator notes
// over the border, so that only the lines show.
inline void MakePlainOverlay(int left, int top) {
  namespace CM = ControlModule;
  namespace LM = LanguageModule;
  MakeOverlay(left, top);
  CM::Pictures.o->SetIgnoreMouseClicks(false);
  CM::Pictures.o->SetAutoCaptureMouse(true);
  ControlWindow& cw = ControlWindow::Instance();
  WriteKit::SetQuietly(cw.CWShape(), LM::Text(LM::WordRectangle));
  WriteKit::SetQuietly(cw.CWRatio(), LM::Text(LM::WordPhi));
  WriteKit::SetQuietly(cw.CWIndicator(), false);
}

// The grid the overlay tests draw on: a ring of `border` round a gw x gh grid with two
// lines each way from the top and the left edges, in `color`, pen 1, no frame, no
// aspect lock, nothing locked, the overlay opaque. A test sets what differs after it.
inline void SetPlainGrid(int border, int gw, int gh, const Color& color) {
  namespace CM = ControlModule;
  CM::Grid.Aspect = 0;
  CM::Grid.Border = border;
  CM::Grid.Brush = 1;
  CM::Grid.GridXYOrigin = border;
  CM::Grid.GridWidth = gw;
  CM::Grid.GridHeight = gh;
  CM::Figure.LineCountH = 2;
  CM::Figure.LineCountV = 2;
  CM::Figure.AxisH = 2;
  CM::Figure.AxisV = 2;
  CM::Figure.SymmetryH = 1;
  CM::Figure.SymmetryV = 1;
  CM::Figure.Ratio = 1.618033988749895;
  CM::Figure.BorderType.clear();
  CM::Figure.GridColor = color;
  CM::Mouse.GridLockStatus = false;
  CM::Pictures.o->SetAlpha(1);
}

// The grid the overlay tests draw most: kGridWidth x kGridHeight in a ring of kBorder.
// Drawn plain (SetPlainGrid), these rows and columns of the overlay show the grid
// colour: the grid rectangle at 12 and 211 (335 for columns), horizontal lines at
// 12 + 124 - 1 and 12 + 76 - 1, vertical lines at Round(12 + 200.24) - 1 and
// Round(12 + 123.76) - 1.
inline constexpr int kBorder = 12;
inline constexpr int kGridWidth = 324;
inline constexpr int kGridHeight = 200;
inline const std::set<int> kPlainRows = {12, 87, 135, 211};
inline const std::set<int> kPlainColumns = {12, 135, 211, 335};

// A grid over a window of one colour: where the window stands, where the overlay's top
// left, and the grid's colour.
struct GridScene {
  QRect Below;
  QPoint At;
  Color Grid = kGridColour;
};

// The grid tests' scene: the overlay at (kLeft, kTop).
inline constexpr int kLeft = 150;
inline constexpr int kTop = 150;
inline const GridScene kGridScene{QRect(60, 60, 900, 600), QPoint(kLeft, kTop)};

// The scene of the tests that watch the grid while the user changes it: a yellow grid.
inline const GridScene kWatchedScene{QRect(100, 100, 700, 500), QPoint(200, 150), Color::FromHex(0xF0E020)};

// Over a window of kBelowColour, a plain overlay (MakePlainOverlay) with the plain grid
// (SetPlainGrid) of kGridWidth x kGridHeight in a ring of kBorder, as the scene places
// and colours them, and whatever `alsoSet` sets before it is drawn; succeeds once the
// screen shows the window, then the grid at `probe` (by default on the grid's left
// edge).
inline ::testing::AssertionResult ShowPlainGridOver(std::unique_ptr<BelowWindow>& below, const GridScene& scene,
                                                    const std::function<void()>& alsoSet = {},
                                                    std::optional<QPoint> probe = std::nullopt) {
  if (auto shown = ShowBelow(below, scene.Below, kBelowColour, scene.At); !shown) return shown;
  MakePlainOverlay(scene.At.x(), scene.At.y());
  SetPlainGrid(kBorder, kGridWidth, kGridHeight, scene.Grid);
  if (alsoSet) alsoSet();
  ControlModule::Pictures.o->RecreateGrid();
  ControlModule::Pictures.o->UpdateShow();
  if (!ComesToShow(probe.value_or(scene.At + QPoint(kBorder, 60)), scene.Grid.Argb()))
    return ::testing::AssertionFailure() << "the overlay never showed";
  return ::testing::AssertionSuccess();
}

inline void CloseOverlay() {
  namespace CM = ControlModule;
  if (!CM::Pictures.o) return;
  CM::Pictures.o->close();
  CM::Pictures.o.reset();
}

// --- The fixture ---

// The main window as a test wants it before it begins: left alone, shown at
// kMainWindowAt, or shown there and active, so that keys typed reach it.
enum class Main { Untouched, Shown, Active };

// An end-to-end test. It skips itself where the display or a program it runs beside
// the program under test ("xdotool", "Xvfb", "xcompmgr") is missing; it shows the main
// window as the test wants it; then Arrange() sets up the rest. Wherever it got that
// far, CleanUp() runs after the test, and then the program's state is made afresh.
class E2ETest : public ::testing::Test {
 protected:
  explicit E2ETest(std::vector<const char*> programs = {}, Main mainWindow = Main::Untouched)
      : programs_(std::move(programs)), mainWindow_(mainWindow) {}
  explicit E2ETest(Main mainWindow) : E2ETest({}, mainWindow) {}

  void SetUp() final {
    if (!OnXDisplay()) GTEST_SKIP() << "needs an X display (LX_E2E_DISPLAY)";
    for (const char* program : programs_)
      if (!Installed(program)) GTEST_SKIP() << "needs " << program;
    arranged_ = true;
    if (mainWindow_ != Main::Untouched) {
      ControlWindow& w = ControlWindow::Instance();
      w.move(kMainWindowAt);
      w.show();
      if (mainWindow_ == Main::Active) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w, kPatienceMs)) << "the main window never became active";
      }
    }
    Arrange();
  }
  // The next test meets the program as it starts, whatever this one changed.
  void TearDown() final {
    if (!arranged_) return;
    CleanUp();
    ResetModuleState();
  }

  virtual void Arrange() {}
  virtual void CleanUp() {}

 private:
  std::vector<const char*> programs_;
  Main mainWindow_;
  bool arranged_ = false;
};

// The scene of the tests that watch the grid while the user changes it (kWatchedScene),
// shown before each; they skip themselves where no compositing manager runs.
class WatchedGridTest : public E2ETest {
 protected:
  using E2ETest::E2ETest;
  void Arrange() override {
    ASSERT_TRUE(ShowPlainGridOver(below_, kWatchedScene));
    if (ControlModule::Pictures.o->ShapedFallback()) GTEST_SKIP() << "no compositing manager on this display";
  }

  std::unique_ptr<BelowWindow> below_;
};

}  // namespace e2e
