#include <algorithm>

#include "overlay/MyOverlay.h"
#include "platform/Numbers.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

// Round is taken once over the whole sum, origin included, and 1 comes off after:
// from the top, position p is the p-th row of the grid; from the bottom it lands on
// row origin + extent - p - 1.
int MyOverlay::LinePlace(double p, int pass, int symmetry, int extent, int origin) {
  return Int(Round(static_cast<double>(extent) * pass + (1 - 2 * pass) * p / symmetry + origin)) - 1;
}

void MyOverlay::SetHorizontalLine(int row) {
  CM::x1 = CM::GridXYOrigin;
  CM::x2 = CM::GridXYOrigin + CM::GridWidth - 1;
  CM::y1 = row;
  CM::y2 = row;
}

void MyOverlay::SetVerticalLine(int column) {
  CM::x1 = column;
  CM::x2 = column;
  CM::y1 = CM::GridXYOrigin;
  CM::y2 = CM::GridXYOrigin + CM::GridHeight - 1;
}

void MyOverlay::DrawScratchLine() {
  CM::pg.ForeColor = CM::GridColor;
  CM::pg.PenHeight = CM::Brush;
  CM::pg.PenWidth = CM::Brush;
  CM::pg.DrawLine(CM::x1, CM::y1, CM::x2, CM::y2);
  CM::mg.ForeColor = Color::FromHex(0x000000);
  CM::mg.PenHeight = CM::Brush;
  CM::mg.PenWidth = CM::Brush;
  CM::mg.DrawLine(CM::x1, CM::y1, CM::x2, CM::y2);
}

// Past one step per pixel of the axis every further line lands where an earlier one
// lies, so a count beyond that is not run.
int MyOverlay::StepLimit(int count, int extent) {
  if (count < 1) return 0;
  return std::min(count, std::max(extent, 1));
}
