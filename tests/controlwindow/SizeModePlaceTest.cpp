// Where the main window stands once its size mode is applied, by the size-mode button
// or by a settings file: a window taller or wider than the room below or right of it on
// its screen moves up or left, just far enough to stand whole on the screen's available
// area; never further than that area's top and left edges, and never down or right. A
// settings file's place and mode put the window in one place, whatever the window was
// before the file was read.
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

// The same file read again and again, whatever the window's mode and size before it:
// the window stands in the one place that the file's place and mode give it. An icon
// mode file stored at the launch's centred place (625, 311) on a 1440 x 900 screen
// whose panel leaves 860 rows: the window, 702 high below its menu bar, ends on row
// 859 in column 625. The icon column 28 wide near the right edge is judged at that
// width: (1400, 100) is usable and whole for it, though not for a window 190 wide. A
// name that is no mode leaves the size, and the window still stands whole.
TEST_F(SizeModePlace, AFilePutsTheWindowInOnePlaceWhateverItWasBefore) {
  Screens({QRect(0, 0, 1440, 900)}, {QRect(0, 0, 1440, 860)});
  struct Before {
    const char* what;
    const char* mode;
    QSize size;
  };
  const Before befores[] = {
      {"the launch's Basic", "Basic", {190, 277}},
      {"the icon column the file gave", "Icons", {28, 702}},
      {"the button's Icons", "Icons", {190, 702}},
      {"Expert", "Expert", {190, 534}},
      {"a name that is no mode", "Huge", {190, 418}},
  };
  struct File {
    const char* mode;
    QPoint stored;
    int width;   // of the window's content, which the mode gives it
    int height;
    int bottom;  // of the room, where the frame must end; 0 where the stored place fits
  };
  const File files[] = {
      {"Icons", {625, 311}, 28, 702, 860},
      {"Icons", {1400, 100}, 28, 702, 0},
      {"Expert", {625, 311}, 190, 534, 860},
  };
  for (const File& f : files) {
    QPoint first;
    for (const Before& b : befores) {
      SCOPED_TRACE(testing::Message() << f.mode << " at " << f.stored.x() << ", " << f.stored.y() << " read over "
                                      << b.what);
      CM::Figure.CWHeight = QLatin1String(b.mode);
      Cw().SetSize(b.size.width(), b.size.height());
      Cw().move(300, 100);
      CM::SettingsRecord record = CM::CaptureSettings();
      record.CWHeight = QLatin1String(f.mode);
      record.WindowLeft = f.stored.x();
      record.WindowTop = f.stored.y();
      for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        ASSERT_TRUE(CM::ReadSettingsBytes(CM::EncodeSettings(record)));
        EXPECT_EQ(CM::Figure.CWHeight, QLatin1String(f.mode));
        EXPECT_EQ(QSize(Cw().Width(), Cw().Height()), QSize(f.width, f.height));
        const int top = f.bottom ? f.bottom - FrameHeight() : f.stored.y();
        EXPECT_EQ(Cw().pos(), QPoint(f.stored.x(), top));
      }
      if (first.isNull()) first = Cw().pos();
      EXPECT_EQ(Cw().pos(), first);
    }
  }

  // The unknown name keeps the window's size, and its place stands whole for it.
  CM::Figure.CWHeight = QStringLiteral("Icons");
  Cw().SetSize(190, 702);
  CM::SettingsRecord record = CM::CaptureSettings();
  record.CWHeight = QStringLiteral("Huge");
  record.WindowLeft = 625;
  record.WindowTop = 311;
  ASSERT_TRUE(CM::ReadSettingsBytes(CM::EncodeSettings(record)));
  EXPECT_EQ(QSize(Cw().Width(), Cw().Height()), QSize(190, 702));
  EXPECT_EQ(Cw().pos(), QPoint(625, 860 - FrameHeight()));
}

// A window that does not stand whole before a size-mode change stands whole after it,
// also when the new mode is smaller: put low on the screen by hand in the icon mode,
// the step to Basic brings it up until its last row is the room's.
TEST_F(SizeModePlace, TheButtonLeavesTheWindowWholeAlsoWhenItShrinks) {
  Screens({QRect(0, 0, 1440, 900)}, {QRect(0, 0, 1440, 860)});
  CM::Figure.CWHeight = QStringLiteral("Icons");
  Cw().SetSize(190, 702);
  Cw().move(400, 700);
  const QPoint basic = StepTo("Basic");
  EXPECT_EQ(Cw().Height(), 277);
  EXPECT_EQ(basic, QPoint(400, 860 - FrameHeight()));
  // The next step grows it down from there and moves it up as far again.
  const QPoint advanced = StepTo("Advanced");
  EXPECT_EQ(advanced, QPoint(400, 860 - FrameHeight()));
}

}  // namespace
