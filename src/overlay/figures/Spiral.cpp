#include <QString>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>

#include "overlay/MyOverlay.h"
#include "overlay/OptionsView.h"
#include "overlay/OverlayPictures.h"
#include "overlay/figures/Figures.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

namespace {

struct Point {
  int x = 0, y = 0;
  auto operator<=>(const Point&) const = default;
};

constexpr double kHalfPi = 1.570796326794895;
constexpr double kPi = 3.14159265358979;
constexpr double kShrink = 0.6180339887498967;

// One quarter ellipse of the spiral, by the key 10 x orientation + the drawer's axis
// setting: its sweep, its start (base + (step + offset) x perStep), the steps its
// width and height shrink by, and which end of the cut it is centred on.
struct ArcRow {
  int Key;
  double Sweep;
  double StartBase;
  double PerStep;
  int StepOffset;
  int WidthOffset;   // width shrinks by the power step + WidthOffset
  int HeightOffset;  // height likewise
  bool AtFirstEnd;   // centred on (x1, y1), else on (x2, y2)
  int Down;          // rows below that end
};

constexpr std::array<ArcRow, 4> kArcsH = {{
    {0, -kHalfPi, -kPi, -kPi / 2, -1, 0, -1, false, 1},
    {1, -kHalfPi, -kPi, -kPi / 2, 1, 0, -1, false, 0},
    {10, kHalfPi, kHalfPi, kPi / 2, -1, -1, 0, true, 1},
    {11, kHalfPi, kHalfPi, kPi / 2, 1, -1, 0, true, 0},
}};
constexpr std::array<ArcRow, 4> kArcsV = {{
    {0, kHalfPi, kPi, kPi / 2, -1, 0, -1, true, 1},
    {1, kHalfPi, 0, kPi / 2, -1, 0, -1, true, 0},
    {10, kHalfPi, kHalfPi, -kPi / 2, 0, -1, 0, false, 1},
    {11, kHalfPi, 0, -kPi / 2, 1, -1, 0, false, 0},
}};

// The arc of a step, or nullptr when none is drawn: only at the golden ratio and
// with neither axis centred.
const ArcRow* ArcRowOf(const std::array<ArcRow, 4>& rows, int axisSetting) {
  if (Round(CM::Figure.Ratio * 1000) != 1618) return nullptr;
  if (OptionsView::Text(OptionsView::Option::CWAxisH) == LM::Text(LM::WordCenter) ||
      OptionsView::Text(OptionsView::Option::CWAxisV) == LM::Text(LM::WordCenter))
    return nullptr;
  const int key = 10 * CM::Grid.Orientation + axisSetting;
  for (const ArcRow& row : rows)
    if (row.Key == key) return &row;
  return nullptr;
}

ArcShape ArcOf(const FigurePass& pass, const ArcRow& row, int step) {
  ArcShape shape;
  shape.Fill = 0;
  shape.Border = 100;
  shape.BorderColor = CM::Figure.GridColor;
  shape.BorderWidth = CM::Grid.Brush;
  // The grid colour without its red: on the mask a red of 0 shows the arc fully.
  if (CM::Figure.GridColor.Red > 0) shape.BorderColor = Color::FromRgb(0, CM::Figure.GridColor.Green, CM::Figure.GridColor.Blue);
  shape.StartAngle = row.StartBase + (step + row.StepOffset) * row.PerStep;
  shape.ArcAngle = row.Sweep;
  shape.Width = std::floor(2 * (pass.Width - 2) * std::pow(kShrink, step + row.WidthOffset));
  shape.Height = std::floor(2 * (pass.Height - 2) * std::pow(kShrink, step + row.HeightOffset));
  return shape;
}

void DrawArc(FigurePass& pass, const std::array<ArcRow, 4>& rows, int axisSetting, int x1, int y1, int x2, int y2,
             int step) {
  const ArcRow* row = ArcRowOf(rows, axisSetting);
  if (!row) return;
  const ArcShape shape = ArcOf(pass, *row, step);
  const int x = row->AtFirstEnd ? x1 : x2;
  const int y = (row->AtFirstEnd ? y1 : y2) + row->Down;
  DrawOnBoth(pass, [&](Surface& s) { s.DrawObject(shape, x, y); });
}

// The arcs only shrink as the steps go on: once one has no width or height, none after it paints.
bool SpiralArcPaintsNothing(const FigurePass& pass, bool horizontal, int step, int axisSetting) {
  const ArcRow* row = ArcRowOf(horizontal ? kArcsH : kArcsV, axisSetting);
  if (!row) return true;
  const ArcShape shape = ArcOf(pass, *row, step);
  return !(shape.Width > 0) || !(shape.Height > 0);
}

// What differs between the twins.
struct SpiralTwin {
  int count;
  int kOffset;       // k = v + kOffset in the exponent
  bool exponentIsB;  // in landscape; portrait takes the other
  bool schemeA;      // rotation in landscape; portrait takes the other
  int axisSetting;   // the drawer's own axis: arcs only when it is one edge
  bool horizontal;   // the horizontal twin: its centre line and arcs are horizontal ones
  void (*arc)(FigurePass&, int, int, int, int, int);
};

// The undivided rectangle's corners, in the order the step rules read them.
using Corners = std::array<Point, 4>;

// Picture pixel of a grid point: A mirrors both coordinates (half a turn about the
// centre); x is always halved by the vertical symmetry and y by the horizontal one.
int Mapped(int extent, int pass, int value, int symmetry, int g) {
  return Int(Round(static_cast<double>(extent) * pass + static_cast<double>((1 - 2 * pass) * value) / symmetry + g) -
             1);
}

void DrawSpiral(FigurePass& pass, const SpiralTwin& twin) {
  const int gw = pass.Width;
  const int gh = pass.Height;
  const int g = pass.Origin;
  const int a = pass.Pass;
  const int sh = CM::Figure.SymmetryH;
  const int sv = CM::Figure.SymmetryV;
  if (sh == 0 || sv == 0) return;
  const bool portrait = CM::Grid.Orientation == 1;
  const bool exponentIsB = portrait ? !twin.exponentIsB : twin.exponentIsB;
  const bool schemeA = portrait ? !twin.schemeA : twin.schemeA;

  Corners p = portrait ? Corners{{{0, gh}, {gw, gh}, {gw, 0}, {0, 0}}} : Corners{{{0, 0}, {0, gh}, {gw, gh}, {gw, 0}}};

  // Once the rectangle comes back to a state it had at the same point of the
  // four-step cycle, every later step redraws earlier lines; the arcs shrink with the
  // step and paint nothing once either size reaches 0. Then no step can add a pixel.
  std::set<std::pair<int, Corners>> seen;
  int& v = pass.Step;
  for (v = 1; v <= twin.count; ++v) {
    const bool repeats = !seen.insert({v % 4, p}).second;
    const bool arcs = twin.axisSetting < 2;
    if (repeats && (!arcs || SpiralArcPaintsNothing(pass, twin.horizontal, v, twin.axisSetting))) break;

    const bool even = v % 2 == 0;
    const bool vertical = portrait ? even : !even;
    const int b = Int(Round(((v + twin.kOffset) % 4 + 1) / 2.0));
    const int e = exponentIsB ? b : 3 - b;
    const double d = std::pow(CM::Figure.Ratio, e);
    // A power that cannot divide gives no cut: the step is left out.
    if (!std::isfinite(d) || d == 0) continue;

    Point p5, p6;
    if (vertical) {
      const int o = Int(std::abs(p[1].x - p[2].x) / d + std::min(p[1].x, p[2].x));
      p5 = {o, p[1].y};
      p6 = {o, p[0].y};
    } else {
      const int h = Int(std::abs(p[1].y - p[2].y) / d + std::min(p[1].y, p[2].y));
      p5 = {p[2].x, h};
      p6 = {p[0].x, h};
    }
    pass.Memory.x1 = Mapped(gw, a, p5.x, sv, g);
    pass.Memory.y1 = Mapped(gh, a, p5.y, sh, g);
    pass.Memory.x2 = Mapped(gw, a, p6.x, sv, g);
    pass.Memory.y2 = Mapped(gh, a, p6.y, sh, g);

    if (arcs) twin.arc(pass, pass.Memory.x1, pass.Memory.y1, pass.Memory.x2, pass.Memory.y2, v);
    DrawScratchLine(pass);
    if (CM::Pictures.o) CM::Pictures.o->RedrawGridBorder();
    if (twin.horizontal && sh == 2) {
      SetHorizontalLine(pass, Int(Round(gh / 2.0 + g) - 1));
      DrawScratchLine(pass);
    } else if (!twin.horizontal && sv == 2) {
      SetVerticalLine(pass, Int(Round(gw / 2.0 + g) - 1));
      DrawScratchLine(pass);
    }

    if (schemeA) {
      p = {p5, p[2], p[3], p6};
    } else {
      const Point p3 = p5;
      p = {p[3], p6, p3, p3};
    }
  }
}

}  // namespace

void xDrawSpiralH(FigurePass& pass) {
  DrawSpiral(pass, {CM::Figure.LineCountH, 0, true, true, CM::Figure.AxisH, true, DrawCircularArcH});
}

void xDrawSpiralV(FigurePass& pass) {
  DrawSpiral(pass, {CM::Figure.LineCountV, 1, false, false, CM::Figure.AxisV, false, DrawCircularArcV});
}

void DrawCircularArcH(FigurePass& pass, int x1, int y1, int x2, int y2, int step) {
  DrawArc(pass, kArcsH, CM::Figure.AxisH, x1, y1, x2, y2, step);
}

void DrawCircularArcV(FigurePass& pass, int x1, int y1, int x2, int y2, int step) {
  DrawArc(pass, kArcsV, CM::Figure.AxisV, x1, y1, x2, y2, step);
}

// Not called: the spiral is drawn by its twins.
void DrawGoldenSpiral(FigurePass&) {}
