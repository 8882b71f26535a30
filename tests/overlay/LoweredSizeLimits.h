#pragma once

#include "overlay/SizeLimits.h"

// Lowers the overlay's size limits for one test, so that the largest overlay stays
// quick to draw; the limits in force before come back at the end.
class LoweredSizeLimits {
 public:
  LoweredSizeLimits(int side, long long area) : before_(SizeLimits()) {
    SizeLimits().Side = side;
    SizeLimits().Area = area;
  }
  ~LoweredSizeLimits() { SizeLimits() = before_; }
  LoweredSizeLimits(const LoweredSizeLimits&) = delete;
  LoweredSizeLimits& operator=(const LoweredSizeLimits&) = delete;

 private:
  OverlaySizeLimits before_;
};
