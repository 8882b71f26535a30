#pragma once

#include "overlay/figures/FigurePass.h"

// The figure drawers: H draws the horizontal lines of a figure, V its vertical lines.
void xDrawFace(FigurePass& pass);
void xDrawFibonacciSeriesH(FigurePass& pass);
void xDrawFibonacciSeriesV(FigurePass& pass);
void xDrawInwardH(FigurePass& pass);
void xDrawInwardV(FigurePass& pass);
void xDrawLevinDentalH(FigurePass& pass);
void xDrawLevinDentalV(FigurePass& pass);
void xDrawOutwardH(FigurePass& pass);
void xDrawOutwardV(FigurePass& pass);
void xDrawOvalH(FigurePass& pass);
void xDrawOvalV(FigurePass& pass);
void xDrawRectanglesH(FigurePass& pass);
void xDrawRectanglesV(FigurePass& pass);
void xDrawSpiralH(FigurePass& pass);
void xDrawSpiralV(FigurePass& pass);
void xDrawTriangleInsideH(FigurePass& pass);
void xDrawTriangleInsideV(FigurePass& pass);
void xDrawTriangleOutsideH(FigurePass& pass);
void xDrawTriangleOutsideV(FigurePass& pass);
void xDrawPriceTimeH(FigurePass& pass);
void xDrawPriceTimeV(FigurePass& pass);

// The steps of the inward progression along one axis, which the dental and the
// price/time figures are built on: lines at the extent divided by the powers of the
// ratio, the position rounded first (rows) or not (columns).
void DrawInwardSteps(FigurePass& pass, const LineAxis& axis, bool roundPosition);

// What the redraw draws around the figures.
void DrawNotes(FigurePass& pass);
void DrawCrossHair(FigurePass& pass);
void DrawGoldenSpiral(FigurePass& pass);
void DrawCircularArcH(FigurePass& pass, int x1, int y1, int x2, int y2, int step);
void DrawCircularArcV(FigurePass& pass, int x1, int y1, int x2, int y2, int step);

// Grid-line labels, drawn beside each line while the coordinates window shows.
void DrawGridPointsH(FigurePass& pass);
void DrawGridPointsV(FigurePass& pass);
