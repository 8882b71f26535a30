#include "overlay/MyOverlay.h"

// Figures, notes, labels and image output that are not built yet: each draws nothing,
// so the redraw runs in full with the figures that are.

void MyOverlay::DrawNotes() {}
void MyOverlay::DrawCrossHair() {}
void MyOverlay::DrawGridPointsH() {}
void MyOverlay::DrawGridPointsV() {}
void MyOverlay::DrawGoldenSpiral() {}
void MyOverlay::DrawCircularArcH(int, int, int, int, int) {}
void MyOverlay::DrawCircularArcV(int, int, int, int, int) {}

void MyOverlay::xDrawFace() {}
void MyOverlay::xDrawFibonacciSeriesH() {}
void MyOverlay::xDrawFibonacciSeriesV() {}
void MyOverlay::xDrawLevinDentalH() {}
void MyOverlay::xDrawLevinDentalV() {}
void MyOverlay::xDrawOutwardH() {}
void MyOverlay::xDrawOutwardV() {}
void MyOverlay::xDrawOvalH() {}
void MyOverlay::xDrawOvalV() {}
void MyOverlay::xDrawRectanglesH() {}
void MyOverlay::xDrawRectanglesV() {}
void MyOverlay::xDrawSpiralH() {}
void MyOverlay::xDrawSpiralV() {}
void MyOverlay::xDrawTriangleInsideH() {}
void MyOverlay::xDrawTriangleInsideV() {}
void MyOverlay::xDrawTriangleOutsideH() {}
void MyOverlay::xDrawTriangleOutsideV() {}
void MyOverlay::xDrawPriceTimeH() {}
void MyOverlay::xDrawPriceTimeV() {}

void MyOverlay::ImageSave() {}
void MyOverlay::ImagePrint() {}
void MyOverlay::ImageCopy() {}
void MyOverlay::ImageScrape() {}
