/*
 * Supplies the text of each word in the vocabulary in force and builds the rows of the option
 * boxes from those texts. Words() follows the pointer that PutWordsInForce sets in Choice and
 * falls back to the start-up table while it is null. The row functions copy the texts at each
 * call, so a list built earlier does not follow a later switch.
 */
#include "texts/LanguageModule.h"

namespace LanguageModule {
namespace {

struct WordRow {
  const char* Name;
  const char* StartUp;
};

// Expands the same list as the Word enumeration, so row i belongs to the word of value i, and an
// entry added to LX_WORDS reaches both.
constexpr std::array<WordRow, kWordCount> kWordRows = {{
#define LX_WORD_ROW(name, startUp) {#name, startUp},
    LX_WORDS(LX_WORD_ROW)
#undef LX_WORD_ROW
}};

// Filled at run time, so static initialisers in other source files must not count on its texts.
const WordTable kStartUpWords;

}  // namespace

const char* WordName(Word word) { return kWordRows[static_cast<std::size_t>(word)].Name; }

std::optional<Word> WordNamed(QStringView name) {
  for (std::size_t i = 0; i < kWordRows.size(); ++i)
    if (name == QLatin1String(kWordRows[i].Name)) return static_cast<Word>(i);
  return std::nullopt;
}

WordTable::WordTable() {
  for (std::size_t i = 0; i < kWordRows.size(); ++i) texts_[i] = QString::fromUtf8(kWordRows[i].StartUp);
}

const WordTable& StartUpWords() { return kStartUpWords; }

const WordTable& Words() { return Choice.WordsInForce ? *Choice.WordsInForce : kStartUpWords; }

// Keeps only the address, so a later Set on that table shows through Words() at once.
void PutWordsInForce(const WordTable& words) { Choice.WordsInForce = &words; }

QStringList AxisHRows() {
  const WordTable& w = Words();
  return {w[WordTop], w[WordBottom], w[WordTopBottom], w[WordCenter], w[WordNone]};
}

QStringList AxisVRows() {
  const WordTable& w = Words();
  return {w[WordLeft], w[WordRight], w[WordLeftRight], w[WordCenter], w[WordNone]};
}

QStringList OrientationRows() { return {Text(WordLandscape), Text(WordPortrait)}; }

QStringList AspectRows() {
  const WordTable& w = Words();
  return {w[WordVariable2],   w[Word1Phi],         w[Word11],       w[WordDigital4x3],
          w[WordDigital16x9], w[WordDigital16x10], w[WordPhoto4x6], w[WordPhoto5x7],
          w[WordPhoto8x10],   w[WordPhoto11x14],   w[WordPaper3x5], w[WordPaper85x11],
          w[WordPaper85x14],  w[WordPaper11x17],   w[WordPaperA4],  w[WordUser]};
}

QStringList BorderTypeRows() {
  const WordTable& w = Words();
  return {w[WordLineLight], w[WordLightOnly], w[WordLineDark], w[WordDarkOnly], w[WordLineOnly], w[WordNoBorder]};
}

QStringList RatioRows() {
  const WordTable& w = Words();
  return {w[WordPhi], w[WordSqRootPhi], w[WordMarquardtRatio], w[WordFibonacciSeries], w[WordPhiSquared], w[Word1],
          w[Word2],   w[Word3],         w[WordSqRoot2],        w[WordSqRoot3],         w[WordSqRoot5],    w[WordUser]};
}

QStringList ShapeRows() {
  const WordTable& w = Words();
  return {w[WordRectangle], w[WordTriangleInside], w[WordTriangleOutside], w[WordOval],
          w[WordSpiral],    w[WordLevinDental],    w[WordPriceTime]};
}

QStringList ProgressionRows() { return {Text(WordInward), Text(WordOutward)}; }

// WordFace takes row 6 here, which moves WordLevinDental from row 6 in ShapeRows to row 7 and
// WordPriceTime from 7 to 8; a row number from one list does not fit the other.
QStringList ShapeStartUpRows() {
  const WordTable& w = Words();
  return {w[WordRectangle], w[WordTriangleInside], w[WordTriangleOutside], w[WordOval],
          w[WordSpiral],    w[WordFace],           w[WordLevinDental],     w[WordPriceTime]};
}

}  // namespace LanguageModule
