// The program's redraw holds and sketches, standing for nothing: every redraw asked
// for is made and drawn at once. Linked before the core library, these definitions
// take the place of overlay/RedrawHold.cpp's, which the linker then leaves in the
// library (a name defined there and not here would bring it in, and every name twice).
#include "overlay/RedrawHold.h"

bool RedrawHolds::PicturesBehind() const { return false; }

RedrawHolds::Redraw RedrawHolds::Ask() { return Redraw::Drawn; }

RedrawHold::RedrawHold(const std::shared_ptr<MyOverlay>&) {}

RedrawHold::~RedrawHold() = default;

RedrawSketch::RedrawSketch(const std::shared_ptr<MyOverlay>&) {}

RedrawSketch::~RedrawSketch() = default;
