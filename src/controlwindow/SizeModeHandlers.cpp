#include "controlwindow/ControlWindow.h"
#include "controlwindow/OptionControls.h"
#include "controlwindow/SizeModeStep.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "settings/ControlModule.h"
#include "settings/SizeModes.h"

namespace ControlModule {

void CWDimensionSet() {
  if (const SizeMode* mode = SizeModeNamed(Figure.CWHeight)) {
    const auto next = static_cast<std::size_t>(mode - kSizeModes.data() + 1) % kSizeModes.size();
    Figure.CWHeight = QLatin1String(kSizeModes[next].Name);
    OptionControls::ApplySizeMode(false);
    OptionControls::StandWindowWhole();
  }
  OptionControls::RepaintWindow();
  if (Pictures.o) Pictures.o->RedrawGrid();
}

}  // namespace ControlModule

void ControlWindow::CWAppWidthBttn_Action() { ControlModule::CWDimensionSet(); }
