#pragma once

#include <cstdint>

#include "platform/x11/NativeWindow.h"

// Tells from what a window's paints sent whether its pixels travel to the X server over
// the connection, as to a display a network away; with a local server Qt's backing
// store shares memory with it instead, and a paint sends a few requests. Judged from the
// bytes written between two calls of Travel against the pixels painted between them,
// once those are a million or more: a pixel takes four bytes on the wire. Until then, a
// server without shared memory tells it: the first paint of a launch goes as it should.
class PixelTraffic {
 public:
  void Painted(long long pixels) { painted_ += pixels; }
  // Whether the pixels travel, as the paints since the last call showed, or as judged
  // before where those were too few to tell.
  bool Travel();

 private:
  std::uint64_t sent_ = NativeWindow::Sent();
  long long painted_ = 0;
  bool travel_ = !NativeWindow::SharesMemory();
};
