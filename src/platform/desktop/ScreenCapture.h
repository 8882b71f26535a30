#pragma once

#include <memory>

#include "platform/drawing/Picture.h"

// Captures screen rectangles in logical pixels (the origin at the main screen's top left).
class ScreenGrabber {
 public:
  virtual ~ScreenGrabber() = default;
  // A picture of width by height, or nullptr when nothing could be captured.
  virtual PicturePtr Grab(int left, int top, int width, int height) = 0;
};

// A picture of the screens' pixels in that rectangle, from the desktop in place
// (platform/desktop/Desktop.h); nullptr for a rectangle no picture can hold or a capture that
// fails.
PicturePtr ScreenshotRect(int left, int top, int width, int height);
