// The main window's arrow keys from launch, typed through the X server as a user
// types them, with nothing clicked first: they run the arrow-key table, and do so
// again after the page keys have shown another page and the first one again.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QStandardPaths>
#include <functional>
#include <optional>
#include <string>

#include "controlwindow/OptionControls.h"
#include "e2e/E2ESupport.h"
#include "e2e/LaunchedProgram.h"
#include "settings/SettingsFileFormat.h"

namespace {

class ArrowKeysFromLaunchE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb"))
      GTEST_SKIP() << "needs an X display (LX_E2E_DISPLAY)";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) GTEST_SKIP() << "needs xdotool";
  }
};

// The program started as a user starts it, with no settings of its own (two lines
// each way). Its main window is given the keyboard as a window manager gives it, with
// no click, and the keys are typed on the X display. From the arrow-key table, with no
// modifier: up adds a horizontal line, right a vertical one, down and left take one
// away; Shift moves the overlay a pixel toward the arrow; Option (Alt) with down moves
// its top edge a pixel down.
TEST_F(ArrowKeysFromLaunchE2E, ArrowKeysRunTheTableFromLaunchAndAfterThePageKeys) {
  using OptionControls::Option;

  e2e::LaunchedProgram program;
  ASSERT_TRUE(program.WaitForWindows());
  ASSERT_TRUE(program.FocusMainWindow());
  const xcb_window_t overlay = program.Overlay();
  const xcb_window_t mainWindow = program.MainWindow();
  const QRect launchedAt = program.Geometry(overlay);
  const QImage launched = program.SettledImage(overlay);
  ASSERT_FALSE(launched.isNull()) << "the overlay never came to rest";

  // Up, Up, Right: 2 + 1 + 1 = 4 horizontal lines, 2 + 1 = 3 vertical ones.
  ASSERT_TRUE(program.Type({"Up", "Up", "Right"}));
  QImage fourByThree;
  ASSERT_TRUE(e2e::WaitUntil(
      [&] {
        fourByThree = program.SettledImage(overlay);
        return !fourByThree.isNull() && fourByThree != launched;
      },
      e2e::kAnswerMs))
      << "the overlay did not change";
  e2e::SaveArtifact(fourByThree, QStringLiteral("MainWindowKeys-FromLaunch-4x3.png"));
  EXPECT_EQ(program.Geometry(overlay), launchedAt) << "an arrow with no modifier moved or sized the overlay";

  // To the next page and back: the main window shows another page, then the same again.
  const QImage controlsPage = program.SettledImage(mainWindow);
  ASSERT_TRUE(program.Type({"ctrl+Tab"}));
  EXPECT_TRUE(e2e::WaitUntil([&] { return program.SettledImage(mainWindow) != controlsPage; }, e2e::kAnswerMs))
      << "Ctrl+Tab showed no other page";
  ASSERT_TRUE(program.Type({"ctrl+shift+Tab"}));
  EXPECT_TRUE(e2e::WaitUntil([&] { return program.SettledImage(mainWindow) == controlsPage; }, e2e::kAnswerMs))
      << "Ctrl+Shift+Tab did not bring the first page back as it was";

  // Down, Down, Left: 4 - 2 = 2 and 3 - 1 = 2, the grid the program launched with.
  ASSERT_TRUE(program.Type({"Down", "Down", "Left"}));
  EXPECT_TRUE(e2e::WaitUntil([&] { return program.SettledImage(overlay) == launched; }, e2e::kAnswerMs))
      << "the overlay does not show the launch's two lines each way again";

  // Shift+Right: a pixel right. Alt+Down: the top edge a pixel down, a pixel less high.
  ASSERT_TRUE(program.Type({"shift+Right", "alt+Down"}));
  const QRect moved(launchedAt.left() + 1, launchedAt.top() + 1, launchedAt.width(), launchedAt.height() - 1);
  EXPECT_TRUE(e2e::WaitUntil([&] { return program.Settle() && program.Geometry(overlay) == moved; }, e2e::kAnswerMs))
      << "the overlay stands at " << program.Geometry(overlay).x() << ", " << program.Geometry(overlay).y() << ", "
      << program.Geometry(overlay).width() << " x " << program.Geometry(overlay).height();

  ASSERT_TRUE(program.Quit());
  const std::optional<ControlModule::SettingsRecord> last = program.LastSettings();
  ASSERT_TRUE(last.has_value()) << "no last settings file";
  EXPECT_EQ(last->Option(Option::CWLineCountH), QStringLiteral("2"));
  EXPECT_EQ(last->Option(Option::CWLineCountV), QStringLiteral("2"));
  EXPECT_EQ(QPointF(last->OverlayLeft, last->OverlayTop), QPointF(moved.topLeft()));
  const int border = last->Option(Option::CWBorder).toInt();
  EXPECT_EQ(last->Option(Option::CWGridHeight), QString::number(moved.height() - 2 * border));

  // The overlay after Up, Up, Right is the grid of 4 and 3 lines, as the program draws
  // it when it starts with them.
  ControlModule::SettingsRecord fourAndThree = *last;
  fourAndThree.Option(Option::CWLineCountH) = QStringLiteral("4");
  fourAndThree.Option(Option::CWLineCountV) = QStringLiteral("3");
  fourAndThree.Option(Option::CWGridHeight) = QString::number(launchedAt.height() - 2 * border);
  fourAndThree.OverlayLeft = launchedAt.left();
  fourAndThree.OverlayTop = launchedAt.top();
  e2e::LaunchedProgram reference(fourAndThree);
  ASSERT_TRUE(reference.WaitForWindows());
  EXPECT_TRUE(e2e::WaitUntil([&] { return reference.SettledImage(reference.Overlay()) == fourByThree; },
                             e2e::kAnswerMs))
      << "the overlay after Up, Up, Right is not the grid of 4 and 3 lines";
}

// A settings file's bytes as text, for a failure to show: a byte that is no printable
// character (the lengths and the numbers' bytes among them) shows as '|'.
std::string Readable(const ControlModule::SettingsRecord& record) {
  std::string text;
  for (const char byte : ControlModule::EncodeSettings(record)) text += byte >= ' ' && byte <= '~' ? byte : '|';
  return text;
}

// The space bar held with an arrow belongs to the window, whatever control has the
// focus: it runs the arrow-key table and presses no button or check box. Each program
// is started as a user starts it, with no settings of its own, and the focus is put
// where a user puts it: left on the tab panel as launched; on "Show grid setting
// indicators" by two clicks, which tick it again; on the cross-hair button by the
// pointer, which gives it the focus when it comes over it; on the size-mode button by
// Shift+Tab from the horizontal line count, which comes after it in the Tab order. The
// keys go down and up on the X display in three orders: the space bar first and the
// arrow let go first, the space bar first and let go first, and the arrow first.
// With the space bar held, up moves the top edge a pixel up and makes the grid a pixel
// higher; the arrow pressed first counts as up alone, a horizontal line more, and the
// space bar pressed after it is held with no arrow pressed. The space bar alone then
// presses the control with the focus, as Qt's buttons and check boxes are pressed:
// the check box is unticked, the cross-hair steps from "None" to "HorVer", the window
// from its Basic size mode to Advanced, and the tab panel has nothing to press. The
// settings the quit writes are those of a launch quit with nothing typed, changed by
// the keys' rows of the table and by that one press, and in nothing else.
TEST_F(ArrowKeysFromLaunchE2E, TheSpaceBarWithAnArrowPressesNoControl) {
  using ControlModule::SettingsRecord;
  using OptionControls::Option;
  // The pointer is kept off the main window as it opens, where it would give the
  // cross-hair button the focus if it happened to lie over it.
  const QPoint aside = QGuiApplication::primaryScreen()->geometry().bottomRight();
  const QStringList putPointerAside = {QStringLiteral("mousemove"), QString::number(aside.x()),
                                       QString::number(aside.y())};
  ASSERT_TRUE(e2e::Xdotool(putPointerAside));
  std::optional<SettingsRecord> launched;
  {
    e2e::LaunchedProgram program;
    ASSERT_TRUE(program.WaitForWindows());
    ASSERT_TRUE(program.FocusMainWindow());
    ASSERT_TRUE(program.Quit());
    launched = program.LastSettings();
  }
  ASSERT_TRUE(launched.has_value()) << "no last settings file from the launch with nothing typed";

  // `content` is where the main window's content begins on the screen: below the menu
  // bar of a window showing its Basic mode, 277 high. Places are the controls', in the
  // content.
  struct Focus {
    const char* where;
    QRect place;  // of the control with the focus, which looks the same after each chord
    std::function<::testing::AssertionResult(e2e::LaunchedProgram&, QPoint content)> give;
    std::function<void(SettingsRecord&)> pressed;  // what the space bar alone then does
  };
  const Focus focuses[] = {
      {"the tab panel, as launched", QRect(),
       [](e2e::LaunchedProgram&, QPoint) { return ::testing::AssertionSuccess(); }, [](SettingsRecord&) {}},
      {"Show grid setting indicators", QRect(10, 148, 168, 22),
       [](e2e::LaunchedProgram& program, QPoint content) {
         const QPoint onIt = content + QPoint(10 + 40, 148 + 11);
         if (::testing::AssertionResult typed = program.Type({QStringLiteral("ctrl+Tab")}); !typed) return typed;
         for (int click = 0; click < 2; ++click) {
           if (::testing::AssertionResult settled = program.Settle(); !settled) return settled;
           if (::testing::AssertionResult clicked = program.Click(onIt); !clicked) return clicked;
         }
         return ::testing::AssertionSuccess();
       },
       [](SettingsRecord& record) { record.CWIndicator = false; }},
      {"the cross-hair button", QRect(164, 138, 23, 23),
       [](e2e::LaunchedProgram&, QPoint content) {
         const QPoint onIt = content + QPoint(164 + 11, 138 + 11);
         return e2e::Xdotool({QStringLiteral("mousemove"), QString::number(onIt.x()), QString::number(onIt.y())});
       },
       [](SettingsRecord& record) { record.CWCrossHair = QStringLiteral("HorVer"); }},
      {"the size-mode button", QRect(3, 29, 24, 24),
       [](e2e::LaunchedProgram& program, QPoint content) {
         if (::testing::AssertionResult clicked = program.Click(content + QPoint(29 + 33, 73 + 12)); !clicked)
           return clicked;
         return program.Type({QStringLiteral("shift+Tab")});
       },
       [](SettingsRecord& record) { record.CWHeight = QStringLiteral("Advanced"); }},
  };
  const struct {
    const char* order;
    QStringList keys;
    int grows;  // pixels the top edge moves up and the grid grows
  } chords[] = {
      {"the arrow let go first", {"keydown", "space", "keydown", "Up", "keyup", "Up", "keyup", "space"}, 1},
      {"the space bar let go first", {"keydown", "space", "keydown", "Up", "keyup", "space", "keyup", "Up"}, 1},
      {"the arrow pressed first", {"keydown", "Up", "keydown", "space", "keyup", "space", "keyup", "Up"}, 0},
  };

  for (const Focus& focus : focuses) {
    SCOPED_TRACE(focus.where);
    ASSERT_TRUE(e2e::Xdotool(putPointerAside));
    e2e::LaunchedProgram program;
    ASSERT_TRUE(program.WaitForWindows());
    ASSERT_TRUE(program.FocusMainWindow());
    const xcb_window_t overlay = program.Overlay();
    const xcb_window_t mainWindow = program.MainWindow();
    const QRect overlayAt = program.Geometry(overlay);
    const QRect mainAt = program.Geometry(mainWindow);
    const int menuBar = mainAt.height() - 277;
    ASSERT_TRUE(focus.give(program, mainAt.topLeft() + QPoint(0, menuBar)));
    ASSERT_TRUE(program.Settle());
    // A click or a press left held shows on the control: a tick, a picture, a bevel.
    const auto look = [&] { return program.SettledImage(mainWindow).copy(focus.place.translated(0, menuBar)); };
    const QImage looked = focus.place.isNull() ? QImage() : look();

    int grown = 0;
    for (const auto& chord : chords) {
      SCOPED_TRACE(chord.order);
      ASSERT_TRUE(e2e::Xdotool(chord.keys));
      grown += chord.grows;
      const QRect want = overlayAt.adjusted(0, -grown, 0, 0);
      EXPECT_TRUE(
          e2e::WaitUntil([&] { return program.Settle() && program.Geometry(overlay) == want; }, e2e::kAnswerMs))
          << "the overlay stands at " << program.Geometry(overlay).y() << ", " << program.Geometry(overlay).height()
          << " high";
      EXPECT_EQ(program.Geometry(mainWindow).height(), mainAt.height()) << "the size-mode button was pressed";
      if (!focus.place.isNull()) {
        EXPECT_TRUE(look() == looked) << "the control looks otherwise";
      }
    }
    e2e::SaveArtifact(program.SettledImage(mainWindow),
                      QStringLiteral("MainWindowKeys-SpaceWithUp-%1.png").arg(&focus - focuses));

    ASSERT_TRUE(program.Type({QStringLiteral("space")}));
    ASSERT_TRUE(program.Settle());
    ASSERT_TRUE(program.Quit());
    const std::optional<SettingsRecord> last = program.LastSettings();
    ASSERT_TRUE(last.has_value()) << "no last settings file";
    SettingsRecord want = *launched;
    want.OverlayTop -= grown;
    want.Option(Option::CWGridHeight) = QString::number(launched->Option(Option::CWGridHeight).toInt() + grown);
    want.Option(Option::CWLineCountH) = QString::number(launched->Option(Option::CWLineCountH).toInt() + 1);
    focus.pressed(want);
    EXPECT_EQ(last->CWIndicator, want.CWIndicator);
    EXPECT_EQ(last->CWSaveLast, want.CWSaveLast);
    EXPECT_EQ(last->CWCrossHair.toStdString(), want.CWCrossHair.toStdString());
    EXPECT_EQ(last->CWHeight.toStdString(), want.CWHeight.toStdString());
    EXPECT_EQ(last->Option(Option::CWLineCountH).toStdString(), want.Option(Option::CWLineCountH).toStdString());
    EXPECT_EQ(last->Option(Option::CWGridHeight).toStdString(), want.Option(Option::CWGridHeight).toStdString());
    EXPECT_EQ(last->OverlayTop, want.OverlayTop);
    EXPECT_EQ(Readable(*last), Readable(want)) << "settings beyond these changed";
  }
}

}  // namespace
