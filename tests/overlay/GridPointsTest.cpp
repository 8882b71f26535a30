#include <cmath>
#include <vector>

#include "overlay/LineFigureFixture.h"
#include "overlay/OverlayPictures.h"
#include "platform/widgets/IconButton.h"

// The labels of the grid lines: which lines get one, where each stands, and the label
// of the grid's far edge. Each case is drawn again by hand on a reference picture, at
// the places the placement rules give, and the two must agree pixel for pixel.

namespace {

constexpr double kPhi = 1.618033988749895;
constexpr Color kInk = Color::FromHex(0x10E020);

struct Label {
  QString text;
  double x;
  double baseline;
};

class GridPointsTest : public LineFigureTest {
 protected:
  void SetUp() override {
    LineFigureTest::SetUp();
    MakeGrid(324, 200, 28, 1);
    CM::Places.VisibleStatusDW = true;
    CM::Figure.Ratio = 1;
    Fresh();
  }

  // Fresh surfaces, in the colours a line drawn just before leaves: a colour of its
  // own on the picture, so its labels can be told from the grid colour, black on the mask.
  static void Fresh() {
    FreshSurfaces();
    CM::Pictures.pg.ForeColor = kInk;
    CM::Pictures.mg.ForeColor = Color::FromHex(0x000000);
  }

  static FigurePass Pass() {
    return FigurePass{CM::Pictures.pg, CM::Pictures.mg, 0, CM::Grid.GridXYOrigin, CM::Grid.GridWidth, CM::Grid.GridHeight, Dw().Lists(), CM::Pictures.o->Memory()};
  }

  // Labels the horizontal line of value v (row origin + v - 1).
  static void Row(int v) {
    CM::Pictures.o->Memory().y2 = CM::Grid.GridXYOrigin + v - 1;
    FigurePass pass = Pass();
    DrawGridPointsH(pass);
  }
  static void Column(int v) {
    CM::Pictures.o->Memory().x2 = CM::Grid.GridXYOrigin + v - 1;
    FigurePass pass = Pass();
    DrawGridPointsV(pass);
  }

  // Text metrics of the labels' size on the overlay's pictures.
  static double WidthOf(const QString& text) {
    Surface s(O().Mask());
    s.TextSize = 9;
    return s.StringWidth(text);
  }
  static double TextHeight() {
    Surface s(O().Mask());
    s.TextSize = 9;
    return s.TextHeight();
  }

  // A horizontal line's label: its right end 3 pixels left of the grid, never left
  // of x = 2, its baseline 4 below the line.
  static Label RowLabel(int v) {
    const QString text = QString::number(v);
    const int w = static_cast<int>(WidthOf(text));
    return {text, static_cast<double>(std::max(2, CM::Grid.GridXYOrigin - w - 3)),
            static_cast<double>(CM::Grid.GridXYOrigin + v - 1 + 4)};
  }
  // The far edge's label left of the grid: the height, placed by the width of the
  // height plus one, on the baseline of the grid's bottom edge.
  static Label HeightLabel() {
    const int w = static_cast<int>(WidthOf(QString::number(CM::Grid.GridHeight + 1)));
    return {QString::number(CM::Grid.GridHeight), static_cast<double>(std::max(2, CM::Grid.GridXYOrigin - w - 3)),
            static_cast<double>(CM::Grid.GridHeight + CM::Grid.GridXYOrigin)};
  }
  // A vertical line's label: centred over its column, 2 above the grid's top edge.
  static Label ColumnLabel(int v) {
    const QString text = QString::number(v);
    const int w = static_cast<int>(WidthOf(text));
    const int column = CM::Grid.GridXYOrigin + v - 1;
    return {text, static_cast<double>(static_cast<int>(std::max(2, column) - w / 2.0)),
            static_cast<double>(CM::Grid.GridXYOrigin - 2)};
  }
  // The far edge above the grid: the width, centred by the width of the text of the
  // width less the origin plus one.
  static Label WidthLabel() {
    const int w = static_cast<int>(WidthOf(QString::number(CM::Grid.GridWidth - CM::Grid.GridXYOrigin + 1)));
    return {QString::number(CM::Grid.GridWidth), static_cast<double>(static_cast<int>(CM::Grid.GridWidth + CM::Grid.GridXYOrigin - w / 2.0)),
            static_cast<double>(CM::Grid.GridXYOrigin - 2)};
  }

  // The labels drawn by hand, in this order, on a picture of the overlay's size.
  static QImage Reference(Color background, Color ink, const std::vector<Label>& labels) {
    PicturePtr picture = Picture::Create(O().Width(), O().Height());
    Surface s(picture);
    s.ForeColor = background;
    s.FillRect(0, 0, s.Width(), s.Height());
    s.ForeColor = ink;
    s.TextSize = 9;
    for (const Label& label : labels) s.DrawString(label.text, label.x, label.baseline);
    return picture->Image();
  }

  static ::testing::AssertionResult Drawn(const std::vector<Label>& labels) {
    const QImage mask = Reference(Color::FromHex(0xFFFFFF), Color::FromHex(0x000000), labels);
    const QImage pict = Reference(CM::Figure.GridColor, kInk, labels);
    const int maskOff = Differences(O().Mask()->Image(), mask);
    const int pictOff = Differences(O().Pict()->Image(), pict);
    if (maskOff == 0 && pictOff == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << maskOff << " mask and " << pictOff << " picture pixels differ";
  }

  // The mask's pixels outside the grid's rectangle that differ from the labels drawn
  // by hand on white, in this order: where a redraw with no frame, notes or cross-hair
  // puts nothing but labels.
  static int RingPixelsOff(const std::vector<Label>& labels) {
    const QImage mask = O().Mask()->Image();
    const QImage want = Reference(Color::FromHex(0xFFFFFF), Color::FromHex(0x000000), labels);
    const QRect grid(CM::Grid.GridXYOrigin, CM::Grid.GridXYOrigin, CM::Grid.GridWidth, CM::Grid.GridHeight);
    if (mask.size() != want.size()) return -1;
    int off = 0;
    for (int y = 0; y < mask.height(); ++y)
      for (int x = 0; x < mask.width(); ++x)
        if (!grid.contains(x, y) && (mask.pixel(x, y) & 0xFFFFFF) != (want.pixel(x, y) & 0xFFFFFF)) ++off;
    return off;
  }

  static int Differences(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int off = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++off;
    return off;
  }
};

// A horizontal label is left out when its value lies within the text height less 4
// of the previous line's, even when that line's own label was left out; the first
// label of the run is compared with 0; lines above the grid get none.
TEST_F(GridPointsTest, HorizontalLabelsKeepTheTextHeightLessFourApart) {
  const int close = static_cast<int>(std::floor(TextHeight() - 4));  // the widest gap still too close
  ASSERT_GT(close, 0);
  const int v1 = 50;
  const int v2 = v1 + close;      // too close to v1
  const int v3 = v2 + close;      // too close to v2, though far enough from v1
  const int v4 = v3 + close + 1;  // just far enough from v3
  for (int v : {v1, v2, v3, v4, 0}) Row(v);
  EXPECT_TRUE(Drawn({RowLabel(v1), RowLabel(v4)}));
  EXPECT_EQ(CM::Pictures.o->Memory().GridPointY, QStringLiteral("0"));
  EXPECT_EQ(CM::Pictures.o->Memory().LastGridPointY, v4);
  EXPECT_EQ(CM::Pictures.o->Memory().GridPointWidth, static_cast<int>(WidthOf(QStringLiteral("0"))));

  // The grid's first row can have a label; the row above it cannot.
  Fresh();
  CM::Pictures.o->Memory().GridPointY = QStringLiteral("100");
  Row(1);
  CM::Pictures.o->Memory().GridPointY = QStringLiteral("100");
  Row(0);
  EXPECT_TRUE(Drawn({RowLabel(1)}));
}

// The far edge's label comes at every call for ratios other than the equal and
// Fibonacci marks, whatever the line's own label does.
TEST_F(GridPointsTest, FarEdgeLabelForOtherRatiosAtEveryCall) {
  struct Case {
    double ratio;
    bool farEdge;
  };
  for (const Case& c : {Case{1, false}, Case{1.1235, false}, Case{kPhi, true}, Case{2, true}}) {
    SCOPED_TRACE(c.ratio);
    Fresh();
    CM::Figure.Ratio = c.ratio;
    CM::Pictures.o->Memory().GridPointY.clear();
    Row(124);
    Row(125);  // too close: only the far edge, drawn again on the same place
    std::vector<Label> labels = {RowLabel(124)};
    if (c.farEdge) labels = {RowLabel(124), HeightLabel(), HeightLabel()};
    EXPECT_TRUE(Drawn(labels));
    const QString measured = c.farEdge ? QStringLiteral("201") : QStringLiteral("125");
    EXPECT_EQ(CM::Pictures.o->Memory().GridPointWidth, static_cast<int>(WidthOf(measured)));
  }
}

// Close to the left edge a label starts at x = 2 and reaches into the grid; a grid of
// no height labels its far edge 0 on its top edge.
TEST_F(GridPointsTest, LabelsNearTheLeftEdgeAndOnDegenerateGrids) {
  MakeGrid(324, 200, 0, 1);
  Fresh();
  CM::Figure.Ratio = kPhi;
  Row(100);
  const Label first = RowLabel(100);
  EXPECT_EQ(first.x, 2);
  EXPECT_EQ(HeightLabel().x, 2);
  EXPECT_TRUE(Drawn({first, HeightLabel()}));

  // No size gives a grid of no height any more; the labels still meet one.
  MakeGrid(324, 1, 28, 1);
  CM::Grid.GridHeight = 0;
  Fresh();
  CM::Pictures.o->Memory().GridPointY = QStringLiteral("100");
  Row(1);
  EXPECT_EQ(HeightLabel().text, QStringLiteral("0"));
  EXPECT_TRUE(Drawn({RowLabel(1), HeightLabel()}));
}

// The far edges' labels are placed by the texts they measure, not the ones they show:
// left of the grid by the height plus one, a digit wider than the height at 999; over
// the grid by the width less the origin plus one, a digit narrower than the width at
// 1010. Left of the grid every label ends 3 pixels before it or starts at x = 2.
TEST_F(GridPointsTest, FarEdgeLabelsArePlacedByTheTextsTheyMeasure) {
  ASSERT_GT(static_cast<int>(WidthOf(QStringLiteral("1000"))), static_cast<int>(WidthOf(QStringLiteral("999"))));
  ASSERT_LT(static_cast<int>(WidthOf(QStringLiteral("983"))), static_cast<int>(WidthOf(QStringLiteral("1010"))));
  struct Case {
    int gw, gh, border;
  };
  for (const Case& c : {Case{324, 999, 40}, Case{324, 999, 12}, Case{1010, 200, 28}}) {
    SCOPED_TRACE(testing::Message() << c.gw << " x " << c.gh << " border " << c.border);
    MakeGrid(c.gw, c.gh, c.border, 1);
    Fresh();
    CM::Figure.Ratio = kPhi;
    CM::Pictures.o->Memory().GridPointY = QStringLiteral("500");
    CM::Pictures.o->Memory().GridPointX = QStringLiteral("500");
    Row(100);
    Column(100);
    EXPECT_TRUE(Drawn({RowLabel(100), HeightLabel(), ColumnLabel(100), WidthLabel()}));
  }
}

// While the coordinates window is not shown nothing is drawn, yet the label state
// moves on with every call.
TEST_F(GridPointsTest, NothingDrawnWhileTheWindowIsNotShown) {
  CM::Places.VisibleStatusDW = false;
  CM::Figure.Ratio = kPhi;
  Row(60);
  Row(90);
  Column(70);
  Column(140);
  EXPECT_TRUE(Drawn({}));
  EXPECT_EQ(CM::Pictures.o->Memory().GridPointY, QStringLiteral("90"));
  EXPECT_EQ(CM::Pictures.o->Memory().LastGridPointY, 60);
  EXPECT_EQ(CM::Pictures.o->Memory().GridPointX, QStringLiteral("140"));
  EXPECT_EQ(CM::Pictures.o->Memory().LastGridPointX, 70);
  EXPECT_EQ(CM::Pictures.o->Memory().GridPointWidth, static_cast<int>(WidthOf(QStringLiteral("140"))));
}

// A vertical label stands centred over its column above the grid and is left out
// when its value lies within its own width of the previous line's.
TEST_F(GridPointsTest, VerticalLabelsKeepTheirOwnWidthApart) {
  const int wide = static_cast<int>(WidthOf(QStringLiteral("150")));
  // Digits of one width: every three-digit label measures the same.
  for (const char* text : {"100", "111", "188", "199"}) ASSERT_EQ(static_cast<int>(WidthOf(text)), wide) << text;
  const int v1 = 100;
  const int v2 = v1 + wide;      // within the width: left out
  const int v3 = v2 + wide + 1;  // just past it
  for (int v : {v1, v2, v3}) Column(v);
  EXPECT_TRUE(Drawn({ColumnLabel(v1), ColumnLabel(v3)}));
  EXPECT_EQ(CM::Pictures.o->Memory().LastGridPointX, v2);

  // Other ratios add the width over the far edge at every call.
  Fresh();
  CM::Figure.Ratio = kPhi;
  CM::Pictures.o->Memory().GridPointX.clear();
  Column(200);
  EXPECT_TRUE(Drawn({ColumnLabel(200), WidthLabel()}));
  EXPECT_EQ(WidthLabel().text, QStringLiteral("324"));
  EXPECT_EQ(CM::Pictures.o->Memory().GridPointWidth, static_cast<int>(WidthOf(QStringLiteral("297"))));
}

// Through a whole redraw: an inward grid labels the lines the lists name, and only
// while the window is shown.
TEST_F(GridPointsTest, RedrawLabelsTheListedLines) {
  CM::Figure.Ratio = kPhi;
  CM::Figure.AxisH = 0;
  CM::Figure.AxisV = 0;
  CM::Figure.LineCountH = 1;
  CM::Figure.LineCountV = 1;
  Dw().SetVisible(true);
  CM::Places.VisibleStatusDW = false;
  O().RedrawGrid();
  const QImage unlabelled = O().Mask()->Image();
  CM::Places.VisibleStatusDW = true;
  O().RedrawGrid();
  EXPECT_EQ(Dw().DWCoordinatesY()->text(), QStringLiteral("124  200  "));
  // Left of the grid, between the label of row 124 and the grid: ink only there.
  int inked = 0;
  for (int y = 0; y < O().Height(); ++y)
    for (int x = 0; x < CM::Grid.GridXYOrigin; ++x)
      if (O().Mask()->Image().pixel(x, y) != unlabelled.pixel(x, y)) ++inked;
  EXPECT_GT(inked, 0);
  EXPECT_EQ(CM::Pictures.o->Memory().GridPointY, QStringLiteral("124"));
}

// The coordinates window opened by its button: the redraws of the opening run while
// the window is still hidden and label nothing, then the window shows and one redraw
// labels the lines, its first label of each axis spaced against the label state the
// run has left so far (here nothing labelled: 0). That picture is what the window
// then shows. A later redraw of the same settings spaces its first labels against the
// opening's last, so it can rightly draw fewer; a second opening starts from there too.
//
// Worked by hand for the golden grid of 324 x 200, two lines each way from both edges,
// opened with a border of 0 (widened to 28, so the grid's origin is 28):
//   vertical lines, pass 0 then pass 1: 200, 124 (324 / phi = 200.24, / phi^2 = 123.76),
//     then 124, 200 mirrored; a label is left out within its own width of the last;
//   horizontal lines: 124, 76 (200 / phi rounded first, then / phi^2), then 76, 124;
//     left out within the text height less 4 (a dozen pixels) of the last;
//   every call also draws the far edges' labels, 324 above and 200 left of the grid.
// The opening: 200 (from 0), 124, 124 left out, 200; 124 (from 0), 76, 76 left out, 124.
// The next redraw: 200 left out (from 200), 124, 124 left out, 200; likewise 124 left
// out (from 124), 76, 76 left out, 124.
TEST_F(GridPointsTest, TheOpeningsRedrawIsTheFirstToLabelAndLaterOnesSpaceFromIt) {
  WriteKit::SetQuietly(Cw().CWShape(), LM::Text(LM::WordRectangle));
  WriteKit::SetQuietly(Cw().CWRatio(), LM::Text(LM::WordPhi));
  WriteKit::SetQuietly(Cw().CWIndicator(), false);
  CM::Figure.AxisH = 2;
  CM::Figure.AxisV = 2;
  Lines(2, 1, kPhi);
  CM::Figure.BorderType = LM::Text(LM::WordNoBorder);
  Dw().SetVisible(false);
  CM::Places.VisibleStatusDW = false;
  MakeGrid(324, 200, 0, 1);
  ASSERT_EQ(RingPixelsOff({}), 0) << "the ring holds more than labels";

  // The lines' labels and the far edges' of each of the four calls.
  const auto with = [](std::vector<Label> labels) {
    for (int call = 0; call < 4; ++call) labels.insert(labels.end(), {WidthLabel(), HeightLabel()});
    return labels;
  };

  Cw().CWDataWindowBttn()->click();
  ASSERT_TRUE(Dw().isVisible());
  ASSERT_EQ(CM::Grid.GridXYOrigin, 28);
  const std::vector<Label> opening =
      with({ColumnLabel(200), ColumnLabel(124), ColumnLabel(200), RowLabel(124), RowLabel(76), RowLabel(124)});
  const std::vector<Label> later = with({ColumnLabel(124), ColumnLabel(200), RowLabel(76), RowLabel(124)});
  EXPECT_EQ(RingPixelsOff(opening), 0) << "the opening's labels";
  // The cases differ, or the test could not tell them apart.
  ASSERT_NE(RingPixelsOff(later), 0);

  O().RedrawGrid();
  EXPECT_EQ(RingPixelsOff(later), 0) << "the next redraw's labels";

  Cw().CWDataWindowBttn()->click();
  ASSERT_FALSE(Dw().isVisible());
  Cw().CWDataWindowBttn()->click();
  ASSERT_TRUE(Dw().isVisible());
  EXPECT_EQ(RingPixelsOff(later), 0) << "the second opening's labels";
}

}  // namespace
