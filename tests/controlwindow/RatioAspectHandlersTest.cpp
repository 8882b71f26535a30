// Line ratio and aspect: the exact value of every word, typed numbers good and bad,
// the two buttons' cycles and the aspect's resize.
#include <cfloat>
#include <cmath>
#include <limits>

#include "controlwindow/OptionRowFixture.h"
#include "platform/drawing/Picture.h"
#include "texts/ReplacedWords.h"

namespace {

using RatioAspectTest = OptionRowTest;

// Pairs a box word with the number its handler must store; the ratio and aspect tables both use
// it. The numbers are compared without tolerance, so each literal must name the very double
// expected. In the aspect table 0 stands for a free grid.
struct WordValue {
  LM::Word word;
  double value;
};

TEST_F(RatioAspectTest, EachRatioWordGivesItsExactValue) {
  const WordValue cases[] = {
      {LM::WordPhi, 1.618033988749895},
      {LM::WordSqRootPhi, 1.272019649514069},
      {LM::WordMarquardtRatio, 1.1739849967053284},
      {LM::WordFibonacciSeries, 1.1235},
      {LM::WordPhiSquared, 2.618033988749895},
      {LM::Word1, 1},
      {LM::Word2, 2},
      {LM::Word3, 3},
      {LM::WordSqRoot2, 1.4142135623730951},
      {LM::WordSqRoot3, 1.7320508075688772},
      {LM::WordSqRoot5, 2.23606797749979},
  };
  for (const WordValue& c : cases) {
    SCOPED_TRACE(LM::Text(c.word).toStdString());
    // No word has the value 9, so a handler that left the ratio alone would fail here.
    CM::Figure.Ratio = 9;
    // Empties the trace, so that the count below covers the one SetText and nothing before it.
    Redraws();
    WriteKit::SetText(Cw().CWRatio(), LM::Text(c.word));
    EXPECT_EQ(CM::Figure.Ratio, c.value);  // exactly
    EXPECT_EQ(Redraws(), 1);
    // A ratio concerns the figure only: the grid must keep its size whatever word is chosen.
    EXPECT_EQ(CM::Grid.GridWidth, 324);
    EXPECT_EQ(CM::Grid.GridHeight, 200);
  }
  // The values are the named numbers themselves.
  const double phi = (1 + std::sqrt(5.0)) / 2;
  // Compared with no tolerance: the literals in the table have enough digits to be the same
  // doubles as the computed numbers, and dropping digits there could break this.
  EXPECT_EQ(1.618033988749895, phi);
  EXPECT_EQ(2.618033988749895, phi + 1);
  EXPECT_EQ(1.272019649514069, std::sqrt(phi));
  EXPECT_EQ(2.23606797749979, std::sqrt(5.0));
}

TEST_F(RatioAspectTest, TypedRatiosBelowOneAreInvertedAndUnusableOnesKeepTheRatio) {
  struct Case {
    const char* typed;
    double ratio;  // 0: the ratio before
  };
  // A number below 1 is stored as its inverse: 0.5 gives 1 / 0.5 = 2. Leading blanks and trailing
  // letters do not spoil a number, so "  1.25xyz" gives 1.25. Too large a number ends at DBL_MAX,
  // but one so small that its inverse overflows counts as unusable.
  const Case cases[] = {
      {"0.5", 2},
      {"0.618", 1 / 0.618},
      {"2.5", 2.5},
      {"1.0", 1},
      {"  1.25xyz", 1.25},
      {"1e3", 1000},
      {"0", 0},
      {"-2", 0},
      {"-0.5", 0},
      {"abc", 0},
      {"", 0},
      {"User", 0},
      {".", 0},
      {"1e-320", 0},  // its inverse is no finite number
      {"1e400", DBL_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const double before = 1.5;
    // No row expects 1.5, so a kept ratio can't be mistaken for a newly stored one.
    CM::Figure.Ratio = before;
    Redraws();
    WriteKit::SetText(Cw().CWRatio(), QString::fromLatin1(c.typed));
    EXPECT_EQ(CM::Figure.Ratio, c.ratio == 0 ? before : c.ratio);
    EXPECT_TRUE(std::isfinite(CM::Figure.Ratio));
    // Unusable text redraws once as well, although the ratio stays.
    EXPECT_EQ(Redraws(), 1);
  }
  // The table computes 1 / 0.618 in the test itself; here the result is pinned as digits.
  WriteKit::SetText(Cw().CWRatio(), QStringLiteral("0.618"));
  EXPECT_EQ(CM::Figure.Ratio, 1.6181229773462784);
}

// The box's text before and after one click, for both buttons. Strings rather than words, so that
// a row can also start from typed text.
struct StepCase {
  QString from;
  QString to;
};

TEST_F(RatioAspectTest, RatioButtonVisitsSixRatios) {
  // The first six rows close the circle: each one's result is the next one's start, and 1 leads
  // back to Phi. Everything outside the circle, listed or typed, goes to Phi. That "phi" does so
  // too shows it is not taken for the word Phi, which would step on to the next ratio.
  const StepCase cases[] = {
      {LM::Text(LM::WordPhi), LM::Text(LM::WordSqRootPhi)},
      {LM::Text(LM::WordSqRootPhi), LM::Text(LM::WordMarquardtRatio)},
      {LM::Text(LM::WordMarquardtRatio), LM::Text(LM::WordPhiSquared)},
      {LM::Text(LM::WordPhiSquared), LM::Text(LM::WordFibonacciSeries)},
      {LM::Text(LM::WordFibonacciSeries), LM::Text(LM::Word1)},
      {LM::Text(LM::Word1), LM::Text(LM::WordPhi)},
      {LM::Text(LM::Word2), LM::Text(LM::WordPhi)},
      {LM::Text(LM::Word3), LM::Text(LM::WordPhi)},
      {LM::Text(LM::WordSqRoot2), LM::Text(LM::WordPhi)},
      {LM::Text(LM::WordSqRoot3), LM::Text(LM::WordPhi)},
      {LM::Text(LM::WordSqRoot5), LM::Text(LM::WordPhi)},
      {LM::Text(LM::WordUser), LM::Text(LM::WordPhi)},
      {"0.7", LM::Text(LM::WordPhi)},
      {"phi", LM::Text(LM::WordPhi)},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.from.toStdString());
    // Written without running the handler, so the stored ratio still belongs to an earlier step
    // and the click has to go by the box's text.
    WriteKit::SetQuietly(Cw().CWRatio(), c.from);
    Cw().CWRatioBttn()->click();
    EXPECT_EQ(Cw().CWRatio()->currentText(), c.to);
  }
  // In the words of the language in force, and the box's handler gives the value.
  const ReplacedWords words{{LM::WordSqRootPhi, QStringLiteral("Square Root Phi")}};
  WriteKit::SetQuietly(Cw().CWRatio(), LM::Text(LM::WordPhi));
  Cw().CWRatioBttn()->click();
  EXPECT_EQ(Cw().CWRatio()->currentText(), QStringLiteral("Square Root Phi"));
  EXPECT_EQ(CM::Figure.Ratio, 1.272019649514069);
  // Starts from the replaced word the last click left in the box. If the button did not recognise
  // it, the step would fall back to Phi instead of reaching the Marquardt ratio.
  Cw().CWRatioBttn()->click();
  EXPECT_EQ(Cw().CWRatio()->currentText(), LM::Text(LM::WordMarquardtRatio));
}

TEST_F(RatioAspectTest, EachAspectWordGivesItsSingleWidened) {
  // Aspects are held in single precision and widened to double, hence the long digits: 4x6 is the
  // single nearest 2/3, not the double. Values such as 0.75 and 0.5625 are exact in both.
  const WordValue cases[] = {
      {LM::WordVariable2, 0},
      {LM::Word1Phi, 0.61803400516510009765625},
      {LM::Word11, 1},
      {LM::WordDigital4x3, 0.75},
      {LM::WordDigital16x9, 0.5625},
      {LM::WordDigital16x10, 0.625},
      {LM::WordPhoto4x6, 0.666666686534881591796875},
      {LM::WordPhoto5x7, 0.71428573131561279296875},
      {LM::WordPhoto8x10, 0.800000011920928955078125},
      {LM::WordPhoto11x14, 0.78571426868438720703125},
      {LM::WordPaper3x5, 0.60000002384185791015625},
      {LM::WordPaper85x11, 0.7727272510528564453125},
      {LM::WordPaper85x14, 0.607142865657806396484375},
      {LM::WordPaper11x17, 0.64705884456634521484375},
      {LM::WordPaperA4, 0.70707070827484130859375},
      {LM::WordUser, 0},
  };
  for (const WordValue& c : cases) {
    SCOPED_TRACE(LM::Text(c.word).toStdString());
    // The case before may have changed the height, and the free rows expect to find 200 again.
    MakeGrid(324, 200, 0, 1);
    // A value no row expects, so the free words must really write their 0.
    CM::Grid.Aspect = 9;
    WriteKit::SetText(Cw().CWAspect(), LM::Text(c.word));
    EXPECT_EQ(CM::Grid.Aspect, c.value);  // exactly
    // The grid keeps its width; a fixed aspect gives the height.
    EXPECT_EQ(CM::Grid.GridWidth, 324);
    // For 16x9 that is 324 * 0.5625 = 182.25, rounded to 182. 1:Phi gives 200 again, the height it
    // started from.
    EXPECT_EQ(CM::Grid.GridHeight, c.value == 0 ? 200 : static_cast<int>(std::round(324 * c.value)));
    ExpectOverlayFitsGrid();
  }
}

struct ResizeCase {
  const char* what;
  QString text;
  int orientation;
  int width, height;
};

TEST_F(RatioAspectTest, AspectResizesTheGridFromItsWidth) {
  // Landscape multiplies the width by the aspect, portrait divides by it: 4:3 gives 324 * 0.75 =
  // 243 or 324 / 0.75 = 432. The typed 1.5 is not inverted, as a ratio below one would be, and
  // gives 486.
  const ResizeCase cases[] = {
      {"4:3 landscape", LM::Text(LM::WordDigital4x3), 0, 324, 243},
      {"1:Phi landscape", LM::Text(LM::Word1Phi), 0, 324, 200},
      {"4:3 portrait", LM::Text(LM::WordDigital4x3), 1, 324, 432},
      {"free keeps the size", LM::Text(LM::WordVariable2), 0, 324, 200},
      {"User before a number keeps the size", LM::Text(LM::WordUser), 1, 324, 200},
      {"a typed aspect above 1 makes a landscape grid higher than wide", "1.5", 0, 324, 486},
  };
  for (const ResizeCase& c : cases) {
    SCOPED_TRACE(c.what);
    MakeGrid(324, 200, 0, 1);
    // Must be in place before the text is written, because the handler works out the height during
    // that write.
    CM::Grid.Orientation = c.orientation;
    Redraws();
    WriteKit::SetText(Cw().CWAspect(), c.text);
    EXPECT_EQ(CM::Grid.GridWidth, c.width);
    EXPECT_EQ(CM::Grid.GridHeight, c.height);
    ExpectOverlayFitsGrid();
    EXPECT_EQ(Cw().CWGridHeight()->text(), QString::number(c.height));
    // The rows that keep their size must reach two redraws as well.
    EXPECT_GE(Redraws(), 2);  // the resize's and its own
  }
}

TEST_F(RatioAspectTest, TypedAspectsAreSinglesAndUnusableOnesAreFree) {
  struct Case {
    const char* typed;
    double aspect;
  };
  // Unlike the ratio, an unusable aspect does not keep the value before but becomes 0, and 1e400
  // is not cut to a largest number. 0.70711 is stored as its nearest single, which differs from
  // the double of the same digits.
  const Case cases[] = {
      {"0.70711", 0.707109987735748291015625},
      {"0.1", 0.100000001490116119384765625},
      {"2", 2},
      {"0", 0},
      {"", 0},
      {"abc", 0},
      {"1e39", 0},   // no single holds it
      {"1e400", 0},
      {"1e-50", 0},  // rounds to a single 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    MakeGrid(324, 200, 0, 1);
    WriteKit::SetText(Cw().CWAspect(), QString::fromLatin1(c.typed));
    EXPECT_EQ(CM::Grid.Aspect, c.aspect);
    if (c.aspect == 0) {
      EXPECT_EQ(CM::Grid.GridWidth, 324);
      EXPECT_EQ(CM::Grid.GridHeight, 200);
    }
  }
}

TEST_F(RatioAspectTest, AspectsThatAskForAbsurdHeightsAreLimitedByTheResize) {
  struct Case {
    const char* typed;
    int orientation;
    int height;
  };
  // In landscape 1000 asks for 324 * 1000 = 324000 rows; in portrait 0.000001 asks for 324 /
  // 0.000001, some 324 million. 1e-44 is still a single above 0, so it is no free aspect, and its
  // height is far beyond an int. -0.5 would give -162.
  const Case cases[] = {
      {"1000", 0, kMaxPictureSide},
      {"1e30", 0, kMaxPictureSide},
      {"0.000001", 1, kMaxPictureSide},
      {"1e-44", 1, kMaxPictureSide},  // the smallest singles
      {"-0.5", 0, 1},                 // a negative height: the smallest overlay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    MakeGrid(324, 200, 0, 1);
    CM::Grid.Orientation = c.orientation;
    WriteKit::SetText(Cw().CWAspect(), QString::fromLatin1(c.typed));
    EXPECT_EQ(CM::Grid.GridWidth, 324);
    EXPECT_EQ(O().Height(), c.height);
    // The limited height must also reach the grid's own field, or grid and overlay would disagree.
    EXPECT_EQ(CM::Grid.GridHeight, c.height);
    // Stops the test if there is no picture, since the next line reads through it.
    ASSERT_TRUE(O().Pict());
    EXPECT_EQ(O().Pict()->Height(), c.height);
  }
}

TEST_F(RatioAspectTest, AspectButtonVisitsEightAspects) {
  // The first eight rows close the circle from free back to free. Words the box offers but the
  // circle leaves out, such as 16x10 and A4, go to free, as typed numbers do.
  const StepCase cases[] = {
      {LM::Text(LM::WordVariable2), LM::Text(LM::Word1Phi)},
      {LM::Text(LM::Word1Phi), LM::Text(LM::WordDigital4x3)},
      {LM::Text(LM::WordDigital4x3), LM::Text(LM::WordDigital16x9)},
      {LM::Text(LM::WordDigital16x9), LM::Text(LM::WordPhoto5x7)},
      {LM::Text(LM::WordPhoto5x7), LM::Text(LM::WordPhoto8x10)},
      {LM::Text(LM::WordPhoto8x10), LM::Text(LM::WordPaper85x11)},
      {LM::Text(LM::WordPaper85x11), LM::Text(LM::Word11)},
      {LM::Text(LM::Word11), LM::Text(LM::WordVariable2)},
      {LM::Text(LM::WordDigital16x10), LM::Text(LM::WordVariable2)},
      {LM::Text(LM::WordPaperA4), LM::Text(LM::WordVariable2)},
      {LM::Text(LM::WordUser), LM::Text(LM::WordVariable2)},
      {"0.5", LM::Text(LM::WordVariable2)},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.from.toStdString());
    // Each click resizes the grid through the box's handler, so every step starts again from the
    // same size.
    MakeGrid(324, 200, 0, 1);
    WriteKit::SetQuietly(Cw().CWAspect(), c.from);
    Cw().CWAspectBttn()->click();
    EXPECT_EQ(Cw().CWAspect()->currentText(), c.to);
  }
}

TEST_F(RatioAspectTest, AspectButtonRedrawsOnceMoreInIconModeOnly) {
  // Counts the redraws of one click from free to 1:Phi at a given window width. The trace is
  // emptied last before the click, so that resizing the window and making the grid don't count.
  auto redrawsOfOneClick = [this](int windowWidth) {
    Cw().SetSize(windowWidth, 277);
    MakeGrid(324, 200, 0, 1);
    WriteKit::SetQuietly(Cw().CWAspect(), LM::Text(LM::WordVariable2));
    Redraws();
    Cw().CWAspectBttn()->click();
    EXPECT_EQ(Cw().CWAspect()->currentText(), LM::Text(LM::Word1Phi));
    return Redraws();
  };
  const int normal = redrawsOfOneClick(190);
  const int iconMode = redrawsOfOneClick(28);
  // A width above the normal one shows that the extra redraw belongs to the narrow window, not to
  // just any other width.
  const int wide = redrawsOfOneClick(240);
  // The last click left the window 240 wide; this puts back the size used for the first.
  Cw().SetSize(190, 277);
  // Counts are compared with each other, not with fixed numbers, so the test holds if every width
  // gains a redraw.
  EXPECT_EQ(iconMode, normal + 1);
  EXPECT_EQ(wide, normal);
}

}  // namespace
