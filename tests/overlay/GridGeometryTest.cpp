#include <QEvent>

#include "overlay/OverlayFixture.h"
#include "overlay/OverlayPictures.h"

namespace {

class GridGeometryTest : public OverlayTest {
 protected:
  // Every resize leaves the window, the module's sizes, the pictures and the fields agreeing.
  static void ExpectConsistent(int overlayW, int overlayH) {
    EXPECT_EQ(O().Width(), overlayW);
    EXPECT_EQ(O().Height(), overlayH);
    EXPECT_EQ(CM::Grid.OverlayWidth, overlayW);
    EXPECT_EQ(CM::Grid.OverlayHeight, overlayH);
    EXPECT_EQ(CM::Grid.GridWidth, overlayW - 2 * CM::Grid.Border);
    EXPECT_EQ(CM::Grid.GridHeight, overlayH - 2 * CM::Grid.Border);
    ASSERT_TRUE(O().Pict());
    ASSERT_TRUE(O().Mask());
    EXPECT_EQ(O().Pict()->Width(), overlayW);
    EXPECT_EQ(O().Pict()->Height(), overlayH);
    EXPECT_EQ(O().Mask()->Width(), overlayW);
    EXPECT_EQ(O().Mask()->Height(), overlayH);
    EXPECT_TRUE(O().Pict() == CM::Pictures.p);
    EXPECT_TRUE(O().Mask() == CM::Pictures.m);
    EXPECT_EQ(Cw().CWGridWidth()->text().toInt(), CM::Grid.GridWidth);
    EXPECT_EQ(Cw().CWGridHeight()->text().toInt(), CM::Grid.GridHeight);
  }
};

TEST_F(GridGeometryTest, ResizeGridByDifferences) {
  struct Case {
    double aspect;
    int orientation;
    int border;
    int dw, dh;
    int expectW, expectH;  // overlay size after the call
  };
  const Case cases[] = {
      {0, 0, 0, 10, -5, 334, 195},
      {0, 0, 0, 0, 0, 324, 200},
      {0, 0, 0, -1000, 0, 1, 200},          // never below one pixel
      {0, 0, 5, -1000, -1000, 11, 11},      // a grid of a pixel inside the ring
      {0, 0, 5, 10, -5, 344, 205},
      {0.6180340051651001, 0, 0, 0, 0, 324, 200},  // 324 x 0.618034 = 200.243
      {0.6180340051651001, 1, 0, 0, 0, 324, 524},  // 324 / 0.618034 = 524.243
      {0.5, 0, 0, 0, 40, 324, 162},         // the height follows the width, dh is not used
      {0.5, 0, 0, 10, 40, 334, 167},        // ... the new width's height, after the fields' exchange
      {0.5, 0, 12, 0, 0, 348, 186},
  };
  for (const Case& c : cases) {
    MakeGrid(324, 200, c.border, 1);
    CM::Grid.Aspect = c.aspect;
    CM::Grid.Orientation = c.orientation;
    const int left = O().Left();
    const int top = O().Top();
    O().ResizeGrid(c.dw, c.dh);
    SCOPED_TRACE(testing::Message() << "aspect " << c.aspect << " orient " << c.orientation << " border "
                                    << c.border << " d " << c.dw << "," << c.dh);
    ExpectConsistent(c.expectW, c.expectH);
    EXPECT_EQ(O().Left(), left);
    EXPECT_EQ(O().Top(), top);
    CM::Grid.Orientation = 0;
  }
}

// However far the overlay is shrunk, the grid keeps a pixel inside the ring.
TEST_F(GridGeometryTest, ALargeShrinkWithABorderLeavesAGridOfAPixel) {
  MakeGrid(324, 200, 5, 1);
  O().ResizeGrid(-1000, 0);
  EXPECT_EQ(O().Width(), 11);
  EXPECT_EQ(CM::Grid.Border, 5);
  EXPECT_EQ(CM::Grid.GridWidth, 1);
  EXPECT_EQ(Cw().CWGridWidth()->text(), QStringLiteral("1"));
}

TEST_F(GridGeometryTest, RecreateGridKeepsTheSizeOrTakesTheAspectHeight) {
  MakeGrid(324, 200, 0, 1);
  const PicturePtr before = O().Pict();
  O().RecreateGrid();
  ExpectConsistent(324, 200);
  EXPECT_TRUE(O().Pict() == before) << "a re-creation at the same size keeps its pictures";

  CM::Grid.Aspect = 0.75;
  O().RecreateGrid();
  ExpectConsistent(324, 243);  // 324 x 0.75 = 243
  EXPECT_FALSE(O().Pict() == before) << "a new size makes new pictures";
  CM::Grid.Orientation = 1;
  O().RecreateGrid();
  ExpectConsistent(324, 432);  // 324 / 0.75
  CM::Grid.Orientation = 0;

  // An aspect that is not finite counts as free.
  CM::Grid.Aspect = std::numeric_limits<double>::infinity();
  O().ApplySize(300, 100);
  O().RecreateGrid();
  ExpectConsistent(300, 100);
}

TEST_F(GridGeometryTest, SizeFieldsDriveTheOverlayThroughTheirHandlers) {
  struct Case {
    double aspect;
    int border;
    const char* width;
    const char* height;  // nullptr: not written
    int expectW, expectH;
    const char* widthField;
  };
  const Case cases[] = {
      {0, 0, "400", "300", 400, 300, "400"},
      {0, 0, "0", nullptr, 1, 200, "1"},      // an overlay is never narrower than a pixel
      {0, 0, "", nullptr, 1, 200, "1"},
      {0, 0, "abc", nullptr, 1, 200, "1"},
      {0, 12, "0", nullptr, 25, 224, "1"},    // a pixel of grid inside the ring
      {0.5, 0, "300", nullptr, 300, 150, "300"},
      {0.5, 0, "300", "999", 300, 150, "300"},  // typed heights snap back to the aspect
      {0.5, 0, "0", nullptr, 1, 1, "1"},
      {0, 0, "123.9", nullptr, 123, 200, "123"},
  };
  for (const Case& c : cases) {
    MakeGrid(324, 200, c.border, 1);
    CM::Grid.Aspect = c.aspect;
    WriteKit::SetText(Cw().CWGridWidth(), QString::fromLatin1(c.width));
    if (c.height) WriteKit::SetText(Cw().CWGridHeight(), QString::fromLatin1(c.height));
    SCOPED_TRACE(testing::Message() << "width '" << c.width << "' border " << c.border);
    ExpectConsistent(c.expectW, c.expectH);
    EXPECT_EQ(Cw().CWGridWidth()->text(), QString::fromLatin1(c.widthField));
  }
}

// Each side of the grid stops at the largest picture side, and a grid that wide or
// tall carries no ring; the fields then show the grid the overlay really got.
TEST_F(GridGeometryTest, OverlaySidesStopAtTheLargestPictureSide) {
  MakeGrid(324, 200, 10, 1);
  WriteKit::SetText(Cw().CWGridWidth(), QStringLiteral("99999"));
  EXPECT_EQ(CM::Grid.Border, 0);
  ExpectConsistent(kMaxPictureSide, 200);
  EXPECT_EQ(Cw().CWGridWidth()->text(), QString::number(kMaxPictureSide));
  EXPECT_EQ(Cw().CWBorder()->text(), QStringLiteral("0"));

  WriteKit::SetText(Cw().CWGridWidth(), QStringLiteral("300"));
  WriteKit::SetText(Cw().CWGridHeight(), QStringLiteral("1e300"));
  ExpectConsistent(300, kMaxPictureSide);

  MakeGrid(300, 200, 10, 1);
  O().ResizeGrid(1 << 30, 0);
  ExpectConsistent(kMaxPictureSide, 200);
  O().ResizeGrid(-(1 << 30), -(1 << 30));
  ExpectConsistent(1, 1);

  MakeGrid(300, 200, 10, 1);
  CM::Grid.Aspect = 1e-300;  // a lock that asks for no height at all: a row is left
  O().ResizeGrid(0, 0);
  ExpectConsistent(320, 21);
  CM::Grid.Aspect = 1e300;   // ... and one that asks for more than any picture
  O().ResizeGrid(0, 0);
  EXPECT_EQ(CM::Grid.Border, 0);
  ExpectConsistent(300, kMaxPictureSide);
}

TEST_F(GridGeometryTest, BorderSizeGrowsTheRingAroundTheSameGrid) {
  struct Case {
    int border;     // before
    int b;          // new border
    int left, top;  // overlay before
    int expectLeft, expectTop, expectW, expectH;
  };
  const Case cases[] = {
      {0, 28, 500, 300, 472, 272, 380, 256},
      {12, 28, 488, 288, 472, 272, 380, 256},
      {28, 28, 472, 272, 472, 272, 380, 256},  // the same border: nothing moves
      {28, 0, 472, 272, 500, 300, 324, 200},
  };
  for (const Case& c : cases) {
    MakeGrid(324, 200, c.border, 1);
    WriteKit::SetQuietly(Cw().CWBorder(), QString::number(c.border));
    O().Move(c.left, c.top);
    O().BorderSize(c.b);
    SCOPED_TRACE(testing::Message() << c.border << " -> " << c.b);
    EXPECT_EQ(CM::Grid.Border, c.b);
    EXPECT_EQ(O().Left(), c.expectLeft);
    EXPECT_EQ(O().Top(), c.expectTop);
    ExpectConsistent(c.expectW, c.expectH);
    EXPECT_EQ(CM::Grid.GridWidth, 324);
    EXPECT_EQ(CM::Grid.GridHeight, 200);
    EXPECT_EQ(CM::Grid.GridXYOrigin, c.b);
    EXPECT_EQ(Cw().CWBorder()->text(), QString::number(c.b));
    EXPECT_TRUE(O().Visible());
  }
}

TEST_F(GridGeometryTest, GridCenterStoresTheWindowCentre) {
  struct Case {
    int left, top, w, h, cx, cy;
  };
  const Case cases[] = {
      {100, 50, 325, 201, 262, 150},  // 262.5 and 150.5 truncate
      {100, 50, 324, 200, 262, 150},
      {-400, -300, 101, 51, -349, -274},  // -349.5 and -274.5 truncate toward zero
  };
  for (const Case& c : cases) {
    O().ApplySize(c.w, c.h);
    O().Move(c.left, c.top);
    O().GridCenter();
    EXPECT_EQ(CM::Grid.GridCenterX, c.cx);
    EXPECT_EQ(CM::Grid.GridCenterY, c.cy);
  }
}

}  // namespace

namespace {

// Counts the window's changes of size.
class SizeChanges : public QObject {
 public:
  int resizes = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) ++resizes;
    return false;
  }
};

// A resize of both sides reaches the shown window as one change, not one per side.
TEST_F(GridGeometryTest, BothSidesChangeInOneGo) {
  O().Show(0);
  const struct {
    int dw, dh, resizes;
  } cases[] = {{10, -5, 1}, {0, 0, 0}, {-7, 0, 1}};
  for (const auto& c : cases) {
    SizeChanges changes;
    O().installEventFilter(&changes);
    const QSize before = O().size();
    O().ResizeGrid(c.dw, c.dh);
    O().FlushRender();  // the window takes its size when the turn ends
    O().removeEventFilter(&changes);
    EXPECT_EQ(O().size(), before + QSize(c.dw, c.dh));
    EXPECT_EQ(changes.resizes, c.resizes) << c.dw << "," << c.dh;
  }
}

}  // namespace
