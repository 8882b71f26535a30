#include <gtest/gtest.h>

#include "overlay/LoweredSizeLimits.h"
#include "overlay/OverlayFixture.h"
#include "overlay/OverlayPictures.h"
#include "overlay/SizeLimits.h"

namespace {

// At most 16384 a side and 7680 x 4320 = 33,177,600 pixels in all; past the area the
// width stays and the height is the largest that fits.
TEST(SizeLimits, EachSideAndTheAreaAreBounded) {
  struct Case {
    long long w, h;
    int width, height;
  };
  const Case cases[] = {
      {324, 200, 324, 200},
      {0, -5, 1, 1},
      {-99999, 99999, 1, 16384},
      {20000, 10, 16384, 10},
      {7680, 4320, 7680, 4320},            // an 8K screen, exactly
      {7680, 4321, 7680, 4320},            // one row too many
      {16384, 16384, 16384, 2025},         // 33,177,600 / 16384 = 2025
      {3000, 99999, 3000, 11059},          // 33,177,600 / 3000 = 11059.2
      {1LL << 40, 1LL << 40, 16384, 2025},
  };
  for (const Case& c : cases) {
    const QSize s = LimitedSize(c.w, c.h);
    EXPECT_EQ(s, QSize(c.width, c.height)) << c.w << " x " << c.h;
  }
}

TEST(SizeLimits, TestsMayLowerThem) {
  {
    LoweredSizeLimits lowered(100, 1000);
    EXPECT_EQ(LimitedSize(50, 50), QSize(50, 20));
    EXPECT_EQ(LimitedSize(500, 5), QSize(100, 5));
    EXPECT_EQ(LimitedSize(100, 100), QSize(100, 10));
  }
  EXPECT_EQ(LimitedSize(16384, 16384), QSize(16384, 2025));
}

// The widest ring the largest overlay holds around one grid pixel: 2b + 1 within the
// side and its square within the area.
TEST(SizeLimits, WidestBorderHoldsOneGridPixel) {
  EXPECT_EQ(WidestBorder(1, 1), 2879);  // 5760 x 5760 is exactly the 8K area
  struct Case {
    int side;
    long long area;
    int widest;
  };
  const Case cases[] = {
      {2048, 2048LL * 1024, 723},  // 1448 x 1448 fits the area, 1449 x 1449 does not
      {1000, 10000000, 499},       // the side decides: 999 = 2 x 499 + 1
      {100, 1000, 15},             // 31 x 31 = 961 fits, 32 x 32 does not
      {1, 1, 0},
  };
  for (const Case& c : cases) {
    LoweredSizeLimits lowered(c.side, c.area);
    EXPECT_EQ(WidestBorder(1, 1), c.widest) << c.side << ", " << c.area;
  }
}

// Around a larger grid the ring is narrower: (w + 2b) x (h + 2b) within the side and
// the area, worked here at the 8K limits.
TEST(SizeLimits, WidestBorderAroundAGrid) {
  struct Case {
    long long w, h;
    int widest;
  };
  const Case cases[] = {
      // 5822 x 5698 = 33,173,756 fits; 5824 x 5700 = 33,196,800 is past the area.
      {324, 200, 2749},
      {200, 324, 2749},
      // The side: 5000 + 2 x 380 = 5760, and 5760 x 5760 is the area exactly.
      {5000, 5000, 380},
      {7680, 4320, 0},    // the whole area: no ring at all
      {16384, 1, 0},      // the whole side
      {20000, 10, 0},     // past the side already
      {16000, 1, 192},    // the side: 16000 + 384 = 16384; 16384 x 385 is within the area
  };
  for (const Case& c : cases) EXPECT_EQ(WidestBorder(c.w, c.h), c.widest) << c.w << " x " << c.h;
}

// A grid side below a pixel (as a damaged file or a border wider than the overlay
// leaves it): an overlay side the ring leaves below a pixel counts as the one pixel
// it is raised to, so the ring grows until the overlay it makes passes a limit.
TEST(SizeLimits, WidestBorderAroundAGridSideBelowAPixel) {
  struct Case {
    long long w, h;
    int side;
    long long area;
    int widest;
  };
  const Case cases[] = {
      // 2b - 100 a side: 30 x 30 = 900 fits the area of 1000, 32 x 32 = 1024 does not.
      {-100, -100, 100, 1000, 65},
      // 2b - 20000 a side: 5760 x 5760 is the 8K area exactly.
      {-20000, -20000, 16384, 33177600, 12880},
      {-100, -100, 16384, 33177600, 2930},
      {0, 0, 16384, 33177600, 2880},
      // (2b - 5) x (2b + 1): 27 x 33 = 891 fits, 29 x 35 = 1015 does not.
      {-5, 1, 100, 1000, 16},
      {1, -5, 100, 1000, 16},
  };
  for (const Case& c : cases) {
    const LoweredSizeLimits limits(c.side, c.area);
    EXPECT_EQ(WidestBorder(c.w, c.h), c.widest) << c.w << " x " << c.h << " within " << c.side << ", " << c.area;
  }
}

class OverlaySizeLimits : public OverlayTest {};

// Whatever asks for the size, the overlay window, its pictures and the module's
// sizes end within the limits.
TEST_F(OverlaySizeLimits, EveryRoadToANewSizeEndsWithinTheLimits) {
  LoweredSizeLimits lowered(1000, 200000);
  auto within = [] {
    return O().Width() <= 1000 && O().Height() <= 1000 &&
           static_cast<long long>(O().Width()) * O().Height() <= 200000 && CM::Pictures.p &&
           CM::Pictures.p->Width() == O().Width() && CM::Pictures.p->Height() == O().Height() && CM::Grid.OverlayWidth == O().Width() &&
           CM::Grid.OverlayHeight == O().Height();
  };
  O().ApplySize(5000, 5000);
  EXPECT_EQ(O().Width(), 1000);
  EXPECT_EQ(O().Height(), 200);
  O().ResizeGrid(0, 0);
  EXPECT_TRUE(within());

  MakeGrid(300, 200, 0, 1);
  O().ResizeGrid(9000, 9000);  // a drag far past the screen
  EXPECT_TRUE(within());
  EXPECT_EQ(O().Width(), 1000);
  EXPECT_EQ(O().Height(), 200);

  MakeGrid(300, 200, 0, 1);
  // A typed border: the widest the grid carries, 100 (500 x 400 is the area exactly),
  // so the overlay is 300 + 200 wide.
  WriteKit::SetText(Cw().CWBorder(), QStringLiteral("9999"));
  EXPECT_TRUE(within());
  EXPECT_EQ(CM::Grid.Border, 100);
  // A typed size: the grid keeps its width and takes the largest height beside it that
  // fits, 666 (200,000 / 300), and a grid so large carries no ring (302 x 668 is past
  // the area).
  WriteKit::SetText(Cw().CWGridHeight(), QStringLiteral("99999"));
  EXPECT_TRUE(within());
  EXPECT_EQ(CM::Grid.Border, 0);
  EXPECT_EQ(O().Width(), 300);
  EXPECT_EQ(O().Height(), 666);
}

}  // namespace
