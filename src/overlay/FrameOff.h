#pragma once

#include <QString>

// Takes the overlay's frame away for as long as it lives, so that a capture of the
// screen shows the grid and what lies below without it: the border-type word in
// force is kept, the no-border word put in its place and the grid redrawn. The
// kept word comes back, and the grid is redrawn, on every way out.
class FrameOff {
 public:
  FrameOff();
  ~FrameOff();
  FrameOff(const FrameOff&) = delete;
  FrameOff& operator=(const FrameOff&) = delete;

 private:
  QString kept_;
};
