#pragma once

#include <QSize>

#include "settings/ControlModule.h"

// The limits in force (ControlModule::Limits).
OverlaySizeLimits& SizeLimits();

// The size the overlay takes when asked for width x height: each side between 1 and
// the side limit; past the area limit the width stays and the height is the largest
// that fits.
QSize LimitedSize(long long width, long long height);

// The widest border the largest overlay can hold around a single grid pixel: a ring
// of b on every side needs an overlay of 2b + 1 by 2b + 1 within both limits. A wider
// border leaves no grid, only a size that the limits have cut below nothing.
int WidestBorder();
