#pragma once

#include "overlay/figures/FigurePass.h"

// What the redraws leave one another (see RedrawMemory): the one the drawers work on,
// and a copy taken when a redraw is asked for and put back when the render that
// stands for it runs: the render then starts where the last redraw asked for would
// have started.
class RedrawLeftovers {
 public:
  RedrawMemory& Live() { return live_; }
  void Keep() { kept_ = live_; }
  void PutBack() { live_ = kept_; }

 private:
  RedrawMemory live_;
  RedrawMemory kept_;
};
