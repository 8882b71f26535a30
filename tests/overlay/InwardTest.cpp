#include <cmath>
#include <set>
#include <tuple>

#include "overlay/OverlayFixture.h"
#include "overlay/OverlayPictures.h"
#include "overlay/figures/FigureTable.h"
#include "overlay/figures/Figures.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double kPhi = 1.618033988749895;

class InwardTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    DataWindow::Instance()->Lists().ListX.clear();
    DataWindow::Instance()->Lists().ListY.clear();
    DataWindow::Instance()->Lists().DisplayChoice = LM::Text(LM::WordPixels);
  }

  // Runs a drawer for one pass over the grid in force; answers the steps it ran.
  static int Run(FigureDrawer drawer, int pass) {
    FigurePass p{CM::Pictures.pg, CM::Pictures.mg, pass, CM::Grid.GridXYOrigin, CM::Grid.GridWidth, CM::Grid.GridHeight,
                 DataWindow::Instance()->Lists(), CM::Pictures.o->Memory()};
    drawer(p);
    steps_ = p.Step;
    return p.Step;
  }

  // Rows of the mask that the horizontal drawer blackened in one pass, read down a
  // column in the middle of the grid.
  static std::set<int> HorizontalPass(int pass) {
    FreshSurfaces();
    Run(xDrawInwardH, pass);
    std::set<int> rows;
    const int probe = CM::Grid.GridXYOrigin + CM::Grid.GridWidth / 2;
    for (int y = 0; y < O().Height(); ++y)
      if (MaskBlack(probe, y)) rows.insert(y);
    return rows;
  }
  static std::set<int> VerticalPass(int pass) {
    FreshSurfaces();
    Run(xDrawInwardV, pass);
    std::set<int> columns;
    const int probe = CM::Grid.GridXYOrigin + CM::Grid.GridHeight / 2;
    for (int x = 0; x < O().Width(); ++x)
      if (MaskBlack(x, probe)) columns.insert(x);
    return columns;
  }

  static inline int steps_ = 0;
};

struct Case {
  int gw, gh, border;
  double ratio;
  int count;
  int symmetry;
  std::set<int> rows0, rows1;  // horizontal pass 0 and 1 (centre line included)
  std::set<int> cols0, cols1;  // vertical pass 0 and 1
};

// Expected rows worked out by hand from the placement rule
// row = Round(extent * pass + (1 - 2 * pass) * p / S + origin) - 1,
// p = Round(GH / R^i) for rows and GW / R^i (unrounded) for columns.
const Case kCases[] = {
    {324, 200, 0, kPhi, 2, 1, {123, 75}, {75, 123}, {199, 123}, {123, 199}},
    {324, 200, 0, 1.61803398874989, 2, 1, {123, 75}, {75, 123}, {199, 123}, {123, 199}},
    {324, 200, 0, kPhi, 2, 2, {61, 37, 99}, {137, 161, 99}, {99, 61, 161}, {223, 261, 161}},
    {300, 180, 10, 2, 3, 1, {99, 54, 32}, {99, 144, 166}, {159, 84, 47}, {159, 234, 272}},
    {300, 180, 10, kPhi, 4, 2, {65, 44, 30, 22, 99}, {134, 155, 168, 176, 99}, {102, 66, 44, 31, 159},
     {216, 252, 274, 287, 159}},
    // The horizontal twin rounds before halving: row 61 where the column is 60.
    {199, 199, 0, kPhi, 2, 2, {61, 37, 99}, {137, 160, 99}, {60, 37, 99}, {137, 160, 99}},
    // Exactly halfway in pass 1: the twins lie a pixel apart.
    {201, 201, 0, 2, 1, 1, {100}, {99}, {100}, {100}},
    {201, 201, 3, 2, 1, 2, {53, 103}, {153, 103}, {52, 103}, {153, 103}},
    // Many steps crowd at the measured edge, down to row origin - 1 (pass 0) and the far edge (pass 1).
    {324, 200, 10, kPhi, 20, 1, {9, 10, 11, 12, 13, 16, 20, 27, 38, 56, 85, 133},
     {85, 133, 162, 180, 191, 198, 202, 205, 206, 207, 208, 209},
     {9, 10, 11, 12, 13, 16, 20, 27, 38, 56, 85, 133, 209},
     {133, 209, 257, 286, 304, 315, 322, 326, 329, 330, 331, 332, 333}},
    // No steps: nothing at all, not even the centre line.
    {324, 200, 0, kPhi, 0, 2, {}, {}, {}, {}},
};

TEST_F(InwardTest, LinesLieWhereThePlacementRulePutsThem) {
  for (const Case& c : kCases) {
    MakeGrid(c.gw, c.gh, c.border, 1);
    CM::Figure.Ratio = c.ratio;
    CM::Figure.LineCountH = c.count;
    CM::Figure.LineCountV = c.count;
    CM::Figure.SymmetryH = c.symmetry;
    CM::Figure.SymmetryV = c.symmetry;
    SCOPED_TRACE(testing::Message() << c.gw << "x" << c.gh << " border " << c.border << " ratio " << c.ratio
                                    << " count " << c.count << " S " << c.symmetry);
    EXPECT_EQ(HorizontalPass(0), c.rows0);
    EXPECT_EQ(HorizontalPass(1), c.rows1);
    EXPECT_EQ(VerticalPass(0), c.cols0);
    EXPECT_EQ(VerticalPass(1), c.cols1);
  }
}

TEST_F(InwardTest, LinesSpanTheGridInTheGridColourOnThePictureAndBlackOnTheMask) {
  MakeGrid(300, 180, 10, 1);
  CM::Figure.Ratio = 2;
  CM::Figure.LineCountH = 1;
  CM::Figure.LineCountV = 1;
  CM::Figure.GridColor = Color::FromHex(0x3366FF);
  FreshSurfaces();
  // Picture and mask differ only where the lines are, so paint the picture white first.
  CM::Pictures.pg.ForeColor = Color::FromHex(0xFFFFFF);
  CM::Pictures.pg.FillRect(0, 0, CM::Pictures.pg.Width(), CM::Pictures.pg.Height());
  Run(xDrawInwardH, 0);  // row 99
  Run(xDrawInwardV, 0);  // column 159
  EXPECT_TRUE(MaskBlack(10, 99));
  EXPECT_TRUE(MaskBlack(309, 99));
  EXPECT_FALSE(MaskBlack(9, 99));
  EXPECT_FALSE(MaskBlack(310, 99));
  EXPECT_TRUE(MaskBlack(159, 10));
  EXPECT_TRUE(MaskBlack(159, 189));
  EXPECT_FALSE(MaskBlack(159, 9));
  EXPECT_FALSE(MaskBlack(159, 190));
  EXPECT_EQ(PictAt(100, 99), CM::Figure.GridColor);
  EXPECT_EQ(PictAt(159, 50), CM::Figure.GridColor);
  EXPECT_EQ(PictAt(100, 100), Color::FromHex(0xFFFFFF));
  // The scratch end points hold the last line drawn.
  EXPECT_EQ(CM::Pictures.o->Memory().x1, 159);
  EXPECT_EQ(CM::Pictures.o->Memory().x2, 159);
  EXPECT_EQ(CM::Pictures.o->Memory().y1, 10);
  EXPECT_EQ(CM::Pictures.o->Memory().y2, 189);
}

TEST_F(InwardTest, WidePenHangsRightOfAndBelowTheLine) {
  MakeGrid(324, 200, 10, 3);  // origin 9
  CM::Figure.Ratio = kPhi;
  CM::Figure.LineCountH = 2;
  CM::Figure.SymmetryH = 1;
  EXPECT_EQ(HorizontalPass(0), (std::set<int>{132, 133, 134, 84, 85, 86}));
  EXPECT_EQ(HorizontalPass(1), (std::set<int>{84, 85, 86, 132, 133, 134}));
}

// The far edge is listed at the first step of each pass whether the coordinates
// window shows or not; each step's line (the centre line under Center) only while it shows.
TEST_F(InwardTest, ListsReceiveTheFarEdgeAndEachStep) {
  struct ListCase {
    int symmetry;
    bool shown;
    int count;
    const char* y;
    const char* x;
  };
  const ListCase cases[] = {
      {1, true, 2, "124  76  200  76  124  200  ", "200  124  324  124  200  324  "},
      {2, true, 2, "100  100  200  100  100  200  ", "162  162  324  162  162  324  "},
      {1, false, 2, "200  200  ", "324  324  "},
      {1, true, 0, "", ""},
  };
  for (const ListCase& c : cases) {
    MakeGrid(324, 200, 0, 1);
    CM::Figure.Ratio = kPhi;
    CM::Figure.ProgressionH = 1;
    CM::Figure.ProgressionV = 1;
    CM::Figure.LineCountH = c.count;
    CM::Figure.LineCountV = c.count;
    CM::Figure.SymmetryH = c.symmetry;
    CM::Figure.SymmetryV = c.symmetry;
    DataWindow* dw = DataWindow::Instance();
    dw->SetVisible(c.shown);
    dw->Lists().ListX.clear();
    dw->Lists().ListY.clear();
    HorizontalPass(0);
    HorizontalPass(1);
    VerticalPass(0);
    VerticalPass(1);
    EXPECT_EQ(dw->Lists().ListY, QString::fromLatin1(c.y)) << c.symmetry << c.shown << c.count;
    EXPECT_EQ(dw->Lists().ListX, QString::fromLatin1(c.x)) << c.symmetry << c.shown << c.count;
  }
}

// A drawer runs each step in turn: the line at its place (and the centre line under
// Center), the far edge listed at the first step, then the step's entry and label. Many
// steps land on one row, and are drawn once and counted: the pictures, the lists and what
// the redraw leaves must be the very ones each step in turn leaves, with labels and lists
// shown or not, in pixels or percent, for grids whose steps settle on one row, crowd a
// few rows by turns, or leave the grid.
TEST_F(InwardTest, StepsLandingWhereTheOneBeforeLandedLeaveWhatEachStepInTurnLeaves) {
  const auto eachInTurn = [](FigurePass& pass, const LineAxis& axis, bool roundPosition) {
    for (int i = 1; i <= std::min(axis.Count, axis.Extent); ++i) {
      const double d = std::pow(CM::Figure.Ratio, i);
      if (i == 1 && d == 0) ListFarEdge(pass, axis);
      if (d == 0 || !std::isfinite(d)) continue;
      const double p = roundPosition ? Round(axis.Extent / d) : axis.Extent / d;
      axis.Draw(pass, Int(Round(static_cast<double>(axis.Extent) * pass.Pass +
                                (1 - 2 * pass.Pass) * p / axis.Symmetry + pass.Origin)) - 1);
      if (axis.Symmetry == 2) axis.Draw(pass, Int(Round(axis.Extent / 2.0 + pass.Origin)) - 1);
      if (i == 1) ListFarEdge(pass, axis);
      axis.ListStep(pass);
    }
  };
  struct Case {
    double ratio;
    int count;
    int symmetry;
    bool shown;
    LM::Word unit;
  };
  const Case cases[] = {
      {kPhi, 1000, 1, true, LM::WordPixels},  {kPhi, 1000, 2, true, LM::WordPixels},
      {kPhi, 1000, 1, true, LM::WordPercent}, {kPhi, 1000, 1, false, LM::WordPixels},
      {1.01, 1000, 1, true, LM::WordPixels},  {1.01, 1000, 2, true, LM::WordPercent},
      {0.97, 1000, 1, true, LM::WordPixels},  {2, 30, 1, true, LM::WordPixels},
      // Equal and Fibonacci divisions list in drawing order, the latest last.
      {1, 50, 1, true, LM::WordPixels},       {1.1235, 300, 2, true, LM::WordPercent},
  };
  struct Left {
    QImage pict, mask;
    std::vector<DrawCall> pictCalls, maskCalls;
    QString listY, listX;
    RedrawMemory memory;
  };
  const auto draw = [&](bool rows, int pass, const auto& drawer) {
    FreshSurfaces();
    CM::Pictures.pg.ForeColor = Color::FromHex(0xFFFFFF);
    CM::Pictures.pg.FillRect(0, 0, CM::Pictures.pg.Width(), CM::Pictures.pg.Height());
    DataWindow::Instance()->Lists().ListY.clear();
    DataWindow::Instance()->Lists().ListX.clear();
    RedrawMemory& memory = CM::Pictures.o->Memory();
    memory = RedrawMemory{};
    memory.GridPointY = memory.GridPointX = QStringLiteral("7");  // the redraw before ended near the top
    FigurePass p{CM::Pictures.pg, CM::Pictures.mg, pass, CM::Grid.GridXYOrigin, CM::Grid.GridWidth,
                 CM::Grid.GridHeight, DataWindow::Instance()->Lists(), memory};
    drawer(p, rows ? RowsOf(p) : ColumnsOf(p), rows);
    return Left{O().Pict()->Image(), O().Mask()->Image(), O().Pict()->Drawn()->Calls, O().Mask()->Drawn()->Calls,
                DataWindow::Instance()->Lists().ListY, DataWindow::Instance()->Lists().ListX, memory};
  };
  MakeGrid(324, 200, 10, 1);
  CM::Figure.ProgressionH = CM::Figure.ProgressionV = 1;
  for (const Case& c : cases) {
    CM::Figure.Ratio = c.ratio;
    CM::Figure.LineCountH = CM::Figure.LineCountV = c.count;
    CM::Figure.SymmetryH = CM::Figure.SymmetryV = c.symmetry;
    DataWindow::Instance()->SetVisible(c.shown);
    DataWindow::Instance()->Lists().DisplayChoice = LM::Text(c.unit);
    CM::Places.VisibleStatusDW = c.shown;
    for (const bool rows : {true, false}) {
      for (const int pass : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << " S " << c.symmetry << " shown " << c.shown
                                        << (rows ? " rows" : " columns") << " pass " << pass);
        const Left counted = draw(rows, pass, DrawInwardSteps);
        const Left expected = draw(rows, pass, eachInTurn);
        EXPECT_TRUE(counted.pictCalls == expected.pictCalls);
        EXPECT_TRUE(counted.maskCalls == expected.maskCalls);
        EXPECT_TRUE(counted.pict == expected.pict);
        EXPECT_TRUE(counted.mask == expected.mask);
        EXPECT_EQ(counted.listY, expected.listY);
        EXPECT_EQ(counted.listX, expected.listX);
        EXPECT_EQ(counted.memory.GridPointY, expected.memory.GridPointY);
        EXPECT_EQ(counted.memory.GridPointX, expected.memory.GridPointX);
        EXPECT_EQ(counted.memory.LastGridPointY, expected.memory.LastGridPointY);
        EXPECT_EQ(counted.memory.LastGridPointX, expected.memory.LastGridPointX);
        EXPECT_EQ(counted.memory.GridPointWidth, expected.memory.GridPointWidth);
        EXPECT_EQ(std::tie(counted.memory.x1, counted.memory.y1, counted.memory.x2, counted.memory.y2),
                  std::tie(expected.memory.x1, expected.memory.y1, expected.memory.x2, expected.memory.y2));
      }
    }
  }
}

// Steps beyond the grid's extent cannot show anything new; absurd counts end quickly.
TEST_F(InwardTest, HugeLineCountsAndDegenerateRatiosStaySafe) {
  MakeGrid(324, 200, 0, 1);
  CM::Figure.LineCountH = 1 << 30;
  CM::Figure.LineCountV = 1 << 30;
  CM::Figure.Ratio = kPhi;
  EXPECT_EQ(HorizontalPass(0).count(123), 1u);
  EXPECT_EQ(steps_, 201);  // one step per row of the grid at most
  EXPECT_EQ(VerticalPass(1).count(123), 1u);
  EXPECT_EQ(steps_, 325);

  CM::Figure.LineCountH = 3;
  CM::Figure.Ratio = 0;  // no power of it divides: no line, but the far edge is still listed
  DataWindow::Instance()->Lists().ListY.clear();
  EXPECT_TRUE(HorizontalPass(0).empty());
  EXPECT_EQ(DataWindow::Instance()->Lists().ListY, QStringLiteral("200  "));
}

}  // namespace
