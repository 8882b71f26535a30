#include "overlay/figures/Figures.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

void DrawInwardSteps(FigurePass& pass, const LineAxis& axis, bool roundPosition) {
  const int extent = axis.Extent;
  const int g = pass.Origin;
  const int s = axis.Symmetry;
  if (s == 0) return;
  const int steps = StepLimit(axis.Count, extent);
  int& i = pass.Step;
  for (i = 1; i <= steps; ++i) {
    const double d = RatioPower(i);
    if (i == 1 && d == 0) ListFarEdge(pass, axis);
    if (d == 0) continue;
    const double p = roundPosition ? Round(extent / d) : extent / d;
    axis.Draw(pass, LinePlace(p, pass.Pass, s, extent, g));
    if (s == 2) axis.Draw(pass, Int(Round(extent / 2.0 + g)) - 1);
    if (i == 1) ListFarEdge(pass, axis);
    axis.ListStep(pass);
  }
}

// Lines at the grid height divided by successive powers of the ratio, measured from
// the pass's edge. The position is rounded to a whole pixel before it is mapped.
void xDrawInwardH(FigurePass& pass) { DrawInwardSteps(pass, RowsOf(pass), true); }

// The vertical twin; its position is not rounded before it is mapped, so the twins
// can lie a pixel apart for the same size and ratio.
void xDrawInwardV(FigurePass& pass) { DrawInwardSteps(pass, ColumnsOf(pass), false); }
