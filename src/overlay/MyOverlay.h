#pragma once

#include <QString>
#include <vector>

#include "platform/Color.h"
#include "platform/OverlayWindow.h"

// The grid overlay: the one window that shows the grid and its figures over the screen.
// Its picture and mask are ControlModule::p and m; every redraw draws on them through
// ControlModule::pg and mg.
class MyOverlay : public OverlayWindow {
  Q_OBJECT
 public:
  MyOverlay(int left, int top, int width, int height, bool noActivate, bool topMost);

  // Mouse handling: the grid is moved by dragging it and resized by its edges and corners.
  bool Event_MouseDown(int x, int y);
  bool Event_MouseDragged(int x, int y);
  bool Event_MouseMoved(int x, int y);
  bool Event_MouseUp(int x, int y);

  // Geometry
  void ResizeGrid(int dw, int dh);
  void RecreateGrid();
  void BorderSize(int b);
  void GridCenter();

  // Redraw pipeline
  void RedrawAppBorder();
  void RedrawClear();
  void RedrawGrid();
  void RedrawGridBorder();
  void RedrawGridLinesH(int axis);
  void RedrawGridLinesV(int axis);
  void SetGridColor(Color c);

  // Screen-area image output
  void ImageSave();
  void ImagePrint();
  void ImageCopy();
  void ImageScrape();

  // Coordinate lists and grid-line labels
  void ListYCoordinatesHor(int y);
  void ListXCoordinatesVer(int x);
  void DrawGridPointsH();
  void DrawGridPointsV();

  void DrawNotes();
  void DrawGoldenSpiral();
  void DrawCircularArcH(int x1, int y1, int x2, int y2, int step);
  void DrawCircularArcV(int x1, int y1, int x2, int y2, int step);
  void DrawCrossHair();

  // Figure drawers: H draws the horizontal part of a figure, V the vertical part.
  void xDrawFace();
  void xDrawFibonacciSeriesH();
  void xDrawFibonacciSeriesV();
  void xDrawInwardH();
  void xDrawInwardV();
  void xDrawLevinDentalH();
  void xDrawLevinDentalV();
  void xDrawOutwardH();
  void xDrawOutwardV();
  void xDrawOvalH();
  void xDrawOvalV();
  void xDrawRectanglesH();
  void xDrawRectanglesV();
  void xDrawSpiralH();
  void xDrawSpiralV();
  void xDrawTriangleInsideH();
  void xDrawTriangleInsideV();
  void xDrawTriangleOutsideH();
  void xDrawTriangleOutsideV();
  void xDrawPriceTimeH();
  void xDrawPriceTimeV();

  // Pass being drawn by the horizontal and vertical drawers; step counters.
  int AxsH = 0;
  int AxsV = 0;
  int i = 0;
  int n = 0;
  int j = 0;

  // --- Line placement shared by the figure drawers ---

  // Picture row (column) of a line at position p from the edge of pass `pass`, on an
  // axis of `extent` pixels starting at `origin`, with symmetry s (2 halves p):
  // Round(extent * pass + (1 - 2 * pass) * p / s + origin) - 1.
  static int LinePlace(double p, int pass, int symmetry, int extent, int origin);
  // Scratch end points of a horizontal line across the grid at `row` (a vertical
  // line down the grid at `column`).
  static void SetHorizontalLine(int row);
  static void SetVerticalLine(int column);
  // Draws the scratch line (x1, y1)-(x2, y2): in the grid colour on the picture, then
  // in black on the mask, both with a Brush by Brush pen.
  static void DrawScratchLine();
  // The most steps a drawer runs along an axis of `extent` pixels: more cannot show.
  static int StepLimit(int count, int extent);

  // --- Sizes ---

  // Whether the aspect lock ties the grid height to its width (an aspect of 0 or
  // one that is not finite leaves the height free).
  static bool AspectLocked();

  // Each side of the overlay lies between 1 and the largest picture side.
  static int ClampSide(long long side);
  // The one place where the overlay window takes a new size.
  void ApplySize(long long width, long long height);
  void ApplyWidth(long long width) { ApplySize(width, Height()); }
  void ApplyHeight(long long height) { ApplySize(Width(), height); }

  // Test seam: when set, every redraw step is appended here in the order it runs.
  std::vector<QString>* RedrawTrace = nullptr;

 protected:
  bool MouseDown(int x, int y) override;
  void MouseDragged(int x, int y) override;
  void MouseMoved(int x, int y) override;
  void MouseUp(int x, int y) override;

 private:
  void Trace(const QString& step);
  void ZoneTest(int x, int y, bool press);
  void DrawAxisPassesV();
  void DrawAxisPassesH();
  void DispatchH();
  void DispatchV();
};
