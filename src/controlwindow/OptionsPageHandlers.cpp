// The Options page: the title and footer drawn with the grid, the indicator and
// start-up check boxes, and the web links.
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/Links.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

namespace {
// The redraw reads the title, the footer and the indicator box itself.
void Redraw() {
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}
}  // namespace

void ControlWindow::CWGridTitle_TextChange() { Redraw(); }
void ControlWindow::CWGridFooter_TextChange() { Redraw(); }
void ControlWindow::CWIndicator_Action() { Redraw(); }

// Runs for the factory reset, the presets and the settings readers too, so the
// setting always follows the box. The window is not repainted whole here: each control
// those write repaints itself, the swatch included, and a whole repaint would put the
// same pixels to the display again.
void ControlWindow::CWSaveLast_Action() {
  CM::Files.SaveLastSettings = wCWSaveLast->isChecked();
  Redraw();
}

// The hidden box is read by nothing.
void ControlWindow::CWWidthSetting_Action() {}

void ControlWindow::LunavarexBttn_Action() { Links::Open(Links::MakerHome()); }
void ControlWindow::HollowbrightBttn_Action() { Links::Open(Links::CompanionHome()); }
void ControlWindow::QuickStartBttn_Action() { Links::Open(Links::QuickStart()); }
