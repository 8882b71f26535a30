#include <algorithm>
#include <cmath>

#include "overlay/CoordinateLists.h"
#include "overlay/figures/FigurePass.h"
#include "overlay/figures/Figures.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

// Round is taken once over the whole sum, origin included, and 1 comes off after:
// from the top, position p is the p-th row of the grid; from the bottom it lands on
// row origin + extent - p - 1.
int LinePlace(double p, int pass, int symmetry, int extent, int origin) {
  return Int(Round(static_cast<double>(extent) * pass + (1 - 2 * pass) * p / symmetry + origin)) - 1;
}

// Past one step per pixel of the axis every further line lands where an earlier one
// lies, so a count beyond that is not run.
int StepLimit(int count, int extent) {
  if (count < 1) return 0;
  return std::min(count, std::max(extent, 1));
}

void SetHorizontalLine(const FigurePass& pass, int row) {
  pass.Memory.x1 = pass.Origin;
  pass.Memory.x2 = pass.Origin + pass.Width - 1;
  pass.Memory.y1 = row;
  pass.Memory.y2 = row;
}

void SetVerticalLine(const FigurePass& pass, int column) {
  pass.Memory.x1 = column;
  pass.Memory.x2 = column;
  pass.Memory.y1 = pass.Origin;
  pass.Memory.y2 = pass.Origin + pass.Height - 1;
}

void DrawScratchLine(FigurePass& pass) { DrawFigureLine(pass, pass.Memory.x1, pass.Memory.y1, pass.Memory.x2, pass.Memory.y2); }

void DrawOnBoth(FigurePass& pass, const std::function<void(Surface&)>& draw) {
  pass.Pict.ForeColor = CM::Figure.GridColor;
  pass.Pict.PenHeight = CM::Grid.Brush;
  pass.Pict.PenWidth = CM::Grid.Brush;
  draw(pass.Pict);
  pass.Mask.ForeColor = Color::FromHex(0x000000);
  pass.Mask.PenHeight = CM::Grid.Brush;
  pass.Mask.PenWidth = CM::Grid.Brush;
  draw(pass.Mask);
}

void DrawFigureLine(FigurePass& pass, int x1, int y1, int x2, int y2) {
  DrawOnBoth(pass, [=](Surface& s) { s.DrawLine(x1, y1, x2, y2); });
}

void DrawHorizontalLine(FigurePass& pass, int row) {
  SetHorizontalLine(pass, row);
  DrawScratchLine(pass);
}

void DrawVerticalLine(FigurePass& pass, int column) {
  SetVerticalLine(pass, column);
  DrawScratchLine(pass);
}

void ListStepH(FigurePass& pass) {
  if (!pass.Entries.Shown()) return;
  ListYCoordinatesHor(pass, pass.Memory.y2);
  DrawGridPointsH(pass);
}

void ListStepV(FigurePass& pass) {
  if (!pass.Entries.Shown()) return;
  ListXCoordinatesVer(pass, pass.Memory.x2);
  DrawGridPointsV(pass);
}

void RepeatStep(FigurePass& pass, int times, const std::function<void()>& step) {
  pass.Entries.Repeat(times, [&] { pass.Pict.Repeat(times, [&] { pass.Mask.Repeat(times, step); }); });
}

double RatioPower(int step) {
  const double d = std::pow(CM::Figure.Ratio, step);
  return (std::isfinite(d) && d != 0) ? d : 0;
}

LineAxis RowsOf(const FigurePass& pass) {
  return {pass.Height, CM::Figure.LineCountH, CM::Figure.SymmetryH, SetHorizontalLine, DrawHorizontalLine, ListYCoordinatesHor, ListStepH, true};
}

LineAxis ColumnsOf(const FigurePass& pass) {
  return {pass.Width, CM::Figure.LineCountV, CM::Figure.SymmetryV, SetVerticalLine, DrawVerticalLine, ListXCoordinatesVer, ListStepV, false};
}

void ListFarEdge(FigurePass& pass, const LineAxis& axis) { axis.List(pass, pass.Origin + axis.Extent - 1); }
