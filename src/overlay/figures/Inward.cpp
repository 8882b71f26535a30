#include <cmath>

#include "overlay/MyOverlay.h"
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
void MyOverlay::xDrawInwardH() {
  const int gh = CM::GridHeight;
  const int g = CM::GridXYOrigin;
  const int s = CM::SymmetryH;
  if (s == 0) return;
  const int steps = StepLimit(CM::LineCountH, gh);
  for (i = 1; i <= steps; ++i) {
    const double d = RatioPower(i);
    if (i == 1 && d == 0) ListYCoordinatesHor(g + gh - 1);
    if (d == 0) continue;
    const double p = Round(gh / d);
    SetHorizontalLine(LinePlace(p, AxsH, s, gh, g));
    DrawScratchLine();
    if (s == 2) {
      SetHorizontalLine(Int(Round(gh / 2.0 + g)) - 1);
      DrawScratchLine();
    }
    if (i == 1) ListYCoordinatesHor(g + gh - 1);
    if (DataWindow::Instance()->Visible()) {
      ListYCoordinatesHor(CM::y2);
      DrawGridPointsH();
    }
  }
}

// The vertical twin; its position is not rounded before it is mapped, so the twins
// can lie a pixel apart for the same size and ratio.
void MyOverlay::xDrawInwardV() {
  const int gw = CM::GridWidth;
  const int g = CM::GridXYOrigin;
  const int s = CM::SymmetryV;
  if (s == 0) return;
  const int steps = StepLimit(CM::LineCountV, gw);
  for (i = 1; i <= steps; ++i) {
    const double d = RatioPower(i);
    if (i == 1 && d == 0) ListXCoordinatesVer(g + gw - 1);
    if (d == 0) continue;
    const double p = gw / d;
    SetVerticalLine(LinePlace(p, AxsV, s, gw, g));
    DrawScratchLine();
    if (s == 2) {
      SetVerticalLine(Int(Round(gw / 2.0 + g)) - 1);
      DrawScratchLine();
    }
    if (i == 1) ListXCoordinatesVer(g + gw - 1);
    if (DataWindow::Instance()->Visible()) {
      ListXCoordinatesVer(CM::x2);
      DrawGridPointsV();
    }
  }
}
