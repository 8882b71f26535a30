// Where the main window stands as its size mode grows it, in the program started as a
// user starts it: a window the mode makes taller than the room below it moves up, to
// stand whole on the screen; and where a settings file in the icon mode puts it, opened
// again and again or launched with.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "e2e/E2EFixture.h"
#include "e2e/LaunchedProgram.h"
#include "e2e/XPeer.h"
#include "settings/SettingsFileFormat.h"

namespace {

class MainWindowPlaceE2E : public e2e::E2ETest {
 protected:
  MainWindowPlaceE2E() : E2ETest({"xdotool"}) {}
};

// The size-mode button, 24 x 24 at (3, 29) below the menu bar, steps from the launch's
// Basic mode (the window's content 277 high) to Advanced (418), Expert (534) and Icons
// (702). The window launches centred on the screen, so Icons leaves it taller than the
// room below it on the tests' screen, which is less than 2 x 702 high.
TEST_F(MainWindowPlaceE2E, TheSizeModeButtonKeepsTheWindowWholeOnTheScreen) {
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
    ASSERT_TRUE(e2e::ClickAt(before.topLeft() + QPoint(3 + 12, menuBar + 29 + 12)));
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

QString Text(const QRect& r) {
  return QStringLiteral("%1, %2, %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where the main window's frame (a window manager's, where there is one) stands once it
// shows the icon column, 28 wide and 702 high below its menu bar, and has come to rest
// in the place the rule gives a window stored at `stored`: its column, and the highest
// row that leaves it whole in the room, unless the stored row already does. Empty when
// it never comes to rest there.
std::optional<QRect> IconColumnAt(e2e::LaunchedProgram& program, QPoint stored, const QRect& room, QRect& seen) {
  const xcb_window_t window = program.MainWindow();
  const bool rested = e2e::WaitUntil(
      [&] {
        if (!program.Settle()) return false;
        const QRect own = program.Geometry(window);
        seen = program.FrameGeometry(window);
        const int top = std::min(stored.y(), room.y() + room.height() - seen.height());
        return own.width() == 28 && own.height() > 702 && seen.topLeft() == QPoint(stored.x(), top);
      },
      e2e::kAnswerMs);
  return rested ? std::optional(seen) : std::nullopt;
}

// A settings file in the icon mode that stores the main window where the launch centres
// it, so that the window's 702 rows below the menu bar would run past the screen's
// bottom there. Opened with Ctrl+O three times in a row, the first time over the
// launch's Basic window, it leaves the window whole on the screen each time, in one
// place; the quit stores that place, and a launch with the file puts the window there
// too. Run with no window manager and under openbox, whose frame the window's place
// takes in.
TEST_F(MainWindowPlaceE2E, AnIconsFilePutsTheWindowWholeInOnePlaceOpenedOrLaunchedWithOrWithoutAWindowManager) {
  if (e2e::WindowManagerOnDisplay()) {
    ASSERT_TRUE(e2e::XPeer().WindowManagerAnswers(e2e::kAnswerMs))
        << "LX_E2E_WINDOW_MANAGER=1, but no window manager took the display and answered";
  }
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  const QString manager = e2e::WindowManagerOnDisplay() ? QStringLiteral("-WindowManager") : QString();

  // The file: as the program writes it after a launch with no settings, in the icon mode.
  std::optional<ControlModule::SettingsRecord> file;
  {
    e2e::LaunchedProgram writer;
    ASSERT_TRUE(writer.WaitForWindows());
    ASSERT_TRUE(writer.FocusMainWindow());
    ASSERT_TRUE(writer.Quit());
    file = writer.LastSettings();
  }
  ASSERT_TRUE(file.has_value()) << "the quit wrote no settings";
  file->CWHeight = QStringLiteral("Icons");
  const QPoint stored(static_cast<int>(file->WindowLeft), static_cast<int>(file->WindowTop));
  ASSERT_GT(stored.y() + 702, room.bottom()) << "the icon column fits below the stored place";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("icons.lvx"));
  {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(ControlModule::EncodeSettings(*file)), ControlModule::EncodeSettings(*file).size());
  }

  std::vector<QRect> places;
  e2e::LaunchedProgram program;
  ASSERT_TRUE(program.WaitForWindows());
  for (int time = 1; time <= 3; ++time) {
    SCOPED_TRACE(testing::Message() << "open " << time);
    ASSERT_TRUE(program.FocusMainWindow());
    ASSERT_TRUE(e2e::Keys({QStringLiteral("ctrl+o")}));
    const xcb_window_t dialog = program.WaitForDialog();
    ASSERT_NE(dialog, xcb_window_t{XCB_WINDOW_NONE}) << "Ctrl+O showed no dialog";
    ASSERT_TRUE(program.Focus(dialog));
    ASSERT_TRUE(e2e::TypeText(QDir::toNativeSeparators(path)));
    ASSERT_TRUE(e2e::Keys({QStringLiteral("Return")}));
    if (!e2e::WaitUntil([&] { return !program.Shows(dialog); }, e2e::kAnswerMs)) {
      // A message over the dialog means it refused the name it was given, which the
      // picture shows in its field.
      e2e::SaveArtifact(e2e::Capture(room.x(), room.y(), room.width(), room.height()),
                        QStringLiteral("MainWindowPlace-DialogStays%1.png").arg(manager));
      FAIL() << "the dialog stays" << (program.WaitForDialog() != dialog ? ", under a message" : "");
    }
    QRect seen;
    const std::optional<QRect> at = IconColumnAt(program, stored, room, seen);
    EXPECT_TRUE(at.has_value()) << "the window stands at " << Text(seen).toStdString() << " in a room of "
                                << Text(room).toStdString();
    places.push_back(seen);
    EXPECT_TRUE(room.contains(seen)) << Text(seen).toStdString();
    EXPECT_EQ(seen.topLeft(), places.front().topLeft()) << "the first open put it at "
                                                      << Text(places.front()).toStdString();
  }
  e2e::SaveArtifact(e2e::Capture(room.x(), room.y(), room.width(), room.height()),
                    QStringLiteral("MainWindowPlace-IconsOpened%1.png").arg(manager));
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(program.Quit());
  const std::optional<ControlModule::SettingsRecord> last = program.LastSettings();
  ASSERT_TRUE(last.has_value()) << "the quit wrote no settings";
  EXPECT_EQ(QPointF(last->WindowLeft, last->WindowTop), QPointF(places.front().topLeft()));

  e2e::LaunchedProgram launched(*file);
  ASSERT_TRUE(launched.WaitForWindows());
  QRect seen;
  EXPECT_TRUE(IconColumnAt(launched, stored, room, seen).has_value())
      << "the launch put the window at " << Text(seen).toStdString();
  EXPECT_TRUE(room.contains(seen)) << Text(seen).toStdString();
  EXPECT_EQ(seen.topLeft(), places.front().topLeft());
  e2e::SaveArtifact(e2e::Capture(room.x(), room.y(), room.width(), room.height()),
                    QStringLiteral("MainWindowPlace-IconsLaunched%1.png").arg(manager));
}

}  // namespace
