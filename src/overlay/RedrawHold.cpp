#include "overlay/RedrawHold.h"

#include "overlay/MyOverlay.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

RedrawHold::RedrawHold() { ++CM::Pictures.Held.Holds; }

RedrawHold::~RedrawHold() {
  CM::HeldRedraws& held = CM::Pictures.Held;
  if (--held.Holds > 0 || !held.Asked) return;
  held.Asked = false;
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

RedrawSketch::RedrawSketch() { ++CM::Pictures.Held.Sketches; }

RedrawSketch::~RedrawSketch() {
  if (--CM::Pictures.Held.Sketches > 0) return;
  CM::Pictures.pg.Sketch = false;
  CM::Pictures.mg.Sketch = false;
}
