#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "settings/OptionIds.h"

// The View menu's presets: each preset item of the menu table (menus/MenuTable)
// carries its row of values, and one procedure runs them all.
//
// A preset puts the overlay's size, the line ratio and the main window's options
// into the state one figure needs. Options are set by writing the option controls,
// so their own handlers make the settings; the words written are those of the
// language in force when the preset runs.

// What a preset writes into one option control: a word of the language in force
// (looked up through its variable when the preset runs, so presets work in every
// language), a number written as its digits, or nothing at all.
struct PresetCell {
  const QString* Word = nullptr;
  int Number = -1;

  bool Writes() const { return Word || Number >= 0; }
  QString Text() const { return Word ? *Word : QString::number(Number); }
};

struct ViewPreset {
  int Width;  // the overlay's and the grid's
  int Height;
  int Orientation;  // 0 landscape, 1 portrait, or ViewPresets::kFromBox
  double Ratio;
  bool ClosesCoordinates;
  std::array<PresetCell, OptionControls::kOptionCount> Writes;  // in ViewPresets::kWriteOrder
};

namespace ViewPresets {

using OptionControls::Option;

// The controls in the order a preset writes them. Each handler runs to its end
// before the next write, and later handlers build on earlier ones: the aspect before
// the sizes, so a fixed aspect derives the height from the width written; the border
// before the line width; the shape, whose handler rewrites the ratio or the frame
// style for some figures, after the options it may rewrite but the frame style.
inline constexpr std::array<Option, OptionControls::kOptionCount> kWriteOrder = {
    Option::CWAspect,       Option::CWAxisH,        Option::CWAxisV,       Option::CWBorder,
    Option::CWBrush,        Option::CWProgressionH, Option::CWProgressionV, Option::CWGridWidth,
    Option::CWGridHeight,   Option::CWLineCountH,   Option::CWLineCountV,  Option::CWOrientation,
    Option::CWRatio,        Option::CWShape,        Option::CWBorderType,
};

constexpr PresetCell W(const QString& word) { return {&word, -1}; }
constexpr PresetCell N(int number) { return {nullptr, number}; }
inline constexpr PresetCell kSkip{};

// The phi that presets store directly. The ratio box's own phi is finer; a preset
// that writes the box, or whose shape does, ends with that one instead.
inline constexpr double kPhi = 1.61803398874989;

// No orientation stored directly: the golden rectangles take theirs from the box.
inline constexpr int kFromBox = -1;

// Whether a shown coordinates window is closed first; the dental presets leave it
// shown, together with the border it widened until the preset writes its own.
inline constexpr bool kCloses = true;
inline constexpr bool kKeepsOpen = false;

// Runs one preset.
void Run(const ViewPreset& preset);

// Names of the menu entries that run a preset, in the View menu's order.
QStringList EntryNames();
// Runs the preset of that menu entry; false when the entry runs no preset.
bool Run(const QString& entryName);

}  // namespace ViewPresets
