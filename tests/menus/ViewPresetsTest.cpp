#include "TestDesktop.h"
#include "menus/ViewPresets.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

#include "controlwindow/OptionControls.h"
#include "overlay/OverlayFixture.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/Screen.h"
#include "platform/desktop/ScreenAreas.h"
#include "controlwindow/FactoryReset.h"
#include "texts/ReplacedWords.h"

namespace {

namespace OC = OptionControls;
using OC::Option;

// A value the preset leaves as it was.
constexpr int kKept = INT_MIN;

// The two phis: the one the presets store directly, and the finer one the line-ratio
// box's handler stores for its phi word.
constexpr double kPresetPhi = 1.61803398874989;
constexpr double kBoxPhi = 1.618033988749895;
// The 1:Phi aspect is held in single precision.
constexpr double kOnePhi = static_cast<double>(0.618034f);

// What a preset leaves behind, from the View menu's tables of resulting settings.
struct Expected {
  const char* Item;
  int LineCountH, LineCountV;
  int AxisH, SymmetryH;
  int AxisV, SymmetryV;
  int ProgressionH, ProgressionV;
  double Aspect;
  double Ratio;
  int Border, Brush;
  int Orientation;
  std::optional<LanguageModule::Word> Shape;
  std::optional<LanguageModule::Word> BorderType;  // nullopt: kept
  std::optional<LanguageModule::Word> RatioBox;    // the line-ratio box's text; nullopt: kept
  int Width, Height;          // overlay and grid, at border 0
  bool ClosesCoordinates;
};

using namespace LanguageModule;

constexpr std::optional<LanguageModule::Word> kKeptWord = std::nullopt;

// clang-format off
const Expected kExpected[] = {
  // item                           lines   axisH    axisV    progr.   aspect  ratio       border/brush  or. shape                frame              ratio box              size       closes
  {"PhiGridPhi1Inwardby618",        2, 2,   0, 1,    0, 1,    1, 1,    0,      kBoxPhi,    0, 1,         0, WordRectangle,       kKeptWord,         WordPhi,              324, 200, true},
  {"PhiGridPhiGrid1Outwardby1618",  2, 2,   0, 1,    0, 1,    2, 2,    0,      kBoxPhi,    0, 1,         0, WordRectangle,       kKeptWord,         WordPhi,              324, 200, true},
  {"PhiCirclesCentered",            10, 10, 2, 2,    3, 1,    1, 1,    1,      kPresetPhi, kKept, kKept, 0, WordOval,            WordLightOnly,    kKeptWord,             324, 324, true},
  {"PhiCirclesSides",               10, 10, 2, 1,    2, 1,    1, 1,    1,      kPresetPhi, 0, 1,         0, WordOval,            WordLightOnly,    kKeptWord,             324, 324, true},
  {"PhiOvalsCentered",              10, 10, 2, 2,    3, 1,    1, 1,    0,      kPresetPhi, 0, 1,         0, WordOval,            WordLightOnly,    kKeptWord,             324, 200, true},
  {"PhiOvalsSides",                 10, 10, 2, 1,    2, 1,    1, 1,    0,      kPresetPhi, 0, 1,         0, WordOval,            WordLightOnly,    kKeptWord,             324, 200, true},
  {"GoldenRectangleLandscape",      0, 0,   kKept, kKept, kKept, kKept, kKept, kKept, kOnePhi, kBoxPhi, kKept, kKept, 0, WordRectangle, WordLineLight, WordPhi,           324, 200, true},
  {"GoldenRectanglePortrait",       0, 0,   kKept, kKept, kKept, kKept, kKept, kKept, kOnePhi, kBoxPhi, kKept, kKept, 1, WordRectangle, WordLineLight, WordPhi,           200, 324, true},
  {"SpiralsUpperLeftL",             10, 10, 3, 1,    1, 1,    1, 1,    kOnePhi, kBoxPhi,   0, 1,         0, WordSpiral,          kKeptWord,         WordPhi,              324, 200, true},
  {"SpiralsUpperRightL",            10, 10, 0, 1,    3, 1,    1, 1,    kOnePhi, kBoxPhi,   0, 1,         0, WordSpiral,          kKeptWord,         WordPhi,              324, 200, true},
  {"SpiralsLowerLeftL",             10, 10, 1, 1,    3, 1,    1, 1,    kOnePhi, kBoxPhi,   0, 1,         0, WordSpiral,          kKeptWord,         WordPhi,              324, 200, true},
  {"SpiralsLowerRightL",            10, 10, 3, 1,    0, 1,    1, 1,    kOnePhi, kBoxPhi,   0, 1,         0, WordSpiral,          kKeptWord,         WordPhi,              324, 200, true},
  {"SpiralsUpperLeftP",             10, 10, 3, 1,    0, 1,    1, 1,    kOnePhi, kBoxPhi,   0, 1,         1, WordSpiral,          kKeptWord,         WordPhi,              200, 324, true},
  {"SpiralsUpperRightP",            10, 10, 0, 1,    3, 1,    1, 1,    kOnePhi, kBoxPhi,   0, 1,         1, WordSpiral,          kKeptWord,         WordPhi,              200, 324, true},
  {"SpiralsLowerLeftP",             10, 10, 1, 1,    3, 1,    1, 1,    kOnePhi, kBoxPhi,   0, 1,         1, WordSpiral,          kKeptWord,         WordPhi,              200, 324, true},
  {"SpiralsLowerRightP",            10, 10, 3, 1,    1, 1,    1, 1,    kOnePhi, kBoxPhi,   0, 1,         1, WordSpiral,          kKeptWord,         WordPhi,              200, 324, true},
  {"ViewTriangleInside",            3, 0,   1, 1,    0, 1,    1, 1,    0,      kPresetPhi, 0, 1,         0, WordTriangleInside,  kKeptWord,         kKeptWord,             324, 200, true},
  {"ViewTriangleOutside",           3, 0,   1, 1,    0, 1,    1, 1,    0,      kPresetPhi, 0, 1,         0, WordTriangleOutside, kKeptWord,         kKeptWord,             324, 200, true},
  {"ViewFibonacci",                 5, 5,   0, 1,    0, 1,    1, 1,    0,      1.1235,     0, 1,         0, WordRectangle,       kKeptWord,         WordFibonacciSeries,  324, 200, true},
  {"ViewSquares",                   10, 10, 1, 1,    2, 2,    1, 1,    1,      1,          0, 1,         0, WordRectangle,       WordLineLight,    Word1,                320, 320, true},
  {"ViewRectangles",                10, 8,  1, 1,    2, 2,    1, 1,    0,      1,          kKept, 1,     0, WordRectangle,       WordLineLight,    Word1,                320, 200, true},
  {"ViewRuleofThirds",              3, 3,   1, 1,    2, 2,    1, 1,    0,      1,          0, 1,         0, WordRectangle,       WordLineLight,    Word1,                324, 200, true},
  {"ViewFace",                      20, 20, 0, 1,    0, 1,    1, 1,    0,      kBoxPhi,    0, 1,         1, WordFace,            WordLightOnly,    WordPhi,              200, 324, true},
  {"ViewPriceTime",                 3, 2,   2, 2,    2, 2,    1, 1,    0,      kBoxPhi,    0, 1,         0, WordPriceTime,       WordLineLight,    WordPhi,              324, 200, true},
  {"Levin0LineLeft",                0, 2,   1, 1,    0, 1,    1, 1,    0,      kBoxPhi,    0, 1,         0, WordLevinDental,     kKeptWord,         WordPhi,              300, 100, false},
  {"Levin0LineRight",               0, 2,   1, 1,    1, 1,    1, 1,    0,      kBoxPhi,    0, 1,         0, WordLevinDental,     kKeptWord,         WordPhi,              300, 100, false},
  {"Levin0LineCenter",              0, 2,   1, 1,    2, 2,    1, 1,    0,      kBoxPhi,    0, 1,         0, WordLevinDental,     kKeptWord,         WordPhi,              600, 100, false},
  {"Levin1LineLeft",                1, 2,   1, 1,    0, 1,    1, 1,    0,      kBoxPhi,    0, 1,         0, WordLevinDental,     kKeptWord,         WordPhi,              300, 162, false},
  {"Levin1LineRight",               1, 2,   1, 1,    1, 1,    1, 1,    0,      kBoxPhi,    0, 1,         0, WordLevinDental,     kKeptWord,         WordPhi,              300, 162, false},
  {"Levin1LineCenter",              1, 2,   1, 1,    2, 2,    1, 1,    0,      kBoxPhi,    0, 1,         0, WordLevinDental,     kKeptWord,         WordPhi,              600, 162, false},
  {"Levin2LineLeft",                2, 2,   1, 1,    0, 1,    1, 1,    0,      kBoxPhi,    0, 1,         0, WordLevinDental,     kKeptWord,         WordPhi,              300, 262, false},
  {"Levin2LineRight",               2, 2,   1, 1,    1, 1,    1, 1,    0,      kBoxPhi,    0, 1,         0, WordLevinDental,     kKeptWord,         WordPhi,              300, 262, false},
  {"Levin2LineCenter",              2, 2,   1, 1,    2, 2,    1, 1,    0,      kBoxPhi,    0, 1,         0, WordLevinDental,     kKeptWord,         WordPhi,              600, 262, false},
};
// clang-format on

// The settings a preset may keep, as they stood before it ran.
struct Before {
  int AxisH, SymmetryH, AxisV, SymmetryV, ProgressionH, ProgressionV, Border, Brush;
  QString BorderType, RatioBox;
  int Left, Top;
  bool CoordinatesFlag;
  // What no preset touches.
  Color GridColor;
  QString Transparency, CrossHair, Title;

  static Before Now() {
    return {CM::Figure.AxisH,        CM::Figure.SymmetryH,      CM::Figure.AxisV,  CM::Figure.SymmetryV,
            CM::Figure.ProgressionH, CM::Figure.ProgressionV,   CM::Grid.Border, CM::Grid.Brush,
            CM::Figure.BorderType,   OC::Text(Option::CWRatio), CM::Pictures.o->Left(), CM::Pictures.o->Top(),
            CM::Places.VisibleStatusDW, CM::Figure.GridColor, QString::number(OC::Transparency()),
            CM::Figure.CWCrossHair, OC::Title()};
  }
};

int Or(int expected, int kept) { return expected == kKept ? kept : expected; }

// Where the preset leaves the overlay and the grid with the border it ends with: the
// row's size for both at border 0; with a border kept, the overlay at the row's width
// and the grid inside the border, its height free, equal to its width (1:1), or
// Round(width x aspect^(1 - 2 x orientation)) (1:Phi), the overlay around it.
struct Sizes {
  int OverlayWidth, OverlayHeight, GridWidth, GridHeight;
};
Sizes SizesAtBorder(const Expected& e, int border) {
  if (border == 0) return {e.Width, e.Height, e.Width, e.Height};
  const int gridWidth = e.Width - 2 * border;
  int gridHeight = e.Height - 2 * border;
  if (e.Aspect == 1) gridHeight = gridWidth;
  if (e.Aspect == kOnePhi) gridHeight = static_cast<int>(std::round(gridWidth * std::pow(e.Aspect, 1 - 2 * e.Orientation)));
  return {e.Width, gridHeight + 2 * border, gridWidth, gridHeight};
}
QString Or(std::optional<LanguageModule::Word> expected, const QString& kept) { return expected ? Text(*expected) : kept; }

// A launched program, reset to the factory settings, with the main screen and the
// screen areas fixed.
class ViewPresetsTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    Desk().OnMainScreenSize = [] { return QSize(1920, 1080); };
    Desk().OnScreenAreas = [] { return QList<QRect>{QRect(0, 0, 1920, 1080)}; };
  }

  static void FactoryState() { CM::ResetAllSub(); }

  static void RunPreset(const char* item) { ASSERT_TRUE(ViewPresets::Run(QString::fromLatin1(item))) << item; }

  // The overlay, its pictures, the grid and the size fields at these sizes.
  static void ExpectSizes(const Sizes& sizes) {
    EXPECT_EQ(O().Width(), sizes.OverlayWidth);
    EXPECT_EQ(O().Height(), sizes.OverlayHeight);
    EXPECT_EQ(CM::Grid.OverlayWidth, sizes.OverlayWidth);
    EXPECT_EQ(CM::Grid.OverlayHeight, sizes.OverlayHeight);
    EXPECT_EQ(CM::Grid.GridWidth, sizes.GridWidth);
    EXPECT_EQ(CM::Grid.GridHeight, sizes.GridHeight);
    EXPECT_EQ(O().Pict()->Width(), sizes.OverlayWidth);
    EXPECT_EQ(O().Mask()->Height(), sizes.OverlayHeight);
    EXPECT_EQ(OC::Text(Option::CWGridWidth), QString::number(sizes.GridWidth));
    EXPECT_EQ(OC::Text(Option::CWGridHeight), QString::number(sizes.GridHeight));
  }

  // Every value of the preset's resulting settings, at border 0 or the border kept.
  static void ExpectResult(const Expected& e, const Before& before) {
    SCOPED_TRACE(e.Item);
    EXPECT_EQ(CM::Figure.LineCountH, e.LineCountH);
    EXPECT_EQ(CM::Figure.LineCountV, e.LineCountV);
    EXPECT_EQ(OC::Text(Option::CWLineCountH), QString::number(e.LineCountH));
    EXPECT_EQ(OC::Text(Option::CWLineCountV), QString::number(e.LineCountV));
    EXPECT_EQ(CM::Figure.AxisH, Or(e.AxisH, before.AxisH));
    EXPECT_EQ(CM::Figure.SymmetryH, Or(e.SymmetryH, before.SymmetryH));
    EXPECT_EQ(CM::Figure.AxisV, Or(e.AxisV, before.AxisV));
    EXPECT_EQ(CM::Figure.SymmetryV, Or(e.SymmetryV, before.SymmetryV));
    EXPECT_EQ(CM::Figure.ProgressionH, Or(e.ProgressionH, before.ProgressionH));
    EXPECT_EQ(CM::Figure.ProgressionV, Or(e.ProgressionV, before.ProgressionV));
    EXPECT_EQ(CM::Grid.Aspect, e.Aspect);  // exact: single precision widened
    EXPECT_EQ(CM::Figure.Ratio, e.Ratio);    // exact: which phi it is matters
    const int border = Or(e.Border, before.Border);
    const int brush = Or(e.Brush, before.Brush);
    EXPECT_EQ(CM::Grid.Border, border);
    EXPECT_EQ(CM::Grid.Brush, brush);
    EXPECT_EQ(CM::Grid.GridXYOrigin, border - static_cast<int>(std::floor(brush / 2.0)));
    EXPECT_EQ(CM::Grid.Orientation, e.Orientation);
    EXPECT_EQ(OC::Text(Option::CWShape), Text(*e.Shape));
    EXPECT_EQ(CM::Figure.BorderType, Or(e.BorderType, before.BorderType));
    EXPECT_EQ(OC::Text(Option::CWBorderType), Or(e.BorderType, before.BorderType));
    EXPECT_EQ(OC::Text(Option::CWRatio), Or(e.RatioBox, before.RatioBox));
    EXPECT_FALSE(OC::SaveLast());
    EXPECT_FALSE(CM::Files.SaveLastSettings);

    // Shown at the row's size, its pictures made anew at that size, the size fields
    // showing the grid.
    EXPECT_TRUE(O().Visible());
    ExpectSizes(SizesAtBorder(e, border));
    // A border taken off moves the overlay right and down by as much, so the grid keeps
    // its place; the grows went right and down.
    EXPECT_EQ(O().Left(), before.Left + before.Border - border);
    EXPECT_EQ(O().Top(), before.Top + before.Border - border);
    // A hidden coordinates window stays hidden.
    EXPECT_EQ(CM::Places.VisibleStatusDW, before.CoordinatesFlag);
    EXPECT_EQ(CM::Figure.GridColor, before.GridColor);
    EXPECT_EQ(QString::number(OC::Transparency()), before.Transparency);
    EXPECT_EQ(CM::Figure.CWCrossHair, before.CrossHair);
    EXPECT_EQ(OC::Title(), before.Title);
  }

  // Every setting a preset writes set away from what any preset or the factory reset
  // leaves, as a user sets it: a border of 7 and a pen of 3, an oval centred both ways
  // with 7 by 9 outward lines in portrait at 1:1, the line ratio the square root of 2,
  // the dark frame, a colour, a transparency, a cross-hair and a title of the user's.
  static void AnotherState() {
    CM::ResetAllSub();
    OC::Write(Option::CWBorder, QStringLiteral("7"));
    OC::Write(Option::CWBrush, QStringLiteral("3"));
    OC::Write(Option::CWShape, Text(WordOval));  // writes its own frame, replaced below
    OC::Write(Option::CWBorderType, Text(WordDarkOnly));
    OC::Write(Option::CWAxisH, Text(WordCenter));
    OC::Write(Option::CWAxisV, Text(WordCenter));
    OC::Write(Option::CWProgressionH, Text(WordOutward));
    OC::Write(Option::CWProgressionV, Text(WordOutward));
    OC::Write(Option::CWLineCountH, QStringLiteral("7"));
    OC::Write(Option::CWLineCountV, QStringLiteral("9"));
    OC::Write(Option::CWAspect, Text(Word11));
    OC::Write(Option::CWRatio, Text(WordSqRoot2));
    OC::Write(Option::CWOrientation, Text(WordPortrait));
    OC::Write(Option::CWGridWidth, QStringLiteral("280"));
    O().SetGridColor(Color::FromHex(0x3366AA));
    OC::WriteTransparency(40);
    OC::WriteTitle(QStringLiteral("Mine"));
    CM::Figure.CWCrossHair = QStringLiteral("Diag-618a");
    // The state is what it says.
    ASSERT_EQ(CM::Grid.Border, 7);
    ASSERT_EQ(CM::Grid.Brush, 3);
    ASSERT_EQ(CM::Figure.AxisH, 2);
    ASSERT_EQ(CM::Figure.SymmetryH, 2);
    ASSERT_EQ(CM::Figure.AxisV, 2);
    ASSERT_EQ(CM::Figure.SymmetryV, 2);
    ASSERT_EQ(CM::Figure.ProgressionH, 2);
    ASSERT_EQ(CM::Figure.ProgressionV, 2);
    ASSERT_EQ(CM::Figure.LineCountH, 7);
    ASSERT_EQ(CM::Figure.LineCountV, 9);
    ASSERT_EQ(CM::Grid.Aspect, 1.0);
    ASSERT_NEAR(CM::Figure.Ratio, std::sqrt(2.0), 1e-6);
    ASSERT_EQ(CM::Grid.Orientation, 1);
    ASSERT_EQ(CM::Grid.GridWidth, 280);
    ASSERT_EQ(CM::Grid.GridHeight, 280);
    ASSERT_EQ(CM::Figure.BorderType, Text(WordDarkOnly));
    ASSERT_EQ(OC::Text(Option::CWShape), Text(WordOval));
  }
};

// Option words of another language: every word that the languages translate takes a
// text of its own; the few that read the same in every language stay.
void UseAnotherVocabulary(ReplacedWords& words) {
  const Word sameEverywhere[] = {Word1, Word2, Word3, Word11, WordFace, WordPriceTime};
  for (const Word word : AllWords()) {
    if (std::find(std::begin(sameEverywhere), std::end(sameEverywhere), word) != std::end(sameEverywhere))
      continue;
    words.Set(word, QStringLiteral("Other ") + Text(word));
  }
  // The option boxes list the words in force, as after a language's refill.
  for (const OC::OptionControl& c : OC::Table()) {
    if (!c.Rows) continue;
    auto* box = qobject_cast<QComboBox*>(c.Control());
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(c.Rows());
  }
}

// ---------------------------------------------------------------------------------
// Every preset from the factory settings, run twice, under the start-up words and
// under another language's words.

class EveryPreset : public ViewPresetsTest,
                    public ::testing::WithParamInterface<std::tuple<const Expected*, bool>> {};

TEST_P(EveryPreset, GivesItsResultingSettingsAndTheSameOnASecondRun) {
  const auto [expected, otherWords] = GetParam();
  ReplacedWords words;
  if (otherWords) UseAnotherVocabulary(words);
  FactoryState();
  const Before before = Before::Now();

  RunPreset(expected->Item);
  {
    SCOPED_TRACE("first run");
    ExpectResult(*expected, before);
  }
  RunPreset(expected->Item);
  {
    SCOPED_TRACE("second run");
    ExpectResult(*expected, before);
  }
}

std::vector<const Expected*> AllRows() {
  std::vector<const Expected*> rows;
  for (const Expected& e : kExpected) rows.push_back(&e);
  return rows;
}

INSTANTIATE_TEST_SUITE_P(ViewPresets, EveryPreset, ::testing::Combine(::testing::ValuesIn(AllRows()), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)->Item) +
                                  (std::get<1>(info.param) ? "_OtherWords" : "_StartUpWords");
                         });

// Every preset from a state that is neither the factory's nor any preset's: what the
// row writes replaces it, what it keeps stays, and a border taken off moves the
// overlay so that the grid keeps its place.
class FromAnotherState : public ViewPresetsTest, public ::testing::WithParamInterface<const Expected*> {};

TEST_P(FromAnotherState, GivesItsResultingSettings) {
  const Expected& expected = *GetParam();
  AnotherState();
  const Before before = Before::Now();
  RunPreset(expected.Item);
  ExpectResult(expected, before);
}

INSTANTIATE_TEST_SUITE_P(ViewPresets, FromAnotherState, ::testing::ValuesIn(AllRows()),
                         [](const auto& info) { return std::string(info.param->Item); });

// ---------------------------------------------------------------------------------

TEST_F(ViewPresetsTest, EntriesAreTheThirtyThreeItemsInTheViewMenusOrder) {
  const QStringList menuOrder = {
      "PhiGridPhi1Inwardby618", "PhiGridPhiGrid1Outwardby1618", "PhiCirclesCentered", "PhiCirclesSides",
      "PhiOvalsCentered",       "PhiOvalsSides",                "GoldenRectangleLandscape", "GoldenRectanglePortrait",
      "SpiralsUpperLeftL",      "SpiralsUpperRightL",           "SpiralsLowerLeftL",  "SpiralsLowerRightL",
      "SpiralsUpperLeftP",      "SpiralsUpperRightP",           "SpiralsLowerLeftP",  "SpiralsLowerRightP",
      "ViewTriangleInside",     "ViewTriangleOutside",          "ViewFibonacci",      "ViewSquares",
      "ViewRectangles",         "ViewRuleofThirds",             "ViewFace",           "ViewPriceTime",
      "Levin0LineLeft",         "Levin0LineRight",              "Levin0LineCenter",   "Levin1LineLeft",
      "Levin1LineRight",        "Levin1LineCenter",             "Levin2LineLeft",     "Levin2LineRight",
      "Levin2LineCenter"};
  EXPECT_EQ(ViewPresets::EntryNames(), menuOrder);
  // And the table of resulting settings above covers each of them.
  QStringList covered;
  for (const Expected& e : kExpected) covered << QString::fromLatin1(e.Item);
  EXPECT_EQ(covered, menuOrder);
}

TEST_F(ViewPresetsTest, OtherEntriesRunNothing) {
  FactoryState();
  O().SetVisible(true);
  const int lines = CM::Figure.LineCountH;
  // The Phi Grid submenu's title, a near miss in case, and an entry of another menu.
  for (const char* name : {"ViewPhiGrid", "viewsquares", "ViewSquares ", "GridLock", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ViewPresets::Run(QString::fromLatin1(name)));
  }
  EXPECT_EQ(CM::Figure.LineCountH, lines);
  EXPECT_EQ(OC::Text(Option::CWShape), Text(WordRectangle));
  EXPECT_TRUE(O().Visible());
}

// ---------------------------------------------------------------------------------
// A border of 5 already set: the presets that keep the border lay the grid inside it,
// the overlay keeping the row's width (and height, with the aspect free); those that
// write border 0 move the overlay 5 pixels right and down so the grid stays in place.

struct BorderCase {
  const char* Item;
  int Border;
  int OverlayWidth, OverlayHeight;
  int GridWidth, GridHeight;
  int Moved;  // right and down
};

// clang-format off
const BorderCase kBorderFive[] = {
    // Round(314 x 0.618034) = 194; Round(190 / 0.618034) = 307.
    {"GoldenRectangleLandscape", 5, 324, 204, 314, 194, 0},
    {"GoldenRectanglePortrait",  5, 200, 317, 190, 307, 0},
    // 1:1 gives the grid a height equal to its width.
    {"PhiCirclesCentered",       5, 324, 324, 314, 314, 0},
    {"ViewRectangles",           5, 320, 200, 310, 190, 0},
    {"PhiGridPhi1Inwardby618",   0, 324, 200, 324, 200, 5},
    {"SpiralsLowerRightP",       0, 200, 324, 200, 324, 5},
    {"Levin2LineCenter",         0, 600, 262, 600, 262, 5},
};
// clang-format on

TEST_F(ViewPresetsTest, WithABorderOfFive) {
  for (const BorderCase& c : kBorderFive) {
    SCOPED_TRACE(c.Item);
    FactoryState();
    OC::Write(Option::CWBorder, QStringLiteral("5"));
    ASSERT_EQ(CM::Grid.Border, 5);
    const int left = O().Left();
    const int top = O().Top();

    RunPreset(c.Item);
    EXPECT_EQ(CM::Grid.Border, c.Border);
    EXPECT_EQ(OC::Text(Option::CWBorder), QString::number(c.Border));
    ExpectSizes({c.OverlayWidth, c.OverlayHeight, c.GridWidth, c.GridHeight});
    EXPECT_EQ(O().Left(), left + c.Moved);
    EXPECT_EQ(O().Top(), top + c.Moved);
    EXPECT_EQ(O().Pict()->Height(), c.OverlayHeight);
  }
}

// ---------------------------------------------------------------------------------
// One preset after another: what the second leaves alone stays as the first set it.

struct SequenceCase {
  const char* First;
  const char* Second;
  std::function<void()> Check;
};

TEST_F(ViewPresetsTest, WhatALaterPresetLeavesAloneStays) {
  const SequenceCase cases[] = {
      {"ViewRuleofThirds", "PhiOvalsSides",
       [] {
         // The box still shows the word for 1, while the ratio is the preset's phi.
         EXPECT_EQ(OC::Text(Option::CWRatio), Text(Word1));
         EXPECT_EQ(CM::Figure.Ratio, kPresetPhi);
       }},
      {"PhiCirclesCentered", "PhiGridPhi1Inwardby618",
       [] { EXPECT_EQ(CM::Figure.BorderType, Text(WordLightOnly)); }},
      {"PhiCirclesCentered", "ViewFibonacci", [] { EXPECT_EQ(CM::Figure.BorderType, Text(WordLightOnly)); }},
      {"PhiCirclesCentered", "ViewTriangleInside", [] { EXPECT_EQ(CM::Figure.BorderType, Text(WordLightOnly)); }},
      {"PhiGridPhiGrid1Outwardby1618", "GoldenRectangleLandscape",
       [] {
         EXPECT_EQ(CM::Figure.ProgressionH, 2);
         EXPECT_EQ(CM::Figure.ProgressionV, 2);
         EXPECT_EQ(OC::Text(Option::CWProgressionH), Text(WordOutward));
         EXPECT_EQ(CM::Figure.AxisH, 0);
         EXPECT_EQ(CM::Figure.AxisV, 0);
         EXPECT_EQ(OC::Text(Option::CWAxisH), Text(WordTop));
         EXPECT_EQ(CM::Grid.Border, 0);
         EXPECT_EQ(CM::Grid.Brush, 1);
       }},
      {"ViewSquares", "PhiGridPhi1Inwardby618",
       [] {
         EXPECT_EQ(CM::Grid.Aspect, 0.0);
         EXPECT_EQ(CM::Grid.GridWidth, 324);
         EXPECT_EQ(CM::Grid.GridHeight, 200);
       }},
      {"PhiGridPhi1Inwardby618", "GoldenRectangleLandscape",
       [] {
         EXPECT_EQ(CM::Grid.Aspect, kOnePhi);
         EXPECT_EQ(CM::Grid.GridWidth, 324);
         EXPECT_EQ(CM::Grid.GridHeight, 200);
       }},
      {"PhiGridPhi1Inwardby618", "GoldenRectanglePortrait",
       [] {
         EXPECT_EQ(CM::Grid.Aspect, kOnePhi);
         EXPECT_EQ(CM::Grid.GridWidth, 200);
         EXPECT_EQ(CM::Grid.GridHeight, 324);
         EXPECT_EQ(CM::Grid.Orientation, 1);
       }},
      // From portrait back to landscape, and a spiral's kept frame style.
      {"ViewFace", "SpiralsUpperLeftL",
       [] {
         EXPECT_EQ(CM::Grid.Orientation, 0);
         EXPECT_EQ(CM::Grid.GridWidth, 324);
         EXPECT_EQ(CM::Grid.GridHeight, 200);
         EXPECT_EQ(CM::Figure.BorderType, Text(WordLightOnly));
       }},
      // A dental preset after a grid of 10 lines: the shape keeps the count written.
      {"ViewSquares", "Levin2LineLeft",
       [] {
         EXPECT_EQ(CM::Figure.LineCountH, 2);
         EXPECT_EQ(CM::Figure.AxisV, 0);
         EXPECT_EQ(CM::Grid.Aspect, 0.0);
         EXPECT_EQ(CM::Grid.GridWidth, 300);
         EXPECT_EQ(CM::Grid.GridHeight, 262);
       }},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(std::string(c.First) + " then " + c.Second);
    FactoryState();
    RunPreset(c.First);
    RunPreset(c.Second);
    c.Check();
  }
}

TEST_F(ViewPresetsTest, ClearsOpenWithLastSettingsUsed) {
  FactoryState();
  OC::WriteSaveLast(true);
  ASSERT_TRUE(CM::Files.SaveLastSettings);
  RunPreset("ViewFibonacci");
  EXPECT_FALSE(OC::SaveLast());
  EXPECT_FALSE(CM::Files.SaveLastSettings);
}

// ---------------------------------------------------------------------------------
// The coordinates window.

// Its shown flag set while the window itself is hidden, as while the main window is
// minimised: no preset shows it. Those that close it clear the flag, so restoring the
// main window does not bring it back; the dental presets leave the flag as it is.
TEST_F(ViewPresetsTest, NeverShowsAHiddenCoordinatesWindow) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.Item);
    FactoryState();
    DataWindow::Instance()->SetVisible(false);
    CM::Places.VisibleStatusDW = true;
    RunPreset(e.Item);
    EXPECT_FALSE(DataWindow::Instance()->Visible());
    EXPECT_EQ(CM::Places.VisibleStatusDW, !e.ClosesCoordinates);
    EXPECT_EQ(O().Width(), e.Width);
    EXPECT_EQ(O().Height(), e.Height);
  }
}

struct OpenWindowCase {
  const char* Item;
  int BorderBeforeOpening;
  int Border;  // at the end
  int OverlayWidth, OverlayHeight;
  int GridWidth, GridHeight;
};

// The window opened over the factory grid (with the border given): it widens the
// border to 28, the overlay growing around the grid in place. A closing preset hides
// it, gives the border back, then writes its own.
// clang-format off
const OpenWindowCase kClosingPresets[] = {
    {"PhiGridPhi1Inwardby618",   0, 0, 324, 200, 324, 200},
    {"ViewFace",                 0, 0, 200, 324, 200, 324},
    {"SpiralsUpperRightP",       5, 0, 200, 324, 200, 324},
    // Keeps the border given back: the grid lies inside it.
    {"GoldenRectangleLandscape", 5, 5, 324, 204, 314, 194},
};
// clang-format on

TEST_F(ViewPresetsTest, AClosingPresetClosesAnOpenCoordinatesWindow) {
  for (const OpenWindowCase& c : kClosingPresets) {
    SCOPED_TRACE(c.Item);
    FactoryState();
    OC::Write(Option::CWBorder, QString::number(c.BorderBeforeOpening));
    const int gridLeft = O().Left() + CM::Grid.Border;
    const int gridTop = O().Top() + CM::Grid.Border;
    CM::DataWindowOpenSub();
    ASSERT_TRUE(CM::Places.VisibleStatusDW);
    ASSERT_EQ(CM::Grid.Border, 28);
    ASSERT_EQ(CM::Counters.BorderHold, c.BorderBeforeOpening);

    RunPreset(c.Item);
    EXPECT_FALSE(DataWindow::Instance()->Visible());
    EXPECT_FALSE(CM::Places.VisibleStatusDW);
    EXPECT_EQ(CM::Grid.Border, c.Border);
    EXPECT_EQ(O().Width(), c.OverlayWidth);
    EXPECT_EQ(O().Height(), c.OverlayHeight);
    EXPECT_EQ(CM::Grid.GridWidth, c.GridWidth);
    EXPECT_EQ(CM::Grid.GridHeight, c.GridHeight);
    // The grid's top-left corner is where it was before the window opened.
    EXPECT_EQ(O().Left() + CM::Grid.Border, gridLeft);
    EXPECT_EQ(O().Top() + CM::Grid.Border, gridTop);
    EXPECT_TRUE(O().Visible());
  }
}

TEST_F(ViewPresetsTest, ADentalPresetLeavesAnOpenCoordinatesWindowOpen) {
  FactoryState();
  OC::Write(Option::CWBorder, QStringLiteral("5"));
  CM::DataWindowOpenSub();
  ASSERT_TRUE(CM::Places.VisibleStatusDW);
  ASSERT_EQ(CM::Grid.Border, 28);

  RunPreset("Levin1LineCenter");
  EXPECT_TRUE(DataWindow::Instance()->Visible());
  EXPECT_TRUE(CM::Places.VisibleStatusDW);
  EXPECT_EQ(CM::Grid.Border, 0);
  EXPECT_EQ(CM::Grid.GridWidth, 600);
  EXPECT_EQ(CM::Grid.GridHeight, 162);
  EXPECT_EQ(O().Width(), 600);
  EXPECT_EQ(O().Height(), 162);
  EXPECT_TRUE(O().Visible());

  // Hiding it afterwards gives back the border in force when it was opened, around
  // the dental grid.
  CM::DataWindowOpenSub();
  EXPECT_FALSE(CM::Places.VisibleStatusDW);
  EXPECT_EQ(CM::Grid.Border, 5);
  EXPECT_EQ(CM::Grid.GridWidth, 600);
  EXPECT_EQ(CM::Grid.GridHeight, 162);
  EXPECT_EQ(O().Width(), 610);
  EXPECT_EQ(O().Height(), 172);
}

}  // namespace
