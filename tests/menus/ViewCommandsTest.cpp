// The View menu's own commands on a launched main window and overlay: the golden-matte
// searches, fixed borders, orientation and aspect, the cross-hair items, the grid's
// lock and visibility. Expected sizes are worked by hand from the commands' rules.
#include <gtest/gtest.h>

#include <QAction>
#include <climits>
#include <optional>

#include "controlwindow/RowHandlerFixture.h"
#include "menus/CWMenu.h"
#include "menus/GoldenMatte.h"
#include "menus/MenuCommands.h"
#include "overlay/LoweredSizeLimits.h"
#include "overlay/OverlayPictures.h"

namespace {

void Choose(const char* name) { ASSERT_TRUE(MenuCommands::Run(QLatin1String(name))) << name; }

QString ItemText(const char* name) { return CWMenu::Instance().Item(QLatin1String(name))->text(); }

// --- The two searches, on sizes alone ---

struct MatteCase {
  int w, h;
  std::optional<int> border;
};

// Out from a 324 x 200 grid: (200 + 66)(324 + 66) / 64800 = 1.6009 at 33 pixels,
// (200 + 68)(324 + 68) / 64800 = 1.6212 at 34, which lies nearer. A 3 x 3 grid's first
// ratio 25/9 lies nearer than the start value 0; a 1 x 1 grid's 9 does not.
TEST(GoldenMatteSearch, OutFromTheGrid) {
  const MatteCase cases[] = {
      {324, 200, 34}, {320, 320, 44}, {3, 3, 1},     {1, 1, 0},
      {0, 200, {}},   {324, 0, {}},   {-5, 10, {}},  {10, -5, {}},
      {INT_MAX, 10, {}}, {10, INT_MAX, {}}, {INT_MIN, INT_MIN, {}},
  };
  for (const MatteCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    EXPECT_EQ(GoldenMatte::OutFromGrid(c.w, c.h), c.border);
  }
}

// In from a 324 x 200 outer edge: 64800 / (272 x 148) = 1.6097 at 26 pixels, 64800 /
// (270 x 146) = 1.6438 at 27; 26 lies nearer. A 6 x 6 edge's first step gives 36/16 =
// 2.25, farther than the 1 of no border; 7 x 7 gives 49/25 = 1.96, nearer. A 3-pixel
// edge leaves one pixel at the first step: 300/98 = 3.06, farther than 1.
TEST(GoldenMatteSearch, InFromTheBorder) {
  const MatteCase cases[] = {
      {324, 200, 26}, {1000, 618, 81}, {6, 6, 0},  {7, 7, 1},  {2, 2, 0},  {3, 100, 0},
      {1, 100, {}},   {100, 1, {}},    {0, 0, {}}, {-3, 50, {}}, {INT_MAX, INT_MAX, {}},
  };
  for (const MatteCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    EXPECT_EQ(GoldenMatte::InFromBorder(c.w, c.h), c.border);
  }
}

// --- Commands on the overlay (grid 324 x 200, no border, overlay at 500, 300) ---

using ViewCommands = RowHandlerTest;

struct Geometry {
  int left, top, width, height, border, gridW, gridH;
};

Geometry Now() {
  return {CM::Pictures.o->Left(), CM::Pictures.o->Top(), CM::Pictures.o->Width(), CM::Pictures.o->Height(), CM::Grid.Border, CM::Grid.GridWidth, CM::Grid.GridHeight};
}

void ExpectGeometry(const Geometry& want) {
  const Geometry got = Now();
  EXPECT_EQ(got.left, want.left);
  EXPECT_EQ(got.top, want.top);
  EXPECT_EQ(got.width, want.width);
  EXPECT_EQ(got.height, want.height);
  EXPECT_EQ(got.border, want.border);
  EXPECT_EQ(got.gridW, want.gridW);
  EXPECT_EQ(got.gridH, want.gridH);
}

TEST_F(ViewCommands, GoldenMatteOutKeepsTheGridInItsPlace) {
  const Geometry start = Now();
  Choose("BorderPixelsPhiGrid");
  ExpectGeometry({start.left - 34, start.top - 34, 392, 268, 34, 324, 200});
  EXPECT_EQ(Cw().CWBorder()->text(), QStringLiteral("34"));
  EXPECT_TRUE(O().Visible());
}

TEST_F(ViewCommands, GoldenMatteInKeepsTheOuterRectangle) {
  const Geometry start = Now();
  Choose("BorderPixelsPhiBorder");
  ExpectGeometry({start.left, start.top, 324, 200, 26, 272, 148});
  EXPECT_EQ(Cw().CWBorder()->text(), QStringLiteral("26"));
  EXPECT_EQ(Cw().CWGridWidth()->text(), QStringLiteral("272"));
  EXPECT_EQ(Cw().CWGridHeight()->text(), QStringLiteral("148"));
  EXPECT_TRUE(O().Visible());

  // From a border already in force: 1000 x 618 outside, border 81, grid 838 x 456.
  MakeGrid(900, 518, 50, 1);
  const Geometry framed = Now();
  Choose("BorderPixelsPhiBorder");
  ExpectGeometry({framed.left, framed.top, 1000, 618, 81, 838, 456});
}

// An outer edge at the largest area the limits allow keeps its size too: the ring the
// search chooses fits around the grid it leaves, though not around the grid before it.
TEST_F(ViewCommands, GoldenMatteInKeepsAnOuterRectangleAtTheAreaLimit) {
  const LoweredSizeLimits limits(16384, 324LL * 200);
  const Geometry start = Now();
  Choose("BorderPixelsPhiBorder");
  ExpectGeometry({start.left, start.top, 324, 200, 26, 272, 148});
  EXPECT_EQ(Cw().CWBorder()->text(), QStringLiteral("26"));
}

// Under the 1:Phi aspect the grid's height follows its new width: 272 x 0.618034 is
// 168, so the overlay ends 324 x 220 with its top left in place.
TEST_F(ViewCommands, GoldenMatteInUnderAFixedAspect) {
  Choose("AspectRatioPhi");
  ASSERT_EQ(CM::Grid.GridHeight, 200);
  const Geometry start = Now();
  Choose("BorderPixelsPhiBorder");
  ExpectGeometry({start.left, start.top, 324, 220, 26, 272, 168});
}

TEST_F(ViewCommands, MatteSearchesOnDegenerateSizesChangeNothing) {
  MakeGrid(100, 1, 0, 1);  // an outer edge 1 pixel high
  Geometry start = Now();
  Choose("BorderPixelsPhiBorder");
  ExpectGeometry(start);

  MakeGrid(324, 200, 10, 1);
  CM::Grid.GridWidth = 0;  // as the mouse can leave it: an overlay narrower than twice the border
  start = Now();
  Choose("BorderPixelsPhiGrid");
  ExpectGeometry(start);
  CM::Grid.GridWidth = -4;
  Choose("BorderPixelsPhiGrid");
  start.gridW = -4;
  ExpectGeometry(start);
}

TEST_F(ViewCommands, FixedBordersRingTheUnchangedGrid) {
  const Geometry start = Now();
  struct Case {
    const char* item;
    int border;
  };
  for (const Case& c : {Case{"BorderPixels50", 50}, Case{"BorderPixels150", 150}, Case{"BorderPixels100", 100},
                        Case{"BorderPixels100", 100}, Case{"BorderPixels0", 0}}) {
    SCOPED_TRACE(c.item);
    Choose(c.item);
    ExpectGeometry({start.left - c.border, start.top - c.border, 324 + 2 * c.border, 200 + 2 * c.border, c.border,
                    324, 200});
  }
}

TEST_F(ViewCommands, OrientationSwapsTheGridAndFollowsAFixedAspect) {
  Choose("OrientationPortrait");
  EXPECT_EQ(CM::Grid.Orientation, 1);
  EXPECT_EQ(Cw().CWOrientation()->currentText(), LM::Text(LM::WordPortrait));
  EXPECT_EQ(CM::Grid.GridWidth, 200);
  EXPECT_EQ(CM::Grid.GridHeight, 324);
  Choose("OrientationLandscape");
  EXPECT_EQ(CM::Grid.Orientation, 0);
  EXPECT_EQ(CM::Grid.GridWidth, 324);
  EXPECT_EQ(CM::Grid.GridHeight, 200);

  // Under 1:Phi, portrait: 200 / 0.618034, rounded, is 324.
  Choose("AspectRatioPhi");
  Choose("OrientationPortrait");
  EXPECT_EQ(CM::Grid.GridWidth, 200);
  EXPECT_EQ(CM::Grid.GridHeight, 324);
}

TEST_F(ViewCommands, AspectItemsWriteTheirWord) {
  Choose("AspectRatio1");
  EXPECT_EQ(Cw().CWAspect()->currentText(), LM::Text(LM::Word11));
  EXPECT_EQ(CM::Grid.GridWidth, 324);
  EXPECT_EQ(CM::Grid.GridHeight, 324);
  Choose("AspectVariable");
  EXPECT_EQ(Cw().CWAspect()->currentText(), LM::Text(LM::WordVariable2));
  EXPECT_EQ(CM::Grid.Aspect, 0);
  EXPECT_EQ(CM::Grid.GridHeight, 324);
  Choose("AspectRatioPhi");
  EXPECT_EQ(Cw().CWAspect()->currentText(), LM::Text(LM::Word1Phi));
  EXPECT_NEAR(CM::Grid.Aspect, 0.618034, 1e-6);
}

// Each item stores its mode and puts on the button the icon of the mode its next
// click chooses: the cycle's order, not the menu's.
TEST_F(ViewCommands, CrossHairItemsStoreTheirModeAndShowTheNextModesIcon) {
  struct Case {
    const char* item;
    const char* mode;
    const char* icon;
  };
  const Case cases[] = {
      {"DiagonalsNone", "None", "lxicon15crosshorver"},
      {"DiagonalsCrosshair", "HorVer", "lxicon15crossdiag"},
      {"DiagonalsCorners", "Diagonal", "lxicon15diagavver"},
      {"DiagonalsAVVertical", "AVVer", "lxicon15diagavhor"},
      {"DiagonalsAVHorizontal", "AVHor", "lxicon15corner382"},
      {"DiagonalsCorner382", "Corner382", "lxicon15corner382r"},
      {"DiagonalsCorner382Rev", "Corner382r", "lxicon15corner618"},
      {"DiagonalsCorner618", "Corner618", "lxicon15corner618r"},
      {"DiagonalsCorner618Rev", "Corner618r", "lxicon15382382"},
      {"Diagonals382382", "382-382", "lxicon15618618"},
      {"Diagonals382382R", "382-382r", "lxicon15382618"},
      {"Diagonals382618", "382-618", "lxicon15diag382a"},
      {"Diagonals618618", "618-618", "lxicon15382382r"},
      {"DiagonalsDiag382a", "Diag-382a", "lxicon15diag382b"},
      {"DiagonalsDiag382b", "Diag-382b", "lxicon15diag382c"},
      {"DiagonalsDiag382c", "Diag-382c", "lxicon15diag382d"},
      {"DiagonalsDiag382d", "Diag-382d", "lxicon15diag618a"},
      {"DiagonalsDiag618a", "Diag-618a", "lxicon15diag618b"},
      {"DiagonalsDiag618b", "Diag-618b", "lxicon15diag618c"},
      {"DiagonalsDiag618c", "Diag-618c", "lxicon15diag618d"},
      {"DiagonalsDiag618d", "Diag-618d", "lxicon1503821000"},
      {"Diagonals03821000", "0-382-1000", "lxicon1505001000"},
      {"Diagonals05001000", "0-500-1000", "lxicon150xxx1000"},
      {"Diagonals0xxx1000v", "0-xxx-1000", "lxicon15crossnone"},
      {"Diagonals0xxx10002", "0-xxx-1000", "lxicon15crossnone"},
      {"Diagonals0xxx10003", "0-xxx-1000", "lxicon15crossnone"},
      {"Diagonals0xxx10004", "0-xxx-1000", "lxicon15crossnone"},
      {"Diagonals0xxx10005", "0-xxx-1000", "lxicon15crossnone"},
  };
  CM::Counters.DiagonalNow = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Redraws();
    Choose(c.item);
    EXPECT_EQ(CM::Figure.CWCrossHair, QLatin1String(c.mode));
    EXPECT_EQ(Cw().CWCrossBttn()->PictureName(), QLatin1String(c.icon));
    EXPECT_GE(Redraws(), 1);
  }
  EXPECT_EQ(CM::Counters.DiagonalNow, 7);  // the wheel's own position is left alone

  // After 382-618 the button's next click chooses Diag-382a, not the 618-618 below it.
  Choose("Diagonals382618");
  Cw().CWCrossBttn_Action();
  EXPECT_EQ(CM::Figure.CWCrossHair, QStringLiteral("Diag-382a"));
}

TEST_F(ViewCommands, PlainCrossHairItemsLeaveTheGridAlone) {
  WriteKit::SetValue(Cw().CWIndicator(), true);
  Choose("DiagonalsCorners");
  EXPECT_TRUE(Cw().CWIndicator()->isChecked());
  EXPECT_EQ(Cw().CWLineCountV()->text(), QStringLiteral("1"));
  EXPECT_EQ(CM::Grid.GridWidth, 324);
  EXPECT_EQ(CM::Grid.GridHeight, 200);

  // The Variable item only unchecks the indicator besides.
  Choose("Diagonals0xxx1000v");
  EXPECT_FALSE(Cw().CWIndicator()->isChecked());
  EXPECT_EQ(Cw().CWLineCountV()->text(), QStringLiteral("1"));
  EXPECT_EQ(CM::Grid.GridHeight, 200);
}

// Root n: ratio 1, n vertical lines, aspect 1 / sqrt(n) to five decimals. A 324-pixel
// landscape grid under root 3 is 324 x round(324 x 0.57735) = 187; root 4 gives 162.
// A 200-pixel portrait grid under root 3 is 200 x round(200 / 0.57735) = 346.
TEST_F(ViewCommands, RootItemsMakeARootRectangleOfEqualStrips) {
  struct Case {
    const char* item;
    const char* aspect;
    const char* count;
    int height;
  };
  const Case cases[] = {{"Diagonals0xxx10002", "0.70711", "2", 229},
                        {"Diagonals0xxx10003", "0.57735", "3", 187},
                        {"Diagonals0xxx10004", "0.50000", "4", 162},
                        {"Diagonals0xxx10005", "0.44721", "5", 145}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    MakeGrid(324, 200, 0, 1);
    WriteKit::SetValue(Cw().CWIndicator(), true);
    Choose(c.item);
    EXPECT_EQ(Cw().CWAspect()->currentText(), QLatin1String(c.aspect));
    EXPECT_EQ(Cw().CWLineCountV()->text(), QLatin1String(c.count));
    EXPECT_EQ(Cw().CWRatio()->currentText(), QStringLiteral("1"));
    EXPECT_EQ(CM::Figure.Ratio, 1.0);
    EXPECT_FALSE(Cw().CWIndicator()->isChecked());
    EXPECT_EQ(CM::Grid.GridWidth, 324);
    EXPECT_EQ(CM::Grid.GridHeight, c.height);
    EXPECT_EQ(Cw().CWLineCountH()->text(), QStringLiteral("1"));
  }

  MakeGrid(200, 324, 0, 1);
  WriteKit::SetText(Cw().CWOrientation(), LM::Text(LM::WordPortrait));
  Choose("Diagonals0xxx10003");
  EXPECT_EQ(CM::Grid.GridWidth, 200);
  EXPECT_EQ(CM::Grid.GridHeight, 346);
}

TEST_F(ViewCommands, GridLockTogglesTheSharedSettingTheItemAndTheButton) {
  Choose("GridLock");
  EXPECT_TRUE(CM::Mouse.GridLockStatus);
  EXPECT_TRUE(O().IgnoreMouseClicks());
  EXPECT_EQ(ItemText("GridLock"), LM::Text(LM::WordUnlockActivate));
  EXPECT_EQ(Cw().CWGridLockBttn()->PictureName(), QStringLiteral("lxicon15lockclosed"));
  EXPECT_EQ(Redraws(), 0);
  Choose("GridLock");
  EXPECT_FALSE(CM::Mouse.GridLockStatus);
  EXPECT_FALSE(O().IgnoreMouseClicks());
  EXPECT_EQ(ItemText("GridLock"), LM::Text(LM::WordLockDeactivate));
  EXPECT_EQ(Cw().CWGridLockBttn()->PictureName(), QStringLiteral("lxicon15lockopen"));
}

// The item goes by whether the grid shows now, whatever hid or showed it.
TEST_F(ViewCommands, GridVisibleFollowsTheOverlaysRealVisibility) {
  O().SetVisible(true);
  Choose("GridVisible");
  EXPECT_FALSE(O().Visible());
  EXPECT_FALSE(CM::Counters.GridVisibleStatus);
  EXPECT_EQ(ItemText("GridVisible"), QStringLiteral("Show the Grid"));
  Redraws();
  Choose("GridVisible");
  EXPECT_TRUE(O().Visible());
  EXPECT_TRUE(CM::Counters.GridVisibleStatus);
  EXPECT_EQ(ItemText("GridVisible"), QStringLiteral("Hide the Grid"));
  EXPECT_EQ(Redraws(), 1);

  // Hidden by something else: the first pick shows it.
  O().SetVisible(false);
  Choose("GridVisible");
  EXPECT_TRUE(O().Visible());
  EXPECT_EQ(ItemText("GridVisible"), QStringLiteral("Hide the Grid"));
}

}  // namespace
