#include "menus/ViewPresets.h"

#include <array>
#include <optional>

#include "controlwindow/OptionControls.h"
#include "overlay/MyOverlay.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

namespace ViewPresets {
namespace {

namespace CM = ControlModule;
namespace LM = LanguageModule;
namespace OC = OptionControls;
using OC::Option;

// What a preset writes into one option control: a word of the language in force
// (looked up in the words in force when the preset runs, so presets work in every
// language), a number written as its digits, or nothing at all.
struct Cell {
  std::optional<LM::Word> Word = std::nullopt;
  int Number = -1;

  bool Writes() const { return Word || Number >= 0; }
  QString Text() const { return Word ? LM::Text(*Word) : QString::number(Number); }
};

constexpr Cell W(LM::Word word) { return {word, -1}; }
constexpr Cell N(int number) { return {std::nullopt, number}; }
constexpr Cell kSkip{};

// The controls in the order a preset writes them. Each handler runs to its end
// before the next write, and later handlers build on earlier ones: the aspect before
// the sizes, so a fixed aspect derives the height from the width written; the border
// before the line width; the shape, whose handler rewrites the ratio or the frame
// style for some figures, after the options it may rewrite but the frame style.
constexpr std::array<Option, OC::kOptionCount> kWriteOrder = {
    Option::CWAspect,       Option::CWAxisH,        Option::CWAxisV,       Option::CWBorder,
    Option::CWBrush,        Option::CWProgressionH, Option::CWProgressionV, Option::CWGridWidth,
    Option::CWGridHeight,   Option::CWLineCountH,   Option::CWLineCountV,  Option::CWOrientation,
    Option::CWRatio,        Option::CWShape,        Option::CWBorderType,
};

// The phi that presets store directly. The ratio box's own phi is finer; a preset
// that writes the box, or whose shape does, ends with that one instead.
constexpr double kPhi = 1.61803398874989;

// No orientation stored directly: the golden rectangles take theirs from the box.
constexpr int kFromBox = -1;

// Whether a shown coordinates window is closed first; the dental presets leave it
// shown, together with the border it widened until the preset writes its own.
constexpr bool kCloses = true;
constexpr bool kKeepsOpen = false;

struct Preset {
  const char* Item;  // the View menu entry
  int Width;
  int Height;
  int Orientation;
  double Ratio;
  bool ClosesCoordinates;
  std::array<Cell, OC::kOptionCount> Writes;  // in kWriteOrder
};

// clang-format off
// Columns after the ratio and the closing, in kWriteOrder: aspect, horizontal axis, vertical axis, border,
// line width, horizontal and vertical progression, grid width and height, horizontal and vertical line
// count, orientation, line ratio, shape, frame style.
const Preset kPresets[] = {
    {"PhiGridPhi1Inwardby618", 324, 200, 0, kPhi, kCloses,
     {W(LM::WordVariable2), W(LM::WordTop), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(324), N(200), N(2), N(2), W(LM::WordLandscape), W(LM::WordPhi), W(LM::WordRectangle), kSkip}},
    {"PhiGridPhiGrid1Outwardby1618", 324, 200, 0, kPhi, kCloses,
     {W(LM::WordVariable2), W(LM::WordTop), W(LM::WordLeft), N(0), N(1), W(LM::WordOutward), W(LM::WordOutward),
      N(324), N(200), N(2), N(2), W(LM::WordLandscape), W(LM::WordPhi), W(LM::WordRectangle), kSkip}},
    {"PhiCirclesCentered", 324, 324, 0, kPhi, kCloses,
     {W(LM::Word11), W(LM::WordCenter), W(LM::WordNone), kSkip, kSkip, W(LM::WordInward), W(LM::WordInward),
      N(324), N(324), N(10), N(10), W(LM::WordLandscape), kSkip, W(LM::WordOval), W(LM::WordLightOnly)}},
    {"PhiCirclesSides", 324, 324, 0, kPhi, kCloses,
     {W(LM::Word11), W(LM::WordTopBottom), W(LM::WordLeftRight), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(324), N(324), N(10), N(10), W(LM::WordLandscape), kSkip, W(LM::WordOval), W(LM::WordLightOnly)}},
    {"PhiOvalsCentered", 324, 200, 0, kPhi, kCloses,
     {W(LM::WordVariable2), W(LM::WordCenter), W(LM::WordNone), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(324), N(200), N(10), N(10), W(LM::WordLandscape), kSkip, W(LM::WordOval), W(LM::WordLightOnly)}},
    {"PhiOvalsSides", 324, 200, 0, kPhi, kCloses,
     {W(LM::WordVariable2), W(LM::WordTopBottom), W(LM::WordLeftRight), N(0), N(1), W(LM::WordInward),
      W(LM::WordInward), N(324), N(200), N(10), N(10), W(LM::WordLandscape), kSkip, W(LM::WordOval),
      W(LM::WordLightOnly)}},
    {"GoldenRectangleLandscape", 324, 200, kFromBox, kPhi, kCloses,
     {W(LM::Word1Phi), kSkip, kSkip, kSkip, kSkip, kSkip, kSkip,
      N(324), N(200), N(0), N(0), W(LM::WordLandscape), W(LM::WordPhi), W(LM::WordRectangle), W(LM::WordLineLight)}},
    {"GoldenRectanglePortrait", 200, 324, kFromBox, kPhi, kCloses,
     {W(LM::Word1Phi), kSkip, kSkip, kSkip, kSkip, kSkip, kSkip,
      N(200), N(324), N(0), N(0), W(LM::WordPortrait), W(LM::WordPhi), W(LM::WordRectangle), W(LM::WordLineLight)}},
    {"SpiralsUpperLeftL", 324, 200, 0, kPhi, kCloses,
     {W(LM::Word1Phi), W(LM::WordNone), W(LM::WordRight), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(324), N(200), N(10), N(10), W(LM::WordLandscape), kSkip, W(LM::WordSpiral), kSkip}},
    {"SpiralsUpperRightL", 324, 200, 0, kPhi, kCloses,
     {W(LM::Word1Phi), W(LM::WordTop), W(LM::WordNone), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(324), N(200), N(10), N(10), W(LM::WordLandscape), kSkip, W(LM::WordSpiral), kSkip}},
    {"SpiralsLowerLeftL", 324, 200, 0, kPhi, kCloses,
     {W(LM::Word1Phi), W(LM::WordBottom), W(LM::WordNone), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(324), N(200), N(10), N(10), W(LM::WordLandscape), kSkip, W(LM::WordSpiral), kSkip}},
    {"SpiralsLowerRightL", 324, 200, 0, kPhi, kCloses,
     {W(LM::Word1Phi), W(LM::WordNone), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(324), N(200), N(10), N(10), W(LM::WordLandscape), kSkip, W(LM::WordSpiral), kSkip}},
    {"SpiralsUpperLeftP", 200, 324, 1, kPhi, kCloses,
     {W(LM::Word1Phi), W(LM::WordNone), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(200), N(324), N(10), N(10), W(LM::WordPortrait), kSkip, W(LM::WordSpiral), kSkip}},
    {"SpiralsUpperRightP", 200, 324, 1, kPhi, kCloses,
     {W(LM::Word1Phi), W(LM::WordTop), W(LM::WordNone), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(200), N(324), N(10), N(10), W(LM::WordPortrait), kSkip, W(LM::WordSpiral), kSkip}},
    {"SpiralsLowerLeftP", 200, 324, 1, kPhi, kCloses,
     {W(LM::Word1Phi), W(LM::WordBottom), W(LM::WordNone), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(200), N(324), N(10), N(10), W(LM::WordPortrait), kSkip, W(LM::WordSpiral), kSkip}},
    {"SpiralsLowerRightP", 200, 324, 1, kPhi, kCloses,
     {W(LM::Word1Phi), W(LM::WordNone), W(LM::WordRight), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(200), N(324), N(10), N(10), W(LM::WordPortrait), kSkip, W(LM::WordSpiral), kSkip}},
    {"ViewTriangleInside", 324, 200, 0, kPhi, kCloses,
     {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(324), N(200), N(3), N(0), W(LM::WordLandscape), kSkip, W(LM::WordTriangleInside), kSkip}},
    {"ViewTriangleOutside", 324, 200, 0, kPhi, kCloses,
     {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(324), N(200), N(3), N(0), W(LM::WordLandscape), kSkip, W(LM::WordTriangleOutside), kSkip}},
    {"ViewFibonacci", 324, 200, 0, 1.0, kCloses,
     {W(LM::WordVariable2), W(LM::WordTop), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(324), N(200), N(5), N(5), W(LM::WordLandscape), W(LM::WordFibonacciSeries), W(LM::WordRectangle), kSkip}},
    {"ViewSquares", 320, 320, 0, 1.0, kCloses,
     {W(LM::Word11), W(LM::WordBottom), W(LM::WordCenter), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(320), N(320), N(10), N(10), W(LM::WordLandscape), W(LM::Word1), W(LM::WordRectangle), W(LM::WordLineLight)}},
    {"ViewRectangles", 320, 200, 0, 1.0, kCloses,
     {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordCenter), kSkip, N(1), W(LM::WordInward), W(LM::WordInward),
      N(320), N(200), N(10), N(8), W(LM::WordLandscape), W(LM::Word1), W(LM::WordRectangle), W(LM::WordLineLight)}},
    {"ViewRuleofThirds", 324, 200, 0, 1.0, kCloses,
     {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordCenter), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(324), N(200), N(3), N(3), W(LM::WordLandscape), W(LM::Word1), W(LM::WordRectangle), W(LM::WordLineLight)}},
    {"ViewFace", 200, 324, 0, kPhi, kCloses,
     {W(LM::WordVariable2), W(LM::WordTop), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(200), N(324), N(20), N(20), W(LM::WordPortrait), kSkip, W(LM::WordFace), W(LM::WordLightOnly)}},
    {"ViewPriceTime", 324, 200, 0, kPhi, kCloses,
     {W(LM::WordVariable2), W(LM::WordCenter), W(LM::WordCenter), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(324), N(200), N(3), N(2), W(LM::WordLandscape), W(LM::WordPhi), W(LM::WordPriceTime), W(LM::WordLineLight)}},
    {"Levin0LineLeft", 300, 100, 0, kPhi, kKeepsOpen,
     {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(300), N(100), N(0), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}},
    {"Levin0LineRight", 300, 100, 0, kPhi, kKeepsOpen,
     {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordRight), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(300), N(100), N(0), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}},
    {"Levin0LineCenter", 600, 100, 0, kPhi, kKeepsOpen,
     {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordCenter), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(600), N(100), N(0), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}},
    {"Levin1LineLeft", 300, 162, 0, kPhi, kKeepsOpen,
     {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(300), N(162), N(1), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}},
    {"Levin1LineRight", 300, 162, 0, kPhi, kKeepsOpen,
     {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordRight), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(300), N(162), N(1), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}},
    {"Levin1LineCenter", 600, 162, 0, kPhi, kKeepsOpen,
     {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordCenter), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(600), N(162), N(1), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}},
    {"Levin2LineLeft", 300, 262, 0, kPhi, kKeepsOpen,
     {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(300), N(262), N(2), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}},
    {"Levin2LineRight", 300, 262, 0, kPhi, kKeepsOpen,
     {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordRight), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(300), N(262), N(2), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}},
    {"Levin2LineCenter", 600, 262, 0, kPhi, kKeepsOpen,
     {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordCenter), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
      N(600), N(262), N(2), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}},
};
// clang-format on

const Preset* PresetNamed(const QString& entryName) {
  for (const Preset& preset : kPresets) {
    if (entryName == QLatin1String(preset.Item)) return &preset;
  }
  return nullptr;
}

// The show-and-hide procedure decides by the window's own visibility, and a preset
// must never show it. A window hidden with its shown flag set (the main window is
// minimised) is closed by clearing the flag alone, so restoring the main window does
// not bring it back.
void CloseCoordinatesWindow() {
  if (DataWindow::Exists() && DataWindow::Instance()->Visible()) {
    // Hiding gives back the border the window widened; the writes that follow start
    // from it.
    CM::DataWindowOpenSub();
  } else {
    CM::VisibleStatusDW = false;
  }
}

void RunPreset(const Preset& row) {
  // Hidden while the handlers below redraw on the way, so the figure shows once,
  // drawn from the final settings. The overlay lives from launch to quit; before the
  // launch only the controls are written.
  MyOverlay* o = CM::o.get();
  if (o) o->SetVisible(false);

  if (row.ClosesCoordinates && CM::VisibleStatusDW) CloseCoordinatesWindow();

  if (row.Orientation != kFromBox) CM::Orientation = row.Orientation;
  CM::OverlayWidth = row.Width;
  CM::OverlayHeight = row.Height;
  CM::Ratio = row.Ratio;

  for (std::size_t k = 0; k < kWriteOrder.size(); ++k) {
    const Cell& cell = row.Writes[k];
    if (cell.Writes()) OC::Write(kWriteOrder[k], cell.Text());
  }

  OC::WriteSaveLast(false);

  CM::GridWidth = row.Width;
  CM::GridHeight = row.Height;
  if (o) {
    o->ApplyWidth(row.Width);
    o->ApplyHeight(row.Height);
  }
  CM::OverlayWidth = row.Width;
  CM::OverlayHeight = row.Height;

  if (!o) return;
  o->SetVisible(true);
  o->Show(0);
  // Takes the border off the overlay's size for the grid and, under a fixed aspect,
  // the grid's height from its width; then draws the figure anew.
  o->ResizeGrid(0, 0);
}

}  // namespace

QStringList EntryNames() {
  QStringList names;
  for (const Preset& preset : kPresets) names << QLatin1String(preset.Item);
  return names;
}

bool Run(const QString& entryName) {
  const Preset* preset = PresetNamed(entryName);
  if (!preset) return false;
  RunPreset(*preset);
  return true;
}

}  // namespace ViewPresets
