#include "overlay/LineFigureFixture.h"

namespace {

constexpr double kPhi = 1.618033988749895;

class DentalTest : public LineFigureTest {
 protected:
  // Rows that a vertical line at `column` covers on the mask.
  static std::set<int> Span(int column) { return BlackRowsAt(column); }
  static std::set<int> RowRange(int from, int to) {
    std::set<int> rows;
    for (int y = from; y <= to; ++y) rows.insert(y);
    return rows;
  }
};

// Columns at Round(GW * f / S) of the four tooth fractions from the pass's edge, from
// the row Round(g + GH - GH * 0.618^NH) - 1 down to the bottom row.
TEST_F(DentalTest, FourToothLinesHangFromTheDeepestInwardRow) {
  struct Case {
    int count, symmetry;
    std::set<int> cols0, cols1;
    int top;
  };
  const Case cases[] = {
      {2, 1, {233, 178, 144, 123}, {89, 144, 178, 199}, 123},
      {1, 1, {233, 178, 144, 123}, {89, 144, 178, 199}, 75},
      {0, 1, {233, 178, 144, 123}, {89, 144, 178, 199}, -1},
      // Center halves the fractions and adds the centre column.
      {2, 2, {116, 89, 71, 61, 161}, {206, 233, 251, 261, 161}, 123},
      // A huge count: the lines shrink to the bottom row.
      {1 << 30, 1, {233, 178, 144, 123}, {89, 144, 178, 199}, 199},
  };
  for (const Case& c : cases) {
    Lines(c.count, c.symmetry, kPhi);
    CM::Figure.LineCountV = 7;  // the vertical count plays no part
    SCOPED_TRACE(testing::Message() << "count " << c.count << " S " << c.symmetry);
    for (int pass : {0, 1}) {
      const std::set<int>& cols = pass == 0 ? c.cols0 : c.cols1;
      EXPECT_EQ(DrawnColumns(xDrawLevinDentalV, pass, 199), cols) << pass;
      for (int column : cols) EXPECT_EQ(Span(column), RowRange(std::max(c.top, 0), 199)) << column;
    }
  }
}

// The inward rows, never halved and without a centre line, under every axis.
TEST_F(DentalTest, HorizontalRowsAreTheFullInwardRowsFromEachEdge) {
  for (int symmetry : {1, 2}) {
    Lines(2, symmetry, kPhi);
    EXPECT_EQ(DrawnRows(xDrawLevinDentalH, 0), (std::set<int>{123, 75})) << symmetry;
    EXPECT_EQ(DrawnRows(xDrawLevinDentalH, 1), (std::set<int>{75, 123})) << symmetry;
  }
  MakeGrid(300, 180, 10, 1);
  Lines(3, 2, 2);
  EXPECT_EQ(DrawnRows(xDrawLevinDentalH, 0), (std::set<int>{99, 54, 32}));
  EXPECT_EQ(DrawnRows(xDrawLevinDentalH, 1), (std::set<int>{99, 144, 166}));
}

TEST_F(DentalTest, ListsReceiveTheFarEdgeThenEachLine) {
  Dw().SetVisible(true);
  Lines(2, 1, kPhi);
  for (int pass : {0, 1}) {
    DrawnColumns(xDrawLevinDentalV, pass, 199);
    DrawnRows(xDrawLevinDentalH, pass);
  }
  EXPECT_EQ(Dw().Lists().ListX, QStringLiteral("200  179  145  90  324  124  145  179  234  324  "));
  EXPECT_EQ(Dw().Lists().ListY, QStringLiteral("124  76  200  76  124  200  "));

  Dw().SetVisible(false);
  ClearLists();
  DrawnColumns(xDrawLevinDentalV, 0, 199);
  EXPECT_EQ(Dw().Lists().ListX, QStringLiteral("324  "));
}

}  // namespace
