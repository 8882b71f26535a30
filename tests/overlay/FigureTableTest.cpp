// The figure a pass draws, chosen by word: the option texts are compared with the
// words of the language in force, exactly, and the key word's text finds the figure.
#include <gtest/gtest.h>

#include <QString>

#include "FreshStateFixture.h"
#include "overlay/figures/FigureTable.h"
#include "texts/LanguageFunctions.h"
#include "texts/LanguageModule.h"
#include "texts/ReplacedWords.h"

namespace {

namespace LM = LanguageModule;

using FigureTableTest = FreshStateTest;

// The horizontal drawer's name of the figure the texts choose, or "" for none.
std::string DrawerFor(const QString& shape, const QString& ratio, int progression) {
  const Figure* figure = FigureOf(FigureKey(shape, ratio, progression));
  return figure && figure->NameH ? figure->NameH : "";
}

TEST_F(FigureTableTest, TextsOfTheLanguageInForceChooseTheFigure) {
  struct Case {
    const char* Shape;
    const char* Ratio;
    int Progression;
    const char* Drawer;
  };
  // German words (the shape list "Rechteck", "Dreiecke innen", ..., "Spirale"; ratio
  // "Fibonacci Serie"); "Oval", "Levin Dental" and "Price-Time" read alike in German
  // and at start-up, so a file stored in either draws them the same.
  const Case german[] = {
      {"Spirale", "Phi", 1, "xDrawSpiralH"},
      {"Dreiecke innen", "Phi", 1, "xDrawTriangleInsideH"},
      {"Rechteck", "1", 1, "xDrawRectanglesH"},
      {"Rechteck", "Fibonacci Serie", 2, "xDrawFibonacciSeriesH"},
      {"Rechteck", "Phi", 2, "xDrawOutwardH"},
      {"Oval", "Phi", 1, "xDrawOvalH"},
      {"Levin Dental", "Phi", 1, "xDrawLevinDentalH"},
      {"Price-Time", "Phi", 1, "xDrawPriceTimeH"},
      {"Face", "Phi", 1, "xDrawFace"},
      // Start-up words that German spells otherwise are no shape there.
      {"Spiral", "Phi", 1, "xDrawInwardH"},
      {"Rectangle", "1", 2, "xDrawInwardH"},
      {"Triangle Inside", "Phi", 1, "xDrawInwardH"},
      // Letter case counts.
      {"spirale", "Phi", 1, "xDrawInwardH"},
  };
  LM::LanguageGerman();
  for (const Case& c : german) {
    SCOPED_TRACE(c.Shape);
    EXPECT_EQ(DrawerFor(QString::fromUtf8(c.Shape), QString::fromUtf8(c.Ratio), c.Progression), c.Drawer);
  }
  // Back to the start-up words: the start-up texts choose again.
  LM::ForgetLanguageInForce();
  EXPECT_EQ(DrawerFor(QStringLiteral("Spiral"), QStringLiteral("Phi"), 1), "xDrawSpiralH");
  EXPECT_EQ(DrawerFor(QStringLiteral("Spirale"), QStringLiteral("Phi"), 1), "xDrawInwardH");
}

// Where a language spells two key words alike, the key's text finds the first figure
// of the table with that text: an outward rectangle whose outward word reads "Grid"
// draws the equal-division grid, the table's first figure.
TEST_F(FigureTableTest, AKeyTextTwoFiguresShareFindsTheFirst) {
  const ReplacedWords words{{LM::WordOutward, QStringLiteral("Grid")}};
  EXPECT_EQ(FigureKey(QStringLiteral("Rectangle"), QStringLiteral("Phi"), 2), LM::WordOutward);
  EXPECT_EQ(DrawerFor(QStringLiteral("Rectangle"), QStringLiteral("Phi"), 2), "xDrawRectanglesH");
}

}  // namespace
