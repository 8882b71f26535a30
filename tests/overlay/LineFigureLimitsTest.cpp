/*
 * Sweeps the figure drawers through 2,100 runs of unusable grid sizes, line counts and ratios,
 * checking only the text each leaves in the coordinate lists; nothing asserts the time taken, so a
 * drawer that loops on shows up as a test that doesn't finish.
 */
#include <cmath>
#include <limits>

#include "overlay/LineFigureFixture.h"

namespace {

class LineFigureLimitsTest : public LineFigureTest {};

// Grids of no or negative size, absurd counts and ratios that give no divisor: every
// drawer ends at once, whatever it draws, and no entry shows a non-number.
TEST_F(LineFigureLimitsTest, DegenerateGridsCountsAndRatiosEndAtOnce) {
  const FigureDrawer drawers[] = {xDrawOutwardH,         xDrawOutwardV,         xDrawRectanglesH,
                                  xDrawRectanglesV,      xDrawFibonacciSeriesH, xDrawFibonacciSeriesV,
                                  xDrawLevinDentalH,     xDrawLevinDentalV,     xDrawTriangleInsideH,
                                  xDrawTriangleInsideV,  xDrawTriangleOutsideH, xDrawTriangleOutsideV,
                                  xDrawPriceTimeH,       xDrawPriceTimeV};
  const double inf = std::numeric_limits<double>::infinity();
  Dw().SetVisible(true);
  Dw().Lists().DisplayChoice = LM::Text(LM::WordPercent);
  FreshSurfaces();
  for (int size : {0, -7}) {
    // 1 << 30 still fits a 32-bit int, but doubling it does not.
    for (int count : {0, 1, 1000, 1 << 30, -(1 << 30)}) {
      for (double ratio : {1.618033988749895, 1.0, 0.0, inf, -2.0}) {
        Lines(count, 2, ratio);
        // Set directly after FreshSurfaces, so the surfaces keep their earlier size while the
        // drawers see 0 or -7.
        CM::Grid.GridWidth = size;
        CM::Grid.GridHeight = size;
        for (int pass : {0, 1, 3}) {
          for (FigureDrawer drawer : drawers) {
            // Emptied before each run, so a bad entry belongs to the drawer just run.
            ClearLists();
            Run(drawer, pass);
            for (const QString& list : {Dw().Lists().ListX, Dw().Lists().ListY}) {
              EXPECT_FALSE(list.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << size << " " << count;
              EXPECT_FALSE(list.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << size << " " << count;
            }
          }
        }
      }
    }
  }
}

}  // namespace
