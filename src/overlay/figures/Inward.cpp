#include <cmath>

#include "overlay/CoordinateLists.h"
#include "overlay/figures/Figures.h"
#include "platform/Numbers.h"
#include "settings/ControlModule.h"
#include "windows/DataWindow.h"

namespace CM = ControlModule;

namespace {

// The i-th power of the ratio, or 0 where it cannot divide (the step is left out).
double RatioPower(int step) {
  const double d = std::pow(CM::Ratio, step);
  return (std::isfinite(d) && d != 0) ? d : 0;
}

}  // namespace

// Lines at the grid height divided by successive powers of the ratio, measured from
// the pass's edge. The position is rounded to a whole pixel before it is mapped.
void xDrawInwardH(FigurePass& pass) {
  const int gh = pass.Height;
  const int g = pass.Origin;
  const int s = CM::SymmetryH;
  if (s == 0) return;
  const int steps = StepLimit(CM::LineCountH, gh);
  int& i = pass.Step;
  for (i = 1; i <= steps; ++i) {
    const double d = RatioPower(i);
    if (i == 1 && d == 0) ListYCoordinatesHor(pass, g + gh - 1);
    if (d == 0) continue;
    const double p = Round(gh / d);
    SetHorizontalLine(pass, LinePlace(p, pass.Pass, s, gh, g));
    DrawScratchLine(pass);
    if (s == 2) {
      SetHorizontalLine(pass, Int(Round(gh / 2.0 + g)) - 1);
      DrawScratchLine(pass);
    }
    if (i == 1) ListYCoordinatesHor(pass, g + gh - 1);
    if (pass.Entries.Visible()) {
      ListYCoordinatesHor(pass, CM::y2);
      DrawGridPointsH(pass);
    }
  }
}

// The vertical twin; its position is not rounded before it is mapped, so the twins
// can lie a pixel apart for the same size and ratio.
void xDrawInwardV(FigurePass& pass) {
  const int gw = pass.Width;
  const int g = pass.Origin;
  const int s = CM::SymmetryV;
  if (s == 0) return;
  const int steps = StepLimit(CM::LineCountV, gw);
  int& i = pass.Step;
  for (i = 1; i <= steps; ++i) {
    const double d = RatioPower(i);
    if (i == 1 && d == 0) ListXCoordinatesVer(pass, g + gw - 1);
    if (d == 0) continue;
    const double p = gw / d;
    SetVerticalLine(pass, LinePlace(p, pass.Pass, s, gw, g));
    DrawScratchLine(pass);
    if (s == 2) {
      SetVerticalLine(pass, Int(Round(gw / 2.0 + g)) - 1);
      DrawScratchLine(pass);
    }
    if (i == 1) ListXCoordinatesVer(pass, g + gw - 1);
    if (pass.Entries.Visible()) {
      ListXCoordinatesVer(pass, CM::x2);
      DrawGridPointsV(pass);
    }
  }
}
