#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "overlay/figures/Figures.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

namespace {

// Past this many terms the band sum takes its closed form: summing term by term
// would take seconds for a count typed in the millions.
constexpr int kSummedTerms = 1 << 16;

// R^0 + R^1 + ... + R^count, rounded to a whole number; 0 for a count below 0.
double BandSum(int count) {
  if (count < 0) return 0;
  const double r = CM::Figure.Ratio;
  double sum = 0;
  if (count <= kSummedTerms) {
    for (int k = 0; k <= count && std::isfinite(sum); ++k) sum += std::pow(r, k);
  } else {
    sum = r == 1 ? count + 1.0 : (std::pow(r, count + 1.0) - 1) / (r - 1);
  }
  return Round(sum);
}

// Bands growing by the ratio from the pass's edge, with a half pixel added to the
// running position at every step. `centreEachStep` draws the centre line after each
// step's listing (the rows); otherwise it comes once after all steps (the columns).
void DrawOutward(FigurePass& pass, const LineAxis& axis, bool centreEachStep) {
  const int g = pass.Origin;
  const int s = axis.Symmetry;
  if (s == 0) return;
  const double sum = BandSum(axis.Count);
  const bool divides = sum != 0 && std::isfinite(sum);
  const int centre = Int(Round(axis.Extent / 2.0)) - 1 + g;
  // Every step moves the position on by at least half a pixel, so past twice the
  // picture's extent each further line would fall off the picture.
  const int reach = std::max({pass.Pict.Width(), pass.Pict.Height(), axis.Extent}) + std::abs(g) + 2;
  const int steps = std::min(std::max(axis.Count, 0), 2 * reach);
  double t = 0;
  int& i = pass.Step;
  for (i = 0; i < steps; ++i) {
    const double band = divides ? std::pow(CM::Figure.Ratio, i) / sum : NAN;
    if (std::isfinite(band)) {
      t = t + axis.Extent * band / s + 0.5;
      axis.Draw(pass, LinePlace(t, pass.Pass, 1, axis.Extent, g));
    }
    if (i == 0) ListFarEdge(pass, axis);
    if (std::isfinite(band)) axis.ListStep(pass);
    if (s == 2 && centreEachStep) axis.Draw(pass, centre);
  }
  if (s == 2 && !centreEachStep) axis.Draw(pass, centre);
}

}  // namespace

void xDrawOutwardH(FigurePass& pass) { DrawOutward(pass, RowsOf(pass), true); }

void xDrawOutwardV(FigurePass& pass) { DrawOutward(pass, ColumnsOf(pass), false); }
