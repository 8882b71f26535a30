#include <vector>

#include "overlay/FigureReference.h"
#include "overlay/LineFigureFixture.h"
#include "overlay/OverlayPictures.h"

namespace {

constexpr double kPhi = 1.618033988749895;

class PriceTimeTest : public LineFigureTest {
 protected:
  // Anything but white on the mask in columns x0..x1, rows y0..y1: a label's ink.
  static bool MaskInk(int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (MaskAt(x, y) != Color::FromHex(0xFFFFFF)) return true;
    return false;
  }
  static bool PictInk(int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (PictAt(x, y) != Color::FromHex(0xFFFFFF)) return true;
    return false;
  }
};

// Levels at int(g + GH * f - 1) for f = 0.25, 0.75, 0.381966011, 0.618033989, the
// same from either edge and under Center, after the inward rows.
TEST_F(PriceTimeTest, LevelLinesCrossTheGridWhateverTheEdgeCountAndRatio) {
  struct Case {
    int border, count, symmetry;
    double ratio;
    std::set<int> rows0, rows1;
  };
  const Case cases[] = {
      {0, 0, 1, kPhi, {49, 75, 122, 149}, {49, 75, 122, 149}},
      {0, 2, 1, kPhi, {49, 75, 122, 123, 149}, {49, 75, 122, 123, 149}},
      {0, 2, 2, kPhi, {37, 49, 61, 75, 99, 122, 149}, {49, 75, 99, 122, 137, 149, 161}},
      {0, 0, 1, 3, {49, 75, 122, 149}, {49, 75, 122, 149}},
      {20, 0, 1, kPhi, {69, 95, 142, 169}, {69, 95, 142, 169}},
  };
  for (const Case& c : cases) {
    MakeGrid(324, 200, c.border, 1);
    Lines(c.count, c.symmetry, c.ratio);
    SCOPED_TRACE(testing::Message() << "border " << c.border << " count " << c.count << " S " << c.symmetry);
    for (int pass : {0, 1}) {
      FreshSurfaces();
      Run(xDrawPriceTimeH, pass);
      EXPECT_EQ(FullRows(), pass == 0 ? c.rows0 : c.rows1) << pass;
    }
  }
}

// The levels enter no list; the inward rows list as the inward figure does.
TEST_F(PriceTimeTest, OnlyTheInwardRowsAreListed) {
  Dw().SetVisible(true);
  Lines(0, 1, kPhi);
  DrawnRows(xDrawPriceTimeH, 0);
  EXPECT_EQ(Dw().Lists().ListY, QString());
  Lines(2, 1, kPhi);
  DrawnRows(xDrawPriceTimeH, 0);
  DrawnRows(xDrawPriceTimeH, 1);
  EXPECT_EQ(Dw().Lists().ListY, QStringLiteral("124  76  200  76  124  200  "));
  // The scratch points keep the last inward row, not a level.
  EXPECT_EQ(CM::Pictures.o->Memory().y2, 123);
}

// Overlay 324 x 200: "High" at (3, 12), "Low" at (3, 94), "< History-" at (106, 115),
// " 100.0%" at (284, 10) and (284, 198), " 0.0%" at (289, 98), "38.2%" at
// (int(162 * 0.382 + 2), 197); each baseline is the top of the row below the ink.
TEST_F(PriceTimeTest, LabelsStandByTheOverlaysEdgesOnPictureAndMask) {
  Lines(0, 1, kPhi);
  CM::Figure.GridColor = Color::FromHex(0x3366FF);
  FreshSurfaces();
  CM::Pictures.pg.ForeColor = Color::FromHex(0xFFFFFF);
  CM::Pictures.pg.FillRect(0, 0, CM::Pictures.pg.Width(), CM::Pictures.pg.Height());
  Run(xDrawPriceTimeH, 0);
  struct Box {
    int x0, y0, x1, y1;
  };
  const Box inked[] = {{3, 3, 30, 11},      {3, 85, 30, 93},     {106, 106, 160, 114}, {284, 2, 323, 9},
                       {284, 190, 323, 197}, {289, 90, 323, 97}, {63, 189, 90, 196}};
  for (const Box& b : inked) {
    EXPECT_TRUE(MaskInk(b.x0, b.y0, b.x1, b.y1)) << b.x0 << "," << b.y0;
    EXPECT_TRUE(PictInk(b.x0, b.y0, b.x1, b.y1)) << b.x0 << "," << b.y0;
  }
  // Nothing in the empty upper middle of the chart.
  EXPECT_FALSE(MaskInk(40, 20, 100, 45));

  // A border moves the labels with the overlay's edges: the top " 100.0%" then
  // starts 40 pixels from the wider right edge.
  MakeGrid(324, 200, 20, 1);
  FreshSurfaces();
  Run(xDrawPriceTimeH, 1);
  EXPECT_TRUE(MaskInk(324, 2, 363, 9));
  EXPECT_FALSE(MaskInk(284, 2, 318, 9));
}

TEST_F(PriceTimeTest, ColumnsAreTheInwardColumns) {
  Lines(2, 1, kPhi);
  EXPECT_EQ(DrawnColumns(xDrawPriceTimeV, 0), (std::set<int>{199, 123}));
  EXPECT_EQ(DrawnColumns(xDrawPriceTimeV, 1), (std::set<int>{123, 199}));
  Lines(2, 2, kPhi);
  EXPECT_EQ(DrawnColumns(xDrawPriceTimeV, 0), (std::set<int>{99, 61, 161}));
}

// The chart's whole mask, pixel for pixel: the four levels and the 23 labels at the
// places the label table gives, worked by hand for an overlay of 324 x 200 and for one
// of 331 x 207, whose halves 165.5 and 103.5 leave fractions to convert.
struct ChartLabel {
  const char* text;
  int size, x, y, wrap;
};

struct ChartCase {
  int width, height;
  std::vector<int> levels;  // int(GH x f - 1) for f = 0.25, 0.75, 0.381966011, 0.618033989
  std::vector<ChartLabel> labels;
};

// clang-format off
const ChartCase kCharts[] = {
    {324, 200, {49, 149, 75, 122},
     {{"High", 12, 3, 12, 12}, {"Low", 12, 3, 94, 12}, {"High", 12, 3, 115, 12}, {"Low", 12, 3, 197, 12},
      {"< History-", 12, 106, 115, 200}, {"-Projection >", 12, 163, 115, 200},
      // 100 x 0.236067977 - 2 = 21.6, x 0.381966011 = 36.2, ..., x 1.763932023 = 174.4
      {" 100.0%", 10, 284, 10, 200}, {"76.4%", 10, 289, 21, 200}, {"61.8%", 10, 289, 36, 200},
      {"50.0%", 10, 289, 48, 200}, {"38.2%", 10, 289, 59, 200}, {"23.6%", 10, 289, 74, 200},
      {" 0.0%", 10, 289, 98, 200}, {"23.6%", 10, 289, 121, 200}, {"38.2%", 10, 289, 136, 200},
      {"50.0%", 10, 289, 148, 200}, {"61.8%", 10, 289, 159, 200}, {"76.4%", 10, 289, 174, 200},
      {" 100.0%", 10, 284, 198, 200},
      // 162 x 0.382 + 2 = 63.9, x 0.618 + 2 = 102.1, x 1.382 - 28 = 195.9, x 1.618 - 28 = 234.1
      {"38.2%", 10, 63, 197, 12}, {"61.8%", 10, 102, 197, 12}, {"38.2%", 10, 195, 197, 12},
      {"61.8%", 10, 234, 197, 12}}},
    {331, 207, {50, 154, 78, 126},
     {{"High", 12, 3, 12, 12}, {"Low", 12, 3, 97, 12}, {"High", 12, 3, 118, 12}, {"Low", 12, 3, 204, 12},
      {"< History-", 12, 109, 118, 200}, {"-Projection >", 12, 166, 118, 200},
      // 103.5 x 0.236067977 - 2 = 22.4, 37.5, 49.75, 61.97, 77.07, 101.5, 125.9, 141.03,
      // 153.25, 165.5, 180.6
      {" 100.0%", 10, 291, 10, 200}, {"76.4%", 10, 296, 22, 200}, {"61.8%", 10, 296, 37, 200},
      {"50.0%", 10, 296, 49, 200}, {"38.2%", 10, 296, 61, 200}, {"23.6%", 10, 296, 77, 200},
      {" 0.0%", 10, 296, 101, 200}, {"23.6%", 10, 296, 125, 200}, {"38.2%", 10, 296, 141, 200},
      {"50.0%", 10, 296, 153, 200}, {"61.8%", 10, 296, 165, 200}, {"76.4%", 10, 296, 180, 200},
      {" 100.0%", 10, 291, 205, 200},
      // 165.5 x 0.382 + 2 = 65.2, x 0.618 + 2 = 104.3, x 1.382 - 28 = 200.7, x 1.618 - 28 = 239.8
      {"38.2%", 10, 65, 204, 12}, {"61.8%", 10, 104, 204, 12}, {"38.2%", 10, 200, 204, 12},
      {"61.8%", 10, 239, 204, 12}}},
};
// clang-format on

class PriceTimeChart : public FigureTest {};

TEST_F(PriceTimeChart, LevelsAndLabelsStandWhereTheTableSays) {
  for (const ChartCase& c : kCharts) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    MakeGrid(c.width, c.height, 0, 1);
    CM::Figure.LineCountH = 0;
    CM::Figure.SymmetryH = 1;
    CM::Figure.Ratio = kPhi;
    FreshSurfaces();
    FigurePass pass = PassOf(0);
    xDrawPriceTimeH(pass);
    EXPECT_EQ(FirstDifference(Reference([&](Surface& s) {
                for (int y : c.levels) s.DrawLine(0, y, c.width - 1, y);
                for (const ChartLabel& label : c.labels) {
                  s.TextSize = label.size;
                  s.DrawString(QString::fromLatin1(label.text), label.x, label.y, label.wrap);
                }
              })),
              "");
  }
}

}  // namespace
