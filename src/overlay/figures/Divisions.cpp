#include <cmath>

#include "overlay/CoordinateLists.h"
#include "overlay/figures/Figures.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

namespace {

// The axis cut into Count equal bands, a line at each band's far side; both passes
// draw the same lines and the list holds only the latest call's entries.
void DrawEqualBands(FigurePass& pass, const LineAxis& axis) {
  CoordinateLists& lists = pass.Entries;
  (axis.Rows ? lists.ListY : lists.ListX).clear();
  const int n = axis.Count;
  const int g = pass.Origin;
  const auto step = [&](int place) {
    axis.Draw(pass, place);
    axis.ListStep(pass);
  };
  int& k = pass.Step;
  k = 0;
  if (n < 1) return;
  if (n <= axis.Extent) {
    for (k = 1; k <= n; ++k) step(Int(Round(static_cast<double>(axis.Extent) / n * k + g)) - 1);
    return;
  }
  // Bands narrower than a pixel: every row (column) from the first band's on gets a
  // line, and further steps would only repeat one, so each is drawn once.
  const int first = Int(Round(static_cast<double>(axis.Extent) / n + g)) - 1;
  for (k = first; k <= g + axis.Extent - 1; ++k) step(k);
}

// Bands in proportion to the Fibonacci numbers 1, 1, 2, 3, 5, ... from the pass's
// edge; the first step lies on the edge itself and is listed but not drawn.
void DrawFibonacciBands(FigurePass& pass, const LineAxis& axis) {
  const int g = pass.Origin;
  const int s = axis.Symmetry;
  const long long terms = static_cast<long long>(axis.Count) + 1;
  // The sum of the first `terms` numbers; past some 1500 terms it is no longer a
  // finite divisor and no band is drawn.
  double sum = 0;
  for (double a = 1, b = 1, k = 1; k <= terms && std::isfinite(sum); ++k) {
    sum += a;
    const double next = a + b;
    a = b;
    b = next;
  }
  int& k = pass.Step;
  k = 0;
  if (s != 0 && sum != 0 && std::isfinite(sum)) {
    double t = 0;
    double band = 0;
    double f = 1;
    double fNext = 1;
    for (k = 1; k <= terms; ++k) {
      t = t + band;
      band = f * axis.Extent / sum / s;
      const double fAfter = f + fNext;
      f = fNext;
      fNext = fAfter;
      const int place = LinePlace(t, pass.Pass, 1, axis.Extent, g);
      if (k >= 2) {
        axis.Draw(pass, place);
      } else {
        axis.Set(pass, place);
      }
      if (place > 0) axis.ListStep(pass);
    }
  }
  // One row (column) above the centre line of the other figures.
  if (axis.Count > 0 && s == 2) axis.Draw(pass, Int(Round(axis.Extent / 2.0)) - 1 + g - 1);
}

}  // namespace

void xDrawRectanglesH(FigurePass& pass) { DrawEqualBands(pass, RowsOf(pass)); }
void xDrawRectanglesV(FigurePass& pass) { DrawEqualBands(pass, ColumnsOf(pass)); }

void xDrawFibonacciSeriesH(FigurePass& pass) { DrawFibonacciBands(pass, RowsOf(pass)); }
void xDrawFibonacciSeriesV(FigurePass& pass) { DrawFibonacciBands(pass, ColumnsOf(pass)); }
