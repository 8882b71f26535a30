#include <array>
#include <vector>

#include "overlay/FigureReference.h"
#include "overlay/figures/Figures.h"

namespace {

constexpr double kPhi = 1.618033988749895;

struct Box {
  int left, top, width, height;
};

// The ovals of a 324 x 200 grid, border 0, ratio phi, count 3, worked by hand:
// sizes 324, 200.243, 123.757 by 200, 123.607, 76.393 give widths 323, 199, 123 and
// heights 199, 123, 75; centred lefts 0, 61, 100, tops 0, 38, 61; bottom tops 0, 76,
// 123; right lefts 0, 123, 200.
struct OvalCase {
  bool horizontal;
  QString (*word)();
  std::vector<Box> ovals;
};

const OvalCase kCases[] = {
    {true, [] { return LM::Text(LM::WordTop); }, {{0, 0, 323, 199}, {61, 0, 199, 123}, {100, 0, 123, 75}}},
    {true, [] { return LM::Text(LM::WordBottom); }, {{0, 0, 323, 199}, {61, 76, 199, 123}, {100, 123, 123, 75}}},
    {true, [] { return LM::Text(LM::WordCenter); }, {{0, 0, 323, 199}, {61, 38, 199, 123}, {100, 61, 123, 75}}},
    {true,
     [] { return LM::Text(LM::WordTopBottom); },
     {{0, 0, 323, 199}, {61, 0, 199, 123}, {61, 76, 199, 123}, {100, 0, 123, 75}, {100, 123, 123, 75}}},
    {false, [] { return LM::Text(LM::WordLeft); }, {{0, 0, 323, 199}, {0, 38, 199, 123}, {0, 61, 123, 75}}},
    {false, [] { return LM::Text(LM::WordRight); }, {{0, 0, 323, 199}, {123, 38, 199, 123}, {200, 61, 123, 75}}},
    {false, [] { return LM::Text(LM::WordCenter); }, {{0, 0, 323, 199}, {61, 38, 199, 123}, {100, 61, 123, 75}}},
    {false,
     [] { return LM::Text(LM::WordLeftRight); },
     {{0, 0, 323, 199}, {0, 38, 199, 123}, {123, 38, 199, 123}, {0, 61, 123, 75}, {200, 61, 123, 75}}},
};

class OvalsTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    MakeGrid(324, 200, 0, 1);
    CM::Figure.Ratio = kPhi;
    DataWindow::Instance()->Lists().ListX.clear();
    DataWindow::Instance()->Lists().ListY.clear();
  }

  static void SetAxis(bool horizontal, const QString& word) {
    WriteKit::SetQuietly(horizontal ? Cw().CWAxisH() : Cw().CWAxisV(), word);
  }

  static int Run(bool horizontal, int count) {
    (horizontal ? CM::Figure.LineCountH : CM::Figure.LineCountV) = count;
    FreshSurfaces();
    FigurePass p = PassOf(0);
    (horizontal ? xDrawOvalH : xDrawOvalV)(p);
    return p.Step;
  }

  static PicturePtr Ovals(const std::vector<Box>& boxes) {
    return Reference([&](Surface& s) {
      for (const Box& b : boxes) s.DrawOval(b.left, b.top, b.width, b.height);
    });
  }
};

TEST_F(OvalsTest, EachAxisWordPlacesTheNestedOvals) {
  for (const OvalCase& c : kCases) {
    SCOPED_TRACE(c.word().toStdString());
    SetAxis(c.horizontal, c.word());
    Run(c.horizontal, 3);
    EXPECT_EQ(FirstDifference(Ovals(c.ovals)), "");
  }
}

TEST_F(OvalsTest, ASquareGridGivesCirclesAndABorderMovesThem) {
  MakeGrid(324, 324, 0, 1);
  SetAxis(true, LM::Text(LM::WordCenter));
  Run(true, 3);
  // 324, 200.243, 123.757 across and down: lefts and tops 0, 61, 100.
  EXPECT_EQ(FirstDifference(Ovals({{0, 0, 323, 323}, {61, 61, 199, 199}, {100, 100, 123, 123}})), "");
  EXPECT_TRUE(MaskBlack(161, 0));
  EXPECT_TRUE(MaskBlack(0, 161));
  EXPECT_TRUE(MaskBlack(161, 61));

  MakeGrid(324, 200, 20, 1);  // origin 20: every left and top 20 further
  SetAxis(false, LM::Text(LM::WordRight));
  Run(false, 2);
  EXPECT_EQ(FirstDifference(Ovals({{20, 20, 323, 199}, {143, 58, 199, 123}})), "");
}

// The far edge goes to the axis's list once per call, not with the both-sides words.
TEST_F(OvalsTest, FarEdgeIsListedOnceExceptForBothSides) {
  DataWindow* dw = DataWindow::Instance();
  SetAxis(true, LM::Text(LM::WordBottom));
  Run(true, 3);
  EXPECT_EQ(dw->Lists().ListY, QStringLiteral("200  "));
  SetAxis(false, LM::Text(LM::WordCenter));
  Run(false, 3);
  EXPECT_EQ(dw->Lists().ListX, QStringLiteral("324  "));
  SetAxis(true, LM::Text(LM::WordTopBottom));
  SetAxis(false, LM::Text(LM::WordLeftRight));
  Run(true, 3);
  Run(false, 3);
  EXPECT_EQ(dw->Lists().ListY, QStringLiteral("200  "));
  EXPECT_EQ(dw->Lists().ListX, QStringLiteral("324  "));
  // No oval, no entry.
  SetAxis(true, LM::Text(LM::WordTop));
  EXPECT_EQ(Run(true, 0), 1);
  EXPECT_TRUE(MaskEmpty());
  EXPECT_EQ(dw->Lists().ListY, QStringLiteral("200  "));
}

// Ovals too small to paint end the series; a ratio of 1 repeats the first oval, so
// one is drawn however many are asked for; a ratio of 0 draws only the first.
TEST_F(OvalsTest, CountsPastWhatCanShowEndQuickly) {
  SetAxis(true, LM::Text(LM::WordTop));
  CM::Figure.Ratio = kPhi;
  EXPECT_LT(Run(true, 1 << 30), 20);  // 200 / phi^12 is below 1.5: width and height 0
  EXPECT_TRUE(MaskBlack(161, 0));
  CM::Figure.Ratio = 1;
  EXPECT_EQ(Run(true, 1 << 30), 2);
  EXPECT_EQ(FirstDifference(Ovals({{0, 0, 323, 199}})), "");
  CM::Figure.Ratio = 0;
  Run(true, 5);
  EXPECT_EQ(FirstDifference(Ovals({{0, 0, 323, 199}})), "");
  for (auto [gw, gh] : {std::pair{1, 1}, {2, 2}, {0, 5}}) {
    MakeGrid(gw, gh, 0, 1);
    CM::Figure.Ratio = kPhi;
    Run(true, 1000);
    Run(false, 1000);
  }
}

}  // namespace
