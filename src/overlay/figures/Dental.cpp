#include <cmath>

#include "overlay/figures/Figures.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

namespace {

// Tooth widths seen from the front, as fractions of the grid's width, in drawing order.
constexpr double kToothFractions[] = {0.72360679775, 0.5527864045, 0.4472135955, 0.38196601125};
// The vertical lines hang from the depth of the golden inward row of the last
// horizontal step, whatever the chosen ratio.
constexpr double kGoldenInverse = 0.618033988749895;

}  // namespace

// The inward rows, never halved and without a centre line: under Center the full
// rows come from both edges.
void xDrawLevinDentalH(FigurePass& pass) {
  LineAxis rows = RowsOf(pass);
  rows.Symmetry = 1;
  DrawInwardSteps(pass, rows, true);
}

void xDrawLevinDentalV(FigurePass& pass) {
  const int gw = pass.Width;
  const int gh = pass.Height;
  const int g = pass.Origin;
  const int s = CM::Figure.SymmetryV;
  if (s == 0) return;
  const double depth = gh * std::pow(kGoldenInverse, CM::Figure.LineCountH);
  const int top = Int(Round(g + (gh - depth))) - 1;
  const int bottom = g + gh - 1;
  const LineAxis columns = ColumnsOf(pass);
  const auto hang = [&](int column) {
    pass.Memory.x1 = column;
    pass.Memory.x2 = column;
    pass.Memory.y1 = top;
    pass.Memory.y2 = bottom;
    DrawScratchLine(pass);
  };
  int& j = pass.Step;
  for (j = 1; j <= 4; ++j) {
    const double q = Round(gw * kToothFractions[j - 1] / s);
    hang(LinePlace(q, pass.Pass, 1, gw, g));
    if (j == 1) ListFarEdge(pass, columns);
    ListStepV(pass);
  }
  if (s == 2) hang(Int(Round(gw / 2.0)) - 1 + g);
}
