#include "overlay/LineFigureFixture.h"

namespace {

constexpr double kPhi = 1.618033988749895;

class TrianglesTest : public LineFigureTest {
 protected:
  static void Draw(FigureDrawer drawer, int pass) {
    FreshSurfaces();
    Run(drawer, pass);
  }
};

// Grid 324 x 200, phi, two triangles per pass. The sides are steep for the rows and
// shallow for the columns, so each crosses a row (column) in one pixel: the base row
// holds the base points that lie on the picture, the apex row the apex.
TEST_F(TrianglesTest, HorizontalTrianglesStandOnThePassEdgeWithInwardApexes) {
  Lines(2, 1, kPhi);
  // Inside, pass 0: i = 0 from (0, 0) and (324, 0) to (162, 199); i = 1 from
  // (int(61.878), 0) and (int(262.122), 0) to (162, 123).
  Draw(xDrawTriangleInsideH, 0);
  EXPECT_EQ(BlackColumnsAt(0), (std::set<int>{0, 61, 262}));
  EXPECT_EQ(BlackColumnsAt(199), (std::set<int>{162}));
  EXPECT_TRUE(BlackColumnsAt(123).count(162));
  EXPECT_EQ(BlackColumnsAt(123).size(), 3u);  // the apex and the first triangle's sides
  EXPECT_EQ(CM::Pictures.o->Memory().x1, 162);
  EXPECT_EQ(CM::Pictures.o->Memory().y1, 123);
  EXPECT_EQ(CM::Pictures.o->Memory().y2, 123);
  // Pass 1: bases on row 200, below the grid; apexes on rows -1 and 75.
  Draw(xDrawTriangleInsideH, 1);
  EXPECT_TRUE(BlackColumnsAt(75).count(162));
  EXPECT_EQ(BlackColumnsAt(75).size(), 3u);
  EXPECT_EQ(CM::Pictures.o->Memory().y2, 75);
  // Outside: the same apexes, every base the whole edge.
  Draw(xDrawTriangleOutsideH, 0);
  EXPECT_EQ(BlackColumnsAt(0), (std::set<int>{0}));
  EXPECT_EQ(BlackColumnsAt(199), (std::set<int>{162}));
  EXPECT_TRUE(BlackColumnsAt(123).count(162));
  Draw(xDrawTriangleOutsideH, 1);
  EXPECT_TRUE(BlackColumnsAt(75).count(162));
  EXPECT_EQ(CM::Pictures.o->Memory().y2, 75);
}

TEST_F(TrianglesTest, VerticalTrianglesStandOnThePassEdgeWithInwardApexes) {
  Lines(2, 1, kPhi);
  // Inside, pass 0: i = 0 from (0, 0) and (0, 200) to (323, 100); i = 1 from
  // (0, int(38.197)) and (0, int(161.803)) to (199, 100).
  Draw(xDrawTriangleInsideV, 0);
  EXPECT_EQ(BlackRowsAt(0), (std::set<int>{0, 38, 161}));
  EXPECT_EQ(BlackRowsAt(323), (std::set<int>{100}));
  EXPECT_TRUE(BlackRowsAt(199).count(100));
  EXPECT_EQ(BlackRowsAt(199).size(), 3u);
  EXPECT_EQ(CM::Pictures.o->Memory().x1, 199);
  EXPECT_EQ(CM::Pictures.o->Memory().y1, 100);
  EXPECT_EQ(CM::Pictures.o->Memory().x2, 199);
  // Pass 1: bases on column 324, right of the grid; apexes on columns -1 and 123.
  Draw(xDrawTriangleInsideV, 1);
  EXPECT_TRUE(BlackRowsAt(123).count(100));
  EXPECT_EQ(BlackRowsAt(123).size(), 3u);
  Draw(xDrawTriangleOutsideV, 0);
  EXPECT_EQ(BlackRowsAt(0), (std::set<int>{0}));
  EXPECT_EQ(BlackRowsAt(323), (std::set<int>{100}));
}

// Center halves the apex depth, not the base: apex rows 99 and 61 (pass 0), 99 and
// 137 (pass 1), the centre row 99 at every step and in every listed entry.
TEST_F(TrianglesTest, CenterHalvesTheDepthAndListsTheCentreLine) {
  Dw().SetVisible(true);
  Lines(2, 2, kPhi);
  Draw(xDrawTriangleInsideH, 0);
  EXPECT_EQ(FullRows(), (std::set<int>{99}));
  EXPECT_TRUE(BlackColumnsAt(61).count(162));
  EXPECT_EQ(BlackColumnsAt(0), (std::set<int>{0, 61, 262}));
  Draw(xDrawTriangleInsideH, 1);
  EXPECT_TRUE(BlackColumnsAt(137).count(162));
  Draw(xDrawTriangleInsideV, 0);
  EXPECT_TRUE(BlackRowsAt(99).count(100));
  Draw(xDrawTriangleInsideV, 1);
  EXPECT_TRUE(BlackRowsAt(223).count(100));
  EXPECT_EQ(Dw().Lists().ListY, QStringLiteral("100  100  200  100  100  200  "));
  EXPECT_EQ(Dw().Lists().ListX, QStringLiteral("162  162  324  162  162  324  "));
}

TEST_F(TrianglesTest, ListsReceiveTheFarEdgeThenTheApexes) {
  struct Case {
    int count;
    bool shown;
    const char* y;
    const char* x;
  };
  // Apex rows 199, 123 (pass 0) and -1, 75 (pass 1); columns 323, 199 and -1, 123.
  const Case cases[] = {
      {2, true, "76  0  200  124  200  200  ", "124  0  324  200  324  324  "},
      {1, true, "0  200  200  200  ", "0  324  324  324  "},
      {2, false, "200  200  ", "324  324  "},
      {0, true, "", ""},
  };
  for (const Case& c : cases) {
    Lines(c.count, 1, kPhi);
    Dw().SetVisible(c.shown);
    ClearLists();
    for (int pass : {0, 1}) {
      Draw(xDrawTriangleOutsideH, pass);
      Draw(xDrawTriangleInsideV, pass);
    }
    EXPECT_EQ(Dw().Lists().ListY, QString::fromLatin1(c.y)) << c.count << c.shown;
    EXPECT_EQ(Dw().Lists().ListX, QString::fromLatin1(c.x)) << c.count << c.shown;
  }
}

TEST_F(TrianglesTest, OddWidthTakesTheConvertedMiddleAndHugeCountsEnd) {
  MakeGrid(325, 200, 0, 1);
  Lines(1, 1, kPhi);
  Draw(xDrawTriangleInsideH, 0);
  EXPECT_EQ(BlackColumnsAt(199), (std::set<int>{162}));  // int(162.5)
  Lines(1 << 30, 1, kPhi);
  FreshSurfaces();
  EXPECT_LE(Run(xDrawTriangleOutsideH, 0), 200);
  EXPECT_LE(Run(xDrawTriangleInsideV, 1), 325);
  Lines(3, 1, 0);  // no power of 0 past the first divides: one triangle
  Draw(xDrawTriangleInsideH, 0);
  EXPECT_EQ(BlackColumnsAt(0), (std::set<int>{0}));
}

}  // namespace
