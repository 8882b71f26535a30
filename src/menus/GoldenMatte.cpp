#include "menus/GoldenMatte.h"

#include <limits>

#include "platform/base/Numbers.h"

namespace GoldenMatte {
namespace {

// No size field holds more, and the searches stay short below it.
bool Workable(int side, int least) { return side >= least && side <= kFieldLimit; }

}  // namespace

std::optional<int> OutFromGrid(int gridWidth, int gridHeight) {
  if (!Workable(gridWidth, 1) || !Workable(gridHeight, 1)) return std::nullopt;
  const long long gridArea = static_cast<long long>(gridWidth) * gridHeight;
  // Before the first step the previous ratio counts as 0, not as the 1 of no border.
  long long c = 0;
  double previous = 0;
  double ratio = 0;
  while (ratio <= kTarget) {
    previous = ratio;
    ++c;
    const long long outer = (gridHeight + 2 * c) * (gridWidth + 2 * c);
    ratio = static_cast<double>(outer) / static_cast<double>(gridArea);
  }
  return static_cast<int>(kTarget - previous < ratio - kTarget ? c - 1 : c);
}

std::optional<int> InFromBorder(int outerWidth, int outerHeight) {
  if (!Workable(outerWidth, 2) || !Workable(outerHeight, 2)) return std::nullopt;
  const long long outerArea = static_cast<long long>(outerWidth) * outerHeight;
  long long b = 0;
  double previous = 0;
  double ratio = 1;
  while (ratio < kTarget) {
    previous = ratio;
    ++b;
    const long long innerW = outerWidth - 2 * b;
    const long long innerH = outerHeight - 2 * b;
    // No inner rectangle is left: the ratio is past any bound.
    ratio = innerW > 0 && innerH > 0 ? static_cast<double>(outerArea) / static_cast<double>(innerW * innerH)
                                     : std::numeric_limits<double>::infinity();
  }
  return static_cast<int>(ratio - kTarget < kTarget - previous ? b : b - 1);
}

}  // namespace GoldenMatte
