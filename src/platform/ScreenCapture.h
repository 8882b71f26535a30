#pragma once

#include <memory>

#include "platform/Picture.h"

// Captures screen rectangles in logical pixels (the origin at the main screen's top left).
class ScreenGrabber {
 public:
  virtual ~ScreenGrabber() = default;
  // A picture of width by height, or nullptr when nothing could be captured.
  virtual PicturePtr Grab(int left, int top, int width, int height) = 0;
};

// The capture used by the program: Qt's screens; tests may replace it.
PicturePtr ScreenshotRect(int left, int top, int width, int height);
// Installs a grabber (nullptr restores the real one); returns the previous one.
std::unique_ptr<ScreenGrabber> SetScreenGrabber(std::unique_ptr<ScreenGrabber> grabber);
