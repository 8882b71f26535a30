#include <algorithm>
#include <cmath>

#include "overlay/figures/Figures.h"
#include "platform/Numbers.h"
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
  CM::Scratch.LastGridPointY = Int(Val(CM::Scratch.GridPointY));
  CM::Scratch.GridPointY = Format(static_cast<double>(CM::Scratch.y2) - pass.Origin + 1, QStringLiteral("####"));
  pass.Pict.TextSize = kLabelSize;
  pass.Mask.TextSize = kLabelSize;
  CM::Scratch.GridPointWidth = Int(pass.Pict.StringWidth(CM::Scratch.GridPointY));
  if (!CM::Places.VisibleStatusDW) return;

  const double value = Val(CM::Scratch.GridPointY);
  // The label's right end stands 3 pixels left of the grid, but never left of x = 2.
  if (std::fabs(CM::Scratch.LastGridPointY - value) > pass.Pict.TextHeight() - 4 && value >= 1) {
    const int x = Int(std::max(2.0, static_cast<double>(pass.Origin) - CM::Scratch.GridPointWidth - 3));
    DrawLabel(pass, CM::Scratch.GridPointY, x, static_cast<double>(CM::Scratch.y2) + 4);
  }
  if (MarksFarEdge()) {
    CM::Scratch.GridPointWidth = Int(pass.Pict.StringWidth(Format(static_cast<double>(pass.Height) + 1, QStringLiteral("#####"))));
    const int x = Int(std::max(2.0, static_cast<double>(pass.Origin) - CM::Scratch.GridPointWidth - 3));
    DrawLabel(pass, Format(pass.Height, QStringLiteral("####")), x, static_cast<double>(pass.Height) + pass.Origin);
  }
}

void DrawGridPointsV(FigurePass& pass) {
  CM::Scratch.LastGridPointX = Int(Val(CM::Scratch.GridPointX));
  CM::Scratch.GridPointX = Format(static_cast<double>(CM::Scratch.x2) - pass.Origin + 1, QStringLiteral("#####"));
  pass.Pict.TextSize = kLabelSize;
  pass.Mask.TextSize = kLabelSize;
  CM::Scratch.GridPointWidth = Int(pass.Pict.StringWidth(CM::Scratch.GridPointX));
  if (!CM::Places.VisibleStatusDW) return;

  const double value = Val(CM::Scratch.GridPointX);
  // Centred over its column, above the grid's top edge; a label is kept apart from
  // the one before by its own width.
  const double baseline = static_cast<double>(pass.Origin) - 2;
  if (std::fabs(CM::Scratch.LastGridPointX - value) > CM::Scratch.GridPointWidth && value >= 1) {
    const int x = Int(std::max(2.0, static_cast<double>(CM::Scratch.x2)) - CM::Scratch.GridPointWidth / 2.0);
    DrawLabel(pass, CM::Scratch.GridPointX, x, baseline);
  }
  if (MarksFarEdge()) {
    CM::Scratch.GridPointWidth =
        Int(pass.Pict.StringWidth(Format(static_cast<double>(pass.Width) - pass.Origin + 1, QStringLiteral("#####"))));
    const int x = Int(static_cast<double>(pass.Width) + pass.Origin - CM::Scratch.GridPointWidth / 2.0);
    DrawLabel(pass, Format(pass.Width, QStringLiteral("#####")), x, baseline);
  }
}
