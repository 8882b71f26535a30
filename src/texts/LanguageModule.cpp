#include "texts/LanguageModule.h"

#include <QHash>

namespace LanguageModule {

QStringList AxisHRows() { return {WordTop, WordBottom, WordTopBottom, WordCenter, WordNone}; }

QStringList AxisVRows() { return {WordLeft, WordRight, WordLeftRight, WordCenter, WordNone}; }

QStringList OrientationRows() { return {WordLandscape, WordPortrait}; }

QStringList AspectRows() {
  return {WordVariable2,  Word1Phi,       Word11,        WordDigital4x3, WordDigital16x9, WordDigital16x10,
          WordPhoto4x6,   WordPhoto5x7,   WordPhoto8x10, WordPhoto11x14, WordPaper3x5,    WordPaper85x11,
          WordPaper85x14, WordPaper11x17, WordPaperA4,   WordUser};
}

QStringList BorderTypeRows() {
  return {WordLineLight, WordLightOnly, WordLineDark, WordDarkOnly, WordLineOnly, WordNoBorder};
}

QStringList RatioRows() {
  return {WordPhi, WordSqRootPhi, WordMarquardtRatio, WordFibonacciSeries, WordPhiSquared, Word1,
          Word2,   Word3,         WordSqRoot2,        WordSqRoot3,         WordSqRoot5,    WordUser};
}

QStringList ShapeRows() {
  return {WordRectangle, WordTriangleInside, WordTriangleOutside, WordOval,
          WordSpiral,    WordLevinDental,    WordPriceTime};
}

QStringList ProgressionRows() { return {WordInward, WordOutward}; }

QStringList ShapeStartUpRows() {
  return {WordRectangle, WordTriangleInside, WordTriangleOutside, WordOval,
          WordSpiral,    WordFace,           WordLevinDental,     WordPriceTime};
}

const std::vector<WordSlot>& WordSlots() {
  static const std::vector<WordSlot> table = {
      {"WordTop", &WordTop},
      {"WordBottom", &WordBottom},
      {"WordTopBottom", &WordTopBottom},
      {"WordCenter", &WordCenter},
      {"WordNone", &WordNone},
      {"WordLeft", &WordLeft},
      {"WordRight", &WordRight},
      {"WordLeftRight", &WordLeftRight},
      {"WordLandscape", &WordLandscape},
      {"WordPortrait", &WordPortrait},
      {"WordVariable2", &WordVariable2},
      {"Word1Phi", &Word1Phi},
      {"Word11", &Word11},
      {"WordDigital4x3", &WordDigital4x3},
      {"WordDigital16x9", &WordDigital16x9},
      {"WordDigital16x10", &WordDigital16x10},
      {"WordPhoto4x6", &WordPhoto4x6},
      {"WordPhoto5x7", &WordPhoto5x7},
      {"WordPhoto8x10", &WordPhoto8x10},
      {"WordPhoto11x14", &WordPhoto11x14},
      {"WordPaper3x5", &WordPaper3x5},
      {"WordPaper85x11", &WordPaper85x11},
      {"WordPaper85x14", &WordPaper85x14},
      {"WordPaper11x17", &WordPaper11x17},
      {"WordPaperA4", &WordPaperA4},
      {"WordUser", &WordUser},
      {"WordLineLight", &WordLineLight},
      {"WordLightOnly", &WordLightOnly},
      {"WordLineDark", &WordLineDark},
      {"WordDarkOnly", &WordDarkOnly},
      {"WordLineOnly", &WordLineOnly},
      {"WordNoBorder", &WordNoBorder},
      {"WordPhi", &WordPhi},
      {"WordSqRootPhi", &WordSqRootPhi},
      {"WordMarquardtRatio", &WordMarquardtRatio},
      {"WordFibonacciSeries", &WordFibonacciSeries},
      {"WordPhiSquared", &WordPhiSquared},
      {"Word1", &Word1},
      {"Word2", &Word2},
      {"Word3", &Word3},
      {"WordSqRoot2", &WordSqRoot2},
      {"WordSqRoot3", &WordSqRoot3},
      {"WordSqRoot5", &WordSqRoot5},
      {"WordRectangle", &WordRectangle},
      {"WordTriangleInside", &WordTriangleInside},
      {"WordTriangleOutside", &WordTriangleOutside},
      {"WordOval", &WordOval},
      {"WordSpiral", &WordSpiral},
      {"WordLevinDental", &WordLevinDental},
      {"WordPriceTime", &WordPriceTime},
      {"WordInward", &WordInward},
      {"WordOutward", &WordOutward},
      {"WordPixels", &WordPixels},
      {"WordPercent", &WordPercent},
      {"WordFace", &WordFace},
      {"WordGrid", &WordGrid},
      {"WordFile", &WordFile},
      {"WordViewLX", &WordViewLX},
      {"WordAct", &WordAct},
      {"WordHelp", &WordHelp},
      {"WordLockDeactivate", &WordLockDeactivate},
      {"WordUnlockActivate", &WordUnlockActivate},
      {"WordAOTOn", &WordAOTOn},
      {"WordAOTOff", &WordAOTOff},
      {"WordLunavarexGoldenRatioColorPalette", &WordLunavarexGoldenRatioColorPalette},
      {"WordHue1", &WordHue1},
      {"WordHue2", &WordHue2},
      {"WordSaturation", &WordSaturation},
      {"WordValue", &WordValue},
      {"WordGridcolorsettoRGB", &WordGridcolorsettoRGB},
      {"WordPWHelp1", &WordPWHelp1},
      {"WordPWHelp2", &WordPWHelp2},
      {"WordPWHelp3", &WordPWHelp3},
      {"WordPWHelp4", &WordPWHelp4},
      {"WordPWHelp5", &WordPWHelp5},
      {"WordPWHelp6", &WordPWHelp6},
      {"WordPWHelp7", &WordPWHelp7},
      {"WordPWHelp8", &WordPWHelp8},
      {"WordAlwaysOnTopOn", &WordAlwaysOnTopOn},
      {"WordAlwaysOnTopOff", &WordAlwaysOnTopOff},
      {"WordBorderImageArea", &WordBorderImageArea},
      {"WordLunavarexColorPalette", &WordLunavarexColorPalette},
      {"WordTriangle", &WordTriangle},
      {"WordUserProjectDimensions", &WordUserProjectDimensions},
  };
  return table;
}

QString* WordNamed(const QString& name) {
  static const QHash<QString, QString*> byName = [] {
    QHash<QString, QString*> h;
    for (const WordSlot& s : WordSlots()) h.insert(QString::fromLatin1(s.Name), s.Text);
    return h;
  }();
  return byName.value(name, nullptr);
}

}  // namespace LanguageModule
