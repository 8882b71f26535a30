// The palette button beside the colour swatch.
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "palette/PaletteWindow.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

// Always ends with the palette window shown over a hidden overlay: a press while the
// window is open hides it and shows it again. Each step looks at the window afresh.
void ControlWindow::CWPaletteWindowBttn_Action() {
  PaletteWindow* window = SingleWindow<PaletteWindow>::Instance();
  if (window->isVisible()) {
    window->hide();
    CM::Places.VisibleStatusPW = false;
    if (CM::Pictures.o) CM::Pictures.o->SetVisible(true);
  }
  window = SingleWindow<PaletteWindow>::Instance();
  if (!window->isVisible()) {
    PaletteWindow::ShowOverOverlay();
    CM::Places.VisibleStatusPW = true;
  }
}
