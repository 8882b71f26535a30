#include <algorithm>
#include <cmath>

#include "overlay/figures/Figures.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

// Labels of the grid lines, in small text beside the grid while the coordinates
// window shows: the horizontal lines' values left of the grid, the vertical lines'
// above it. A label that would crowd the one before it is left out, and figures that
// are not equal divisions also mark the grid's far edge.

namespace {

constexpr double kLabelSize = 9;

// Equal and Fibonacci divisions end on the far edge themselves.
bool MarksFarEdge() { return CM::Figure.Ratio != 1 && CM::Figure.Ratio != 1.1235; }

// The same text on the picture, then on the mask, each in its surface's current
// colour: the line just drawn left the grid colour on one and black on the other.
void DrawLabel(FigurePass& pass, const QString& text, double x, double baseline) {
  pass.Pict.DrawString(text, x, baseline);
  pass.Mask.DrawString(text, x, baseline);
}

}  // namespace

void DrawGridPointsH(FigurePass& pass) {
  pass.Memory.LastGridPointY = Int(Val(pass.Memory.GridPointY));
  pass.Memory.GridPointY = Format(static_cast<double>(pass.Memory.y2) - pass.Origin + 1, QStringLiteral("####"));
  pass.Pict.TextSize = kLabelSize;
  pass.Mask.TextSize = kLabelSize;
  pass.Memory.GridPointWidth = Int(pass.Pict.StringWidth(pass.Memory.GridPointY));
  if (!CM::Places.VisibleStatusDW) return;

  const double value = Val(pass.Memory.GridPointY);
  // The label's right end stands 3 pixels left of the grid, but never left of x = 2.
  if (std::fabs(pass.Memory.LastGridPointY - value) > pass.Pict.TextHeight() - 4 && value >= 1) {
    const int x = Int(std::max(2.0, static_cast<double>(pass.Origin) - pass.Memory.GridPointWidth - 3));
    DrawLabel(pass, pass.Memory.GridPointY, x, static_cast<double>(pass.Memory.y2) + 4);
  }
  if (MarksFarEdge()) {
    pass.Memory.GridPointWidth = Int(pass.Pict.StringWidth(Format(static_cast<double>(pass.Height) + 1, QStringLiteral("#####"))));
    const int x = Int(std::max(2.0, static_cast<double>(pass.Origin) - pass.Memory.GridPointWidth - 3));
    DrawLabel(pass, Format(pass.Height, QStringLiteral("####")), x, static_cast<double>(pass.Height) + pass.Origin);
  }
}

void DrawGridPointsV(FigurePass& pass) {
  pass.Memory.LastGridPointX = Int(Val(pass.Memory.GridPointX));
  pass.Memory.GridPointX = Format(static_cast<double>(pass.Memory.x2) - pass.Origin + 1, QStringLiteral("#####"));
  pass.Pict.TextSize = kLabelSize;
  pass.Mask.TextSize = kLabelSize;
  pass.Memory.GridPointWidth = Int(pass.Pict.StringWidth(pass.Memory.GridPointX));
  if (!CM::Places.VisibleStatusDW) return;

  const double value = Val(pass.Memory.GridPointX);
  // Centred over its column, above the grid's top edge; a label is kept apart from
  // the one before by its own width.
  const double baseline = static_cast<double>(pass.Origin) - 2;
  if (std::fabs(pass.Memory.LastGridPointX - value) > pass.Memory.GridPointWidth && value >= 1) {
    const int x = Int(std::max(2.0, static_cast<double>(pass.Memory.x2)) - pass.Memory.GridPointWidth / 2.0);
    DrawLabel(pass, pass.Memory.GridPointX, x, baseline);
  }
  if (MarksFarEdge()) {
    pass.Memory.GridPointWidth =
        Int(pass.Pict.StringWidth(Format(static_cast<double>(pass.Width) - pass.Origin + 1, QStringLiteral("#####"))));
    const int x = Int(static_cast<double>(pass.Width) + pass.Origin - pass.Memory.GridPointWidth / 2.0);
    DrawLabel(pass, Format(pass.Width, QStringLiteral("#####")), x, baseline);
  }
}
