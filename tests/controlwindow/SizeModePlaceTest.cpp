// Where the main window stands when its size mode grows it: a window that the mode
// makes taller or wider than the room below or right of it on its screen moves up or
// left, just far enough to stand whole on the screen's available area; never further
// than that area's top and left edges, and never down or right.
#include <gtest/gtest.h>

#include <QList>
#include <QRect>
#include <algorithm>

#include "controlwindow/SettingsApply.h"
#include "controlwindow/SizeModeStep.h"
#include "settings/SettingsFixture.h"

namespace {

class SizeModePlace : public SettingsTest {
 protected:
  // The screens, and the part of each that their panels leave to windows.
  static void Screens(const QList<QRect>& screens, const QList<QRect>& available) {
    Desk().OnScreenAreas = [screens] { return screens; };
    Desk().OnAvailableAreas = [available] { return available; };
  }
  // The window's height on the screen, its frame included (the offscreen platform
  // gives windows a thin one).
  static int FrameHeight() {
    EXPECT_LT(Cw().frameGeometry().top(), Cw().geometry().top()) << "the window has no frame";
    return Cw().frameGeometry().height();
  }
  static QPoint StepTo(const char* mode) {
    ControlModule::CWDimensionSet();
    EXPECT_EQ(CM::Figure.CWHeight, QLatin1String(mode));
    return Cw().pos();
  }
};

// From the place the window launches at, centred on a 1440 x 900 screen: Advanced and
// Expert still fit below it, Icons does not and moves the window up until its bottom
// meets the screen's; Basic again leaves it there.
TEST_F(SizeModePlace, TheButtonMovesAWindowUpThatTheModeMakesTooTall) {
  Screens({QRect(0, 0, 1440, 900)}, {QRect(0, 0, 1440, 900)});
  // Where the launch puts a window that no settings file placed.
  Cw().move(CM::MainWindowCentredPosition());
  const QPoint launched = Cw().pos();
  ASSERT_EQ(CM::Figure.CWHeight, QLatin1String("Basic"));
  ASSERT_GT(launched.y() + FrameHeight() - Cw().Height() + 702, 900) << "Icons would fit below the launch place";

  EXPECT_EQ(StepTo("Advanced"), launched);
  const QPoint expert = StepTo("Expert");
  EXPECT_EQ(expert, QPoint(launched.x(), std::min(launched.y(), 900 - FrameHeight())));
  const QPoint icons = StepTo("Icons");
  EXPECT_EQ(icons, QPoint(launched.x(), 900 - FrameHeight()));
  EXPECT_LT(icons.y(), launched.y());
  EXPECT_EQ(StepTo("Basic"), icons);
}

// The available area is the screen's less its panels; a window is kept on the screen
// that shows most of it, unless the screens together show all of it; one taller than
// the room stands at the room's top; one that the mode makes wider than the room right
// of it moves left.
TEST_F(SizeModePlace, TheWindowStandsWholeOnTheAvailableAreaOfItsScreen) {
  const QRect left(0, 0, 1440, 900);
  const QRect right(1440, 0, 1920, 1080);
  struct Case {
    const char* what;
    QList<QRect> screens;
    QList<QRect> available;
    QPoint at;
    int bottom;  // of the room below the window: the frame ends on its last row
    int top;     // of the room
  };
  const Case cases[] = {
      {"a panel along the bottom", {left}, {QRect(0, 0, 1440, 860)}, {100, 300}, 860, 0},
      {"the right-hand screen", {left, right}, {left, right}, {1500, 500}, 1080, 0},
      {"mostly on the right-hand screen", {left, right}, {left, QRect(1440, 0, 1920, 1040)}, {1400, 500}, 1040, 0},
      {"a room lower than the window", {left}, {QRect(0, 100, 1440, 600)}, {100, 300}, 700, 100},
      // Whole on the two screens together, across their join: it stays.
      {"across the join of two screens", {left, right}, {left, right}, {1300, 100}, 900, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screens(c.screens, c.available);
    CM::Figure.CWHeight = QStringLiteral("Expert");
    Cw().move(c.at);
    const QPoint icons = StepTo("Icons");
    EXPECT_EQ(icons, QPoint(c.at.x(), std::min(c.at.y(), std::max(c.top, c.bottom - FrameHeight()))));
    // Back to Basic: the window stays.
    EXPECT_EQ(StepTo("Basic"), icons);
  }

  // The icon column that a settings file restores, 28 wide near the right edge, back
  // to the 190 of the button's modes: it moves left until its right edge meets the
  // screen's.
  Screens({left}, {left});
  CM::Figure.CWHeight = QStringLiteral("Icons");
  Cw().SetSize(28, 702);
  Cw().move(1400, 100);
  const QPoint basic = StepTo("Basic");
  EXPECT_EQ(basic, QPoint(1440 - Cw().frameGeometry().width(), 100));
  EXPECT_EQ(Cw().Width(), 190);
}

// A settings file that restores the Icons mode with the window placed low on the
// screen: the window moves up as when the button grows it, and only as far; a stored
// place that leaves room below keeps its row.
TEST_F(SizeModePlace, ARestoredModeMovesAStoredPlaceUpToKeepTheWindowWhole) {
  Screens({QRect(0, 0, 1440, 900)}, {QRect(0, 0, 1440, 860)});
  const auto read = [](const char* mode, QPoint at) {
    CM::SettingsRecord record = CM::CaptureSettings();
    record.CWHeight = QLatin1String(mode);
    record.WindowLeft = at.x();
    record.WindowTop = at.y();
    return CM::ReadSettingsBytes(CM::EncodeSettings(record));
  };
  ASSERT_TRUE(read("Icons", {100, 500}));
  EXPECT_EQ(Cw().Width(), 28);
  EXPECT_EQ(Cw().pos(), QPoint(100, std::max(0, 860 - FrameHeight())));

  ASSERT_TRUE(read("Basic", {100, 500}));
  EXPECT_EQ(Cw().pos(), QPoint(100, 500));
}

}  // namespace
