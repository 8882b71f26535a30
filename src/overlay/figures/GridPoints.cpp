#include "overlay/figures/Figures.h"

// Figures, notes and labels that are not built yet: each draws nothing, so the
// redraw runs in full with the figures that are.

void DrawGridPointsH(FigurePass&) {}
void DrawGridPointsV(FigurePass&) {}

