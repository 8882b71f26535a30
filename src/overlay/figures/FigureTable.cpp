/*
 * Turns the texts of the shape and ratio options and an axis's progression into the drawers that
 * make the figure. FigureKey picks a key word, and FigureOf finds that key's row in the table from
 * Figures. A key without a row gives no figure, and the redraw then draws nothing for that axis.
 */
#include "overlay/figures/FigureTable.h"

#include "overlay/figures/Figures.h"

namespace LM = LanguageModule;

const std::vector<Figure>& Figures() {
  // Built once, on the first call, and never changed, so the pointers FigureOf hands out stay
  // valid. Rows hold key words, not texts, so a change of language needs no rebuild.
  static const std::vector<Figure> kFigures = {
      {LM::WordGrid, xDrawRectanglesH, xDrawRectanglesV, "xDrawRectanglesH", "xDrawRectanglesV"},
      {LM::WordFibonacciSeries, xDrawFibonacciSeriesH, xDrawFibonacciSeriesV, "xDrawFibonacciSeriesH",
       "xDrawFibonacciSeriesV"},
      {LM::WordLevinDental, xDrawLevinDentalH, xDrawLevinDentalV, "xDrawLevinDentalH", "xDrawLevinDentalV"},
      {LM::WordPriceTime, xDrawPriceTimeH, xDrawPriceTimeV, "xDrawPriceTimeH", "xDrawPriceTimeV"},
      {LM::WordSpiral, xDrawSpiralH, xDrawSpiralV, "xDrawSpiralH", "xDrawSpiralV"},
      {LM::WordOval, xDrawOvalH, xDrawOvalV, "xDrawOvalH", "xDrawOvalV"},
      {LM::WordTriangleInside, xDrawTriangleInsideH, xDrawTriangleInsideV, "xDrawTriangleInsideH",
       "xDrawTriangleInsideV"},
      {LM::WordTriangleOutside, xDrawTriangleOutsideH, xDrawTriangleOutsideV, "xDrawTriangleOutsideH",
       "xDrawTriangleOutsideV"},
      // The face is one drawing, made in the horizontal pass.
      {LM::WordFace, xDrawFace, nullptr, "xDrawFace", nullptr},
      {LM::WordInward, xDrawInwardH, xDrawInwardV, "xDrawInwardH", "xDrawInwardV"},
      {LM::WordOutward, xDrawOutwardH, xDrawOutwardV, "xDrawOutwardH", "xDrawOutwardV"},
  };
  return kFigures;
}

const Figure* FigureOf(LM::Word key) {
  // By text, as the option boxes hold them: a language may spell two keys alike.
  const LM::WordTable& words = LM::Words();
  for (const Figure& f : Figures())
    if (words[key] == words[f.Key]) return &f;
  return nullptr;
}

LM::Word FigureKey(const QString& shape, const QString& ratio, int progression) {
  const LM::WordTable& w = LM::Words();
  // Stands when no test below matches, as for a rectangle with another ratio and a progression
  // other than 2.
  LM::Word k = LM::WordInward;
  if (shape == w[LM::WordTriangleInside]) k = LM::WordTriangleInside;
  if (shape == w[LM::WordTriangleOutside]) k = LM::WordTriangleOutside;
  if (shape == w[LM::WordOval]) k = LM::WordOval;
  if (shape == w[LM::WordSpiral]) k = LM::WordSpiral;
  if (shape == w[LM::WordFace]) k = LM::WordFace;
  if (shape == w[LM::WordRectangle] && ratio == w[LM::Word1]) k = LM::WordGrid;
  // Replaces WordGrid: ratio Word1 with progression 2 ends as WordOutward.
  if (shape == w[LM::WordRectangle] && progression == 2) k = LM::WordOutward;
  // Must follow the progression test, so that this ratio wins even at progression 2.
  if (shape == w[LM::WordRectangle] && ratio == w[LM::WordFibonacciSeries]) k = LM::WordFibonacciSeries;
  if (shape == w[LM::WordLevinDental]) k = LM::WordLevinDental;
  if (shape == w[LM::WordPriceTime]) k = LM::WordPriceTime;
  return k;
}
