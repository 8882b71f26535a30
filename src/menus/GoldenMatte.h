#pragma once

#include <optional>

// The two golden-matte searches of the Border Size submenu, on whole pixel sizes.
// Each gives the border it chooses, or nothing for a size it cannot work on (then
// nothing may change).
namespace GoldenMatte {

// The ratio both searches aim at, and only they.
inline constexpr double kTarget = 1.61803398875;

// Keeps the grid: the border whose outer rectangle has about kTarget times the grid's
// area, the nearer of the two borders around the crossing; a tie takes the larger.
// Nothing for a grid side of 0 or less, or past the largest size a field can hold.
std::optional<int> OutFromGrid(int gridWidth, int gridHeight);

// Keeps the outer rectangle: the border whose inner grid has about the outer area
// divided by kTarget; a tie takes the smaller border. Nothing for an outer side under
// 2, or past the largest size a field can hold.
std::optional<int> InFromBorder(int outerWidth, int outerHeight);

}  // namespace GoldenMatte
