// Whether a window's place leaves it where the user can reach it: the screens the
// desktop reports, measured against a window's rectangle.
#include <gtest/gtest.h>

#include <QList>
#include <QRect>
#include <QTest>
#include <QWidget>

#include "FreshStateFixture.h"
#include "Patience.h"
#include "TestDesktop.h"
#include "platform/desktop/ScreenAreas.h"

namespace {

using ScreenAreasTest = FreshStateTest;

const QRect kScreen(0, 0, 1440, 900);
const QRect kRightOfIt(1440, 0, 1440, 900);

// The mouse takes hold of a window where one screen shows 40 pixels of it each way,
// or the whole of a side shorter than that: a window narrower than 40 pixels is never
// out of reach for its narrowness alone, and the part of a window split between two
// screens counts on each screen apart.
TEST_F(ScreenAreasTest, AWindowIsGrippableWhereOneScreenShowsEnoughOfIt) {
  struct Case {
    const char* name;
    QRect area;
    QList<QRect> screens;
    bool grippable;
  };
  const Case cases[] = {
      {"wholly on the screen", QRect(500, 400, 348, 224), {kScreen}, true},
      {"40 x 40 in the top left corner", QRect(-308, -184, 348, 224), {kScreen}, true},
      {"39 columns in the top left corner", QRect(-309, -184, 348, 224), {kScreen}, false},
      {"39 rows in the top left corner", QRect(-308, -185, 348, 224), {kScreen}, false},
      {"40 columns at the right edge", QRect(1400, 100, 348, 224), {kScreen}, true},
      {"39 columns at the right edge", QRect(1401, 100, 348, 224), {kScreen}, false},
      {"one pixel", QRect(1439, 899, 348, 224), {kScreen}, false},
      {"off every screen", QRect(1440, 0, 348, 224), {kScreen}, false},
      // Narrower or lower than the grip: the whole side must show.
      {"24 x 20, wholly on the screen", QRect(500, 400, 24, 20), {kScreen}, true},
      {"24 x 20 in the top left corner", QRect(0, 0, 24, 20), {kScreen}, true},
      {"24 x 20, a column off the left", QRect(-1, 0, 24, 20), {kScreen}, false},
      {"24 x 20, a row off the bottom", QRect(1416, 881, 24, 20), {kScreen}, false},
      {"24 x 20 in the bottom right corner", QRect(1416, 880, 24, 20), {kScreen}, true},
      {"1 x 1 on the last pixel", QRect(1439, 899, 1, 1), {kScreen}, true},
      {"a thin line, 300 x 2", QRect(100, 100, 300, 2), {kScreen}, true},
      {"a thin line, 300 x 2, half off the top", QRect(100, -1, 300, 2), {kScreen}, false},
      // Two screens side by side.
      {"40 columns at the right edge of the screen to the right",
       QRect(2840, 100, 348, 224),
       {kScreen, kRightOfIt},
       true},
      {"39 columns at the right edge of the screen to the right",
       QRect(2841, 100, 348, 224),
       {kScreen, kRightOfIt},
       false},
      {"across the join", QRect(1300, 100, 348, 224), {kScreen, kRightOfIt}, true},
      {"across the join, 39 and 39 columns", QRect(1401, 100, 78, 224), {kScreen, kRightOfIt}, false},
      {"no screen known", QRect(-5000, -5000, 10, 10), {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Desk().OnScreenAreas = [&c] { return c.screens; };
    EXPECT_EQ(GrippableOnSomeScreen(c.area, 40), c.grippable);
  }
}

// A window placed before a window manager has framed it stands whole as it is; the
// frame that comes when it is shown (the offscreen platform's is a few pixels each
// way) would take its last rows past the screen's bottom: it moves up as far as that
// frame needs, and no further, as the same window placed with its frame known does.
// After that one move it stays where it is put, whole or not.
TEST_F(ScreenAreasTest, AWindowPlacedBeforeItsFrameStandsWholeOnceFramed) {
  Desk().OnScreenAreas = [] { return QList<QRect>{kScreen}; };
  // Its own rows end on the screen's last one.
  const QRect placed(100, 20, 200, 880);
  QWidget unwatched;
  unwatched.setGeometry(placed);
  QWidget window;
  window.setGeometry(placed);
  ASSERT_EQ(window.frameGeometry(), window.geometry()) << "framed before it is shown";
  StandWhole(window);
  ASSERT_EQ(window.frameGeometry(), placed) << "moved though it stands whole without a frame";

  unwatched.show();
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return unwatched.frameGeometry() != unwatched.geometry(); }, kPatienceMs));
  ASSERT_GT(unwatched.frameGeometry().bottom(), kScreen.bottom()) << "the frame leaves the window whole";
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().bottom() == kScreen.bottom(); }, kPatienceMs))
      << "the framed window ends on row " << window.frameGeometry().bottom();
  EXPECT_EQ(window.frameGeometry().left(), unwatched.frameGeometry().left()) << "moved sideways";
  EXPECT_EQ(window.frameGeometry().size(), unwatched.frameGeometry().size());

  // The same window placed once framed lands on the row the watch moved it to.
  const int watched = window.frameGeometry().top();
  window.move(placed.topLeft());
  StandWhole(window);
  EXPECT_EQ(window.frameGeometry().top(), watched);

  // Put partly below the screen by hand: it stays.
  window.move(100, 800);
  QCoreApplication::processEvents();
  EXPECT_EQ(window.pos(), QPoint(100, 800));
}

}  // namespace
