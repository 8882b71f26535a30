#pragma once

#include <set>

#include "overlay/OverlayFixture.h"
#include "overlay/OverlayPictures.h"
#include "overlay/figures/FigureTable.h"
#include "overlay/figures/Figures.h"

// Runs one figure drawer for one pass on fresh surfaces and reads back what it
// blackened on the mask; the coordinates window lists in pixels.
class LineFigureTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    ClearLists();
    CM::Figure.ProgressionH = 1;
    CM::Figure.ProgressionV = 1;
  }

  static DataWindow& Dw() { return *DataWindow::Instance(); }
  static void ClearLists() {
    Dw().Lists().ListX.clear();
    Dw().Lists().ListY.clear();
  }

  // The same line count, symmetry and ratio on both axes.
  static void Lines(int count, int symmetry, double ratio) {
    CM::Figure.LineCountH = count;
    CM::Figure.LineCountV = count;
    CM::Figure.SymmetryH = symmetry;
    CM::Figure.SymmetryV = symmetry;
    CM::Figure.Ratio = ratio;
  }

  // Runs the drawer on the surfaces as they are; answers the steps it ran.
  static int Run(FigureDrawer drawer, int pass) {
    FigurePass p{CM::Pictures.pg, CM::Pictures.mg, pass, CM::Grid.GridXYOrigin, CM::Grid.GridWidth, CM::Grid.GridHeight, Dw().Lists(), CM::Pictures.o->Memory()};
    drawer(p);
    return p.Step;
  }

  // Rows blackened down column `probe` (the grid's middle when negative) by one pass.
  static std::set<int> DrawnRows(FigureDrawer drawer, int pass, int probe = -1) {
    FreshSurfaces();
    Run(drawer, pass);
    if (probe < 0) probe = CM::Grid.GridXYOrigin + CM::Grid.GridWidth / 2;
    return BlackRowsAt(probe);
  }
  static std::set<int> DrawnColumns(FigureDrawer drawer, int pass, int probe = -1) {
    FreshSurfaces();
    Run(drawer, pass);
    if (probe < 0) probe = CM::Grid.GridXYOrigin + CM::Grid.GridHeight / 2;
    return BlackColumnsAt(probe);
  }

  static std::set<int> BlackRowsAt(int column) {
    std::set<int> rows;
    for (int y = 0; y < O().Height(); ++y)
      if (MaskBlack(column, y)) rows.insert(y);
    return rows;
  }
  static std::set<int> BlackColumnsAt(int row) {
    std::set<int> columns;
    for (int x = 0; x < O().Width(); ++x)
      if (MaskBlack(x, row)) columns.insert(x);
    return columns;
  }

  // Rows black on the mask across the whole grid: lines, never text.
  static std::set<int> FullRows() {
    std::set<int> rows;
    for (int y = 0; y < O().Height(); ++y) {
      bool full = true;
      for (int x = CM::Grid.GridXYOrigin; x < CM::Grid.GridXYOrigin + CM::Grid.GridWidth && full; ++x) full = MaskBlack(x, y);
      if (full) rows.insert(y);
    }
    return rows;
  }
};
