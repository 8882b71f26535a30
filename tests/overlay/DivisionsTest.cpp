#include "overlay/LineFigureFixture.h"

namespace {

constexpr double kFibonacciMark = 1.1235;

class DivisionsTest : public LineFigureTest {};

// Row = Round(GH / NH * k + g) - 1 for k = 1..NH, the same in both passes and under
// Center; the last line lies on the far edge.
TEST_F(DivisionsTest, EqualBandsEndOnTheFarEdgeInEveryPassAndSymmetry) {
  struct Case {
    int gw, gh, border, count, symmetry;
    std::set<int> rows, cols;
  };
  const Case cases[] = {
      {324, 200, 0, 2, 1, {99, 199}, {161, 323}},
      {324, 200, 0, 3, 1, {66, 132, 199}, {107, 215, 323}},
      {324, 200, 3, 3, 1, {69, 135, 202}, {110, 218, 326}},
      {300, 180, 10, 4, 2, {54, 99, 144, 189}, {84, 159, 234, 309}},
      {324, 200, 0, 0, 2, {}, {}},
  };
  for (const Case& c : cases) {
    MakeGrid(c.gw, c.gh, c.border, 1);
    Lines(c.count, c.symmetry, 1);
    SCOPED_TRACE(testing::Message() << c.gw << "x" << c.gh << " border " << c.border << " count " << c.count);
    for (int pass : {0, 1}) {
      EXPECT_EQ(DrawnRows(xDrawRectanglesH, pass), c.rows) << pass;
      EXPECT_EQ(DrawnColumns(xDrawRectanglesV, pass), c.cols) << pass;
    }
  }
}

// Each call empties its own list first, so two passes leave the second pass's entries;
// with ratio 1 inward they stand in drawing order.
TEST_F(DivisionsTest, EqualBandsListOnlyTheLatestPass) {
  Dw().SetVisible(true);
  Lines(2, 1, 1);
  Dw().Lists().ListY = QStringLiteral("stale  ");
  Dw().Lists().ListX = QStringLiteral("stale  ");
  for (int pass : {0, 1}) {
    DrawnRows(xDrawRectanglesH, pass);
    DrawnColumns(xDrawRectanglesV, pass);
  }
  EXPECT_EQ(Dw().Lists().ListY, QStringLiteral("100  200  "));
  EXPECT_EQ(Dw().Lists().ListX, QStringLiteral("162  324  "));

  // No line: the list is emptied all the same, also with the window hidden.
  Dw().SetVisible(false);
  Lines(0, 1, 1);
  Dw().Lists().ListY = QStringLiteral("stale  ");
  DrawnRows(xDrawRectanglesH, 0);
  EXPECT_EQ(Dw().Lists().ListY, QString());
}

// Bands under a pixel put a line on every row from the first band's on; each row is
// drawn and listed once, and an absurd count ends at once.
TEST_F(DivisionsTest, EqualBandsPastThePixelExtentFillEveryRowOnce) {
  Dw().SetVisible(true);
  std::set<int> rows, cols;
  for (int y = 0; y < 200; ++y) rows.insert(y);
  for (int x = 0; x < 324; ++x) cols.insert(x);
  for (int count : {1000, 1 << 30}) {
    Lines(count, 1, 1);
    ClearLists();
    EXPECT_EQ(DrawnRows(xDrawRectanglesH, 0), rows) << count;
    EXPECT_EQ(DrawnColumns(xDrawRectanglesV, 1), cols) << count;
    // Row -1 (value 0) above the grid, then each of the 200 rows.
    EXPECT_EQ(Dw().Lists().ListY.count(QStringLiteral("  ")), 201) << count;
    EXPECT_TRUE(Dw().Lists().ListY.startsWith(QStringLiteral("0  1  2  "))) << count;
    EXPECT_TRUE(Dw().Lists().ListY.endsWith(QStringLiteral("199  200  "))) << count;
  }
}

struct FibCase {
  int gw, gh, border, count, symmetry;
  std::set<int> rows0, rows1, cols0, cols1;
};

// Sum = F1 + ... + F(N + 1); t runs over the bands F(k) * extent / Sum / S, the line
// at Round(extent * A + (1 - 2A) * t + g) - 1 from the second step on; under Center
// the centre line Round(extent / 2) + g - 2.
const FibCase kFibCases[] = {
    {324, 200, 0, 1, 1, {99}, {99}, {161}, {161}},
    {324, 200, 0, 2, 1, {49, 99}, {149, 99}, {80, 161}, {242, 161}},
    {324, 200, 0, 3, 1, {28, 56, 113}, {170, 142, 85}, {45, 92, 184}, {277, 230, 138}},
    {324, 200, 0, 5, 1, {9, 19, 39, 69, 119}, {189, 179, 159, 129, 79}, {15, 31, 64, 112, 193},
     {307, 291, 258, 210, 129}},
    {324, 200, 0, 2, 2, {24, 49, 98}, {174, 149, 98}, {40, 80, 160}, {283, 242, 160}},
    {300, 180, 10, 4, 1, {24, 39, 69, 114}, {174, 159, 129, 84}, {34, 59, 109, 184}, {284, 259, 209, 134}},
    {300, 180, 10, 4, 2, {17, 24, 39, 62, 98}, {182, 174, 159, 137, 98}, {22, 34, 59, 97, 158},
     {297, 284, 259, 222, 158}},
    // No line at all, not even the centre line.
    {324, 200, 0, 0, 2, {}, {}, {}, {}},
};

TEST_F(DivisionsTest, FibonacciBandsFollowTheSeriesFromThePassEdge) {
  for (const FibCase& c : kFibCases) {
    MakeGrid(c.gw, c.gh, c.border, 1);
    Lines(c.count, c.symmetry, kFibonacciMark);
    SCOPED_TRACE(testing::Message() << c.gw << "x" << c.gh << " border " << c.border << " count " << c.count
                                    << " S " << c.symmetry);
    EXPECT_EQ(DrawnRows(xDrawFibonacciSeriesH, 0), c.rows0);
    EXPECT_EQ(DrawnRows(xDrawFibonacciSeriesH, 1), c.rows1);
    EXPECT_EQ(DrawnColumns(xDrawFibonacciSeriesV, 0), c.cols0);
    EXPECT_EQ(DrawnColumns(xDrawFibonacciSeriesV, 1), c.cols1);
  }
}

// No far edge; every step whose row is above 0 while the window shows, the first,
// undrawn step included; in drawing order, since the ratio marks the series.
TEST_F(DivisionsTest, FibonacciListsEveryStepAboveRowZero) {
  Dw().SetVisible(true);
  Lines(2, 1, kFibonacciMark);
  DrawnRows(xDrawFibonacciSeriesH, 0);
  DrawnRows(xDrawFibonacciSeriesH, 1);
  DrawnColumns(xDrawFibonacciSeriesV, 0);
  DrawnColumns(xDrawFibonacciSeriesV, 1);
  EXPECT_EQ(Dw().Lists().ListY, QStringLiteral("50  100  200  150  100  "));
  EXPECT_EQ(Dw().Lists().ListX, QStringLiteral("81  162  324  243  162  "));

  // With the grid at 3 the first step's row 2 lies above 0 and is listed (value 0).
  MakeGrid(324, 200, 3, 1);
  ClearLists();
  DrawnRows(xDrawFibonacciSeriesH, 0);
  EXPECT_EQ(Dw().Lists().ListY, QStringLiteral("0  50  100  "));

  Dw().SetVisible(false);
  ClearLists();
  DrawnRows(xDrawFibonacciSeriesH, 1);
  EXPECT_EQ(Dw().Lists().ListY, QString());
}

// Past some 1500 terms the sum is no finite divisor: nothing is drawn or listed.
TEST_F(DivisionsTest, FibonacciWithAHugeCountEndsAtOnceAndDrawsWhatItCan) {
  Dw().SetVisible(true);
  Lines(1000, 1, kFibonacciMark);
  // The last bands are the large ones: the last line lies at F(1..1000) / Sum, about
  // 1 / phi^2 short of the far edge.
  EXPECT_EQ(DrawnRows(xDrawFibonacciSeriesH, 0).count(123), 1u);
  Lines(1 << 30, 1, kFibonacciMark);
  ClearLists();
  EXPECT_TRUE(DrawnRows(xDrawFibonacciSeriesH, 0).empty());
  EXPECT_TRUE(DrawnColumns(xDrawFibonacciSeriesV, 1).empty());
  EXPECT_EQ(Dw().Lists().ListY, QString());
}

}  // namespace
