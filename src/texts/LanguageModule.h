#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The interface language and its option vocabulary. Every option of the main
// window's nine option boxes is held as one of these words in the language in
// force, and every place that acts on an option compares a box's text with the
// word's text in force. Each language has one table of its words; until a language
// is applied the start-up vocabulary below is in force, which is close to English
// but not the same (it says "Top&Bottom", "Inward", "Pixel", "Prozent" ...).
namespace LanguageModule {

// The language chosen; a fresh object is the state at start-up.
class WordTable;

struct LanguageChoice {
  // English name of the language in force; empty until one is chosen or read from
  // a settings file.
  QString LanguageSetting;
  // The table of the language whose words were put in force last; none stands for
  // the start-up words.
  const WordTable* WordsInForce = nullptr;
  // The language whose texts are in force, by its place in the switch's table; none
  // (-1) until a language has been applied.
  int TextsInForce = -1;
};
inline LanguageChoice Choice;

// Every word with its start-up text, in the order of the Word enumeration.
#define LX_WORDS(X)                                                                                  \
  /* Horizontal axis box */                                                                          \
  X(WordTop, "Top")                                                                                  \
  X(WordBottom, "Bottom")                                                                            \
  X(WordTopBottom, "Top&Bottom")                                                                     \
  X(WordCenter, "Center")                                                                            \
  X(WordNone, "None")                                                                                \
  /* Vertical axis box (shares WordCenter and WordNone) */                                           \
  X(WordLeft, "Left")                                                                                \
  X(WordRight, "Right")                                                                              \
  X(WordLeftRight, "Left&Right")                                                                     \
  /* Orientation box */                                                                              \
  X(WordLandscape, "Landscape")                                                                      \
  X(WordPortrait, "Portrait")                                                                        \
  /* Aspect box (ends with WordUser) */                                                              \
  X(WordVariable2, "Variable")                                                                       \
  X(Word1Phi, "1:Phi")                                                                               \
  X(Word11, "1:1")                                                                                   \
  X(WordDigital4x3, "Digital 4:3")                                                                   \
  X(WordDigital16x9, "Digital 16:9")                                                                 \
  X(WordDigital16x10, "Digital 16:10")                                                               \
  X(WordPhoto4x6, "Photo 4x6")                                                                       \
  X(WordPhoto5x7, "Photo 5x7")                                                                       \
  X(WordPhoto8x10, "Photo 8x10")                                                                     \
  X(WordPhoto11x14, "Photo 11x14")                                                                   \
  X(WordPaper3x5, "Paper 3x5")                                                                       \
  X(WordPaper85x11, "Paper 8.5x11")                                                                  \
  X(WordPaper85x14, "Paper 8.5x14")                                                                  \
  X(WordPaper11x17, "Paper 11x17")                                                                   \
  X(WordPaperA4, "Paper A4")                                                                         \
  X(WordUser, "User")                                                                                \
  /* Border-type box; the border-type setting is itself one of these words */                        \
  X(WordLineLight, "Line/Light")                                                                     \
  X(WordLightOnly, "Light Only")                                                                     \
  X(WordLineDark, "Line/Dark")                                                                       \
  X(WordDarkOnly, "Dark Only")                                                                       \
  X(WordLineOnly, "Line Only")                                                                       \
  X(WordNoBorder, "No Border")                                                                       \
  /* Line-ratio box (ends with WordUser) */                                                          \
  X(WordPhi, "Phi")                                                                                  \
  X(WordSqRootPhi, "Sq Root Phi")                                                                    \
  X(WordMarquardtRatio, "Marquardt Ratio")                                                           \
  X(WordFibonacciSeries, "Fibonacci Series")                                                         \
  X(WordPhiSquared, "Phi Squared")                                                                   \
  X(Word1, "1")                                                                                      \
  X(Word2, "2")                                                                                      \
  X(Word3, "3")                                                                                      \
  X(WordSqRoot2, "Sq Root 2")                                                                        \
  X(WordSqRoot3, "Sq Root 3")                                                                        \
  X(WordSqRoot5, "Sq Root 5")                                                                        \
  /* Shape box */                                                                                    \
  X(WordRectangle, "Rectangle")                                                                      \
  X(WordTriangleInside, "Triangle Inside")                                                           \
  X(WordTriangleOutside, "Triangle Outside")                                                         \
  X(WordOval, "Oval")                                                                                \
  X(WordSpiral, "Spiral")                                                                            \
  X(WordLevinDental, "Levin Dental")                                                                 \
  X(WordPriceTime, "Price-Time")                                                                     \
  /* Progression boxes, horizontal and vertical alike */                                             \
  X(WordInward, "Inward")                                                                            \
  X(WordOutward, "Outward")                                                                          \
  /* Display modes of the coordinates window (the third is WordUser) */                              \
  X(WordPixels, "Pixel")                                                                             \
  X(WordPercent, "Prozent")                                                                          \
  /* The face shape, listed only by the start-up shape list; and the figure key of */                \
  /* the plain equal-division grid, never shown */                                                   \
  X(WordFace, "Face")                                                                                \
  X(WordGrid, "Grid")                                                                                \
  /* Menu titles, applied after a language refills the option lists */                               \
  X(WordFile, "File")                                                                                \
  X(WordViewLX, "View")                                                                              \
  X(WordAct, "Act")                                                                                  \
  X(WordHelp, "Help")                                                                                \
  /* Texts of the grid-lock and always-on-top items */                                               \
  X(WordLockDeactivate, "Lock and Deactivate Grid")                                                  \
  X(WordUnlockActivate, "Unlock and Activate Grid")                                                  \
  X(WordAOTOn, "Activate 'Always on Top'")                                                           \
  X(WordAOTOff, "Deactivate 'Always on Top'")                                                        \
  /* Palette picture and the colour message */                                                       \
  X(WordLunavarexGoldenRatioColorPalette, "LunavarexGoldenRatioColorPalette")                        \
  X(WordHue1, "Hue 1")                                                                               \
  X(WordHue2, "Hue 2")                                                                               \
  X(WordSaturation, "Saturation")                                                                    \
  X(WordValue, "Value")                                                                              \
  X(WordGridcolorsettoRGB, "Grid color set to RGB / HSV:")                                           \
  /* Paragraphs of the palette instructions */                                                       \
  X(WordPWHelp1, "LUNAVAREX 'GOLDEN RATIO' COLOR PALETTE INSTRUCTIONS")                              \
  X(WordPWHelp2, "The Color Palette can be used to generate rich, appealing color schemes.")         \
  X(WordPWHelp3, "SELECT COLOR 1 AND COLOR 2 IN TWO WAYS:")                                          \
  X(WordPWHelp4, "1) MOVE THE SLIDERS")                                                              \
  X(WordPWHelp5, "2) ENTER RGB VALUES AND CLICK UPDATE")                                             \
  X(WordPWHelp6,                                                                                     \
    "CHANGE GRID COLOR / DISPLAY RGB VALUES - Click on any color on the palette to display its RGB " \
    "color values.")                                                                                 \
  X(WordPWHelp7, "COPY PALETTE TO CLIPBOARD")                                                        \
  X(WordPWHelp8, "SAVE PALETTE TO DISK")                                                             \
  /* Assigned by every language and read by nothing */                                               \
  X(WordAlwaysOnTopOn, "'Always On Top' Activated")                                                  \
  X(WordAlwaysOnTopOff, "'Always On Top' deactivated")                                               \
  X(WordBorderImageArea, "Border/Image Area =")                                                      \
  X(WordLunavarexColorPalette, "Lunavarex Color Palette")                                            \
  X(WordTriangle, "Triangle")                                                                        \
  X(WordUserProjectDimensions, "User Project Dimensions")

enum class Word : std::uint8_t {
#define LX_WORD_ENUM(name, startUp) name,
  LX_WORDS(LX_WORD_ENUM)
#undef LX_WORD_ENUM
};
using enum Word;

inline constexpr std::size_t kWordCount = 0
#define LX_WORD_COUNT(name, startUp) +1
    LX_WORDS(LX_WORD_COUNT)
#undef LX_WORD_COUNT
    ;

// The word's name as the code spells it ("WordPhi").
const char* WordName(Word word);
// The word of that exact name, if there is one.
std::optional<Word> WordNamed(QStringView name);

// One vocabulary: a text for every word. A table made empty-handed holds the
// start-up texts.
class WordTable {
 public:
  WordTable();
  const QString& operator[](Word word) const { return texts_[static_cast<std::size_t>(word)]; }
  void Set(Word word, const QString& text) { texts_[static_cast<std::size_t>(word)] = text; }

 private:
  std::array<QString, kWordCount> texts_;
};

// The start-up vocabulary.
const WordTable& StartUpWords();

// The words in force: the start-up vocabulary until a language's word steps have
// run, then that language's table.
const WordTable& Words();
inline const QString& Text(Word word) { return Words()[word]; }

// Makes the table the words in force; the table must outlive its time in force.
void PutWordsInForce(const WordTable& words);

// Rows of the option boxes in the order a language refill lists them, built from
// the words in force at the call; row 1 is the row the refill selects.
QStringList AxisHRows();         // CWAxisH
QStringList AxisVRows();         // CWAxisV
QStringList OrientationRows();   // CWOrientation
QStringList AspectRows();        // CWAspect
QStringList BorderTypeRows();    // CWBorderType
QStringList RatioRows();         // CWRatio
QStringList ShapeRows();         // CWShape, seven rows
QStringList ProgressionRows();   // CWProgressionH and CWProgressionV alike
// The shape list as the main window first fills it: the refill's rows with
// WordFace between WordSpiral and WordLevinDental.
QStringList ShapeStartUpRows();

}  // namespace LanguageModule
