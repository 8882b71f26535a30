#include "overlay/SizeLimits.h"

#include <algorithm>

OverlaySizeLimits& SizeLimits() {
  static OverlaySizeLimits limits;
  return limits;
}

QSize LimitedSize(long long width, long long height) {
  const OverlaySizeLimits& limits = SizeLimits();
  const long long side = std::max(1, limits.Side);
  const long long w = std::clamp<long long>(width, 1, side);
  long long h = std::clamp<long long>(height, 1, side);
  if (w * h > limits.Area) h = std::max<long long>(1, limits.Area / w);
  return {static_cast<int>(w), static_cast<int>(h)};
}
