/*
 * Checks the cross-hair drawing against masks built separately from a text table of lines. The
 * table names the end points of each mode's lines, a grid case gives those names pixel values, and
 * the fixture's Reference parses the text and draws the lines, so that FirstDifference can compare
 * the result with what DrawCrossHair left on the mask. The drawing takes its input from the shared
 * CM state, so grid and mode must be set before Draw is called. Further tests probe single pixels,
 * the pens, points outside the grid and sizes or ratios that would divide by zero.
 */
#include <QRegularExpression>
#include <cmath>
#include <map>

#include "overlay/OverlayPictures.h"
#include "settings/CrossHairModes.h"
#include "overlay/FigureReference.h"
#include "overlay/figures/Figures.h"

namespace {

constexpr double kPhi = 1.618033988749895;

// Every mode's lines as the mode table of the cross-hair states them, start to end.
const std::map<QString, QString> kModeLines = {
    {"HorVer", "(xB, y0) to (xB, y1); (x0, yB) to (x1, yB)"},
    {"Diagonal", "(x0, y0) to (x1, y1); (x0, y1) to (x1, y0)"},
    {"AVVer", "(x0, y0) to (xB, y1); (x1, y0) to (xB, y1); (x0, y1) to (xB, y0); (x1, y1) to (xB, y0)"},
    {"AVHor", "(x0, y0) to (x1, yB); (x0, y1) to (x1, yB); (x1, y0) to (x0, yB); (x1, y1) to (x0, yB)"},
    {"Corner382", "(x0, y0) to (x1, yA); (x1, y0) to (xC, y1); (x1, y1) to (x0, yC); (x0, y1) to (xA, y0)"},
    {"Corner382r", "(x0, y0) to (xA, y1); (x1, y0) to (x0, yA); (x1, y1) to (xC, y0); (x0, y1) to (x1, yC)"},
    {"Corner618", "(x0, y0) to (xC, y1); (x1, y0) to (x0, yC); (x1, y1) to (xA, y0); (x0, y1) to (x1, yA)"},
    {"Corner618r", "(x0, y0) to (x1, yC); (x1, y0) to (xA, y1); (x1, y1) to (x0, yA); (x0, y1) to (xC, y0)"},
    {"382-382", "(xA, y0) to (x1, yA); (x1, yA) to (xC, y1); (xC, y1) to (x0, yC); (x0, yC) to (xA, y0)"},
    {"618-618", "(xC, y0) to (x1, yC); (x1, yC) to (xA, y1); (xA, y1) to (x0, yA); (x0, yA) to (xC, y0)"},
    {"382-382r", "(xA, y0) to (x0, yA); (xC, y0) to (x1, yA); (x1, yC) to (xC, y1); (xA, y1) to (x0, yC)"},
    {"382-618", "(xA, y0) to (x1, yC); (x1, yA) to (xA, y1); (xC, y1) to (x0, yA); (x0, yC) to (xC, y0)"},
    {"Diag-382a", "(x0, y1) to (x1, y0); (x0, y0) to (xA, y1); (xC, y0) to (x1, y1)"},
    {"Diag-382b", "(x0, y0) to (x1, y1); (x0, y1) to (xA, y0); (xC, y1) to (x1, y0)"},
    {"Diag-382c", "(x0, y1) to (x1, y0); (x0, y0) to (x1, yA); (x0, yC) to (x1, y1)"},
    {"Diag-382d", "(x0, y0) to (x1, y1); (x0, yA) to (x1, y0); (x0, y1) to (x1, yC)"},
    {"Diag-618a", "(x0, y1) to (x1, y0); (x0, y0) to (xC, y1); (xA, y0) to (x1, y1)"},
    {"Diag-618b", "(x0, y0) to (x1, y1); (x0, y1) to (xC, y0); (xA, y1) to (x1, y0)"},
    {"Diag-618c", "(x0, y1) to (x1, y0); (x0, y0) to (x1, yC); (x0, yA) to (x1, y1)"},
    {"Diag-618d", "(x0, y0) to (x1, y1); (x0, yC) to (x1, y0); (x0, y1) to (x1, yA)"},
    {"0-382-1000",
     "(x0, y0) to (xA, y1); (x0, y0) to (x1, y1); (x1, y0) to (x0, y1); (x1, y0) to (xC, y1); (x0, y1) to (xA, y0); "
     "(x0, y1) to (x1, y0); (x1, y1) to (x0, y0); (x1, y1) to (xC, y0)"},
    {"0-500-1000",
     "(x0, y0) to (xB, y1); (x0, y0) to (x1, y1); (x0, y0) to (x1, yB); (x1, y0) to (x0, y1); (x1, y0) to (xB, y1); "
     "(x1, y0) to (x0, yB); (x0, y1) to (xB, y0); (x0, y1) to (x1, yB); (x1, y1) to (xB, y0); (x1, y1) to (x0, yB); "
     "(xB, y1) to (xB, y0); (x0, yB) to (x1, yB)"},
    {"0-xxx-1000",
     "(x0, y0) to (xQ1, y1); (x0, y0) to (x1, y1); (x0, y0) to (xB, y1); (x1, y0) to (x0, y1); (x1, y0) to (xQ2, y1); "
     "(x1, y0) to (xB, y1); (x0, y1) to (xQ1, y0); (x0, y1) to (xB, y0); (x0, y1) to (x1, y0); (x1, y1) to (x0, y0); "
     "(x1, y1) to (xB, y0); (x1, y1) to (xQ3, y0)"},
};

// The named points of one grid, worked by hand with truncation.
struct GridCase {
  const char* what;
  int gw, gh, border;
  double ratio;
  // Keyed by the names used in kModeLines. Reference looks them up with at(), so a name missing
  // here throws instead of quietly drawing to pixel 0.
  std::map<QString, int> points;
};

// The second grid is the first with 50 added to every point. The third changes only the ratio, so
// only the A and C points move, while the halves and the Q points, which depend on the size alone,
// stay.
const GridCase kGrids[] = {
    // 0.382 of 324 is 122.757, of 200 75.393; 0.618 of them 199.243 and 122.607;
    // q = 200^2 / 324 = 123.457, so xQ1 = 122, xQ2 = 0 + 323 - 122, xQ3 = int(199.543).
    {"324x200",
     324,
     200,
     0,
     kPhi,
     {{"x0", 0},
      {"xA", 122},
      {"xB", 161},
      {"xC", 199},
      {"x1", 323},
      {"y0", 0},
      {"yA", 75},
      {"yB", 99},
      {"yC", 122},
      {"y1", 199},
      {"xQ1", 122},
      {"xQ2", 201},
      {"xQ3", 199}}},
    {"324x200 in a border of 50",
     324,
     200,
     50,
     kPhi,
     {{"x0", 50},
      {"xA", 172},
      {"xB", 211},
      {"xC", 249},
      {"x1", 373},
      {"y0", 50},
      {"yA", 125},
      {"yB", 149},
      {"yC", 172},
      {"y1", 249},
      {"xQ1", 172},
      {"xQ2", 251},
      {"xQ3", 249}}},
    // Equal division: the 0.382 points fall a pixel before the grid, the 0.618 ones on its far side.
    {"324x200 ratio 1",
     324,
     200,
     0,
     1.0,
     {{"x0", 0},
      {"xA", -1},
      {"xB", 161},
      {"xC", 323},
      {"x1", 323},
      {"y0", 0},
      {"yA", -1},
      {"yB", 99},
      {"yC", 199},
      {"y1", 199},
      {"xQ1", 122},
      {"xQ2", 201},
      {"xQ3", 199}}},
};

class CrossHairDrawTest : public FigureTest {
 protected:
  // Starts from fresh surfaces, because a test draws several modes in a row and lines left from
  // the last one would spoil the comparison.
  static void Draw() {
    FreshSurfaces();
    FigurePass p = PassOf(0);
    DrawCrossHair(p);
  }

  // A mask drawn straight from the lines as the table gives them.
  static PicturePtr Reference(const QString& lines, const std::map<QString, int>& points) {
    // The base class name is needed: this class's own two-argument Reference hides the inherited
    // one.
    return FigureTest::Reference([&](Surface& s) {
      // Captures the four names of one line. On the first grid "(xB, y0) to (xB, y1)" becomes
      // DrawLine(161, 0, 161, 199). The separators between lines match nothing and are skipped.
      static const QRegularExpression pair(QStringLiteral("\\((\\w+), (\\w+)\\) to \\((\\w+), (\\w+)\\)"));
      for (auto m = pair.globalMatch(lines); m.hasNext();) {
        const auto hit = m.next();
        s.DrawLine(points.at(hit.captured(1)), points.at(hit.captured(2)), points.at(hit.captured(3)),
                   points.at(hit.captured(4)));
      }
    });
  }
};

TEST_F(CrossHairDrawTest, EveryModeDrawsItsLinesBetweenTheNamedPoints) {
  // The table has no entry for "None", which draws no line, hence one fewer than the count. A mode
  // added without its lines stops the test here, and so does a key entered twice, since the map
  // keeps only one of them.
  ASSERT_EQ(kModeLines.size(), static_cast<std::size_t>(kCrossHairModeCount - 1));
  for (const GridCase& grid : kGrids) {
    MakeGrid(grid.gw, grid.gh, grid.border, 1);
    CM::Figure.Ratio = grid.ratio;
    for (const auto& [mode, lines] : kModeLines) {
      SCOPED_TRACE(std::string(grid.what) + " " + mode.toStdString());
      CM::Figure.CWCrossHair = mode;
      Draw();
      EXPECT_EQ(FirstDifference(Reference(lines, grid.points)), "");
    }
  }
}

// Spot checks of the worked example, on picture and mask.
TEST_F(CrossHairDrawTest, WorkedExampleEndPoints) {
  MakeGrid(324, 200, 0, 1);
  // Fewer digits than kPhi, yet the same pixels: the change is far too small to carry a value such
  // as 122.757 past a whole number before truncation.
  CM::Figure.Ratio = 1.61803398874989;
  CM::Figure.GridColor = Color::FromHex(0x2080F0);
  CM::Figure.CWCrossHair = QStringLiteral("HorVer");
  Draw();
  // Column 161 is 324 / 2 - 1 and row 99 is 200 / 2 - 1. Row 50 is used for the neighbours because
  // the horizontal line is far from it.
  for (int y : {0, 50, 199}) EXPECT_TRUE(MaskBlack(161, y)) << y;
  EXPECT_FALSE(MaskBlack(160, 50));
  EXPECT_FALSE(MaskBlack(162, 50));
  for (int x : {0, 100, 323}) EXPECT_TRUE(MaskBlack(x, 99)) << x;
  EXPECT_FALSE(MaskBlack(100, 98));
  EXPECT_FALSE(MaskBlack(324, 99));
  EXPECT_EQ(PictAt(161, 50), CM::Figure.GridColor);

  CM::Figure.CWCrossHair = QStringLiteral("Corner382");
  Draw();
  // (0, 0) to (323, 75), (323, 0) to (199, 199), (323, 199) to (0, 122), (0, 199) to (122, 0).
  for (auto [x, y] : {std::pair{0, 0}, {323, 75}, {199, 199}, {0, 122}, {122, 0}, {323, 199}, {0, 199}})
    EXPECT_TRUE(MaskBlack(x, y)) << x << "," << y;
  // One pixel off each end point. 0.382 of 324 is 123.757 and of 200 is 76.393, so 123 and 76 are
  // where xA and yA would land without the final subtraction of 1.
  EXPECT_FALSE(MaskBlack(323, 76));
  EXPECT_FALSE(MaskBlack(198, 199));
  EXPECT_FALSE(MaskBlack(123, 0));
}

// The scratch end points are neither read nor written; the pens are set for any mode text.
TEST_F(CrossHairDrawTest, NoneEmptyAndUnknownModesDrawNothingButSetThePens) {
  MakeGrid(324, 200, 0, 3);
  // Mode names must match exactly: the last two differ from real modes only in case and in a
  // trailing space.
  for (const char* mode : {"None", "", "horver", "Diagonal "}) {
    CM::Figure.CWCrossHair = QString::fromLatin1(mode);
    // Marker values that must still be there after the call.
    CM::Pictures.o->Memory().x1 = 7;
    CM::Pictures.o->Memory().y2 = 9;
    FreshSurfaces();
    // The pens start with values other than the expected ones, and only after FreshSurfaces, so
    // the checks below pass only if DrawCrossHair itself sets them.
    CM::Pictures.mg.PenWidth = 1;
    CM::Pictures.mg.ForeColor = Color::FromHex(0x808080);
    CM::Pictures.pg.PenHeight = 1;
    FigurePass p = PassOf(0);
    DrawCrossHair(p);
    EXPECT_EQ(CM::Pictures.mg.PenWidth, 3) << mode;
    EXPECT_EQ(CM::Pictures.pg.PenHeight, 3) << mode;
    EXPECT_EQ(CM::Pictures.mg.ForeColor, Color::FromHex(0x000000)) << mode;
    EXPECT_EQ(CM::Pictures.pg.ForeColor, CM::Figure.GridColor) << mode;
    EXPECT_EQ(CM::Pictures.o->Memory().x1, 7);
    EXPECT_EQ(CM::Pictures.o->Memory().y2, 9);
    for (int y = 0; y < O().Height(); y += 7)
      for (int x = 0; x < O().Width(); x += 7) ASSERT_FALSE(MaskBlack(x, y)) << mode << " " << x << "," << y;
  }
}

// A grid taller than wide puts the feet of "0-xxx-1000" outside it; q = GH^2 / GW
// built as the mode describes it, from the diagonal's sine and cosine.
TEST_F(CrossHairDrawTest, PerpendicularFeetMayLieOutsideTheGrid) {
  MakeGrid(100, 180, 0, 1);
  CM::Figure.Ratio = kPhi;
  CM::Figure.CWCrossHair = QStringLiteral("0-xxx-1000");
  const double d = std::pow(std::pow(100, 2.0) + std::pow(180, 2.0), 0.5);
  // Worked out in floating point instead of written as 324, because int(q - 1) gives 323 or 322
  // depending on which side of 324 the rounding falls.
  const double q = (180 / (100 / d)) * (180 / d);  // 324 apart from rounding error
  const int q1 = static_cast<int>(q - 1);
  // With q at 324, xQ1 is 323, xQ2 is 99 - 323 = -224 and xQ3 about -225. This mode uses no A or C
  // points, so none are given.
  std::map<QString, int> points = {{"x0", 0},   {"x1", 99},  {"xB", 49},       {"y0", 0},
                                   {"y1", 179}, {"xQ1", q1}, {"xQ2", 99 - q1}, {"xQ3", static_cast<int>(100 - q - 1)}};
  // Makes sure the chosen size really puts feet beyond both sides of the grid, whose columns run
  // from 0 to 99.
  EXPECT_GT(points["xQ1"], 99);
  EXPECT_LT(points["xQ3"], 0);
  Draw();
  EXPECT_EQ(FirstDifference(Reference(kModeLines.at(QStringLiteral("0-xxx-1000")), points)), "");
}

// No place can be found for the ratio points when the ratio divides nothing: the lines
// that need them go, the others stay.
TEST_F(CrossHairDrawTest, ARatioOfZeroLeavesOutOnlyTheLinesThroughRatioPoints) {
  MakeGrid(324, 200, 0, 1);
  CM::Figure.Ratio = 0;
  CM::Figure.CWCrossHair = QStringLiteral("Diag-382a");  // the rising diagonal, then two lines through xA and xC
  Draw();
  // The first two corners are the ends of the rising diagonal, which needs no ratio. The other two
  // are touched only by the lines through xA and xC, so they must stay clear.
  EXPECT_TRUE(MaskBlack(0, 199));
  EXPECT_TRUE(MaskBlack(323, 0));
  EXPECT_FALSE(MaskBlack(0, 0));
  EXPECT_FALSE(MaskBlack(323, 199));
  // A width of 0 would be the divisor in q = GH^2 / GW. The points are left empty because no
  // reference is drawn for these grids.
  for (const GridCase& g : {GridCase{"tiny", 1, 1, 0, kPhi, {}}, GridCase{"flat", 0, 5, 0, kPhi, {}}}) {
    MakeGrid(g.gw, g.gh, 0, 1);
    // Modes are numbered from 1, so the count itself is included.
    for (int k = 1; k <= kCrossHairModeCount; ++k) {
      CM::Figure.CWCrossHair = QLatin1String(CrossHairModeAt(k).Name);
      Draw();  // must neither crash nor hang
    }
  }
}

}  // namespace
