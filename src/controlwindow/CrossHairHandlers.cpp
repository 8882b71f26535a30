// The cross-hair button: a click steps the current mode, the wheel steps a position of
// its own, and the pointer over the button gives it the focus.
#include "controlwindow/ControlWindow.h"
#include "controlwindow/OptionControls.h"
#include "overlay/OverlayPictures.h"
#include "settings/CrossHairModes.h"
#include "overlay/MyOverlay.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

void ControlWindow::CWCrossBttn_Action() {
  // A name outside the table (only a settings file brings one) leaves the click inert.
  const int position = CrossHairPosition(CM::Figure.CWCrossHair);
  if (position != 0) {
    ChooseCrossHairMode(NextCrossHairPosition(position));
    OptionControls::ShowCrossHairMode();
  }
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

bool ControlWindow::CWCrossBttn_MouseWheel(int, int, int, int dy) {
  // The wheel goes on from its own last position, whatever set the mode since. Its
  // start value 0 lies outside the cycle: forward it gives the first position, and
  // backward it wraps as from the first, to the last.
  int& now = CM::Counters.DiagonalNow;
  const bool inCycle = now >= 1 && now <= kCrossHairModeCount;
  if (dy > 0) {
    now = inCycle ? NextCrossHairPosition(now) : 1;
  } else if (dy < 0) {
    now = inCycle && now > 1 ? now - 1 : kCrossHairModeCount;
  }
  ChooseCrossHairMode(now);
  OptionControls::ShowCrossHairMode();
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
  return false;
}

void ControlWindow::CWCrossBttn_MouseEnter() { CWCrossBttn()->setFocus(Qt::MouseFocusReason); }

void ControlWindow::CWCrossBttn_MouseMove(int, int) { CWCrossBttn()->setFocus(Qt::MouseFocusReason); }
