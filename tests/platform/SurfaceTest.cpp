#include "platform/drawing/Surface.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Point = std::pair<int, int>;  // (x, y)
using PixelSet = std::set<Point>;

constexpr Color kBlack = Color::FromHex(0x000000);
constexpr Color kWhite = Color::FromHex(0xFFFFFF);
constexpr double kHalfPi = std::numbers::pi / 2;

// Pixels that are no longer the black the picture was made with.
PixelSet Painted(const Surface& s) {
  PixelSet set;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Pixel(x, y) != kBlack) set.insert({x, y});
  return set;
}

struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  bool operator==(const Box&) const = default;
};
Box BoundsOf(const PixelSet& set) {
  Box b;
  for (const auto& [x, y] : set) {
    b.left = std::min(b.left, x);
    b.right = std::max(b.right, x);
    b.top = std::min(b.top, y);
    b.bottom = std::max(b.bottom, y);
  }
  return b;
}

std::string Show(const PixelSet& set) {
  std::string s;
  for (const auto& [x, y] : set) s += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
  return s;
}

// The pen, w by h, laid right of and below every point of a path, clipped to w x h pixels.
PixelSet Sweep(const std::vector<Point>& path, int penW, int penH, int width, int height) {
  PixelSet set;
  for (const auto& [x, y] : path)
    for (int i = 0; i < penW; ++i)
      for (int j = 0; j < penH; ++j)
        if (x + i >= 0 && x + i < width && y + j >= 0 && y + j < height) set.insert({x + i, y + j});
  return set;
}

PixelSet RectSet(int left, int top, int right, int bottom) {
  PixelSet set;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) set.insert({x, y});
  return set;
}

PixelSet Minus(const PixelSet& a, const PixelSet& b) {
  PixelSet out;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
  return out;
}

// The path of a line by its definition: one pixel per step along the longer axis,
// the pixel nearest the exact line across it, the smaller one where it is exactly
// halfway between two.
std::vector<Point> ReferencePath(int x1, int y1, int x2, int y2) {
  std::vector<Point> path;
  const long long dx = x2 - x1, dy = y2 - y1;
  // Nearest whole number to num / den (den > 0), halves down.
  auto nearest = [](long long num, long long den) {
    long long q = num / den, rem = num % den;
    if (rem < 0) {
      --q;
      rem += den;
    }
    return 2 * rem > den ? q + 1 : q;
  };
  if (std::llabs(dx) >= std::llabs(dy)) {
    if (dx == 0) return {{x1, y1}};
    const long long sx = dx > 0 ? 1 : -1;
    for (long long t = 0; t <= std::llabs(dx); ++t) {
      // exact y = y1 + dy * t / |dx|
      path.push_back({int(x1 + sx * t), int(y1 + nearest(dy * t, std::llabs(dx)))});
    }
  } else {
    const long long sy = dy > 0 ? 1 : -1;
    for (long long t = 0; t <= std::llabs(dy); ++t)
      path.push_back({int(x1 + nearest(dx * t, std::llabs(dy))), int(y1 + sy * t)});
  }
  return path;
}

class SurfaceTest : public ::testing::Test {
 protected:
  // A fresh black picture with a white pen.
  Surface Make(int width = 32, int height = 32) {
    Surface s(Picture::Create(width, height));
    s.ForeColor = kWhite;
    return s;
  }
};

// ---------------------------------------------------------------- lines

TEST_F(SurfaceTest, LinesPaintTheirPathWithThePenBothEndsIncluded) {
  struct Case {
    const char* what;
    int x1, y1, x2, y2, penW, penH;
    PixelSet expected;
  };
  const Case cases[] = {
      {"halfway points take the smaller row", 0, 0, 4, 2, 1, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {"the same line drawn backwards", 4, 2, 0, 0, 1, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {"steep: halfway takes the smaller column", 0, 0, 2, 4, 1, 1, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
      {"rising to the right", 5, 1, 1, 3, 1, 1, {{1, 3}, {2, 2}, {3, 2}, {4, 1}, {5, 1}}},
      {"45 degrees", 2, 2, 6, 6, 1, 1, {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
      {"a point", 4, 4, 4, 4, 1, 1, {{4, 4}}},
      {"a point with a 2x3 pen", 4, 4, 4, 4, 2, 3, RectSet(4, 4, 5, 6)},
      {"horizontal, pen 3x3", 9, 4, 3, 4, 3, 3, RectSet(3, 4, 11, 6)},
      {"vertical, pen 5x12", 9, 7, 9, 2, 5, 12, RectSet(9, 2, 13, 18)},
      {"pen 0 wide", 0, 0, 10, 10, 0, 3, {}},
      {"pen 0 high, horizontal", 0, 5, 10, 5, 3, 0, {}},
      {"negative pen", 0, 0, 10, 3, -2, 2, {}},
      {"negative pen, vertical", 3, 0, 3, 10, 2, -1, {}},
      {"diagonal with a 3x2 pen", 0, 0, 4, 2, 3, 2,
       Sweep({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}, 3, 2, 32, 32)},
      {"clipped at negative coordinates", -3, -1, 2, 1, 1, 1, {{1, 1}, {2, 1}, {0, 0}}},
      {"clipped at the far edges", 30, 29, 33, 31, 2, 2, Sweep(ReferencePath(30, 29, 33, 31), 2, 2, 32, 32)},
  };
  for (const Case& c : cases) {
    Surface s = Make();
    s.PenWidth = c.penW;
    s.PenHeight = c.penH;
    s.DrawLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Painted(s), c.expected) << c.what << ": " << Show(Painted(s));
  }
}

// Every line of a 16 x 16 picture and its surroundings, against the definition:
// the path nearest the exact line, swept by the pen, clipped.
TEST_F(SurfaceTest, LinesMatchTheirDefinitionWithAnyPenAndClipping) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> coord(-6, 21), pen(1, 6);
  for (int i = 0; i < 3000; ++i) {
    const int x1 = coord(random), y1 = coord(random), x2 = coord(random), y2 = coord(random);
    const int pw = i % 3 == 0 ? 1 : pen(random), ph = i % 3 == 0 ? 1 : pen(random);
    Surface s = Make(16, 16);
    s.PenWidth = pw;
    s.PenHeight = ph;
    s.DrawLine(x1, y1, x2, y2);
    const PixelSet expected = Sweep(ReferencePath(x1, y1, x2, y2), pw, ph, 16, 16);
    ASSERT_EQ(Painted(s), expected) << "(" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ") pen " << pw << "x"
                                    << ph;
  }
}

// Absurd coordinates and pens (saturated conversions, typed sizes) must neither
// overflow nor take time in proportion to the line's length.
TEST_F(SurfaceTest, LinesWithExtremeCoordinatesAndPens) {
  {
    Surface s = Make();
    s.DrawLine(-1000000000, 5, 1000000000, 5);
    EXPECT_EQ(Painted(s), RectSet(0, 5, 31, 5));
  }
  {
    Surface s = Make();
    s.DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // y = x all along
    PixelSet diagonal;
    for (int i = 0; i < 32; ++i) diagonal.insert({i, i});
    EXPECT_EQ(Painted(s), diagonal);
  }
  {
    // From (0, INT_MIN) to (1, INT_MAX) the exact line is exactly halfway between
    // columns 0 and 1 on row -1 and just past it from row 0 on.
    Surface s = Make();
    s.DrawLine(0, INT_MIN, 1, INT_MAX);
    EXPECT_EQ(Painted(s), RectSet(1, 0, 1, 31));
  }
  {
    Surface s = Make();
    s.PenWidth = INT_MAX;
    s.PenHeight = INT_MAX;
    s.DrawLine(-5, -5, 3, 40);
    EXPECT_EQ(Painted(s).size(), 32u * 32u);
  }
  {
    Surface s = Make();
    s.PenWidth = INT_MAX;
    s.PenHeight = 1;
    s.DrawLine(-2000000000, 3, -1999999990, 13);  // far left, but the wide pen reaches in
    PixelSet expected = RectSet(0, 3, 31, 13);
    EXPECT_EQ(Painted(s), expected);
  }
}

// ---------------------------------------------------------------- rectangles

TEST_F(SurfaceTest, FillRectClipsWithoutOverflow) {
  struct Case {
    int left, top, width, height;
    PixelSet expected;
  };
  const Case cases[] = {
      {2, 3, 4, 2, RectSet(2, 3, 5, 4)},
      {-5, -5, 8, 8, RectSet(0, 0, 2, 2)},
      {30, 30, 10, 10, RectSet(30, 30, 31, 31)},
      {10, 10, INT_MAX, INT_MAX, RectSet(10, 10, 31, 31)},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, {}},
      {3, 3, 0, 5, {}},
      {3, 3, 5, -1, {}},
  };
  for (const Case& c : cases) {
    Surface s = Make();
    s.FillRect(c.left, c.top, c.width, c.height);
    EXPECT_EQ(Painted(s), c.expected) << c.left << "," << c.top << " " << c.width << "x" << c.height;
  }
}

TEST_F(SurfaceTest, DrawRectLaysThePenInside) {
  struct Case {
    int penW, penH;
    PixelSet expected;
  };
  // Rectangle columns 2..11, rows 3..10.
  const PixelSet all = RectSet(2, 3, 11, 10);
  const Case cases[] = {
      {1, 1, Minus(all, RectSet(3, 4, 10, 9))},
      {2, 3, Minus(all, RectSet(4, 6, 9, 7))},
      {5, 1, all},  // side bars meet
      {1, 4, all},  // top and bottom bars meet
      {0, 1, {}},
      {1, -1, {}},
  };
  for (const Case& c : cases) {
    Surface s = Make();
    s.PenWidth = c.penW;
    s.PenHeight = c.penH;
    s.DrawRect(2, 3, 10, 8);
    EXPECT_EQ(Painted(s), c.expected) << "pen " << c.penW << "x" << c.penH;
  }
  Surface s = Make();
  s.DrawRect(2, 3, 0, 8);
  EXPECT_TRUE(Painted(s).empty());
}

// ---------------------------------------------------------------- ovals

TEST_F(SurfaceTest, SmallOvalsHaveTheirExactShape) {
  Surface s = Make(8, 8);
  s.FillOval(1, 1, 5, 5);
  // .###.
  // #####  (three full rows)
  // .###.
  EXPECT_EQ(Painted(s), Minus(RectSet(1, 1, 5, 5), {{1, 1}, {5, 1}, {1, 5}, {5, 5}}));

  Surface t = Make(8, 8);
  t.FillOval(0, 0, 4, 4);
  EXPECT_EQ(Painted(t), Minus(RectSet(0, 0, 3, 3), {{0, 0}, {3, 0}, {0, 3}, {3, 3}}));

  Surface u = Make(8, 8);
  u.FillOval(2, 2, 1, 1);
  EXPECT_EQ(Painted(u), PixelSet({{2, 2}}));
}

TEST_F(SurfaceTest, OvalsFillTheirBoxSymmetrically) {
  struct Case {
    int left, top, width, height;
  };
  const Case cases[] = {{3, 4, 20, 12}, {5, 2, 21, 13}, {0, 0, 2, 2}, {7, 7, 3, 7},
                        {1, 0, 31, 31}, {4, 9, 24, 5}, {10, 3, 6, 25}};
  for (const Case& c : cases) {
    for (int pen : {0, 1, 2}) {  // 0: FillOval
      Surface s = Make();
      s.PenWidth = s.PenHeight = pen;
      if (pen == 0)
        s.FillOval(c.left, c.top, c.width, c.height);
      else
        s.DrawOval(c.left, c.top, c.width, c.height);
      const PixelSet set = Painted(s);
      const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " pen " + std::to_string(pen);
      EXPECT_EQ(BoundsOf(set), (Box{c.left, c.top, c.left + c.width - 1, c.top + c.height - 1})) << what;
      for (const auto& [x, y] : set) {
        const int mx = 2 * c.left + c.width - 1 - x, my = 2 * c.top + c.height - 1 - y;
        EXPECT_TRUE(set.count({mx, y}) && set.count({x, my})) << what << " not mirrored at " << x << "," << y;
      }
    }
  }
}

// The outline is the filled oval less the filled oval inset by the pen, with
// unequal pens too; with a pen of one it is one pixel thin.
TEST_F(SurfaceTest, OvalOutlineIsTheFillLessTheInsetFill) {
  struct Case {
    int left, top, width, height, penW, penH;
  };
  const Case cases[] = {{2, 3, 25, 17, 1, 1}, {2, 3, 24, 18, 1, 1}, {0, 0, 30, 20, 3, 1},
                        {-4, 5, 30, 20, 2, 5},  {4, 4, 9, 9, 4, 4},   {1, 1, 12, 30, 7, 2}};
  for (const Case& c : cases) {
    Surface outline = Make(), outer = Make(), inner = Make();
    outline.PenWidth = c.penW;
    outline.PenHeight = c.penH;
    outline.DrawOval(c.left, c.top, c.width, c.height);
    outer.FillOval(c.left, c.top, c.width, c.height);
    inner.FillOval(c.left + c.penW, c.top + c.penH, c.width - 2 * c.penW, c.height - 2 * c.penH);
    EXPECT_EQ(Painted(outline), Minus(Painted(outer), Painted(inner))) << c.width << "x" << c.height;
  }

  Surface s = Make();
  s.DrawOval(2, 3, 25, 17);
  const PixelSet set = Painted(s);
  for (const auto& [x, y] : set) {
    const bool interior = set.count({x - 1, y}) && set.count({x + 1, y}) && set.count({x, y - 1}) &&
                          set.count({x, y + 1});
    EXPECT_FALSE(interior) << "thick at " << x << "," << y;
  }
  // The middle row (rows 3..19, odd height) meets the outline once on each side.
  EXPECT_EQ(std::count_if(set.begin(), set.end(), [](const Point& p) { return p.second == 11; }), 2);
}

TEST_F(SurfaceTest, DegenerateOvalsPaintNothing) {
  Surface s = Make();
  s.DrawOval(2, 2, 0, 10);
  s.DrawOval(2, 2, 10, -3);
  s.FillOval(2, 2, -1, 5);
  s.DrawRoundRect(2, 2, 0, 0, 4, 4);
  s.PenWidth = 0;
  s.DrawOval(2, 2, 10, 10);
  s.DrawRoundRect(2, 2, 10, 10, 4, 4);
  EXPECT_TRUE(Painted(s).empty());
  // A huge oval around the picture paints only its visible outline, if any, and returns.
  // Centred on (-0.5, -0.5) with radii near 2^30, its outline passes far from the
  // picture, whose pixel centres all lie inside the oval inset by the pen.
  Surface t = Make();
  t.PenWidth = t.PenHeight = 1;
  t.DrawOval(INT_MIN / 2, INT_MIN / 2, INT_MAX, INT_MAX);
  EXPECT_TRUE(Painted(t).empty()) << Show(Painted(t));
  // Its box ends at column and row -2, short of the picture.
  t.FillOval(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_TRUE(Painted(t).empty()) << Show(Painted(t));
  // Filled, the first oval covers the whole picture.
  t.FillOval(INT_MIN / 2, INT_MIN / 2, INT_MAX, INT_MAX);
  EXPECT_EQ(Painted(t), RectSet(0, 0, 31, 31));
  // With its left end at column 5 the outline crosses the picture: over rows 0 to 31
  // the oval's left edge stays within 10^-6 of x = 5, so column 5 (centre 5.5) lies in
  // the oval but not in the one inset by the pen, and column 6 (centre 6.5) lies in both.
  Surface u = Make();
  u.PenWidth = u.PenHeight = 1;
  u.DrawOval(5, INT_MIN / 2, INT_MAX, INT_MAX);
  EXPECT_EQ(Painted(u), RectSet(5, 0, 5, 31)) << Show(Painted(u));
}

// ---------------------------------------------------------------- rounded rectangles

TEST_F(SurfaceTest, RoundRectCorners) {
  Surface s = Make(16, 16);
  s.DrawRoundRect(0, 0, 10, 8, 4, 4);
  const PixelSet set = Painted(s);
  // .########.
  // #........#
  EXPECT_EQ(BoundsOf(set), (Box{0, 0, 9, 7}));
  for (int x = 0; x < 10; ++x) {
    EXPECT_EQ(set.count({x, 0}), x >= 1 && x <= 8 ? 1u : 0u) << x;
    EXPECT_EQ(set.count({x, 1}), x == 0 || x == 9 ? 1u : 0u) << x;
  }
}

TEST_F(SurfaceTest, RoundRectSpansRectangleAndOval) {
  struct Case {
    int cw, ch;
    const char* equals;
  };
  const Case cases[] = {{0, 0, "rect"}, {-5, 3, "rect"}, {6, 0, "rect"}, {21, 13, "oval"}, {100, 100, "oval"}};
  for (int pen : {1, 2}) {
    for (const Case& c : cases) {
      Surface round = Make(), plain = Make();
      round.PenWidth = round.PenHeight = plain.PenWidth = plain.PenHeight = pen;
      round.DrawRoundRect(4, 5, 21, 13, c.cw, c.ch);
      if (std::string(c.equals) == "rect")
        plain.DrawRect(4, 5, 21, 13);
      else
        plain.DrawOval(4, 5, 21, 13);
      EXPECT_EQ(Painted(round), Painted(plain)) << c.cw << "x" << c.ch << " pen " << pen;
    }
  }
  // Between the two: inside the box, symmetric, and the corners cut.
  Surface s = Make();
  s.PenWidth = 2;
  s.PenHeight = 3;
  s.DrawRoundRect(3, 2, 26, 27, 12, 9);
  const PixelSet set = Painted(s);
  EXPECT_EQ(BoundsOf(set), (Box{3, 2, 28, 28}));
  EXPECT_FALSE(set.count({3, 2}));
  EXPECT_TRUE(set.count({3, 15}) && set.count({15, 2}));
  for (const auto& [x, y] : set) EXPECT_TRUE(set.count({31 - x, y}) && set.count({x, 30 - y})) << x << "," << y;
}

// ---------------------------------------------------------------- arcs

ArcShape Arc(double width, double height, double start, double sweep) {
  ArcShape a;
  a.Fill = 0;
  a.Border = 100;
  a.BorderColor = kWhite;
  a.BorderWidth = 1;
  a.StartAngle = start;
  a.ArcAngle = sweep;
  a.Width = width;
  a.Height = height;
  return a;
}

TEST_F(SurfaceTest, ArcsRunClockwiseFromTheirStartAndKeepTheirEnds) {
  struct Case {
    const char* what;
    double start, sweep;
    std::vector<Point> painted, clear;
    int qx, qy;  // every pixel lies on this side of the centre (sign of x - 15, y - 15; 0 = any)
  };
  // Centre pixel (15, 15), 20 wide and 16 high: right (25, 15), bottom (15, 23),
  // left (5, 15), top (15, 7).
  const Case cases[] = {
      {"right to bottom", 0, kHalfPi, {{25, 15}, {15, 23}}, {{15, 7}, {5, 15}}, 1, 1},
      {"right to top", 0, -kHalfPi, {{25, 15}, {15, 7}}, {{15, 23}, {5, 15}}, 1, -1},
      {"left to bottom, backwards through -pi", -3.14159265358979, -1.570796326794895, {{5, 15}, {15, 23}},
       {{25, 15}, {15, 7}}, -1, 1},
      {"bottom to right, from far round", -3.14159265358979 - 5 * 1.570796326794895, -1.570796326794895,
       {{15, 23}, {25, 15}}, {{5, 15}, {15, 7}}, 1, 1},
      {"half", kHalfPi, std::numbers::pi, {{15, 23}, {5, 15}, {15, 7}}, {{25, 15}}, -1, 0},
  };
  for (const Case& c : cases) {
    Surface s = Make();
    s.DrawObject(Arc(20, 16, c.start, c.sweep), 15, 15);
    const PixelSet set = Painted(s);
    for (const Point& p : c.painted) EXPECT_TRUE(set.count(p)) << c.what << ": end " << p.first << "," << p.second;
    for (const Point& p : c.clear) EXPECT_FALSE(set.count(p)) << c.what << ": " << p.first << "," << p.second;
    for (const auto& [x, y] : set) {
      EXPECT_TRUE(c.qx == 0 || (x - 15) * c.qx >= 0) << c.what << " at " << x << "," << y;
      EXPECT_TRUE(c.qy == 0 || (y - 15) * c.qy >= 0) << c.what << " at " << x << "," << y;
    }
    EXPECT_GT(set.size(), 10u) << c.what;
  }
}

// A whole arc of odd size centred on a pixel has the same box as an oval and the
// same pixels; its fill is the filled oval.
TEST_F(SurfaceTest, WholeArcsMatchOvals) {
  struct Case {
    int width, height, border;
  };
  const Case cases[] = {{21, 15, 1}, {31, 9, 1}, {13, 13, 3}, {25, 19, 2}};
  for (const Case& c : cases) {
    Surface arc = Make(), oval = Make(), pie = Make(), fill = Make();
    ArcShape shape = Arc(c.width, c.height, 0.3, 2 * std::numbers::pi);
    shape.BorderWidth = c.border;
    arc.DrawObject(shape, 15, 15);
    oval.PenWidth = oval.PenHeight = c.border;
    oval.DrawOval(15 - c.width / 2, 15 - c.height / 2, c.width, c.height);
    EXPECT_EQ(Painted(arc), Painted(oval)) << c.width << "x" << c.height;

    shape.Border = 0;
    shape.Fill = 100;
    shape.FillColor = kWhite;
    pie.DrawObject(shape, 15, 15);
    fill.FillOval(15 - c.width / 2, 15 - c.height / 2, c.width, c.height);
    EXPECT_EQ(Painted(pie), Painted(fill)) << c.width << "x" << c.height;
  }
}

// An arc's pixels are those of its whole ellipse whose angle lies in the sweep:
// the angle of each pixel of the whole outline (or pie) is worked out here, for
// sweeps that start and end on the axes, as the figures' quarter arcs do, and
// anywhere between, so that no shortcut over whole quarters changes a pixel.
TEST_F(SurfaceTest, ArcsPaintTheSweptPixelsOfTheirWholeEllipse) {
  struct Case {
    double width, height, x, y, start, sweep, border;
    bool fill;
  };
  const double q = 3.14159265358979 / 2;  // the figures' decimal quarter
  const Case cases[] = {
      {21, 15, 15, 15, 0, kHalfPi, 1, false},          {20, 16, 15, 15, q, q, 1, false},
      {31, 31, 15.3, 14.7, -q * 2, -q, 2, false},      {30, 12, 16, 15, 0.3, 4.5, 3, false},
      {27, 27, 15, 15, 2.9, -3.7, 1, true},            {25, 19, 14.5, 15.5, q * 3, q * 2, 1, true},
      {40, 40, 15, 15, -7 * q, q, 1, false},           {9, 29, 15, 15, 1.2, 0.15, 1, false},
      {29, 9, 15, 15, -0.2, 0.4, 4, true},             {26, 26, 15, 15, q * 2, -q * 2, 1, false},
  };
  for (const Case& c : cases) {
    ArcShape shape = Arc(c.width, c.height, c.start, c.sweep);
    shape.BorderWidth = c.border;
    if (c.fill) {
      shape.Fill = 100;
      shape.FillColor = kWhite;
      shape.Border = 0;
    }
    Surface arc = Make();
    arc.DrawObject(shape, c.x, c.y);
    ArcShape round = shape;
    round.ArcAngle = 2 * std::numbers::pi;
    Surface whole = Make();
    whole.DrawObject(round, c.x, c.y);

    const double from = c.sweep >= 0 ? c.start : c.start + c.sweep;
    const double span = std::fabs(c.sweep);
    const double cx = c.x + 0.5, cy = c.y + 0.5;
    PixelSet expected;
    for (const auto& [px, py] : Painted(whole)) {
      const double angle = std::atan2((py + 0.5 - cy) / (c.height / 2), (px + 0.5 - cx) / (c.width / 2));
      double rel = std::fmod(angle - from, 2 * std::numbers::pi);
      if (rel < 0) rel += 2 * std::numbers::pi;
      if (rel <= span + 1e-9 || rel >= 2 * std::numbers::pi - 1e-9) expected.insert({px, py});
    }
    EXPECT_EQ(Painted(arc), expected) << c.width << "x" << c.height << " from " << c.start << " over " << c.sweep;
    EXPECT_FALSE(expected.empty());
  }
}

TEST_F(SurfaceTest, ArcFillBorderAndColours) {
  Surface s = Make();
  s.ForeColor = Color::FromHex(0x123456);  // arcs take their colours from the shape
  ArcShape shape = Arc(21, 21, 0, kHalfPi);
  shape.Fill = 50;
  shape.FillColor = Color::FromHex(0xFF0000);
  shape.BorderColor = Color::FromHex(0x00CC00);
  s.DrawObject(shape, 15, 15);
  EXPECT_EQ(s.Pixel(15, 15), shape.FillColor);  // the pie reaches the centre
  EXPECT_EQ(s.Pixel(20, 20), shape.FillColor);
  EXPECT_EQ(s.Pixel(25, 15), shape.BorderColor);
  EXPECT_EQ(s.Pixel(15, 25), shape.BorderColor);
  EXPECT_EQ(s.Pixel(10, 20), kBlack);
  EXPECT_EQ(s.Pixel(20, 10), kBlack);

  // Nothing to draw: no strength, no width, no size, or values that are no numbers.
  const auto nothing = [&](ArcShape a, double x, double y) {
    Surface t = Make();
    t.DrawObject(a, x, y);
    return Painted(t).empty();
  };
  ArcShape a = Arc(21, 21, 0, kHalfPi);
  a.Border = 0;
  EXPECT_TRUE(nothing(a, 15, 15));
  a = Arc(21, 21, 0, kHalfPi);
  a.BorderWidth = 0;
  EXPECT_TRUE(nothing(a, 15, 15));
  EXPECT_TRUE(nothing(Arc(0, 21, 0, kHalfPi), 15, 15));
  EXPECT_TRUE(nothing(Arc(21, -4, 0, kHalfPi), 15, 15));
  EXPECT_TRUE(nothing(Arc(NAN, 21, 0, kHalfPi), 15, 15));
  EXPECT_TRUE(nothing(Arc(21, 21, NAN, kHalfPi), 15, 15));
  EXPECT_TRUE(nothing(Arc(21, 21, 0, kHalfPi), NAN, 15));
  // Far too large or far away: returns and paints at most what shows. A whole arc
  // 10^12 wide around the picture passes far outside it; one centred 10^300 away
  // reaches nowhere near.
  Surface t = Make();
  t.DrawObject(Arc(1e12, 1e12, 0, 6.3), 15, 15);
  EXPECT_TRUE(Painted(t).empty()) << Show(Painted(t));
  t.DrawObject(Arc(21, 21, 0, 6.3), 1e300, -1e300);
  EXPECT_TRUE(Painted(t).empty()) << Show(Painted(t));
  // A pie 10^9 wide centred half that far to the left, sweeping one radian clockwise
  // from its right end: its right end is the centre of pixel (0, 0), which it paints.
  // Below that row the ellipse bends left, by 31^2 / 10^9 of a pixel at row 31, and
  // no part of it reaches column 1.
  a = Arc(1e9, 1e9, 0, 1);
  a.Fill = 100;
  a.FillColor = kWhite;
  t.DrawObject(a, -5e8, 0);
  const PixelSet pie = Painted(t);
  EXPECT_TRUE(pie.count({0, 0}));
  EXPECT_FALSE(pie.count({0, 31}));
  for (const auto& [x, y] : pie) EXPECT_EQ(x, 0) << "at " << x << "," << y;
  EXPECT_EQ(t.Pixel(0, 0), kWhite);
}

// The first quarter of a golden spiral on a 1618 x 1000 grid: centred on (998, 0),
// it runs from the grid's top-left corner to the bottom of the first square.
TEST_F(SurfaceTest, SpiralQuarterReachesBothCorners) {
  Surface s = Make(1618, 1000);
  s.DrawObject(Arc(1997, 1996, -3.14159265358979, -1.570796326794895), 998, 0);
  EXPECT_NE(s.Pixel(0, 0), kBlack);
  EXPECT_NE(s.Pixel(998, 998), kBlack);
  EXPECT_EQ(s.Pixel(999, 998), kBlack);
  EXPECT_EQ(s.Pixel(1996, 0), kBlack);
  const Box box = BoundsOf(Painted(s));
  EXPECT_EQ(box, (Box{0, 0, 998, 998}));
}

// ---------------------------------------------------------------- text

struct Ink {
  Box box;
  int strong = 0;  // pixels in exactly the pen colour
};
Ink InkOf(const Surface& s) {
  Ink ink;
  const PixelSet set = Painted(s);
  ink.box = BoundsOf(set);
  for (const auto& [x, y] : set)
    if (s.Pixel(x, y) == s.ForeColor) ++ink.strong;
  return ink;
}

TEST_F(SurfaceTest, TextStandsOnItsBaseline) {
  Surface s = Make(64, 64);
  s.TextSize = 16;
  s.DrawString(QStringLiteral("H"), 5, 30);
  const Ink ink = InkOf(s);
  EXPECT_EQ(ink.box.bottom, 29);  // the baseline is the top edge of row 30
  EXPECT_GE(ink.box.top, 30 - int(std::ceil(s.TextAscent())));
  EXPECT_LE(ink.box.top, 30 - 8);
  EXPECT_GE(ink.box.left, 5);
  EXPECT_LE(ink.box.left, 5 + 4);
  EXPECT_GT(ink.strong, 0);  // the stems are solid in the pen colour
  EXPECT_LE(ink.box.right, 5 + int(std::ceil(s.StringWidth(QStringLiteral("H")))));
}

// Text is antialiased: the soft edges of its glyphs reach into pixels their outlines
// only touch, and in some faces and sizes past the bounds the face gives for them (the
// bar of a monospaced face at large sizes). Every such pixel is painted, as a painter
// paints the same text unclipped in the surface's font (the application's family, or
// TextFont, at the size in whole pixels) with the baseline's left end at the point
// given, wherever that falls between pixels.
TEST_F(SurfaceTest, TextPaintsEveryPixelItsGlyphsTouch) {
  struct Case {
    const char* text;
    double size;
    double x, y;
    const char* family;  // nullptr: the application's
  };
  const Case cases[] = {
      {"H", 16, 5, 30, nullptr},
      {"1.618", 11, 3.3, 20.7, nullptr},
      {"Wg", 23, 10.5, 40.5, nullptr},
      {"fj/Q", 37, 7.75, 50.25, nullptr},
      {"(Ø)", 31, 20.2, 45, nullptr},
      {"0,382-ként", 13, 2.5, 30, nullptr},
      {"ƒ_y", 29, 6.6, 40, nullptr},
      {"AVOW", 48, 0.4, 60.6, nullptr},
      {"é", 60, 30.5, 70.5, nullptr},
      {"|", 72, 20, 100, "DejaVu Sans Mono"},
      {"1|2", 76, 20.75, 110.8, "DejaVu Sans Mono"},
      {"Ŧ", 76, 40, 100, "DejaVu Sans Condensed"},
  };
  constexpr int kW = 200, kH = 140;
  const QStringList families = QFontDatabase::families();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " at " << c.size << (c.family ? " in " : "")
                                    << (c.family ? c.family : ""));
    if (c.family && !families.contains(QLatin1String(c.family))) continue;
    const QString text = QString::fromUtf8(c.text);
    Surface s = Make(kW, kH);
    s.TextSize = c.size;
    if (c.family) s.TextFont = QLatin1String(c.family);
    s.DrawString(text, c.x, c.y);

    QImage expected(kW, kH, QImage::Format_RGB32);
    expected.fill(Qt::black);
    QFont font = QGuiApplication::font();
    if (c.family) font.setFamily(QLatin1String(c.family));
    font.setPixelSize(static_cast<int>(std::round(c.size)));
    QPainter painter(&expected);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(c.x, c.y), text);
    painter.end();

    const QImage drawn = std::as_const(*s.Target()).Image();
    PixelSet missing, extra;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const QRgb want = expected.pixel(x, y) & 0xFFFFFFu;
        const QRgb got = drawn.pixel(x, y) & 0xFFFFFFu;
        if (want != got) (got == 0 ? missing : extra).insert({x, y});
      }
    EXPECT_TRUE(missing.empty()) << "glyph pixels left unpainted: " << Show(missing);
    EXPECT_TRUE(extra.empty()) << "pixels painted where no glyph is: " << Show(extra);
  }
}

// A picture is painted band by band, each band through a painter of its own moved to the
// band's place and clipped to the call's box. Whatever the text, font, colour and place,
// every band holds the pixels QPainter::drawText paints there in that painter: labels of
// digits and words, mixed and right-to-left scripts, combining marks, controls, fallback
// fonts; places between pixels, left of and above the picture, and baselines on either
// side of a band's top.
TEST_F(SurfaceTest, TextInEveryBandIsWhatDrawTextPaintsThere) {
  const QStringList families = QFontDatabase::families();
  QStringList faces{QString()};
  for (const char* family : {"DejaVu Sans Mono", "DejaVu Serif", "Liberation Sans"})
    if (families.contains(QLatin1String(family))) faces << QLatin1String(family);
  const QStringList words{
      QStringLiteral("1.61803"), QStringLiteral("38.2%"),  QStringLiteral("12:30"),
      QStringLiteral("-0.5"),    QStringLiteral("AVAVA Tw fi ffi"), QStringLiteral("Ærø 100 €"),
      QStringLiteral("Ж и ξ"),   QStringLiteral("日本語"), QString::fromUtf8("\u0627\u062e\u062a\u0628\u0627\u0631"),
      QString::fromUtf8("mix 12 \u05e2\u05d1 end"), QString::fromUtf8("e\u0301a\u0308"), QStringLiteral("a\tb"),
      QString::fromUtf8("soft\u00adhy\u200bphen"), QString::fromUtf8("\U0001F600 x"), QString::fromUtf8("\u1df8\u0779")};
  std::mt19937 random(1618);
  const auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  constexpr int kW = 160, kH = 120;
  for (int k = 0; k < 400; ++k) {
    QString text = words[pick(0, int(words.size()) - 1)];
    if (pick(0, 3) == 0) {
      text.clear();
      for (int n = pick(1, 8); n > 0; --n) text += QChar(char16_t(pick(0x21, 0x2FFF)));
      if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); })) continue;
    }
    Surface s = Make(kW, kH);
    s.TextSize = pick(6, 40);
    s.TextFont = faces[pick(0, int(faces.size()) - 1)];
    s.ForeColor = Color::FromHex(std::uint32_t(random()) & 0xFFFFFFu);
    const double x = pick(0, 1) ? uniform(-30, 120) : pick(-30, 120) + pick(0, 1) * 0.5;
    const double y = pick(0, 1) ? uniform(-10, 140) : pick(-10, 140) + pick(0, 1) * 0.5;
    s.DrawString(text, x, y);
    const auto record = s.Target()->Drawn();
    if (record->Calls.empty()) continue;
    const DrawCall& call = record->Calls.back();
    const auto* textCall = std::get_if<TextCall>(&call.What);
    ASSERT_NE(textCall, nullptr);
    SCOPED_TRACE(testing::Message() << "case " << k << ": \"" << text.toStdString() << "\" at " << x << ", " << y
                                    << " in \"" << s.TextFont.toStdString() << "\" " << s.TextSize);
    for (int b = 0; b < 3; ++b) {
      const int top = pick(-5, kH - 1), left = pick(-5, kW / 2);
      const QRect area(left, top, pick(1, kW), pick(1, 40));
      const std::uint32_t beneath = 0xFF000000u | (std::uint32_t(random()) & 0xFFFFFFu);
      QImage band(area.size(), QImage::Format_RGB32);
      band.fill(beneath);
      QImage expected = band.copy();
      PaintCalls(record.get(), band, area);
      if (call.Box.intersects(area)) {
        QPainter painter(&expected);
        painter.translate(-area.left(), -area.top());
        painter.setClipRect(call.Box & area);
        painter.setFont(textCall->Font);
        painter.setPen(QColor::fromRgb(textCall->Argb));
        painter.drawText(QPointF(x, y), text);
      }
      ASSERT_EQ(band, expected) << "band " << area.left() << "," << area.top() << " " << area.width() << "x"
                                << area.height();
    }
  }
}

// A label drawn from beyond the picture's edges shows what of it reaches in: the
// descenders of a line whose baseline is on or above the top, the tops of one whose
// baseline lies below the bottom, the end of one that starts left of the picture, the
// start of one at the right edge; a line of a longer text, and a shortened label, alike.
// Each is what QPainter::drawText paints of its lines, TextHeight() apart.
TEST_F(SurfaceTest, LabelsFromBeyondTheEdgesShowWhatReachesIn) {
  constexpr int kW = 90, kH = 50;
  QFont font = QGuiApplication::font();
  font.setPixelSize(20);
  const QFontMetricsF metrics(font);
  const double step = metrics.ascent() + metrics.descent();
  enum class Way { Label, Lines, Shortened };
  struct Case {
    const char* what;
    Way way;
    QString text;
    double x, y;          // the first line's baseline
    QStringList lines;    // drawn at y, y + step, ...
  };
  const QString g = QStringLiteral("gjpqy|");
  const Case cases[] = {
      {"baseline on the top edge", Way::Label, g, 4, 0, {g}},
      {"baseline a pixel above the top", Way::Label, g, 4, -1, {g}},
      {"baseline three and a half above the top", Way::Label, g, 4.5, -3.5, {g}},
      {"baseline on the top edge, shortened", Way::Shortened, g, 4, 0, {g}},
      {"second line's baseline on the top edge", Way::Lines, g + QStringLiteral("\r") + g, 4, -step, {g, g}},
      {"second line's baseline above the top", Way::Lines, g + QStringLiteral("\r") + g, 4, -1 - step, {g, g}},
      {"baseline below the bottom", Way::Label, QStringLiteral("HbdfT"), 4, kH + 12, {QStringLiteral("HbdfT")}},
      {"starts left of the picture", Way::Label, QStringLiteral("WWWWWWWWH"), -120, 30, {QStringLiteral("WWWWWWWWH")}},
      {"starts by the right edge", Way::Label, QStringLiteral("WH"), kW - 4.5, 30, {QStringLiteral("WH")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface s = Make(kW, kH);
    s.TextSize = 20;
    if (c.way == Way::Shortened)
      s.DrawStringShortened(c.text, c.x, c.y, 1000);
    else
      s.DrawString(c.text, c.x, c.y);

    QImage expected(kW, kH, QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter painter(&expected);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int k = 0; k < c.lines.size(); ++k) painter.drawText(QPointF(c.x, c.y + k * step), c.lines[k]);
    painter.end();
    int shown = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) shown += (expected.pixel(x, y) & 0xFFFFFFu) != 0;
    ASSERT_GT(shown, 3) << "the case shows too little of its label to tell";
    EXPECT_TRUE(std::as_const(*s.Target()).Image() == expected);
  }
}

// A band's texts are drawn one after another, each in its own font and colour, whether
// shaped once and drawn glyph for glyph or drawn by drawText (right to left, combining
// marks): what QPainter::drawText paints of each in turn, in the whole picture and in
// every band of it.
TEST_F(SurfaceTest, EachTextInABandHasItsOwnFontAndColour) {
  struct Label {
    QString text;
    int size;
    const char* family;  // nullptr: the application's
    std::uint32_t colour;
    double x, y;
  };
  const QString hebrew = QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd");
  const QString marks = QString::fromUtf8("e\u0301a\u0308o\u0302");
  const std::vector<std::vector<Label>> sequences{
      {{QStringLiteral("Wide 38.2%"), 28, nullptr, 0xFFE0A0, 2, 26}, {hebrew, 11, "DejaVu Serif", 0x40C0FF, 30, 20}},
      {{marks, 11, nullptr, 0xFFFFFF, 4, 12}, {QStringLiteral("1.618"), 30, nullptr, 0xFF4040, 40, 28},
       {hebrew, 30, "DejaVu Sans Mono", 0x80FF80, 10, 30}},
      {{hebrew, 30, nullptr, 0xFFFFFF, 2, 28}, {hebrew, 12, nullptr, 0xFF8000, 20, 14},
       {marks, 26, "DejaVu Serif", 0x8080FF, 100, 27}},
      {{marks, 9, nullptr, 0xFFFF00, 2, 10}, {marks, 30, "DejaVu Sans Mono", 0x00FFFF, 30, 29}},
  };
  constexpr int kW = 200, kH = 2 * kIndexRows;
  const QStringList families = QFontDatabase::families();
  for (std::size_t n = 0; n < sequences.size(); ++n) {
    SCOPED_TRACE(testing::Message() << "sequence " << n);
    Surface s = Make(kW, kH);
    QImage expected(kW, kH, QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter painter(&expected);
    for (const Label& label : sequences[n]) {
      ASSERT_TRUE(!label.family || families.contains(QLatin1String(label.family))) << label.family;
      s.TextSize = label.size;
      s.TextFont = label.family ? QLatin1String(label.family) : QString();
      s.ForeColor = Color::FromHex(label.colour);
      s.DrawString(label.text, label.x, label.y);
      QFont font = QGuiApplication::font();
      if (label.family) font.setFamily(QLatin1String(label.family));
      font.setPixelSize(label.size);
      painter.setFont(font);
      painter.setPen(QColor::fromRgb(0xFF000000u | label.colour));
      painter.drawText(QPointF(label.x, label.y), label.text);
    }
    painter.end();
    const auto record = s.Target()->Drawn();
    EXPECT_TRUE(std::as_const(*s.Target()).Image() == expected);
    for (int top = 0; top < kH; top += kIndexRows) {
      const QRect band(0, top, kW, kIndexRows);
      QImage pixels(band.size(), QImage::Format_RGB32);
      PaintRecord(record.get(), pixels, band, 0);
      EXPECT_TRUE(pixels == expected.copy(band)) << "the band from row " << top;
    }
  }
}

TEST_F(SurfaceTest, TextMeasures) {
  Surface s = Make(64, 64);
  s.TextSize = 12;
  const double h = s.StringWidth(QStringLiteral("H"));
  EXPECT_GT(h, 0);
  EXPECT_GT(s.StringWidth(QStringLiteral("HH")), h);
  EXPECT_EQ(s.StringWidth(QString()), 0);
  EXPECT_GT(s.TextHeight(), s.TextAscent());
  EXPECT_GE(s.TextHeight(), 12 * 0.9);
  EXPECT_LE(s.TextHeight(), 12 * 1.6);
  const double height12 = s.TextHeight();
  s.TextSize = 24;
  EXPECT_GT(s.StringWidth(QStringLiteral("H")), 1.5 * h);
  EXPECT_GT(s.TextHeight(), 1.5 * height12);
  // A size that is no number or absurd still measures and draws without harm.
  for (double size : {0.0, -5.0, double(NAN), 1e9}) {
    s.TextSize = size;
    EXPECT_TRUE(std::isfinite(s.StringWidth(QStringLiteral("H"))));
    s.DrawString(QStringLiteral("H"), 1, 20);
  }
}

TEST_F(SurfaceTest, TextFontNamesAFamily) {
  if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Mono"))) GTEST_SKIP() << "no monospace font";
  Surface s = Make();
  s.TextSize = 14;
  s.TextFont = QStringLiteral("DejaVu Sans Mono");
  EXPECT_DOUBLE_EQ(s.StringWidth(QStringLiteral("iiii")), s.StringWidth(QStringLiteral("MMMM")));
}

// The overlay's picture lives as long as the program and keeps what its redraws
// measured; each redraw draws on a surface of its own. When the application's font
// changes between two redraws (the desktop's font settings changed), the next redraw's
// labels are measured and drawn in the new font, not in the one the picture kept, and
// in the old one again once it is back.
TEST_F(SurfaceTest, ASurfaceMadeAfterTheApplicationsFontChangedUsesTheNewFont) {
  class KeptApplicationFont {
   public:
    ~KeptApplicationFont() { QGuiApplication::setFont(font_); }

   private:
    QFont font_ = QGuiApplication::font();
  };
  constexpr int kW = 240, kH = 40, kSize = 20;
  constexpr double kX = 3, kY = 28;
  const QString text = QStringLiteral("Golden 1.618");
  const QFont original = QGuiApplication::font();
  const QStringList families = QFontDatabase::families();
  struct Case {
    const char* what;
    QFont font;
  };
  std::vector<Case> cases{{"wider letter spacing", original}};
  cases.back().font.setLetterSpacing(QFont::AbsoluteSpacing, 5);
  for (const char* family : {"DejaVu Serif", "Liberation Serif", "Nimbus Roman", "DejaVu Sans Mono"})
    if (families.contains(QLatin1String(family)) && !original.families().contains(QLatin1String(family))) {
      cases.push_back({"another family", original});
      cases.back().font.setFamily(QLatin1String(family));
      break;
    }

  // What the documentation promises: Qt's metrics and QPainter::drawText of the
  // application's font at the surface's pixel size.
  QImage device(1, 1, QImage::Format_RGB32);
  const auto advanceIn = [&](QFont font) {
    font.setPixelSize(kSize);
    return QFontMetricsF(font, &device).horizontalAdvance(text);
  };
  const auto heightIn = [&](QFont font) {
    font.setPixelSize(kSize);
    const QFontMetricsF metrics(font, &device);
    return metrics.ascent() + metrics.descent();
  };
  const auto drawnIn = [&](QFont font) {
    font.setPixelSize(kSize);
    QImage image(kW, kH, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(kX, kY), text);
    return image;
  };
  // A redraw on the kept picture: cleared, the label drawn and measured.
  struct Redrawn {
    double advance, height;
    QImage image;
  };
  const auto redraw = [&](const PicturePtr& picture) {
    Surface s(picture);
    s.ForeColor = kBlack;
    s.FillRect(0, 0, kW, kH);
    s.ForeColor = kWhite;
    s.TextSize = kSize;
    s.DrawString(text, kX, kY);
    return Redrawn{s.StringWidth(text), s.TextHeight(), std::as_const(*picture).Image()};
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(advanceIn(c.font), advanceIn(original)) << "the change would not show";
    const PicturePtr picture = Picture::Create(kW, kH);
    const Redrawn before = redraw(picture);
    EXPECT_EQ(before.advance, advanceIn(original));
    {
      const KeptApplicationFont kept;
      QGuiApplication::setFont(c.font);
      const Redrawn after = redraw(picture);
      EXPECT_EQ(after.advance, advanceIn(c.font));
      EXPECT_EQ(after.height, heightIn(c.font));
      EXPECT_TRUE(after.image == drawnIn(c.font)) << "the label is not drawn in the new font";
    }
    const Redrawn back = redraw(picture);
    EXPECT_EQ(back.advance, advanceIn(original));
    EXPECT_TRUE(back.image == drawnIn(original)) << "the label is not drawn in the font that is back";
  }
}

TEST_F(SurfaceTest, LineBreaksMoveDownOneTextHeight) {
  Surface one = Make(64, 80);
  one.TextSize = 14;
  one.DrawString(QStringLiteral("H"), 4, 20);
  const int lineStep = int(std::lround(one.TextHeight()));
  const Ink first = InkOf(one);

  Surface two = Make(64, 80);
  two.TextSize = 14;
  two.DrawString(QStringLiteral("H\rH"), 4, 20);
  const Ink both = InkOf(two);
  EXPECT_EQ(both.box.top, first.box.top);
  EXPECT_NEAR(both.box.bottom, first.box.bottom + lineStep, 1);

  for (const char* text : {"H\nH", "H\r\nH"}) {
    Surface other = Make(64, 80);
    other.TextSize = 14;
    other.DrawString(QString::fromLatin1(text), 4, 20);
    EXPECT_EQ(Painted(other), Painted(two)) << "break as \\r: " << (text[1] == '\n' ? "\\n" : "\\r\\n");
  }
}

TEST_F(SurfaceTest, WrapWidthBreaksBetweenWords) {
  const auto draw = [&](const QString& text, double wrap) {
    Surface s = Make(120, 80);
    s.TextSize = 12;
    s.DrawString(text, 2, 16, wrap);
    return Painted(s);
  };
  Surface probe = Make(120, 80);
  probe.TextSize = 12;
  const double word = probe.StringWidth(QStringLiteral("HH"));
  const double both = probe.StringWidth(QStringLiteral("HH HH"));
  ASSERT_LT(word + 2, both);

  EXPECT_EQ(draw(QStringLiteral("HH HH"), word + 2), draw(QStringLiteral("HH\rHH"), 0));
  EXPECT_EQ(draw(QStringLiteral("HH HH"), both + 2), draw(QStringLiteral("HH HH"), 0));
  EXPECT_EQ(draw(QStringLiteral("HH HH"), -10), draw(QStringLiteral("HH HH"), 0));
  // A word wider than the width keeps its line.
  EXPECT_EQ(draw(QStringLiteral("HHHHHHHH"), word), draw(QStringLiteral("HHHHHHHH"), 0));
  // Explicit breaks still break inside wrapped text.
  EXPECT_EQ(draw(QStringLiteral("HH\rHH HH"), word + 2), draw(QStringLiteral("HH\rHH\rHH"), 0));
}

TEST_F(SurfaceTest, ShortenedTextStaysOnOneLineWithinItsWidth) {
  Surface s = Make(200, 40);
  s.TextSize = 12;
  s.DrawStringShortened(QStringLiteral("HHHHHHHHHHHHHHHHHHHH HHHHHHHHHHHHHHHHHHH\rHHHH"), 3, 20, 60);
  const Ink ink = InkOf(s);
  EXPECT_LE(ink.box.right, 3 + 60);
  EXPECT_LE(ink.box.bottom, 20 + 3);
  EXPECT_GT(ink.box.right, 3 + 30);

  Surface plain = Make(200, 40), shortened = Make(200, 40);
  plain.TextSize = shortened.TextSize = 12;
  plain.DrawString(QStringLiteral("HH"), 3, 20);
  shortened.DrawStringShortened(QStringLiteral("HH"), 3, 20, 100);
  EXPECT_EQ(Painted(shortened), Painted(plain));
}

TEST_F(SurfaceTest, TextFarOutsideIsSkipped) {
  Surface s = Make();
  s.DrawString(QStringLiteral("H"), 1e300, 5);
  s.DrawString(QStringLiteral("H"), 5, -1e300);
  s.DrawString(QStringLiteral("H"), NAN, 5);
  s.DrawString(QStringLiteral("H\rH\rH"), -1e9, 5, 1e300);
  s.DrawStringShortened(QStringLiteral("H"), 5, INFINITY, 10);
  EXPECT_TRUE(Painted(s).empty());
}

// ---------------------------------------------------------------- pixels and pictures

TEST_F(SurfaceTest, PixelsInsideAndOutside) {
  Surface s = Make(4, 3);
  const Color c = Color::FromHex(0x10A0F0);
  s.SetPixel(3, 2, c);
  s.SetPixel(4, 0, c);
  s.SetPixel(-1, 0, c);
  s.SetPixel(0, 3, c);
  EXPECT_EQ(s.Pixel(3, 2), c);
  EXPECT_EQ(Painted(s), PixelSet({{3, 2}}));
  EXPECT_EQ(s.Pixel(-1, 0), kBlack);
  EXPECT_EQ(s.Pixel(4, 2), kBlack);
  EXPECT_EQ(s.Pixel(INT_MIN, INT_MAX), kBlack);
}

TEST_F(SurfaceTest, DrawPictureCopiesClipped) {
  PicturePtr source = Picture::Create(4, 3);
  Surface src(source);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) src.SetPixel(x, y, Color::FromRgb(10 + x, 20 + y, 1));

  struct Case {
    int x, y;
  };
  for (const Case c : {Case{2, 2}, Case{-1, 30}, Case{30, -2}, Case{-4, 0}, Case{32, 5}, Case{INT_MIN, INT_MAX}}) {
    Surface s = Make();
    s.DrawPicture(*source, c.x, c.y);
    PixelSet expected;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) {
        const long long tx = (long long)c.x + x, ty = (long long)c.y + y;
        if (tx < 0 || ty < 0 || tx >= 32 || ty >= 32) continue;
        expected.insert({int(tx), int(ty)});
        EXPECT_EQ(s.Pixel(int(tx), int(ty)), Color::FromRgb(10 + x, 20 + y, 1));
      }
    EXPECT_EQ(Painted(s), expected) << c.x << "," << c.y;
  }

  // Onto itself, overlapping: reads the picture as it was.
  Surface self = Make(6, 1);
  for (int x = 0; x < 6; ++x) self.SetPixel(x, 0, Color::FromRgb(x + 1, 0, 0));
  self.DrawPicture(*self.Target(), 2, 0);
  for (int x = 0; x < 6; ++x) EXPECT_EQ(self.Pixel(x, 0).Red, x < 2 ? x + 1 : x - 1) << x;
}

// Surfaces draw into the one picture object they share; no copy is detached.
TEST_F(SurfaceTest, DrawsIntoTheSharedPicture) {
  PicturePtr picture = Picture::Create(8, 8);
  Surface a(picture), b(picture);
  a.ForeColor = kWhite;
  a.FillRect(0, 0, 2, 2);
  b.ForeColor = Color::FromHex(0x0000FF);
  b.DrawLine(1, 1, 5, 1);
  EXPECT_EQ(a.Target(), picture);
  EXPECT_EQ(b.Target(), picture);
  EXPECT_EQ(picture->Image().pixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(picture->Image().pixel(1, 1), 0xFF0000FFu);
  EXPECT_EQ(a.Pixel(5, 1), Color::FromHex(0x0000FF));
}

TEST_F(SurfaceTest, NullSurfaceDoesNothing) {
  Surface s;
  EXPECT_TRUE(s.IsNull());
  EXPECT_EQ(s.Width(), 0);
  EXPECT_EQ(s.Height(), 0);
  s.DrawLine(0, 0, 5, 5);
  s.FillRect(0, 0, 5, 5);
  s.DrawRect(0, 0, 5, 5);
  s.DrawOval(0, 0, 5, 5);
  s.FillOval(0, 0, 5, 5);
  s.DrawRoundRect(0, 0, 5, 5, 2, 2);
  s.DrawObject(Arc(5, 5, 0, 1), 2, 2);
  s.DrawString(QStringLiteral("H"), 0, 10, 20);
  s.DrawStringShortened(QStringLiteral("H"), 0, 10, 20);
  s.SetPixel(0, 0, kWhite);
  s.DrawPicture(*Picture::Create(2, 2), 0, 0);
  EXPECT_EQ(s.Pixel(0, 0), kBlack);
  EXPECT_GT(s.StringWidth(QStringLiteral("H")), 0);  // measuring needs no picture
  EXPECT_GT(s.TextHeight(), 0);
}

}  // namespace
