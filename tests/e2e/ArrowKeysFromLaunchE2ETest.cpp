// The main window's arrow keys from launch, typed through the X server as a user
// types them, with nothing clicked first: they run the arrow-key table, and do so
// again after the page keys have shown another page and the first one again.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <optional>

#include "controlwindow/OptionControls.h"
#include "e2e/E2ESupport.h"
#include "e2e/LaunchedProgram.h"
#include "settings/SettingsFileFormat.h"

namespace {

// The program started as a user starts it, with no settings of its own (two lines
// each way). Its main window is given the keyboard as a window manager gives it, with
// no click, and the keys are typed on the X display. From the arrow-key table, with no
// modifier: up adds a horizontal line, right a vertical one, down and left take one
// away; Shift moves the overlay a pixel toward the arrow; Option (Alt) with down moves
// its top edge a pixel down.
TEST(ArrowKeysFromLaunchE2E, ArrowKeysRunTheTableFromLaunchAndAfterThePageKeys) {
  if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb"))
    GTEST_SKIP() << "needs an X display (LX_E2E_DISPLAY)";
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) GTEST_SKIP() << "needs xdotool";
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

}  // namespace
