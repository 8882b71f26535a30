#include <cmath>
#include <functional>

#include "overlay/CoordinateLists.h"
#include "overlay/OptionsView.h"
#include "overlay/figures/Figures.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

namespace {

// Where an oval may sit: against the first side of the axis, centred, or against
// the second side; the other axis always centres it.
enum class Anchor { First, Centre, Second };

// The oval of step i: the grid shrunk by R^(i - 1) in both directions. Its left and
// top come from the unrounded reduced size; only its width and height are rounded.
struct StepOval {
  bool Placeable = false;  // false when the power of the ratio cannot divide
  int Width = 0, Height = 0;
  int Left[3] = {};  // by Anchor along the width
  int Top[3] = {};   // by Anchor down the height
};

StepOval OvalOf(const FigurePass& pass, int i) {
  StepOval o;
  const double p = std::pow(CM::Figure.Ratio, i - 1);
  if (!std::isfinite(p) || p == 0) return o;
  const double g = pass.Origin;
  const double w = pass.Width / p;
  const double h = pass.Height / p;
  o.Placeable = true;
  o.Width = Int(Round(w) - 1);
  o.Height = Int(Round(h) - 1);
  o.Left[0] = Int(g);
  o.Left[1] = Int(g + (pass.Width - w) / 2);
  o.Left[2] = Int(g + (pass.Width - w));
  o.Top[0] = Int(g);
  o.Top[1] = Int(g + (pass.Height - h) / 2);
  o.Top[2] = Int(g + (pass.Height - h));
  return o;
}

// Draws the step's oval; `along` places it down the height (horizontal drawer) or
// along the width (vertical drawer), the other direction centred. The oval is held
// in the pass's end points (Memory) as left, top, width, height while it is drawn.
void DrawStepOval(FigurePass& pass, const StepOval& o, bool horizontal, Anchor along) {
  const auto a = static_cast<int>(along);
  pass.Memory.x1 = horizontal ? o.Left[1] : o.Left[a];
  pass.Memory.y1 = horizontal ? o.Top[a] : o.Top[1];
  pass.Memory.x2 = o.Width;
  pass.Memory.y2 = o.Height;
  const int l = pass.Memory.x1, t = pass.Memory.y1, w = pass.Memory.x2, h = pass.Memory.y2;
  DrawOnBoth(pass, [=](Surface& s) { s.DrawOval(l, t, w, h); });
}

bool SameOval(const StepOval& a, const StepOval& b) {
  return a.Width == b.Width && a.Height == b.Height && a.Left[1] == b.Left[1] && a.Left[2] == b.Left[2] &&
         a.Top[1] == b.Top[1] && a.Top[2] == b.Top[2];
}

// What a step adds. Past an oval that paints nothing the smaller ones that follow
// paint nothing either; an oval equal to the one before adds nothing, and when the
// ratio does not shrink them, neither will any after it.
enum class Adds { Oval, Nothing, NothingMore };

Adds WhatStepAdds(const StepOval& o, const StepOval& before, int i) {
  if (!o.Placeable) return Adds::NothingMore;
  if (CM::Figure.Ratio > 1 && (o.Width <= 0 || o.Height <= 0)) return Adds::NothingMore;
  if (i > 1 && SameOval(o, before)) return CM::Figure.Ratio > 1 ? Adds::Nothing : Adds::NothingMore;
  return Adds::Oval;
}

// Runs `draw` for the oval of each step that adds something, from the largest, with
// the step in the pass's counter; ends where no later oval can add anything, or
// where `draw` says so.
void EachOval(FigurePass& pass, int count, const std::function<bool(const StepOval&)>& draw) {
  int& i = pass.Step;
  StepOval before;
  for (i = 1; i <= count; ++i) {
    const StepOval o = OvalOf(pass, i);
    const Adds adds = WhatStepAdds(o, before, i);
    if (adds == Adds::NothingMore) return;
    before = o;
    if (adds == Adds::Oval && !draw(o)) return;
  }
}

struct AxisWords {
  const QString& First;
  const QString& Second;
  const QString& Both;
};

// The nested ovals of one axis, placed by the axis word alone (not by the pass):
// against the first side, the second side, both in turn, or centred.
void DrawOvals(FigurePass& pass, bool horizontal) {
  const AxisWords words = horizontal
                              ? AxisWords{LM::Text(LM::WordTop), LM::Text(LM::WordBottom), LM::Text(LM::WordTopBottom)}
                              : AxisWords{LM::Text(LM::WordLeft), LM::Text(LM::WordRight), LM::Text(LM::WordLeftRight)};
  const int count = horizontal ? CM::Figure.LineCountH : CM::Figure.LineCountV;
  const auto listFarEdge = [&] {
    if (horizontal)
      ListYCoordinatesHor(pass, pass.Origin + pass.Height - 1);
    else
      ListXCoordinatesVer(pass, pass.Origin + pass.Width - 1);
  };
  const auto axisWord = [&] { return horizontal ? OptionsView::Text(OptionsView::Option::CWAxisH) : OptionsView::Text(OptionsView::Option::CWAxisV); };

  const auto drawPlaced = [&](const StepOval& o) {
    const QString word = axisWord();
    if (word == words.First) {
      DrawStepOval(pass, o, horizontal, Anchor::First);
    } else if (word == words.Second) {
      DrawStepOval(pass, o, horizontal, Anchor::Second);
    } else if (word == words.Both) {
      // The first pass takes the first side for top and bottom, the second for left
      // and right; at i = 1 both give the whole grid.
      DrawStepOval(pass, o, horizontal, horizontal ? Anchor::First : Anchor::Second);
    } else if (word == LM::Text(LM::WordCenter)) {
      DrawStepOval(pass, o, horizontal, Anchor::Centre);
    } else {
      // Another text places nothing: the oval keeps the left and top last drawn.
      const int l = pass.Memory.x1, t = pass.Memory.y1;
      pass.Memory.x2 = o.Width;
      pass.Memory.y2 = o.Height;
      DrawOnBoth(pass, [=](Surface& s) { s.DrawOval(l, t, o.Width, o.Height); });
    }
    if (axisWord() == words.Both) {
      // Both sides: the series again from the largest, each step against one side and
      // then the other, on the same counter, which it leaves past the count.
      EachOval(pass, count, [&](const StepOval& inner) {
        DrawStepOval(pass, inner, horizontal, Anchor::First);
        DrawStepOval(pass, inner, horizontal, Anchor::Second);
        return true;
      });
      pass.Step = count + 1;
      return false;
    }
    if (pass.Step == 1) listFarEdge();
    return true;
  };
  EachOval(pass, count, drawPlaced);
}

}  // namespace

void xDrawOvalH(FigurePass& pass) { DrawOvals(pass, true); }
void xDrawOvalV(FigurePass& pass) { DrawOvals(pass, false); }
