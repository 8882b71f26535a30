#include "overlay/CoordinateLists.h"

#include <QLineEdit>

#include "overlay/LineFigureFixture.h"
#include "overlay/OverlayPictures.h"

// The coordinate lists in their three units: pixels count rows and columns from the
// grid's first, percent divides by the grid's size, user units scale that by the
// project's size. Equal and Fibonacci divisions drawn inward list in drawing order,
// user entries then followed by one blank; everything else puts the latest in front.

namespace {

constexpr double kPhi = 1.618033988749895;
constexpr double kFibonacciMark = 1.1235;

class CoordinateListsTest : public LineFigureTest {
 protected:
  void SetUp() override {
    LineFigureTest::SetUp();
    WriteKit::SetQuietly(Dw().DWUserHeight(), QStringLiteral("8"));
    WriteKit::SetQuietly(Dw().DWUserWidth(), QStringLiteral("10"));
  }

  // Both passes of each axis, as a redraw with both axes on both edges draws them.
  static void DrawBothAxes(FigureDrawer h, FigureDrawer v) {
    for (int pass : {0, 1}) DrawnRows(h, pass);
    for (int pass : {0, 1}) DrawnColumns(v, pass);
  }

  static FigurePass Pass() {
    return FigurePass{CM::Pictures.pg, CM::Pictures.mg, 0, CM::Grid.GridXYOrigin, CM::Grid.GridWidth, CM::Grid.GridHeight, Dw().Lists(), CM::Pictures.o->Memory()};
  }
};

// For each figure the pixel lists come from its own tests (two lines, symmetry 1, a
// grid of 324 x 200); here they are worked into percent and user units by hand, e.g.
// 124 / 200 x 100 = 62.0, 124 / 200 x 8 = 4.96 -> 5.0, 200 / 324 x 10 = 6.17 -> 6.2.
TEST_F(CoordinateListsTest, EveryFigureListsInEachUnit) {
  struct Case {
    const char* figure;
    FigureDrawer h, v;
    double ratio;
    int progression;
    bool shown;
    LM::Word unit;
    const char* y;
    const char* x;
  };
  const Case cases[] = {
      {"inward", xDrawInwardH, xDrawInwardV, kPhi, 1, true, LM::WordPixels, "124  76  200  76  124  200  ",
       "200  124  324  124  200  324  "},
      {"inward", xDrawInwardH, xDrawInwardV, kPhi, 1, true, LM::WordPercent,
       "62.0%  38.0%  100.0%  38.0%  62.0%  100.0%  ", "61.7%  38.3%  100.0%  38.3%  61.7%  100.0%  "},
      {"inward", xDrawInwardH, xDrawInwardV, kPhi, 1, true, LM::WordUser, "5.0  3.0  8.0  3.0  5.0  8.0  ",
       "6.2  3.8  10.0  3.8  6.2  10.0  "},
      // Hidden: the far edge alone, once per pass.
      {"inward", xDrawInwardH, xDrawInwardV, kPhi, 1, false, LM::WordPercent, "100.0%  100.0%  ", "100.0%  100.0%  "},
      {"inward", xDrawInwardH, xDrawInwardV, kPhi, 1, false, LM::WordUser, "8.0  8.0  ", "10.0  10.0  "},

      {"outward", xDrawOutwardH, xDrawOutwardV, kPhi, 2, true, LM::WordPixels, "94  160  200  106  41  200  ",
       "153  259  324  171  65  324  "},
      {"outward", xDrawOutwardH, xDrawOutwardV, kPhi, 2, true, LM::WordPercent,
       "47.0%  80.0%  100.0%  53.0%  20.5%  100.0%  ", "47.2%  79.9%  100.0%  52.8%  20.1%  100.0%  "},
      {"outward", xDrawOutwardH, xDrawOutwardV, kPhi, 2, true, LM::WordUser, "3.8  6.4  8.0  4.2  1.6  8.0  ",
       "4.7  8.0  10.0  5.3  2.0  10.0  "},
      {"outward", xDrawOutwardH, xDrawOutwardV, kPhi, 2, false, LM::WordUser, "8.0  8.0  ", "10.0  10.0  "},

      // Equal bands list only the latest pass, and nothing while hidden.
      {"equal", xDrawRectanglesH, xDrawRectanglesV, 1, 1, true, LM::WordPixels, "100  200  ", "162  324  "},
      {"equal", xDrawRectanglesH, xDrawRectanglesV, 1, 1, true, LM::WordPercent, "50.0%  100.0%  ", "50.0%  100.0%  "},
      {"equal", xDrawRectanglesH, xDrawRectanglesV, 1, 1, true, LM::WordUser, "4.0 8.0 ", "5.0 10.0 "},
      {"equal", xDrawRectanglesH, xDrawRectanglesV, 1, 2, true, LM::WordUser, "8.0  4.0  ", "10.0  5.0  "},
      {"equal", xDrawRectanglesH, xDrawRectanglesV, 1, 1, false, LM::WordUser, "", ""},

      {"Fibonacci", xDrawFibonacciSeriesH, xDrawFibonacciSeriesV, kFibonacciMark, 1, true, LM::WordPixels,
       "50  100  200  150  100  ", "81  162  324  243  162  "},
      {"Fibonacci", xDrawFibonacciSeriesH, xDrawFibonacciSeriesV, kFibonacciMark, 1, true, LM::WordPercent,
       "25.0%  50.0%  100.0%  75.0%  50.0%  ", "25.0%  50.0%  100.0%  75.0%  50.0%  "},
      {"Fibonacci", xDrawFibonacciSeriesH, xDrawFibonacciSeriesV, kFibonacciMark, 1, true, LM::WordUser,
       "2.0 4.0 8.0 6.0 4.0 ", "2.5 5.0 10.0 7.5 5.0 "},
      {"Fibonacci", xDrawFibonacciSeriesH, xDrawFibonacciSeriesV, kFibonacciMark, 1, false, LM::WordPercent, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.figure << " progression " << c.progression << " shown " << c.shown << " "
                                    << LM::Text(c.unit).toStdString());
    Lines(2, 1, c.ratio);
    CM::Figure.ProgressionH = c.progression;
    CM::Figure.ProgressionV = c.progression;
    Dw().SetVisible(c.shown);
    Dw().Lists().DisplayChoice = LM::Text(c.unit);
    ClearLists();
    DrawBothAxes(c.h, c.v);
    EXPECT_EQ(Dw().Lists().ListY, QString::fromLatin1(c.y));
    EXPECT_EQ(Dw().Lists().ListX, QString::fromLatin1(c.x));
  }
}

// Single entries, one call at a time, as the figure drawers make them.
TEST_F(CoordinateListsTest, EntriesGoInFrontOrAtTheEnd) {
  MakeGrid(324, 200, 0, 1);
  struct Case {
    double ratio;
    int progression;
    LM::Word unit;
    const char* userHeight;
    std::vector<int> rows;
    const char* list;
  };
  const Case cases[] = {
      {kPhi, 1, LM::WordPixels, "", {199, 123, 75, 46}, "47  76  124  200  "},
      {kPhi, 1, LM::WordPercent, "", {199, 123, 75, 46}, "23.5%  38.0%  62.0%  100.0%  "},
      {1, 1, LM::WordUser, "8", {49, 99, 149, 199}, "2.0 4.0 6.0 8.0 "},
      {1, 2, LM::WordUser, "8", {49, 99, 149, 199}, "8.0  6.0  4.0  2.0  "},
      {kFibonacciMark, 1, LM::WordUser, "8", {49, 99, 149, 199}, "2.0 4.0 6.0 8.0 "},
      {kFibonacciMark, 2, LM::WordPixels, "", {49, 99}, "100  50  "},
      {kPhi, 1, LM::WordUser, "8", {49, 99}, "4.0  2.0  "},
      {2, 1, LM::WordPixels, "", {49, 99}, "100  50  "},
      {1, 1, LM::WordPercent, "", {49, 99}, "25.0%  50.0%  "},
      // No number in the project field: every entry is 0.
      {1, 1, LM::WordUser, "", {49, 99}, "0.0 0.0 "},
      {1, 1, LM::WordUser, "abc", {49, 99}, "0.0 0.0 "},
      // Rows above the grid have values of 0 and below.
      {kPhi, 1, LM::WordPixels, "", {-1, -3}, "-2  0  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    CM::Figure.Ratio = c.ratio;
    CM::Figure.ProgressionH = c.progression;
    Dw().Lists().DisplayChoice = LM::Text(c.unit);
    WriteKit::SetQuietly(Dw().DWUserHeight(), QString::fromLatin1(c.userHeight));
    ClearLists();
    FigurePass pass = Pass();
    for (int row : c.rows) ListYCoordinatesHor(pass, row);
    EXPECT_EQ(Dw().Lists().ListY, QString::fromLatin1(c.list));
  }
}

// A mode word of another vocabulary adds nothing; a grid of no size adds no percent
// or user entry, where the entry would divide by it, but still its pixel entry.
TEST_F(CoordinateListsTest, UnknownModesAndEmptyGridsAddNoEntry) {
  struct Case {
    QString unit;
    int width, height;
    const char* y;
    const char* x;
  };
  const Case cases[] = {
      {QStringLiteral("Pixels"), 324, 200, "", ""},   {QString(), 324, 200, "", ""},
      {LM::Text(LM::WordPixels), 0, 0, "1  ", "1  "}, {LM::Text(LM::WordPercent), 0, 0, "", ""},
      {LM::Text(LM::WordUser), 0, 0, "", ""},         {LM::Text(LM::WordPercent), 0, 200, "0.5%  ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unit.toStdString() << " " << c.width << "x" << c.height);
    CM::Figure.Ratio = kPhi;
    CM::Grid.GridWidth = c.width;
    CM::Grid.GridHeight = c.height;
    Dw().Lists().DisplayChoice = c.unit;
    ClearLists();
    FigurePass pass = Pass();
    ListYCoordinatesHor(pass, CM::Grid.GridXYOrigin);
    ListXCoordinatesVer(pass, CM::Grid.GridXYOrigin);
    EXPECT_EQ(Dw().Lists().ListY, QString::fromLatin1(c.y));
    EXPECT_EQ(Dw().Lists().ListX, QString::fromLatin1(c.x));
  }
}

}  // namespace

namespace {

// The lists belong to the coordinates window that shows them: a window made binds
// them afresh, and a window that goes lets them go only while they are still its
// own, since a closing window may be deleted after the next one is made.
class CoordinateListsBindingTest : public FreshStateTest {
 protected:
  // A window's display that answers with its own number and notes when it shows.
  static CoordinateLists::Display DisplayOf(int number, bool shown, int& showing) {
    CoordinateLists::Display display;
    display.Shown = [shown] { return shown; };
    display.UserWidth = [number] { return QString::number(number); };
    display.UserHeight = [number] { return QString::number(10 * number); };
    display.Show = [number, &showing] { showing = number; };
    return display;
  }
};

TEST_F(CoordinateListsBindingTest, TheNewestWindowKeepsTheListsUntilItGoes) {
  CoordinateLists& lists = CoordinateLists::Instance();
  const int first = 0;
  const int second = 0;
  int showing = 0;
  lists.Bind(&first, DisplayOf(1, false, showing));
  lists.ListY = QStringLiteral("12  ");
  lists.ListX = QStringLiteral("34  ");
  lists.DisplayChoice = LM::Text(LM::WordPixels);

  lists.Bind(&second, DisplayOf(2, true, showing));
  EXPECT_EQ(lists.ListY, QString());
  EXPECT_EQ(lists.ListX, QString());
  EXPECT_EQ(lists.DisplayChoice, QString());

  lists.Release(&first);
  ASSERT_TRUE(lists.Bound());
  EXPECT_TRUE(lists.Shown());
  EXPECT_EQ(lists.UserWidth(), QStringLiteral("2"));
  EXPECT_EQ(lists.UserHeight(), QStringLiteral("20"));
  lists.ShowLists();
  EXPECT_EQ(showing, 2);

  lists.Release(&second);
  EXPECT_FALSE(lists.Bound());
  EXPECT_FALSE(lists.Shown());
  EXPECT_EQ(lists.UserWidth(), QString());
  showing = 0;
  lists.ShowLists();
  EXPECT_EQ(showing, 0);
}

}  // namespace
