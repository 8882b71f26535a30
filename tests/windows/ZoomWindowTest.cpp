#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "overlay/LoweredSizeLimits.h"
#include "overlay/OverlayFixture.h"
#include "platform/base/Numbers.h"
#include "windows/WindowsFixture.h"
#include "windows/ZoomWindow.h"

// The zoom scales the grid and its ring by a percentage about the overlay's outer
// top-left corner; factors of 0 or less, text that reads as such, and factors whose
// overlay would pass the size limits change nothing.

namespace {

struct ZoomCase {
  const char* factor;
  int gridW, gridH, border;                // before
  int wantGridW, wantGridH, wantBorder;    // after
  int side = 16384;
  long long area = 7680LL * 4320;
};

void PrintTo(const ZoomCase& c, std::ostream* os) {
  *os << '"' << c.factor << "\" on " << c.gridW << "x" << c.gridH << " ring " << c.border;
}

class ZoomTest : public OverlayTest {
 protected:
  // A grid of gw x gh in a ring of `border` typed into the border field, the overlay's
  // outer top-left corner at (100, 100), shown.
  void Place(int gw, int gh, int border) {
    MakeGrid(gw, gh, 0, 1);
    WriteKit::SetText(Cw().CWBorder(), QString::number(border));
    O().Move(100, 100);
    O().SetVisible(true);
  }

  static void Enter(const QString& factor) {
    ZoomWindow* zoom = SingleWindow<ZoomWindow>::Instance();
    zoom->ZoomFactorPercent()->setText(factor);
    zoom->EnterButton()->click();
  }

  static void ExpectOverlay(int gridW, int gridH, int border) {
    EXPECT_EQ(CM::Grid.GridWidth, gridW);
    EXPECT_EQ(CM::Grid.GridHeight, gridH);
    EXPECT_EQ(CM::Grid.Border, border);
    EXPECT_EQ(O().Width(), gridW + 2 * border);
    EXPECT_EQ(O().Height(), gridH + 2 * border);
    EXPECT_EQ(CM::Grid.OverlayWidth, gridW + 2 * border);
    EXPECT_EQ(CM::Grid.OverlayHeight, gridH + 2 * border);
    // Zoomed about the outer top-left corner.
    EXPECT_EQ(O().Left(), 100);
    EXPECT_EQ(O().Top(), 100);
    EXPECT_TRUE(O().Visible());
  }
};

class ZoomFactorTest : public ZoomTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomFactorTest, ScalesGridAndRingAboutTheOuterCorner) {
  const ZoomCase& c = GetParam();
  LoweredSizeLimits limits(c.side, c.area);
  Place(c.gridW, c.gridH, c.border);
  Enter(QString::fromUtf8(c.factor));
  ExpectOverlay(c.wantGridW, c.wantGridH, c.wantBorder);
  // The grid's own top-left corner moved by the ring's change.
  EXPECT_EQ(O().Left() + CM::Grid.Border, 100 + c.wantBorder);
  EXPECT_EQ(FieldNumber(Cw().CWBorder()->text()), c.wantBorder);
}

// Worked by hand: dw = Round((z / 100 - 1) x grid width), dh likewise, ring =
// Round(ring x z / 100), halves away from zero; the overlay is the grid plus twice the ring.
INSTANTIATE_TEST_SUITE_P(
    Factors, ZoomFactorTest,
    ::testing::Values(
        ZoomCase{"100", 324, 200, 0, 324, 200, 0},     // unchanged
        ZoomCase{"200", 324, 200, 0, 648, 400, 0},     // doubled, no ring
        ZoomCase{"150", 324, 200, 10, 486, 300, 15},   // 516 x 330 at (100, 100)
        ZoomCase{"50", 324, 200, 10, 162, 100, 5},     // halved
        ZoomCase{"200", 324, 200, 10, 648, 400, 20},   //
        ZoomCase{"150", 325, 201, 3, 488, 302, 5},     // 162.5, 100.5 and 4.5 round up
        ZoomCase{"33.3", 324, 200, 0, 108, 67, 0},     // -216.108 and -133.4
        ZoomCase{" 150", 324, 200, 0, 486, 300, 0},    // leading blank read leniently
        ZoomCase{"12abc", 324, 200, 0, 39, 24, 0},     // read as 12: -285.12 and -176
        // Within lowered limits: 972 x 600 fits a side of 1000; 810 x 500 fits an area
        // of 500000.
        ZoomCase{"300", 324, 200, 0, 972, 600, 0, 1000, 1000000},
        ZoomCase{"250", 324, 200, 0, 810, 500, 0, 1000, 500000},
        // Refused: nothing changes.
        ZoomCase{"", 324, 200, 10, 324, 200, 10},       // empty reads 0
        ZoomCase{"abc", 324, 200, 10, 324, 200, 10},    // no number reads 0
        ZoomCase{"0", 324, 200, 10, 324, 200, 10},      //
        ZoomCase{"-50", 324, 200, 10, 324, 200, 10},    // negative
        ZoomCase{"-0", 324, 200, 10, 324, 200, 10},     //
        ZoomCase{"5100", 324, 200, 0, 324, 200, 0},     // 16524 wide passes 16384
        ZoomCase{"1e6", 324, 200, 10, 324, 200, 10},    // far past every limit
        ZoomCase{"1e308", 324, 200, 10, 324, 200, 10},  // past what a double can scale
        ZoomCase{"310", 324, 200, 0, 324, 200, 0, 1000, 1000000},    // 1004 wide
        ZoomCase{"300", 324, 200, 10, 324, 200, 10, 1000, 1000000},  // 972 + 2 x 30 wide
        ZoomCase{"300", 324, 200, 0, 324, 200, 0, 1000, 500000}));   // 583200 pixels

TEST_F(ZoomTest, EachEnterScalesTheGridOfThatMoment) {
  Place(324, 200, 10);
  Enter(QStringLiteral("200"));
  ExpectOverlay(648, 400, 20);
  SingleWindow<ZoomWindow>::Instance()->EnterButton()->click();
  ExpectOverlay(1296, 800, 40);
}

TEST_F(ZoomTest, UnderTheAspectLockTheHeightFollowsTheNewWidth) {
  Place(324, 200, 0);
  CM::Grid.Aspect = 0.5;
  Enter(QStringLiteral("150"));
  // 324 + 162 wide, and 486 x 0.5 high whatever dh (100) was.
  ExpectOverlay(486, 243, 0);
}

TEST_F(ZoomTest, RefusedFactorLeavesAHiddenOverlayHidden) {
  Place(324, 200, 10);
  O().SetVisible(false);
  Enter(QStringLiteral("0"));
  EXPECT_FALSE(O().Visible());
  EXPECT_EQ(O().Width(), 344);
}

class ZoomWindowLifeTest : public WindowsTest {};

TEST_F(ZoomWindowLifeTest, CloseDiscardsTheDialogAndItsFactor) {
  ZoomWindow* first = SingleWindow<ZoomWindow>::Instance();
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(SingleWindow<ZoomWindow>::Instance(), first);
  first->ZoomFactorPercent()->setText(QStringLiteral("150"));
  // Hidden and shown again (as a language re-application and the zoom item do), the
  // dialog keeps its factor.
  first->hide();
  SingleWindow<ZoomWindow>::Instance()->show();
  EXPECT_EQ(SingleWindow<ZoomWindow>::Instance()->ZoomFactorPercent()->text(), QStringLiteral("150"));

  // Enter with no overlay does nothing.
  first->EnterButton()->click();

  first->ZoomCloseButton()->click();
  EXPECT_FALSE(SingleWindow<ZoomWindow>::Exists());
  FlushClosedWindows();
  EXPECT_EQ(Alive<ZoomWindow>(), 0);
  ZoomWindow* second = SingleWindow<ZoomWindow>::Instance();
  EXPECT_TRUE(second->ZoomFactorPercent()->text().isEmpty());
  EXPECT_EQ(Alive<ZoomWindow>(), 1);
}

}  // namespace
