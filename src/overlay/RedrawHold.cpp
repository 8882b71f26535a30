#include "overlay/RedrawHold.h"

#include "overlay/MyOverlay.h"

// The comparison of held and sketched settings reads with reads that draw at every
// redraw builds a second program with these definitions replaced
// (tests/everyredraw/EveryRedrawHolds.cpp): what is defined here is defined there too.

bool RedrawHolds::PicturesBehind() const { return sketched_; }

RedrawHolds::Redraw RedrawHolds::Ask() {
  if (holds_ > 0) {
    asked_ = true;
    return Redraw::Held;
  }
  sketched_ = sketches_ > 0;
  return sketched_ ? Redraw::Sketched : Redraw::Drawn;
}

RedrawHold::RedrawHold(const std::shared_ptr<MyOverlay>& overlay) : overlay_(overlay) {
  if (overlay) ++overlay->Holds().holds_;
}

RedrawHold::~RedrawHold() {
  const std::shared_ptr<MyOverlay> overlay = overlay_.lock();
  if (!overlay) return;
  RedrawHolds& holds = overlay->Holds();
  if (--holds.holds_ > 0 || !holds.asked_) return;
  holds.asked_ = false;
  overlay->RedrawGrid();
}

RedrawSketch::RedrawSketch(const std::shared_ptr<MyOverlay>& overlay) : overlay_(overlay) {
  if (overlay) ++overlay->Holds().sketches_;
}

RedrawSketch::~RedrawSketch() {
  if (const std::shared_ptr<MyOverlay> overlay = overlay_.lock()) --overlay->Holds().sketches_;
}
