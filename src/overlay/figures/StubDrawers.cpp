#include "overlay/figures/Figures.h"

// Figures, notes and labels that are not built yet: each draws nothing, so the
// redraw runs in full with the figures that are.

void DrawGridPointsH(FigurePass&) {}
void DrawGridPointsV(FigurePass&) {}

void xDrawFibonacciSeriesH(FigurePass&) {}
void xDrawFibonacciSeriesV(FigurePass&) {}
void xDrawLevinDentalH(FigurePass&) {}
void xDrawLevinDentalV(FigurePass&) {}
void xDrawOutwardH(FigurePass&) {}
void xDrawOutwardV(FigurePass&) {}
void xDrawRectanglesH(FigurePass&) {}
void xDrawRectanglesV(FigurePass&) {}
void xDrawTriangleInsideH(FigurePass&) {}
void xDrawTriangleInsideV(FigurePass&) {}
void xDrawTriangleOutsideH(FigurePass&) {}
void xDrawTriangleOutsideV(FigurePass&) {}
void xDrawPriceTimeH(FigurePass&) {}
void xDrawPriceTimeV(FigurePass&) {}
