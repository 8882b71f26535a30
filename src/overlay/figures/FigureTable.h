#pragma once

#include <optional>
#include <vector>

#include "overlay/figures/FigurePass.h"
#include "texts/LanguageModule.h"

using FigureDrawer = void (*)(FigurePass&);

// A figure as the redraw dispatches it: its key word and its two drawers. A figure
// without a part on one axis has no drawer there (nullptr), and its key still stops
// the search.
struct Figure {
  LanguageModule::Word Key;
  FigureDrawer H;
  FigureDrawer V;
  const char* NameH;
  const char* NameV;
};

// Every figure, in the order the keys are looked up.
const std::vector<Figure>& Figures();

// The first figure whose key reads exactly as the key word in the language in force
// (two keys that a language spells alike lead to the first), or nullptr.
const Figure* FigureOf(LanguageModule::Word key);

// The figure key of a pass: the shape word, and for the rectangle the ratio word and
// the pass's progression (2 outward), decide; later tests override earlier ones. The
// texts are compared with the words in force.
LanguageModule::Word FigureKey(const QString& shape, const QString& ratio, int progression);
