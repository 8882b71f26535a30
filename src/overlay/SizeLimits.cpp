#include "overlay/SizeLimits.h"

#include <algorithm>

OverlaySizeLimits& SizeLimits() { return ControlModule::Limits; }

QSize LimitedSize(long long width, long long height) {
  const OverlaySizeLimits& limits = SizeLimits();
  const long long side = std::max(1, limits.Side);
  const long long w = std::clamp<long long>(width, 1, side);
  long long h = std::clamp<long long>(height, 1, side);
  if (w * h > limits.Area) h = std::max<long long>(1, limits.Area / w);
  return {static_cast<int>(w), static_cast<int>(h)};
}

int WidestBorder(long long gridWidth, long long gridHeight) {
  const OverlaySizeLimits& limits = SizeLimits();
  const long long side = std::max(1, limits.Side);
  // Whether the ring leaves the overlay as asked. Sides below a pixel count as the one
  // pixel they are raised to, so that a wider ring never fits where a narrower did not.
  const auto fits = [&](long long b) {
    const long long w = std::max(1LL, gridWidth + 2 * b);
    const long long h = std::max(1LL, gridHeight + 2 * b);
    return w <= side && h <= side && w * h <= limits.Area;
  };
  // Searched up to the side, past which no ring fits around a grid of a pixel or more.
  long long narrow = 0;
  long long wide = side + 1;
  if (!fits(narrow)) return 0;
  while (wide - narrow > 1) {
    const long long middle = narrow + (wide - narrow) / 2;
    (fits(middle) ? narrow : wide) = middle;
  }
  return static_cast<int>(narrow);
}
