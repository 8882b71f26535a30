#include <vector>

#include "overlay/FigureReference.h"
#include "overlay/LineFigureFixture.h"
#include "overlay/OverlayPictures.h"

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

// Whole figures, pixel for pixel: each pass of each drawer against its two lines per
// triangle, worked from the apex and base rules (two lines, phi, pen 1, border 0).
// The odd sizes under Center are where the two axes' rules part: the row of a
// horizontal apex maps Round(GH / R^i) (202 / phi = 124.84 gives 125, halved 62.5,
// Round 63, row 62), the column of a vertical one maps GW / R^i as it is (325 / phi
// = 200.86, halved 100.43, Round 100, column 99).
struct Segment {
  int x1, y1, x2, y2;
};

struct WholeCase {
  const char* what;
  FigureDrawer drawer;
  int pass;
  int width, height;
  int symmetry;
  std::vector<Segment> lines;  // the triangles' sides, and the centre line under Center
};

// clang-format off
const WholeCase kWholeFigures[] = {
    {"inside H pass 0", xDrawTriangleInsideH, 0, 324, 200, 1,
     {{0, 0, 162, 199}, {324, 0, 162, 199}, {61, 0, 162, 123}, {262, 0, 162, 123}}},
    {"inside H pass 1", xDrawTriangleInsideH, 1, 324, 200, 1,
     {{0, 200, 162, -1}, {324, 200, 162, -1}, {61, 200, 162, 75}, {262, 200, 162, 75}}},
    {"outside H pass 0", xDrawTriangleOutsideH, 0, 324, 200, 1,
     {{0, 0, 162, 199}, {324, 0, 162, 199}, {0, 0, 162, 123}, {324, 0, 162, 123}}},
    {"outside H pass 1", xDrawTriangleOutsideH, 1, 324, 200, 1,
     {{0, 200, 162, -1}, {324, 200, 162, -1}, {0, 200, 162, 75}, {324, 200, 162, 75}}},
    {"inside V pass 0", xDrawTriangleInsideV, 0, 324, 200, 1,
     {{0, 0, 323, 100}, {0, 200, 323, 100}, {0, 38, 199, 100}, {0, 161, 199, 100}}},
    {"inside V pass 1", xDrawTriangleInsideV, 1, 324, 200, 1,
     {{324, 0, -1, 100}, {324, 200, -1, 100}, {324, 38, 123, 100}, {324, 161, 123, 100}}},
    {"outside V pass 0", xDrawTriangleOutsideV, 0, 324, 200, 1,
     {{0, 0, 323, 100}, {0, 200, 323, 100}, {0, 0, 199, 100}, {0, 200, 199, 100}}},
    {"outside V pass 1", xDrawTriangleOutsideV, 1, 324, 200, 1,
     {{324, 0, -1, 100}, {324, 200, -1, 100}, {324, 0, 123, 100}, {324, 200, 123, 100}}},
    // Center: apex rows Round(Round(200 / R^i) / 2) - 1 = 99, 61 from the top, 99, 137
    // from the bottom; the base keeps its width; the centre row 99.
    {"inside H centre pass 0", xDrawTriangleInsideH, 0, 324, 200, 2,
     {{0, 0, 162, 99}, {324, 0, 162, 99}, {61, 0, 162, 61}, {262, 0, 162, 61}, {0, 99, 323, 99}}},
    {"inside H centre pass 1", xDrawTriangleInsideH, 1, 324, 200, 2,
     {{0, 200, 162, 99}, {324, 200, 162, 99}, {61, 200, 162, 137}, {262, 200, 162, 137}, {0, 99, 323, 99}}},
    // 202 high: apex rows 100 and 62 from the top; from the bottom Round(202 - 62.5) - 1
    // = 139; the centre row Round(101) - 1 = 100.
    {"inside H centre 202 pass 0", xDrawTriangleInsideH, 0, 324, 202, 2,
     {{0, 0, 162, 100}, {324, 0, 162, 100}, {61, 0, 162, 62}, {262, 0, 162, 62}, {0, 100, 323, 100}}},
    {"inside H centre 202 pass 1", xDrawTriangleInsideH, 1, 324, 202, 2,
     {{0, 202, 162, 100}, {324, 202, 162, 100}, {61, 202, 162, 139}, {262, 202, 162, 139}, {0, 100, 323, 100}}},
    // 325 wide: apex columns Round(162.5) - 1 = 162 and 99 from the left, 162 and
    // Round(325 - 100.43) - 1 = 224 from the right, on row int(100); base rows
    // int(100 -+ 100 / phi) = 38 and 161; the centre column 162.
    {"inside V centre 325 pass 0", xDrawTriangleInsideV, 0, 325, 200, 2,
     {{0, 0, 162, 100}, {0, 200, 162, 100}, {0, 38, 99, 100}, {0, 161, 99, 100}, {162, 0, 162, 199}}},
    {"inside V centre 325 pass 1", xDrawTriangleInsideV, 1, 325, 200, 2,
     {{325, 0, 162, 100}, {325, 200, 162, 100}, {325, 38, 224, 100}, {325, 161, 224, 100}, {162, 0, 162, 199}}},
};
// clang-format on

class TriangleFigures : public FigureTest {};

TEST_F(TriangleFigures, EachPassDrawsExactlyItsTriangles) {
  for (const WholeCase& c : kWholeFigures) {
    SCOPED_TRACE(c.what);
    MakeGrid(c.width, c.height, 0, 1);
    CM::Figure.LineCountH = 2;
    CM::Figure.LineCountV = 2;
    CM::Figure.SymmetryH = c.symmetry;
    CM::Figure.SymmetryV = c.symmetry;
    CM::Figure.Ratio = kPhi;
    FreshSurfaces();
    FigurePass pass = PassOf(c.pass);
    c.drawer(pass);
    EXPECT_EQ(FirstDifference(Reference([&](Surface& s) {
                for (const Segment& l : c.lines) s.DrawLine(l.x1, l.y1, l.x2, l.y2);
              })),
              "");
  }
}

}  // namespace
