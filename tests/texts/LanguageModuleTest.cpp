/*
 * Checks the vocabulary of interface words: the text each word starts with, its lookup by name,
 * and the row lists that the option boxes are filled from. Two tables written out by hand, one of
 * words and one of row lists, hold the expected start-up state, and most tests walk through one of
 * them. The words in force are state shared by the whole module, so each test runs on a fixture
 * that begins with the start-up words. The last two tests change that state, by replacing single
 * words or applying whole languages, and check that texts and lists follow.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <functional>
#include <optional>
#include <vector>

#include "FreshStateFixture.h"
#include "texts/LanguageFunctions.h"
#include "texts/LanguageModule.h"
#include "texts/ReplacedWords.h"

namespace LM = LanguageModule;

namespace {

// Every test meets the words as the program starts with them.
using LanguageModuleTest = FreshStateTest;

// One word of the vocabulary: the exact name it is looked up by, its value in the module, and its
// start-up text in UTF-8.
struct WordCase {
  const char* Name;
  LM::Word Word;
  const char* StartUp;
};

// Every Word text and the text it holds before any language is applied.
const std::vector<WordCase>& StartUpWords() {
  // Built once, on the first call, and shared by the tests through a reference. These texts are
  // not the English table's: WordTopBottom starts as "Top&Bottom" and becomes "Top/Bottom" once
  // English is applied, and WordPercent starts as "Prozent" and becomes "Percent". The language
  // test at the end tells the two states apart by such words. A word added to the module needs a
  // row here and a new count in the tests below.
  static const std::vector<WordCase> words = {
      {"WordTop", LM::WordTop, "Top"},
      {"WordBottom", LM::WordBottom, "Bottom"},
      {"WordTopBottom", LM::WordTopBottom, "Top&Bottom"},
      {"WordCenter", LM::WordCenter, "Center"},
      {"WordNone", LM::WordNone, "None"},
      {"WordLeft", LM::WordLeft, "Left"},
      {"WordRight", LM::WordRight, "Right"},
      {"WordLeftRight", LM::WordLeftRight, "Left&Right"},
      {"WordLandscape", LM::WordLandscape, "Landscape"},
      {"WordPortrait", LM::WordPortrait, "Portrait"},
      {"WordVariable2", LM::WordVariable2, "Variable"},
      {"Word1Phi", LM::Word1Phi, "1:Phi"},
      {"Word11", LM::Word11, "1:1"},
      {"WordDigital4x3", LM::WordDigital4x3, "Digital 4:3"},
      {"WordDigital16x9", LM::WordDigital16x9, "Digital 16:9"},
      {"WordDigital16x10", LM::WordDigital16x10, "Digital 16:10"},
      {"WordPhoto4x6", LM::WordPhoto4x6, "Photo 4x6"},
      {"WordPhoto5x7", LM::WordPhoto5x7, "Photo 5x7"},
      {"WordPhoto8x10", LM::WordPhoto8x10, "Photo 8x10"},
      {"WordPhoto11x14", LM::WordPhoto11x14, "Photo 11x14"},
      {"WordPaper3x5", LM::WordPaper3x5, "Paper 3x5"},
      {"WordPaper85x11", LM::WordPaper85x11, "Paper 8.5x11"},
      {"WordPaper85x14", LM::WordPaper85x14, "Paper 8.5x14"},
      {"WordPaper11x17", LM::WordPaper11x17, "Paper 11x17"},
      {"WordPaperA4", LM::WordPaperA4, "Paper A4"},
      {"WordUser", LM::WordUser, "User"},
      {"WordLineLight", LM::WordLineLight, "Line/Light"},
      {"WordLightOnly", LM::WordLightOnly, "Light Only"},
      {"WordLineDark", LM::WordLineDark, "Line/Dark"},
      {"WordDarkOnly", LM::WordDarkOnly, "Dark Only"},
      {"WordLineOnly", LM::WordLineOnly, "Line Only"},
      {"WordNoBorder", LM::WordNoBorder, "No Border"},
      {"WordPhi", LM::WordPhi, "Phi"},
      {"WordSqRootPhi", LM::WordSqRootPhi, "Sq Root Phi"},
      {"WordMarquardtRatio", LM::WordMarquardtRatio, "Marquardt Ratio"},
      {"WordFibonacciSeries", LM::WordFibonacciSeries, "Fibonacci Series"},
      {"WordPhiSquared", LM::WordPhiSquared, "Phi Squared"},
      {"Word1", LM::Word1, "1"},
      {"Word2", LM::Word2, "2"},
      {"Word3", LM::Word3, "3"},
      {"WordSqRoot2", LM::WordSqRoot2, "Sq Root 2"},
      {"WordSqRoot3", LM::WordSqRoot3, "Sq Root 3"},
      {"WordSqRoot5", LM::WordSqRoot5, "Sq Root 5"},
      {"WordRectangle", LM::WordRectangle, "Rectangle"},
      {"WordTriangleInside", LM::WordTriangleInside, "Triangle Inside"},
      {"WordTriangleOutside", LM::WordTriangleOutside, "Triangle Outside"},
      {"WordOval", LM::WordOval, "Oval"},
      {"WordSpiral", LM::WordSpiral, "Spiral"},
      {"WordLevinDental", LM::WordLevinDental, "Levin Dental"},
      {"WordPriceTime", LM::WordPriceTime, "Price-Time"},
      {"WordInward", LM::WordInward, "Inward"},
      {"WordOutward", LM::WordOutward, "Outward"},
      {"WordPixels", LM::WordPixels, "Pixel"},
      {"WordPercent", LM::WordPercent, "Prozent"},
      {"WordFace", LM::WordFace, "Face"},
      {"WordGrid", LM::WordGrid, "Grid"},
      {"WordFile", LM::WordFile, "File"},
      {"WordViewLX", LM::WordViewLX, "View"},
      {"WordAct", LM::WordAct, "Act"},
      {"WordHelp", LM::WordHelp, "Help"},
      {"WordLockDeactivate", LM::WordLockDeactivate, "Lock and Deactivate Grid"},
      {"WordUnlockActivate", LM::WordUnlockActivate, "Unlock and Activate Grid"},
      {"WordAOTOn", LM::WordAOTOn, "Activate 'Always on Top'"},
      {"WordAOTOff", LM::WordAOTOff, "Deactivate 'Always on Top'"},
      {"WordLunavarexGoldenRatioColorPalette", LM::WordLunavarexGoldenRatioColorPalette,
       "LunavarexGoldenRatioColorPalette"},
      {"WordHue1", LM::WordHue1, "Hue 1"},
      {"WordHue2", LM::WordHue2, "Hue 2"},
      {"WordSaturation", LM::WordSaturation, "Saturation"},
      {"WordValue", LM::WordValue, "Value"},
      {"WordGridcolorsettoRGB", LM::WordGridcolorsettoRGB, "Grid color set to RGB / HSV:"},
      {"WordPWHelp1", LM::WordPWHelp1, "LUNAVAREX 'GOLDEN RATIO' COLOR PALETTE INSTRUCTIONS"},
      {"WordPWHelp2", LM::WordPWHelp2, "The Color Palette can be used to generate rich, appealing color schemes."},
      {"WordPWHelp3", LM::WordPWHelp3, "SELECT COLOR 1 AND COLOR 2 IN TWO WAYS:"},
      {"WordPWHelp4", LM::WordPWHelp4, "1) MOVE THE SLIDERS"},
      {"WordPWHelp5", LM::WordPWHelp5, "2) ENTER RGB VALUES AND CLICK UPDATE"},
      {"WordPWHelp6", LM::WordPWHelp6,
       "CHANGE GRID COLOR / DISPLAY RGB VALUES - Click on any color on the palette to display its RGB color "
       "values."},
      {"WordPWHelp7", LM::WordPWHelp7, "COPY PALETTE TO CLIPBOARD"},
      {"WordPWHelp8", LM::WordPWHelp8, "SAVE PALETTE TO DISK"},
      {"WordAlwaysOnTopOn", LM::WordAlwaysOnTopOn, "'Always On Top' Activated"},
      {"WordAlwaysOnTopOff", LM::WordAlwaysOnTopOff, "'Always On Top' deactivated"},
      {"WordBorderImageArea", LM::WordBorderImageArea, "Border/Image Area ="},
      {"WordLunavarexColorPalette", LM::WordLunavarexColorPalette, "Lunavarex Color Palette"},
      {"WordTriangle", LM::WordTriangle, "Triangle"},
      {"WordUserProjectDimensions", LM::WordUserProjectDimensions, "User Project Dimensions"},
  };
  return words;
}

// Decodes literals as UTF-8 into a list, keeping their order, since the row lists are compared
// position by position.
QStringList Q(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* t : texts) list << QString::fromUtf8(t);
  return list;
}

struct RowsCase {
  const char* Box;
  // A function rather than a finished list, so the rows are built from the words in force when a
  // test calls it, not when the case was made.
  std::function<QStringList()> Rows;
  QStringList StartUp;
};

// The two shape lists differ by one row: "Face" stands at index 5 of the start-up list only, which
// makes eight rows against seven. Rows before it keep the same index in both, while "Levin Dental"
// moves from 5 to 6.
std::vector<RowsCase> RowLists() {
  return {
      {"AxisH", LM::AxisHRows, Q({"Top", "Bottom", "Top&Bottom", "Center", "None"})},
      {"AxisV", LM::AxisVRows, Q({"Left", "Right", "Left&Right", "Center", "None"})},
      {"Orientation", LM::OrientationRows, Q({"Landscape", "Portrait"})},
      {"Aspect", LM::AspectRows,
       Q({"Variable", "1:Phi", "1:1", "Digital 4:3", "Digital 16:9", "Digital 16:10", "Photo 4x6", "Photo 5x7",
          "Photo 8x10", "Photo 11x14", "Paper 3x5", "Paper 8.5x11", "Paper 8.5x14", "Paper 11x17", "Paper A4",
          "User"})},
      {"BorderType", LM::BorderTypeRows,
       Q({"Line/Light", "Light Only", "Line/Dark", "Dark Only", "Line Only", "No Border"})},
      {"Ratio", LM::RatioRows,
       Q({"Phi", "Sq Root Phi", "Marquardt Ratio", "Fibonacci Series", "Phi Squared", "1", "2", "3", "Sq Root 2",
          "Sq Root 3", "Sq Root 5", "User"})},
      {"Shape", LM::ShapeRows,
       Q({"Rectangle", "Triangle Inside", "Triangle Outside", "Oval", "Spiral", "Levin Dental", "Price-Time"})},
      {"ShapeStartUp", LM::ShapeStartUpRows,
       Q({"Rectangle", "Triangle Inside", "Triangle Outside", "Oval", "Spiral", "Face", "Levin Dental",
          "Price-Time"})},
      {"Progression", LM::ProgressionRows, Q({"Inward", "Outward"})},
  };
}

}  // namespace

// Covers the whole vocabulary: the list has 84 entries, the module has 84 words, and no word is
// listed twice, so none can be left out.
TEST_F(LanguageModuleTest, EveryWordStartsWithItsStartUpText) {
  const auto& words = StartUpWords();
  // Both counts are asserted before the loop, because the proof that no word is missing rests on
  // them being equal.
  ASSERT_EQ(words.size(), 84u);
  ASSERT_EQ(LM::kWordCount, 84u);
  QSet<int> seen;
  for (const WordCase& w : words) {
    SCOPED_TRACE(w.Name);
    EXPECT_FALSE(seen.contains(int(w.Word))) << "listed twice";
    seen.insert(int(w.Word));
    // Text() reads the words in force, which at this point must still be the start-up ones.
    EXPECT_EQ(LM::Text(w.Word), QString::fromUtf8(w.StartUp));
    // The qualified name is the module's own start-up table, while the loop runs over this file's
    // list of the same name.
    EXPECT_EQ(LM::StartUpWords()[w.Word], QString::fromUtf8(w.StartUp));
  }
  // No language has been chosen yet, so the setting holds no name, not even "English".
  EXPECT_TRUE(LM::Choice.LanguageSetting.isEmpty());
}

TEST_F(LanguageModuleTest, EveryWordHasItsOwnNameAndIsFoundByIt) {
  QSet<QString> names;
  // Runs over the numeric values from 0 up to the count, so it does not depend on the list above.
  // A name given to two words would leave fewer than 84 in the set.
  for (std::size_t i = 0; i < LM::kWordCount; ++i) names.insert(QString::fromLatin1(LM::WordName(LM::Word(i))));
  EXPECT_EQ(names.size(), 84);

  for (const WordCase& w : StartUpWords()) {
    SCOPED_TRACE(w.Name);
    // Compares the characters; a plain EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(LM::WordName(w.Word), w.Name);
    // The lookup returns an optional. An empty one never equals a word, so a name that is not
    // found fails here without being dereferenced.
    EXPECT_EQ(LM::WordNamed(QString::fromLatin1(w.Name)), w.Word);
  }
  EXPECT_EQ(LM::WordNamed(QStringLiteral("wordtop")), std::nullopt);  // names are exact
  // The beginning that the names have in common is not enough to find a word.
  EXPECT_EQ(LM::WordNamed(QStringLiteral("Word")), std::nullopt);
  EXPECT_EQ(LM::WordNamed(QString()), std::nullopt);
}

TEST_F(LanguageModuleTest, BoxesListTheStartUpVocabularyInRefillOrder) {
  // The order counts as well as the texts, since the lists are compared row by row.
  for (const RowsCase& c : RowLists()) {
    SCOPED_TRACE(c.Box);
    EXPECT_EQ(c.Rows(), c.StartUp);
  }
}

// Two rows of one list that differed only in case could not be told apart by a comparison that
// ignores case. Each list is folded into a set, and a set smaller than the list gives such a pair
// away.
TEST_F(LanguageModuleTest, WordsOfOneListDifferAlsoIgnoringCase) {
  std::vector<std::pair<const char*, QStringList>> lists;
  for (const RowsCase& c : RowLists()) lists.emplace_back(c.Box, c.Rows());
  // The figure keys of the overlay's dispatch and the coordinates window's display
  // modes must tell their words apart the same way.
  QStringList figureKeys;
  // These words come from several boxes, progressions beside shapes, so the checks on the single
  // lists would not notice a clash between them.
  for (LM::Word w :
       {LM::WordInward, LM::WordOutward, LM::WordTriangleInside, LM::WordTriangleOutside, LM::WordOval, LM::WordSpiral,
        LM::WordFace, LM::WordGrid, LM::WordFibonacciSeries, LM::WordLevinDental, LM::WordPriceTime})
    figureKeys << LM::Text(w);
  lists.emplace_back("FigureKeys", figureKeys);
  lists.emplace_back("DisplayModes",
                     QStringList{LM::Text(LM::WordPixels), LM::Text(LM::WordPercent), LM::Text(LM::WordUser)});
  for (const auto& [name, rows] : lists) {
    SCOPED_TRACE(name);
    QSet<QString> folded;
    for (const QString& r : rows) folded.insert(r.toCaseFolded());
    // Three rows such as "In", "IN" and "Out" would fold to two entries and fail.
    EXPECT_EQ(folded.size(), rows.size());
  }
}

TEST_F(LanguageModuleTest, ListsFollowTheWordsInForce) {
  // A language replaces the words; the lists must be built from the new values,
  // and a word two boxes share must change in both.
  const ReplacedWords words{{LM::WordCenter, QStringLiteral("Mitte")},
                            {LM::WordUser, QStringLiteral("Benutzer")},
                            {LM::WordSpiral, QStringLiteral("Spirale")}};
  // Index 3 is the centre row in both axis lists, after top, bottom and both, or left, right and
  // both.
  EXPECT_EQ(LM::AxisHRows().at(3), QStringLiteral("Mitte"));
  EXPECT_EQ(LM::AxisVRows().at(3), QStringLiteral("Mitte"));
  EXPECT_EQ(LM::AspectRows().last(), QStringLiteral("Benutzer"));
  EXPECT_EQ(LM::RatioRows().last(), QStringLiteral("Benutzer"));
  // The spiral row stands before the extra face row, so it has index 4 in both shape lists.
  EXPECT_EQ(LM::ShapeRows().at(4), QStringLiteral("Spirale"));
  EXPECT_EQ(LM::ShapeStartUpRows().at(4), QStringLiteral("Spirale"));
  // The lookup goes by the word's fixed name, which stays "WordUser" while its text is replaced.
  EXPECT_EQ(LM::Text(*LM::WordNamed(QStringLiteral("WordUser"))), QStringLiteral("Benutzer"));
}

// A language's text function puts its own table in force, whole: nothing of the
// language before stays, the words no language translates keep their start-up text,
// and the module reset brings the start-up vocabulary back.
TEST_F(LanguageModuleTest, EachLanguagePutsItsWholeTableInForce) {
  // A language's command and a sample of the texts it must put in force; the first member only
  // labels failures.
  struct Expected {
    const char* Language;
    void (*Apply)();
    std::vector<std::pair<LM::Word, const char*>> Words;
  };
  // The order matters: English runs on top of German, so a word that German had set and English
  // left alone would show. WordTop goes from "Top" to "Oben" and back, and WordTopBottom from
  // "Top&Bottom" through "Oben/Unten" to "Top/Bottom", which proves that English is a table of its
  // own and not a return to the start-up words.
  const Expected cases[] = {
      {"German",
       LM::LanguageGerman,
       {{LM::WordTop, "Oben"},
        {LM::WordTopBottom, "Oben/Unten"},
        {LM::WordInward, "Einwärts"},
        {LM::WordSpiral, "Spirale"},
        {LM::WordPixels, "Pixel"},
        {LM::WordPercent, "Prozent"},
        {LM::WordUser, "Benutzerdefiniert"},
        {LM::WordFile, "Datei"}}},
      // After German: every word of the vocabulary is English again.
      {"English",
       LM::LanguageEnglish,
       {{LM::WordTop, "Top"},
        {LM::WordTopBottom, "Top/Bottom"},
        {LM::WordInward, "In"},
        {LM::WordSpiral, "Spiral"},
        {LM::WordPixels, "Pixels"},
        {LM::WordPercent, "Percent"},
        {LM::WordUser, "User"},
        {LM::WordFile, "File"}}},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.Language);
    c.Apply();
    // The expected texts are UTF-8, which matters for "Einwärts".
    for (const auto& [word, text] : c.Words) EXPECT_EQ(LM::Text(word), QString::fromUtf8(text)) << LM::WordName(word);
    // Untranslated in every table.
    EXPECT_EQ(LM::Text(LM::Word11), QStringLiteral("1:1"));
    EXPECT_EQ(LM::Text(LM::WordPriceTime), QStringLiteral("Price-Time"));
    EXPECT_EQ(LM::Text(LM::WordFace), QStringLiteral("Face"));
    EXPECT_EQ(LM::Text(LM::WordGrid), QStringLiteral("Grid"));
  }
  // English is in force at this point, so the three words checked next are ones whose start-up
  // text differs from the English one, such as "Inward" against "In". A reset that did nothing
  // would fail on each of them.
  LM::ForgetLanguageInForce();
  EXPECT_EQ(LM::Text(LM::WordTopBottom), QStringLiteral("Top&Bottom"));
  EXPECT_EQ(LM::Text(LM::WordInward), QStringLiteral("Inward"));
  EXPECT_EQ(LM::Text(LM::WordPercent), QStringLiteral("Prozent"));
  // Compares addresses, not contents: after the reset the words in force must be the start-up
  // table itself, not a copy with equal texts.
  EXPECT_EQ(&LM::Words(), &LM::StartUpWords());
}
