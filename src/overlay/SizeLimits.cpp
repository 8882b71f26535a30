#include "overlay/SizeLimits.h"

#include <algorithm>
#include <cmath>

OverlaySizeLimits& SizeLimits() { return ControlModule::Limits; }

QSize LimitedSize(long long width, long long height) {
  const OverlaySizeLimits& limits = SizeLimits();
  const long long side = std::max(1, limits.Side);
  const long long w = std::clamp<long long>(width, 1, side);
  long long h = std::clamp<long long>(height, 1, side);
  if (w * h > limits.Area) h = std::max<long long>(1, limits.Area / w);
  return {static_cast<int>(w), static_cast<int>(h)};
}

int WidestBorder() {
  const OverlaySizeLimits& limits = SizeLimits();
  // The largest square within the area, in whole pixels.
  long long square = static_cast<long long>(std::sqrt(static_cast<double>(std::max(1LL, limits.Area))));
  while (square * square > limits.Area) --square;
  while ((square + 1) * (square + 1) <= limits.Area) ++square;
  const long long side = std::min<long long>(std::max(1, limits.Side), square);
  return static_cast<int>((side - 1) / 2);
}
