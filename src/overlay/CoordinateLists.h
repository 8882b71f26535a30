#pragma once

#include "overlay/figures/FigurePass.h"

// The coordinate lists of the grid lines: each entry is the line's place counted from
// the grid's first row or column, in the unit the coordinates window shows.
void ListYCoordinatesHor(FigurePass& pass, int y);
void ListXCoordinatesVer(FigurePass& pass, int x);
