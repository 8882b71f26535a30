#include <optional>

#include "overlay/figures/Figures.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

// A step draws and lists what its line's place says, and labels it by its place and the
// place of the step before (a label too near the one before is left out). So once a step
// lands where the one before it landed, every step after it that lands there too does
// just what it does: they are drawn once and counted (RepeatStep). Past the steps the
// pixels tell apart, a grid of a thousand lines is a handful of steps.
void DrawInwardSteps(FigurePass& pass, const LineAxis& axis, bool roundPosition) {
  const int extent = axis.Extent;
  const int g = pass.Origin;
  const int s = axis.Symmetry;
  if (s == 0) return;
  const int steps = StepLimit(axis.Count, extent);
  // The row (column) of step i's line, or none where the ratio's power cannot divide.
  const auto placeOf = [&](int i) -> std::optional<int> {
    const double d = RatioPower(i);
    if (d == 0) return std::nullopt;
    return LinePlace(roundPosition ? Round(extent / d) : extent / d, pass.Pass, s, extent, g);
  };
  std::optional<int> before;
  int& i = pass.Step;
  for (i = 1; i <= steps; ++i) {
    const std::optional<int> place = placeOf(i);
    if (i == 1 && !place) ListFarEdge(pass, axis);
    if (!place) continue;
    int times = 1;
    if (place == before)
      while (i + times <= steps && placeOf(i + times) == place) ++times;
    RepeatStep(pass, times, [&] {
      axis.Draw(pass, *place);
      if (s == 2) axis.Draw(pass, Int(Round(extent / 2.0 + g)) - 1);
      if (i == 1) ListFarEdge(pass, axis);
      axis.ListStep(pass);
    });
    i += times - 1;
    before = place;
  }
}

// Lines at the grid height divided by successive powers of the ratio, measured from
// the pass's edge. The position is rounded to a whole pixel before it is mapped.
void xDrawInwardH(FigurePass& pass) { DrawInwardSteps(pass, RowsOf(pass), true); }

// The vertical twin; its position is not rounded before it is mapped, so the twins
// can lie a pixel apart for the same size and ratio.
void xDrawInwardV(FigurePass& pass) { DrawInwardSteps(pass, ColumnsOf(pass), false); }
