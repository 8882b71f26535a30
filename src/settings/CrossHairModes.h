#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <span>

// The cross-hair modes: fixed keys, the same in every language and never shown. Their
// order is the cycle of the main window's cross-hair button; a mode's position (1 to
// 24) is also the wheel's position for it. The drawer, the View menu's Diagonals
// items, the button and the factory reset all go by this one table.

// The named columns of the grid box the lines join: its left and right columns, the
// columns at 1 - 1/R, 1/2 and 1/R of its width, and the feet of the perpendiculars
// to the diagonals that "0-xxx-1000" draws.
enum class CrossColumn : std::uint8_t { X0, XA, XB, XC, X1, XQ1, XQ2, XQ3 };
// The named rows: top, 1 - 1/R, 1/2 and 1/R of the height, bottom.
enum class CrossRow : std::uint8_t { Y0, YA, YB, YC, Y1 };

struct CrossHairLine {
  CrossColumn FromX;
  CrossRow FromY;
  CrossColumn ToX;
  CrossRow ToY;
};

struct CrossHairMode {
  const char* Name;      // the value of ControlModule::Figure.CWCrossHair
  const char* IconName;  // the picture that stands for the mode
  std::span<const CrossHairLine> Lines;  // in drawing order
};

inline constexpr int kCrossHairModeCount = 24;

// The mode that draws nothing: the last of the cycle, and the mode at start.
inline constexpr char kNoCrossHair[] = "None";

// The 24 modes in cycle order; "None" is the last.
const std::array<CrossHairMode, kCrossHairModeCount>& CrossHairModes();

// The position (1 to 24) of the mode of exactly that name; 0 for any other text.
int CrossHairPosition(const QString& name);

// The mode at a position; positions outside 1 to 24 give "None".
const CrossHairMode& CrossHairModeAt(int position);

// The position that follows, 24 being followed by 1.
int NextCrossHairPosition(int position);

// The button shows the mode its next click will choose: while the mode at `position`
// is current, that is the icon of the next position.
QString CrossHairButtonIcon(int position);

// Makes the mode at `position` the current mode; a position outside 1 to 24 changes
// nothing. Draws nothing.
void ChooseCrossHairMode(int position);
