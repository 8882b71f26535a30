#pragma once

#include <QSize>

#include "settings/ControlModule.h"

// The limits in force (ControlModule::Limits).
OverlaySizeLimits& SizeLimits();

// The size the overlay takes when asked for width x height: each side between 1 and
// the side limit; past the area limit the width stays and the height is the largest
// that fits.
QSize LimitedSize(long long width, long long height);

// The widest border an overlay can have around a grid of gridWidth x gridHeight: a
// ring of b on every side needs an overlay of (gridWidth + 2b) x (gridHeight + 2b)
// within both limits. A wider ring would have the limits cut the overlay, and the grid
// inside it with it, down to nothing. 0 when the grid leaves no room for a ring.
int WidestBorder(long long gridWidth, long long gridHeight);
