#pragma once

#include <QString>
#include <vector>

#include "overlay/RedrawHold.h"
#include "overlay/figures/FigurePass.h"
#include "platform/base/Color.h"
#include "platform/floating/OverlayWindow.h"

// The grid overlay: the one window that shows the grid and its figures over the screen.
// Its picture and mask are ControlModule::Pictures.p and m; every redraw draws on them through
// ControlModule::Pictures.pg and mg. It keeps the redraw pipeline; the figures themselves are
// free functions in overlay/figures, dispatched through the figure table.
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
  // Draws the grid anew from the settings and asks for it to be shown; held back or
  // sketched while a RedrawHold or a RedrawSketch stands.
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

  // Pass being drawn by the horizontal and vertical figure drawers.
  int AxsH = 0;
  int AxsV = 0;

  // --- Sizes ---

  // Whether the aspect lock ties the grid height to its width (an aspect of 0 or
  // one that is not finite leaves the height free).
  static bool AspectLocked();

  // The one place where the overlay window takes a new size: width x height asked for
  // around the border in force. The grid inside is at least 1 x 1 and within the size
  // limits on its own (past the area its width stays and its height is the largest that
  // fits); a border that grid cannot carry within the limits narrows to the widest it
  // can, the grid keeping its place. The module's sizes and border follow, and the
  // border field shows a narrowed border.
  void ApplySize(long long width, long long height);
  void ApplyWidth(long long width) { ApplySize(width, Height()); }
  void ApplyHeight(long long height) { ApplySize(Width(), height); }

  // Test seam: when set, every redraw asked for ("RedrawGrid") and every step of the
  // renders is appended here in the order it runs.
  std::vector<QString>* RedrawTrace = nullptr;

  // What the last redraw left for the next (its drawers' end points and labels).
  RedrawMemory& Memory() { return memory_; }
  // The holds and sketches standing on the redraws (overlay/RedrawHold.h).
  RedrawHolds& Holds() { return holds_; }

 protected:
  // The turn's end: the coordinate lists shown.
  void Render() override;
  bool MouseDown(int x, int y) override;
  void MouseDragged(int x, int y) override;
  void MouseMoved(int x, int y) override;
  void MouseUp(int x, int y) override;

 private:
  void Trace(const QString& step);
  // The redraw's steps on ControlModule::Pictures.pg and mg; a pass that records
  // nothing leaves out what leaves the next redraw nothing.
  void DrawGrid(bool records);
  RedrawMemory memory_;
  RedrawHolds holds_;
  void ZoneTest(int x, int y, bool press);
  void DrawAxisPassesV();
  void DrawAxisPassesH();
  // Draws the figure of the shape and ratio in force on one axis.
  void DrawFigure(bool horizontal, int pass);
};
