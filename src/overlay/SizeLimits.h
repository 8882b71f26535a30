#pragma once

#include <QSize>

// How large the overlay may grow: no side past Side pixels and no more than Area
// pixels in all (an 8K screen), so that no typed, wheeled or stored number can ask
// for pictures that take gigabytes or seconds to draw. Tests lower them to stay fast.
struct OverlaySizeLimits {
  int Side = 16384;
  long long Area = 7680LL * 4320;
};

// The limits in force.
OverlaySizeLimits& SizeLimits();

// The size the overlay takes when asked for width x height: each side between 1 and
// the side limit; past the area limit the width stays and the height is the largest
// that fits.
QSize LimitedSize(long long width, long long height);

// The widest border the largest overlay can hold around a single grid pixel: a ring
// of b on every side needs an overlay of 2b + 1 by 2b + 1 within both limits. A wider
// border leaves no grid, only a size that the limits have cut below nothing.
int WidestBorder();
