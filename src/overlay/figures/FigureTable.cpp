#include "overlay/figures/FigureTable.h"

#include "overlay/figures/Figures.h"
#include "texts/LanguageModule.h"

namespace LM = LanguageModule;

const std::vector<Figure>& Figures() {
  // The keys refer to the words themselves, so a language change is seen at once.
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

const Figure* FigureOf(const QString& key) {
  for (const Figure& f : Figures())
    if (key == f.Key) return &f;
  return nullptr;
}

QString FigureKey(const QString& shape, const QString& ratio, int progression) {
  QString k = LM::WordInward;
  if (shape == LM::WordTriangleInside) k = LM::WordTriangleInside;
  if (shape == LM::WordTriangleOutside) k = LM::WordTriangleOutside;
  if (shape == LM::WordOval) k = LM::WordOval;
  if (shape == LM::WordSpiral) k = LM::WordSpiral;
  if (shape == LM::WordFace) k = LM::WordFace;
  if (shape == LM::WordRectangle && ratio == LM::Word1) k = LM::WordGrid;
  if (shape == LM::WordRectangle && progression == 2) k = LM::WordOutward;
  if (shape == LM::WordRectangle && ratio == LM::WordFibonacciSeries) k = LM::WordFibonacciSeries;
  if (shape == LM::WordLevinDental) k = LM::WordLevinDental;
  if (shape == LM::WordPriceTime) k = LM::WordPriceTime;
  return k;
}
