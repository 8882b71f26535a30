#include <array>
#include <cmath>
#include <optional>

#include "settings/CrossHairModes.h"
#include "overlay/figures/Figures.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

namespace {

using Place = std::optional<int>;

// g + extent * factor - 1, summed in that order in doubles; no place when the factor
// came from a division that had nothing to divide by.
Place PlaceAt(int g, int extent, double factor) {
  if (!std::isfinite(factor)) return std::nullopt;
  return Int((static_cast<double>(g) + static_cast<double>(extent) * factor) - 1);
}

struct NamedPoints {
  std::array<Place, 8> Columns;  // by CrossColumn
  std::array<Place, 5> Rows;     // by CrossRow
};

NamedPoints PointsOf(const FigurePass& pass, bool withFeet) {
  const int g = pass.Origin;
  const int gw = pass.Width;
  const int gh = pass.Height;
  const double inverse = 1.0 / CM::Figure.Ratio;
  const double rest = 1.0 - inverse;
  NamedPoints p;
  p.Columns = {g, PlaceAt(g, gw, rest), PlaceAt(g, gw, 0.5), PlaceAt(g, gw, inverse), g + gw - 1};
  p.Rows = {g, PlaceAt(g, gh, rest), PlaceAt(g, gh, 0.5), PlaceAt(g, gh, inverse), g + gh - 1};
  if (withFeet) {
    // The feet of the perpendiculars to the diagonals: q = GH^2 / GW, built as the
    // diagonal's sine and cosine give it.
    const double d = std::pow(std::pow(gw, 2.0) + std::pow(gh, 2.0), 0.5);
    if (d != 0) {
      const double b = gh / d;
      const double c = gw / d;
      const double q = (gh / c) * b;
      if (std::isfinite(q)) {
        const int q1 = Int(static_cast<double>(g) + q - 1);
        p.Columns[5] = q1;
        p.Columns[6] = g + (g + gw - 1) - q1;  // mirrored in whole pixels
        p.Columns[7] = Int(static_cast<double>(g) + gw - q - 1);
      }
    }
  }
  return p;
}

}  // namespace

// The mode's lines over the whole grid box, whatever the figure. A line whose end
// could not be placed (a ratio of 0, a grid of no width) is left out.
void DrawCrossHair(FigurePass& pass) {
  const CrossHairMode* mode = nullptr;
  if (const int position = CrossHairPosition(CM::Figure.CWCrossHair)) mode = &CrossHairModeAt(position);
  // The pens are set whatever the mode, as if a line were to follow.
  DrawOnBoth(pass, [](Surface&) {});
  if (!mode || mode->Lines.empty()) return;

  bool withFeet = false;
  for (const CrossHairLine& line : mode->Lines)
    withFeet = withFeet || line.FromX >= CrossColumn::XQ1 || line.ToX >= CrossColumn::XQ1;
  const NamedPoints p = PointsOf(pass, withFeet);
  for (const CrossHairLine& line : mode->Lines) {
    const Place x1 = p.Columns[static_cast<std::size_t>(line.FromX)];
    const Place y1 = p.Rows[static_cast<std::size_t>(line.FromY)];
    const Place x2 = p.Columns[static_cast<std::size_t>(line.ToX)];
    const Place y2 = p.Rows[static_cast<std::size_t>(line.ToY)];
    if (x1 && y1 && x2 && y2) DrawFigureLine(pass, *x1, *y1, *x2, *y2);
  }
}
