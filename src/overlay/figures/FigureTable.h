#pragma once

#include <QString>
#include <vector>

#include "overlay/figures/FigurePass.h"

using FigureDrawer = void (*)(FigurePass&);

// A figure as the redraw dispatches it: its key word and its two drawers. A figure
// without a part on one axis has no drawer there (nullptr), and its key still stops
// the search.
struct Figure {
  const QString& Key;
  FigureDrawer H;
  FigureDrawer V;
  const char* NameH;
  const char* NameV;
};

// Every figure, in the order the keys are looked up.
const std::vector<Figure>& Figures();

// The figure of exactly that key (keys are words of the language in force), or nullptr.
const Figure* FigureOf(const QString& key);

// The figure key of a pass: the shape word, and for the rectangle the ratio word and
// the pass's progression (2 outward), decide; later tests override earlier ones.
QString FigureKey(const QString& shape, const QString& ratio, int progression);
