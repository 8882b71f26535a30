#pragma once

#include <tuple>

#include "settings/ControlModule.h"

namespace RedrawLeftoversDetail {

// The module values a redraw leaves for the next one, which reads them before it
// writes them: the grid-line labels' memory (a label that would crowd the one before
// it, also the last one of the redraw before, is left out) and the drawers' scratch
// end points.
inline auto InModule() {
  namespace CM = ControlModule;
  return std::tie(CM::Scratch.GridPointX, CM::Scratch.GridPointY, CM::Scratch.LastGridPointX, CM::Scratch.LastGridPointY, CM::Scratch.GridPointWidth,
                  CM::Scratch.x1, CM::Scratch.y1, CM::Scratch.x2, CM::Scratch.y2);
}

template <typename... T>
std::tuple<T...> ValuesOf(std::tuple<T&...> refs) {
  return refs;
}

}  // namespace RedrawLeftoversDetail

// A copy of what a redraw leaves for the next, taken when a redraw is asked for and
// put back when the render that stands for it runs: the render then starts where the
// last redraw asked for would have started.
class RedrawLeftovers {
 public:
  void Keep() { values_ = RedrawLeftoversDetail::InModule(); }
  void PutBack() const { RedrawLeftoversDetail::InModule() = values_; }

 private:
  decltype(RedrawLeftoversDetail::ValuesOf(RedrawLeftoversDetail::InModule())) values_;
};
