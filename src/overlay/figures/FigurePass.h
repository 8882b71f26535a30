#pragma once

#include <QString>
#include <functional>

#include "platform/drawing/Surface.h"

class CoordinateLists;

// What one redraw leaves for the next, which reads it before it writes it: the
// drawers' shared end points and the grid-line labels' memory (a label that would
// crowd the one before it, also the last one of the redraw before, is left out).
struct RedrawMemory {
  // The end points of the line the drawers last placed.
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  // The last labels of the rows (columns), the width of the last one measured, and
  // the value of the label before.
  QString GridPointX;
  QString GridPointY;
  int GridPointWidth = 0;
  int LastGridPointX = 0;
  int LastGridPointY = 0;
};

// One pass of a figure drawer over one axis: what it draws on, from which edge, in
// which grid, and where its coordinate entries go. Drawers are free functions on it,
// so a figure needs nothing of the overlay window itself.
struct FigurePass {
  Surface& Pict;  // the picture: figures in the grid colour
  Surface& Mask;  // the mask: figures in black, which shows them
  // The pass (AxsH or AxsV): 0 measures from the top or
  // left edge, 1 from the bottom or right edge, 3 when the other axis is off.
  int Pass = 0;
  // The grid: its first row and column in the picture, and its size.
  int Origin = 0;
  int Width = 0;
  int Height = 0;
  // The coordinate lists the drawer fills.
  CoordinateLists& Entries;
  // What the redraws leave one another; the overlay keeps it.
  RedrawMemory& Memory;
  // The drawer's step counter, left at the value that ended its loop.
  int Step = 0;
};

// --- Line placement shared by the drawers ---

// Picture row (column) of a line at position p from the edge of pass `pass`, on an
// axis of `extent` pixels starting at `origin`, with symmetry s (2 halves p):
// Round(extent * pass + (1 - 2 * pass) * p / s + origin) - 1.
int LinePlace(double p, int pass, int symmetry, int extent, int origin);

// The most steps a drawer runs along an axis of `extent` pixels: more cannot show.
int StepLimit(int count, int extent);

// Sets the end points Memory.x1, y1, x2, y2 to a horizontal line
// across the grid at `row` (a vertical line down the grid at `column`).
void SetHorizontalLine(const FigurePass& pass, int row);
void SetVerticalLine(const FigurePass& pass, int column);

// Draws the line (Memory.x1, y1)-(x2, y2): in the grid colour on the picture, then
// in black on the mask, both with a Brush by Brush pen.
void DrawScratchLine(FigurePass& pass);

// Runs `draw` on the picture with the grid colour and then on the mask with black,
// each surface's pen set to Brush by Brush just before: every figure shape is drawn so.
void DrawOnBoth(FigurePass& pass, const std::function<void(Surface&)>& draw);

// A line from (x1, y1) to (x2, y2) drawn on both surfaces, leaving the end
// points alone.
void DrawFigureLine(FigurePass& pass, int x1, int y1, int x2, int y2);

// Sets the end points in Memory to a line across (down) the grid and draws it.
void DrawHorizontalLine(FigurePass& pass, int row);
void DrawVerticalLine(FigurePass& pass, int column);

// A step's entry while the coordinates window shows: the row in y2 (the column in x2)
// is listed and labelled.
void ListStepH(FigurePass& pass);
void ListStepV(FigurePass& pass);

// Runs step once for times steps that each do what it does: its drawing on the picture
// and the mask counts times times, and so does what it lists. For a step whose drawing
// and listing are the same each time.
void RepeatStep(FigurePass& pass, int times, const std::function<void()>& step);

// The i-th power of the line ratio, or 0 where it cannot divide (the step it feeds
// is left out).
double RatioPower(int step);

// One axis of the grid as a line drawer walks it: rows for the horizontal drawers,
// columns for the vertical ones.
struct LineAxis {
  int Extent;    // grid height (width)
  int Count;     // LineCountH (LineCountV)
  int Symmetry;  // SymmetryH (SymmetryV)
  void (*Set)(const FigurePass&, int place);  // the end points of that line
  void (*Draw)(FigurePass&, int place);       // a line across (down) the grid, drawn
  void (*List)(FigurePass&, int place);       // an entry of the axis's coordinate list
  void (*ListStep)(FigurePass&);              // the step's entry and label while shown
  bool Rows;                                  // the horizontal drawers' axis
};
LineAxis RowsOf(const FigurePass& pass);
LineAxis ColumnsOf(const FigurePass& pass);

// The grid's far edge in the axis's coordinate list.
void ListFarEdge(FigurePass& pass, const LineAxis& axis);
