// Where the main window stands as its size mode grows it, in the program started as a
// user starts it: a window the mode makes taller than the room below it moves up, to
// stand whole on the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>

#include "e2e/E2ESupport.h"
#include "e2e/LaunchedProgram.h"

namespace {

// The size-mode button, 24 x 24 at (3, 29) below the menu bar, steps from the launch's
// Basic mode (the window's content 277 high) to Advanced (418), Expert (534) and Icons
// (702). The window launches centred on the screen, so Icons leaves it taller than the
// room below it on the tests' screen, which is less than 2 x 702 high.
TEST(MainWindowPlaceE2E, TheSizeModeButtonKeepsTheWindowWholeOnTheScreen) {
  if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb"))
    GTEST_SKIP() << "needs an X display (LX_E2E_DISPLAY)";
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) GTEST_SKIP() << "needs xdotool";
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_LT(screen.height(), 2 * 702) << "the screen has room for the tallest mode below the centre";

  e2e::LaunchedProgram program;
  ASSERT_TRUE(program.WaitForWindows());
  const xcb_window_t window = program.MainWindow();
  const QRect launched = program.Geometry(window);
  const int menuBar = launched.height() - 277;
  ASSERT_GT(menuBar, 0) << "the window launched " << launched.height() << " high, not in its Basic mode";

  for (const int content : {418, 534, 702}) {
    SCOPED_TRACE(content);
    const QRect before = program.Geometry(window);
    ASSERT_TRUE(program.Click(before.topLeft() + QPoint(3 + 12, menuBar + 29 + 12)));
    ASSERT_TRUE(e2e::WaitUntil(
        [&] { return program.Settle() && program.Geometry(window).height() == content + menuBar; }, e2e::kAnswerMs))
        << "the window is " << program.Geometry(window).height() << " high";
  }
  // The window manager, where there is one, may take a moment to move the frame.
  QRect icons;
  EXPECT_TRUE(e2e::WaitUntil(
      [&] {
        icons = program.Geometry(window);
        return program.Settle() && screen.contains(icons);
      },
      e2e::kAnswerMs))
      << "the window stands at " << icons.x() << ", " << icons.y() << ", " << icons.width() << " x "
      << icons.height() << " on a screen of " << screen.width() << " x " << screen.height();
  EXPECT_LT(icons.top(), launched.top()) << "the window did not move up";
  EXPECT_EQ(icons.left(), launched.left()) << "the window moved sideways";
  e2e::SaveArtifact(e2e::Capture(screen.x(), screen.y(), screen.width(), screen.height()),
                    QStringLiteral("MainWindowPlace-Icons.png"));
}

}  // namespace
