#include <algorithm>
#include <cmath>

#include "overlay/figures/Figures.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

namespace {

// Count triangles per pass, based on the pass's edge with their apex on the grid's
// middle at the depth of the inward line of the powers 0, 1, ...: the first apex
// reaches the far side. Inside, the bases shrink with the depth; outside, every base
// spans the whole edge. `across` is the grid's extent along the base.
void DrawTriangles(FigurePass& pass, const LineAxis& axis, int across, bool inside) {
  const int extent = axis.Extent;
  const int g = pass.Origin;
  const int s = axis.Symmetry;
  if (s == 0) return;
  const bool rows = axis.Rows;
  const double middle = g + across / 2.0;
  // Points are given along the axis and across it; rows swap them into (x, y).
  const auto line = [&](int fromAlong, int fromAcross, int toAlong, int toAcross) {
    if (rows)
      DrawFigureLine(pass, fromAcross, fromAlong, toAcross, toAlong);
    else
      DrawFigureLine(pass, fromAlong, fromAcross, toAlong, toAcross);
  };
  const int steps = StepLimit(axis.Count, extent);
  // Deep steps meet the edge: their triangle is the last one again and is not redrawn.
  int last[3] = {0, 0, 0};
  bool drawn = false;
  const auto triangle = [&](int base, int from, int to, int apex, int apexAcross) {
    const int now[3] = {apex, from, to};
    if (drawn && std::equal(now, now + 3, last)) return;
    line(base, from, apex, apexAcross);
    line(base, to, apex, apexAcross);
    std::copy(now, now + 3, last);
    drawn = true;
  };
  int& i = pass.Step;
  for (i = 0; i < steps; ++i) {
    const double d = RatioPower(i);
    if (d == 0) {
      if (i == 0) ListFarEdge(pass, axis);
      continue;
    }
    const double p = rows ? Round(extent / d) : extent / d;
    const int apex = LinePlace(p, pass.Pass, s, extent, g);
    const int apexAcross = Int(middle);
    // The apex is the start of the end points in Memory; the listed row (column) is the apex's too.
    if (rows) {
      pass.Memory.x1 = apexAcross;
      pass.Memory.y1 = apex;
      pass.Memory.y2 = apex;
    } else {
      pass.Memory.x1 = apex;
      pass.Memory.y1 = apexAcross;
      pass.Memory.x2 = apex;
    }
    const int base = g + extent * pass.Pass;
    const double half = (extent / d) * (across / 2.0) / extent;
    if (!inside)
      triangle(base, g, g + across, apex, apexAcross);
    else if (std::isfinite(half))
      triangle(base, Int(middle - half), Int(middle + half), apex, apexAcross);
    if (s == 2) axis.Draw(pass, Int(Round(extent / 2.0 + g)) - 1);
    if (i == 0) ListFarEdge(pass, axis);
    axis.ListStep(pass);
  }
}

}  // namespace

void xDrawTriangleInsideH(FigurePass& pass) { DrawTriangles(pass, RowsOf(pass), pass.Width, true); }
void xDrawTriangleInsideV(FigurePass& pass) { DrawTriangles(pass, ColumnsOf(pass), pass.Height, true); }
void xDrawTriangleOutsideH(FigurePass& pass) { DrawTriangles(pass, RowsOf(pass), pass.Width, false); }
void xDrawTriangleOutsideV(FigurePass& pass) { DrawTriangles(pass, ColumnsOf(pass), pass.Height, false); }
