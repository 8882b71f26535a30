#include <vector>

#include "overlay/FigureReference.h"
#include "overlay/OverlayPictures.h"
#include "overlay/figures/Figures.h"

namespace {

struct Line {
  int x1, y1, x2, y2;
};

// The template worked by hand with truncation for border 0: the nine lines, then the
// oval and the rounded rectangle over the whole grid box with their corner size.
struct FaceCase {
  const char* what;
  int gw, gh;
  std::vector<Line> lines;
  int cornerWidth, cornerHeight;
};

const FaceCase kCases[] = {
    // xa 29.180, xb 76.393, xc 170.820, xd 123.607, ticks from 52.5 and 146.5, yn 223.879,
    // ym 262.121, yk 247.514, lowest segment 61.803 to 138.197, corners 152.786 x 247.514.
    {"face preset 200x324",
     200,
     324,
     {{100, 160, 100, 164},
      {98, 162, 102, 162},
      {29, 162, 76, 162},
      {52, 157, 52, 167},
      {170, 162, 123, 162},
      {146, 157, 146, 167},
      {76, 223, 123, 223},
      {61, 262, 138, 262},
      {52, 247, 146, 247}},
     152,
     247},
    {"landscape 324x200",
     324,
     200,
     {{162, 98, 162, 102},
      {160, 100, 164, 100},
      {47, 100, 123, 100},
      {85, 95, 85, 105},
      {276, 100, 200, 100},
      {238, 95, 238, 105},
      {123, 138, 200, 138},
      {100, 161, 223, 161},
      {85, 152, 238, 152}},
     247,
     152},
};

class FaceTest : public FigureTest {
 protected:
  static void Run() {
    FreshSurfaces();
    FigurePass p = PassOf(0);
    xDrawFace(p);
  }

  static PicturePtr Expected(const FaceCase& c, int g) {
    return Reference([&](Surface& s) {
      for (const Line& l : c.lines) s.DrawLine(l.x1 + g, l.y1 + g, l.x2 + g, l.y2 + g);
      s.DrawOval(g, g, c.gw, c.gh);
      s.DrawRoundRect(g, g, c.gw, c.gh, c.cornerWidth, c.cornerHeight);
    });
  }
};

// A border moves every place by the origin; the corner size does not depend on it.
TEST_F(FaceTest, LinesAndShapesLieAtTheTemplatesPlaces) {
  for (const FaceCase& c : kCases)
    for (int border : {0, 30}) {
      SCOPED_TRACE(testing::Message() << c.what << " border " << border);
      MakeGrid(c.gw, c.gh, border, 1);
      Run();
      EXPECT_EQ(FirstDifference(Expected(c, border)), "");
    }
}

// The ratio, the counts and the axes play no part; the box is left in the scratch values.
TEST_F(FaceTest, TemplateIgnoresRatioCountsAndAxes) {
  MakeGrid(200, 324, 0, 1);
  CM::Figure.Ratio = 2.5;
  CM::Figure.LineCountH = 9;
  CM::Figure.LineCountV = 0;
  CM::Figure.SymmetryH = 2;
  Run();
  EXPECT_EQ(FirstDifference(Expected(kCases[0], 0)), "");
  EXPECT_EQ(CM::Pictures.o->Memory().x1, 0);
  EXPECT_EQ(CM::Pictures.o->Memory().y1, 0);
  EXPECT_EQ(CM::Pictures.o->Memory().x2, 200);
  EXPECT_EQ(CM::Pictures.o->Memory().y2, 324);
  CM::Figure.GridColor = Color::FromHex(0x10A0E0);
  Run();
  EXPECT_EQ(PictAt(100, 162), CM::Figure.GridColor);
  EXPECT_TRUE(MaskBlack(100, 162));
}

// Grids too small for the template: the same formulas worked by hand, as offsets from
// g, for a border of 30, where no place is negative and truncation is flooring. The
// cross and the ticks reach past the box (up to 5 pixels above and below it), into
// the border; with no border the picture's edge cuts them, which leaves the same
// pixels whichever way a negative place is converted. An oval or a rounded rectangle
// of no width or height paints nothing.
const FaceCase kTinyCases[] = {
    // cx and cy at g: every place is g.
    {"0x0", 0, 0,
     {{0, -2, 0, 2}, {-2, 0, 2, 0}, {0, 0, 0, 0}, {0, -5, 0, 5}, {0, 0, 0, 0}, {0, -5, 0, 5},
      {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
     0, 0},
    // cx and cy at g + 0.5: the cross from -1.5 to 2.5, the ticks from -4.5 to 5.5;
    // xa..xd, yn 0.691, ym 0.809, yk 0.764 and the lowest segment's 0.309 to 0.691 all
    // give 0; corners 0.764.
    {"1x1", 1, 1,
     {{0, -2, 0, 2}, {-2, 0, 2, 0}, {0, 0, 0, 0}, {0, -5, 0, 5}, {0, 0, 0, 0}, {0, -5, 0, 5},
      {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
     0, 0},
    // cx and cy at g + 1: xa 0.292, xb 0.764, xc 1.708, xd 1.236, ticks from 0 and 1;
    // yn 1.382, ym 1.618, yk 1.528; the segment below the centre 0.764 to 1.236, the
    // lowest 0.618 to 1.382; corners 1.528.
    {"2x2", 2, 2,
     {{1, -1, 1, 3}, {-1, 1, 3, 1}, {0, 1, 0, 1}, {0, -4, 0, 6}, {1, 1, 1, 1}, {1, -4, 1, 6},
      {0, 1, 1, 1}, {0, 1, 1, 1}, {0, 1, 1, 1}},
     1, 1},
    // cx at g + 1.5, cy at g: the cross's stroke from -0.5 to 3.5; xa 0.438, xb 1.146,
    // xc 2.562, xd 1.854, ticks from 0.5 and 1.5; yn, ym and yk 0; the lowest segment
    // 0.927 to 2.073; corners 2.292 x 0.
    {"3x0", 3, 0,
     {{1, -2, 1, 2}, {-1, 0, 3, 0}, {0, 0, 1, 0}, {0, -5, 0, 5}, {2, 0, 1, 0}, {1, -5, 1, 5},
      {1, 0, 1, 0}, {0, 0, 2, 0}, {0, 0, 1, 0}},
     2, 0},
};

TEST_F(FaceTest, TinyGridsDrawTheTemplatesPlacesAsFarAsTheyShow) {
  for (const FaceCase& c : kTinyCases)
    for (int border : {0, 30}) {
      SCOPED_TRACE(testing::Message() << c.what << " border " << border);
      MakeGrid(c.gw, c.gh, border, 1);
      Run();
      EXPECT_EQ(FirstDifference(Expected(c, border)), "");
    }
}

}  // namespace
