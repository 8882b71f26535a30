#include <limits>

#include "overlay/LineFigureFixture.h"
#include "overlay/OverlayPictures.h"

namespace {

constexpr double kPhi = 1.618033988749895;

struct Case {
  int gw, gh, border;
  double ratio;
  int count;
  int symmetry;
  std::set<int> rows0, rows1;  // horizontal pass 0 and 1, centre line included
  std::set<int> cols0, cols1;  // vertical pass 0 and 1
};

// Worked from Sum = Round(R^0 + ... + R^N), t += extent * R^i / Sum / S + 0.5,
// line = Round(extent * A + (1 - 2A) * t + g) - 1, centre Round(extent / 2) - 1 + g.
const Case kCases[] = {
    // The half pixel accumulates: without it the rows would be 39 and 104.
    {324, 200, 0, kPhi, 2, 1, {40, 105}, {159, 93}, {64, 170}, {258, 152}},
    {324, 200, 0, kPhi, 1, 1, {66}, {132}, {108}, {215}},
    {324, 200, 0, kPhi, 3, 1, {22, 58, 117}, {176, 140, 81}, {36, 94, 189}, {287, 228, 133}},
    {324, 200, 0, kPhi, 10, 1, {0, 2, 4, 7, 12, 19, 31, 49, 79, 127}, {}, {}, {}},
    {324, 200, 0, kPhi, 2, 2, {20, 52, 99}, {179, 146, 99}, {32, 85, 161}, {290, 237, 161}},
    {300, 180, 10, 2, 3, 1, {22, 46, 95}, {177, 152, 104}, {30, 70, 151}, {289, 248, 168}},
    {300, 180, 10, 2, 3, 2, {16, 28, 53, 99}, {183, 170, 146, 99}, {20, 40, 81, 159}, {299, 278, 238, 159}},
    // No step: the rows draw nothing, the columns still their centre line.
    {324, 200, 0, kPhi, 0, 2, {}, {}, {161}, {161}},
    {324, 200, 0, kPhi, -3, 2, {}, {}, {161}, {161}},
};

class OutwardTest : public LineFigureTest {};

TEST_F(OutwardTest, BandsGrowFromThePassEdgeWithTheAccumulatedHalfPixel) {
  for (const Case& c : kCases) {
    MakeGrid(c.gw, c.gh, c.border, 1);
    Lines(c.count, c.symmetry, c.ratio);
    SCOPED_TRACE(testing::Message() << c.gw << "x" << c.gh << " border " << c.border << " ratio " << c.ratio
                                    << " count " << c.count << " S " << c.symmetry);
    EXPECT_EQ(DrawnRows(xDrawOutwardH, 0), c.rows0);
    if (c.count == 10) continue;  // ten lines are worked for the first pass only
    EXPECT_EQ(DrawnRows(xDrawOutwardH, 1), c.rows1);
    EXPECT_EQ(DrawnColumns(xDrawOutwardV, 0), c.cols0);
    EXPECT_EQ(DrawnColumns(xDrawOutwardV, 1), c.cols1);
  }
}

// The far edge at the first step whether the window shows or not; each step's own
// line while it shows, never the centre line; the latest entry goes in front.
TEST_F(OutwardTest, ListsReceiveTheFarEdgeThenEachStepsOwnLine) {
  struct ListCase {
    int count, symmetry;
    bool shown;
    const char* y;
    const char* x;
  };
  const ListCase cases[] = {
      {2, 1, true, "94  160  200  106  41  200  ", "153  259  324  171  65  324  "},
      {2, 2, true, "147  180  200  53  21  200  ", "238  291  324  86  33  324  "},
      {1, 1, true, "133  200  67  200  ", "216  324  109  324  "},
      {2, 1, false, "200  200  ", "324  324  "},
      {0, 2, true, "", ""},
  };
  for (const ListCase& c : cases) {
    Lines(c.count, c.symmetry, kPhi);
    Dw().SetVisible(c.shown);
    ClearLists();
    DrawnRows(xDrawOutwardH, 0);
    DrawnRows(xDrawOutwardH, 1);
    DrawnColumns(xDrawOutwardV, 0);
    DrawnColumns(xDrawOutwardV, 1);
    EXPECT_EQ(Dw().Lists().ListY, QString::fromLatin1(c.y)) << c.count << " S " << c.symmetry << c.shown;
    EXPECT_EQ(Dw().Lists().ListX, QString::fromLatin1(c.x)) << c.count << " S " << c.symmetry << c.shown;
  }
}

// The centre line comes after each step's listing, so the scratch row holds it after
// the horizontal drawer; the vertical one draws its centre column once, last.
TEST_F(OutwardTest, CentreLineFollowsTheListingAndEndsInTheScratchPoints) {
  Lines(2, 2, kPhi);
  FreshSurfaces();
  Run(xDrawOutwardH, 0);
  EXPECT_EQ(CM::Pictures.o->Memory().y2, 99);
  Run(xDrawOutwardV, 1);
  EXPECT_EQ(CM::Pictures.o->Memory().x2, 161);
}

TEST_F(OutwardTest, HugeCountsAndDegenerateRatiosEndAtOnce) {
  // Ratio 1 keeps the sum finite: the half pixels alone march the lines across
  // every row, and the drawer stops once they would leave the picture.
  Lines(1 << 30, 1, 1);
  std::set<int> every;
  for (int y = 0; y < 200; ++y) every.insert(y);
  EXPECT_EQ(DrawnRows(xDrawOutwardH, 0), every);
  EXPECT_LE(Run(xDrawOutwardH, 1), 2 * (324 + 2));
  // A sum that is no finite divisor: no line and no step entry; the far edge is listed.
  for (double ratio : {kPhi, std::numeric_limits<double>::infinity()}) {
    Lines(ratio == kPhi ? 1 << 30 : 2, 1, ratio);
    Dw().SetVisible(true);
    ClearLists();
    EXPECT_TRUE(DrawnRows(xDrawOutwardH, 0).empty()) << ratio;
    EXPECT_TRUE(DrawnColumns(xDrawOutwardV, 1).empty()) << ratio;
    EXPECT_EQ(Dw().Lists().ListY, QStringLiteral("200  ")) << ratio;
    EXPECT_EQ(Dw().Lists().ListX, QStringLiteral("324  ")) << ratio;
  }
}

}  // namespace
