#include <optional>
#include <vector>

#include "overlay/FigureReference.h"
#include "overlay/figures/FigureTable.h"
#include "overlay/figures/Figures.h"

namespace {

constexpr double kPhi = 1.618033988749895;
constexpr double kHalfPi = 1.570796326794895;
constexpr double kPi = 3.14159265358979;

struct Line {
  int x1, y1, x2, y2;
};

// The cuts of six steps, worked by hand from the start corners, the exponent and
// rotation of each twin and orientation, with truncation; border 0, pen 1.
struct SpiralCase {
  const char* what;
  bool horizontal;
  int orientation;
  int pass;
  std::vector<Line> lines;
};

const SpiralCase kCases[] = {
    // 999.979, 381.966, 1235.437, 235.471, 1144.856, 290.767: eye upper right.
    {"H landscape top",
     true,
     0,
     0,
     {{998, 999, 998, -1},
      {1617, 380, 998, 380},
      {1234, -1, 1234, 380},
      {998, 234, 1234, 234},
      {1143, 380, 1143, 234},
      {1234, 289, 1143, 289}}},
    // 618.021, 618.034, 381.945, 763.911, 471.526, 707.615: eye upper right.
    {"H portrait top",
     true,
     1,
     0,
     {{999, 617, -1, 617},
      {617, 617, 617, -1},
      {617, 380, 999, 380},
      {762, 380, 762, 617},
      {762, 470, 617, 470},
      {706, 470, 706, 380}}},
    // x 999, y 618.034, x 1235.437, y 763.911, x 1144.856, y 707.615: eye lower right.
    {"V landscape left",
     false,
     0,
     0,
     {{998, 999, 998, -1},
      {998, 617, 1617, 617},
      {1234, 617, 1234, 999},
      {1234, 762, 998, 762},
      {1143, 762, 1143, 617},
      {1143, 706, 1234, 706}}},
    // y 618.021, x 381.966, y 381.945, x 235.471, y 471.526, x 290.767: eye upper left.
    {"V portrait left",
     false,
     1,
     0,
     {{999, 617, -1, 617},
      {380, -1, 380, 617},
      {-1, 380, 380, 380},
      {234, 617, 234, 380},
      {380, 470, 234, 470},
      {289, 380, 289, 470}}},
    // Half a turn: a point (X, Y) lands on (GW - X - 1, GH - Y - 1), the first cut on column 618.
    {"H landscape bottom",
     true,
     0,
     1,
     {{618, -1, 618, 999},
      {-1, 618, 618, 618},
      {382, 999, 382, 618},
      {618, 764, 382, 764},
      {473, 618, 473, 764},
      {382, 709, 473, 709}}},
};

class SpiralTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    WriteKit::SetQuietly(Cw().CWShape(), LM::Text(LM::WordSpiral));
    CM::Figure.Ratio = kPhi;
    CM::Figure.GridColor = Color::FromHex(0xFFCC00);
  }

  static void Axes(const QString& h, const QString& v) {
    WriteKit::SetQuietly(Cw().CWAxisH(), h);
    WriteKit::SetQuietly(Cw().CWAxisV(), v);
  }

  static int Run(bool horizontal, int pass, int count) {
    (horizontal ? CM::Figure.LineCountH : CM::Figure.LineCountV) = count;
    FreshSurfaces();
    FigurePass p = PassOf(pass);
    (horizontal ? xDrawSpiralH : xDrawSpiralV)(p);
    return p.Step;
  }

  // The first arc, from (0, 0) round to (998, 998), crosses row 500 between the
  // grid's left side and the first cut: the colour it has there on the mask, when
  // the picture has the same colour at that pixel.
  static std::optional<Color> ArcColourOnRow500() {
    for (int x = 1; x < 998; ++x)
      if (MaskAt(x, 500) != Color::FromHex(0xFFFFFF))
        return PictAt(x, 500) == MaskAt(x, 500) ? std::optional<Color>(MaskAt(x, 500)) : std::nullopt;
    return std::nullopt;
  }

  // The golden grid of the orientation, 1618 x 1000 or 1000 x 1618, with the twin's own
  // axis drawn from the edge given (0 top or left, 1 bottom or right) and the other
  // axis's word given.
  static void GoldenGridFrom(int orientation, bool horizontal, int edge, const QString& otherAxis) {
    CM::Grid.Orientation = orientation;
    if (orientation == 0)
      MakeGrid(1618, 1000, 0, 1);
    else
      MakeGrid(1000, 1618, 0, 1);
    if (horizontal) {
      Axes(LM::Text(edge == 0 ? LM::WordTop : LM::WordBottom), otherAxis);
      CM::Figure.AxisH = edge;
    } else {
      Axes(otherAxis, LM::Text(edge == 0 ? LM::WordLeft : LM::WordRight));
      CM::Figure.AxisV = edge;
    }
  }

  // An arc as the spiral draws it: an outline of pen 1 in the colour given.
  static ArcShape ArcOutline(Color colour, double width, double height, double start, double sweep) {
    ArcShape a;
    a.Fill = 0;
    a.Border = 100;
    a.BorderColor = colour;
    a.BorderWidth = 1;
    a.Width = width;
    a.Height = height;
    a.StartAngle = start;
    a.ArcAngle = sweep;
    return a;
  }

  static void GridRectangle(Surface& s) {
    const int g = CM::Grid.GridXYOrigin;
    const int r = g + CM::Grid.GridWidth - 1, b = g + CM::Grid.GridHeight - 1;
    s.DrawLine(g, g, r, g);
    s.DrawLine(g, b, r, b);
    s.DrawLine(g, g, g, b);
    s.DrawLine(r, g, r, b);
  }
};

// Arcs are kept off by the Center word on the other axis, which leaves the cuts alone.
// Each case is drawn as worked out; the cases from the top or left edge are drawn
// from the other edge too, where the mapping Round(G - X) - 1 in place of Round(X) - 1
// puts every end at G - 2 - p: the same cuts turned half a turn.
TEST_F(SpiralTest, CutsOfEachPlacementLieWhereTheStepRulesPutThem) {
  std::vector<SpiralCase> cases(std::begin(kCases), std::end(kCases));
  for (const SpiralCase& c : kCases) {
    if (c.pass != 0 || (c.horizontal && c.orientation == 0)) continue;  // that one is worked out above
    SpiralCase turned = c;
    turned.pass = 1;
    const int gw = c.orientation == 0 ? 1618 : 1000, gh = c.orientation == 0 ? 1000 : 1618;
    for (Line& l : turned.lines) l = {gw - 2 - l.x1, gh - 2 - l.y1, gw - 2 - l.x2, gh - 2 - l.y2};
    cases.push_back(turned);
  }
  ASSERT_EQ(cases.size(), 8u);
  for (const SpiralCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << " pass " << c.pass);
    GoldenGridFrom(c.orientation, c.horizontal, c.pass, LM::Text(LM::WordCenter));
    EXPECT_EQ(Run(c.horizontal, c.pass, 6), 7);
    EXPECT_EQ(FirstDifference(Reference([&](Surface& s) {
                for (const Line& l : c.lines) s.DrawLine(l.x1, l.y1, l.x2, l.y2);
                GridRectangle(s);
              })),
              "");
  }
}

// Step 1 and 2 of the first placement with its arcs: centred on the cut's far end a
// row down, sized from the grid alone, in the grid colour without its red on both pictures.
TEST_F(SpiralTest, ArcsJoinTheSquaresInTheGridColourWithoutRed) {
  MakeGrid(1618, 1000, 0, 1);
  Axes(LM::Text(LM::WordTop), LM::Text(LM::WordLeft));
  CM::Figure.AxisH = 0;
  Run(true, 0, 2);
  const Color arc = Color::FromRgb(0, 204, 0);
  auto shape = [&](double w, double h, double start) { return ArcOutline(arc, w, h, start, -kHalfPi); };
  EXPECT_EQ(FirstDifference(Reference([&](Surface& s) {
              s.DrawObject(shape(1997, 1996, -kPi), 998, 0);
              s.DrawLine(998, 999, 998, -1);
              GridRectangle(s);
              s.DrawObject(shape(1234, 1233, -4.712388980384685), 998, 381);
              s.DrawLine(1617, 380, 998, 380);
              GridRectangle(s);
            })),
            "");
  EXPECT_EQ(ArcColourOnRow500(), arc);
}

TEST_F(SpiralTest, ArcsNeedTheGoldenRatioOneEdgeAndNoCentredAxis) {
  struct ArcCase {
    double ratio;
    int axisH;
    QString h, v;
    Color grid, arc;
    bool drawn;
  };
  const ArcCase cases[] = {
      {kPhi, 0, LM::Text(LM::WordTop), LM::Text(LM::WordLeft), Color::FromHex(0xFF0000), Color::FromHex(0x000000),
       true},
      {kPhi, 0, LM::Text(LM::WordTop), LM::Text(LM::WordLeft), Color::FromHex(0x0000FF), Color::FromHex(0x0000FF),
       true},
      {1.6175, 0, LM::Text(LM::WordTop), LM::Text(LM::WordLeft), Color::FromHex(0xFFCC00), Color::FromHex(0x00CC00),
       true},
      {1.6185, 0, LM::Text(LM::WordTop), LM::Text(LM::WordLeft), Color::FromHex(0xFFCC00), {}, false},
      {kPhi, 2, LM::Text(LM::WordTopBottom), LM::Text(LM::WordLeft), Color::FromHex(0xFFCC00), {}, false},
      {kPhi, 0, LM::Text(LM::WordTop), LM::Text(LM::WordCenter), Color::FromHex(0xFFCC00), {}, false},
  };
  MakeGrid(1618, 1000, 0, 1);
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ratio << " " << c.h.toStdString() << " " << c.v.toStdString());
    CM::Figure.Ratio = c.ratio;
    CM::Figure.AxisH = c.axisH;
    CM::Figure.GridColor = c.grid;
    Axes(c.h, c.v);
    Run(true, 0, 1);
    if (c.drawn)
      EXPECT_EQ(ArcColourOnRow500(), c.arc);
    else
      EXPECT_FALSE(ArcColourOnRow500().has_value());
  }
}

// The centred axis halves every row and draws the centre row at each step; no arcs.
TEST_F(SpiralTest, CentredAxisSqueezesEachPassIntoItsHalf) {
  MakeGrid(1618, 1000, 0, 1);
  Axes(LM::Text(LM::WordCenter), LM::Text(LM::WordLeft));
  CM::Figure.AxisH = 2;
  CM::Figure.SymmetryH = 2;
  Run(true, 0, 2);
  // Step 1: x 999 from y 1000 to 0 halved: (998, 499) to (998, -1); step 2: y 381 halved: row 190.
  EXPECT_EQ(FirstDifference(Reference([&](Surface& s) {
              s.DrawLine(998, 499, 998, -1);
              GridRectangle(s);
              s.DrawLine(0, 499, 1617, 499);
              s.DrawLine(1617, 190, 998, 190);
            })),
            "");
}

TEST_F(SpiralTest, NoStepsDrawNothingAndCountsPastTheEyeEndQuickly) {
  MakeGrid(324, 200, 0, 1);
  Axes(LM::Text(LM::WordTop), LM::Text(LM::WordLeft));
  CM::Figure.AxisH = 0;
  EXPECT_EQ(Run(true, 0, 0), 1);
  EXPECT_TRUE(MaskEmpty());
  // The cuts shrink to the one pixel (231, 51), the eye, and stay there.
  EXPECT_LT(Run(true, 0, 1 << 30), 100);
  EXPECT_TRUE(MaskBlack(231, 51));
  EXPECT_LT(Run(false, 0, 1 << 30), 100);
  for (double ratio : {1.0, 0.5, 0.0, 1e300, -2.0}) {
    CM::Figure.Ratio = ratio;
    EXPECT_LT(Run(true, 1, 1 << 30), 2000) << ratio;
  }
  for (auto [gw, gh] : {std::pair{1, 1}, {2, 2}, {0, 3}}) {
    MakeGrid(gw, gh, 0, 1);
    CM::Figure.Ratio = kPhi;
    EXPECT_LT(Run(true, 0, 1 << 30), 100);
    EXPECT_LT(Run(false, 1, 1 << 30), 100);
  }
}

// Every row of the arc table, landscape and portrait, each twin from each edge: the
// first two steps' arcs and cuts, pixel for pixel. The arcs are sized from the grid
// alone (landscape 1618 x 1000: 1997 x 1996, then 1234 x 1233; portrait 1000 x 1618:
// 1996 x 1997, then 1233 x 1234), started and swept as the table says for the key
// 10 x orientation + the axis setting, and centred on the cut's end it names, a row
// down where it says so. The cuts from the bottom or right edge are those from the
// top or left turned half a turn.
struct Arc {
  double width, height, start, sweep;
  int x, y;
};

struct ArcRowCase {
  const char* what;
  bool horizontal;
  int orientation;
  int axis;  // the drawer's own axis setting, and its pass
  Line cut1, cut2;
  Arc arc1, arc2;
};

// clang-format off
const ArcRowCase kArcRows[] = {
    {"H landscape top, key 0", true, 0, 0,
     {998, 999, 998, -1}, {1617, 380, 998, 380},
     {1997, 1996, -kPi, -kHalfPi, 998, 0}, {1234, 1233, -kPi - kPi / 2, -kHalfPi, 998, 381}},
    {"H landscape bottom, key 1", true, 0, 1,
     {618, -1, 618, 999}, {-1, 618, 618, 618},
     {1997, 1996, -kPi - kPi, -kHalfPi, 618, 999}, {1234, 1233, -kPi - 3 * kPi / 2, -kHalfPi, 618, 618}},
    {"H portrait top, key 10", true, 1, 0,
     {999, 617, -1, 617}, {617, 617, 617, -1},
     {1996, 1997, kHalfPi, kHalfPi, 999, 618}, {1233, 1234, kHalfPi + kPi / 2, kHalfPi, 617, 618}},
    {"H portrait bottom, key 11", true, 1, 1,
     {-1, 999, 999, 999}, {381, 999, 381, 1617},
     {1996, 1997, kHalfPi + kPi, kHalfPi, -1, 999}, {1233, 1234, kHalfPi + 3 * kPi / 2, kHalfPi, 381, 999}},
    {"V landscape left, key 0", false, 0, 0,
     {998, 999, 998, -1}, {998, 617, 1617, 617},
     {1997, 1996, kPi, kHalfPi, 998, 1000}, {1234, 1233, kPi + kPi / 2, kHalfPi, 998, 618}},
    {"V landscape right, key 1", false, 0, 1,
     {618, -1, 618, 999}, {618, 381, -1, 381},
     {1997, 1996, 0, kHalfPi, 618, -1}, {1234, 1233, kPi / 2, kHalfPi, 618, 381}},
    {"V portrait left, key 10", false, 1, 0,
     {999, 617, -1, 617}, {380, -1, 380, 617},
     {1996, 1997, kHalfPi - kPi / 2, kHalfPi, -1, 618}, {1233, 1234, kHalfPi - kPi, kHalfPi, 380, 618}},
    {"V portrait right, key 11", false, 1, 1,
     {-1, 999, 999, 999}, {618, 1617, 618, 999},
     {1996, 1997, -kPi, kHalfPi, 999, 999}, {1233, 1234, -3 * kPi / 2, kHalfPi, 618, 999}},
};
// clang-format on

TEST_F(SpiralTest, EveryArcRowJoinsItsSquares) {
  const Color arcColour = Color::FromRgb(0, 204, 0);  // the grid colour 0xFFCC00 without its red
  for (const ArcRowCase& c : kArcRows) {
    SCOPED_TRACE(c.what);
    GoldenGridFrom(c.orientation, c.horizontal, c.axis, LM::Text(c.horizontal ? LM::WordLeft : LM::WordTop));
    Run(c.horizontal, c.axis, 2);
    EXPECT_EQ(FirstDifference(Reference([&](Surface& s) {
                for (const auto& [arc, cut] : {std::pair{c.arc1, c.cut1}, std::pair{c.arc2, c.cut2}}) {
                  s.DrawObject(ArcOutline(arcColour, arc.width, arc.height, arc.start, arc.sweep), arc.x, arc.y);
                  s.DrawLine(cut.x1, cut.y1, cut.x2, cut.y2);
                  GridRectangle(s);
                }
              })),
              "");
  }
}

}  // namespace
