#include "settings/SizeModes.h"

#include "controlwindow/OptionControls.h"
#include "overlay/MyOverlay.h"
#include "settings/ControlModule.h"

const SizeMode* SizeModeNamed(const QString& name) {
  for (const SizeMode& mode : kSizeModes)
    if (name == QLatin1String(mode.Name)) return &mode;
  return nullptr;
}

namespace ControlModule {

void CWDimensionSet() {
  if (const SizeMode* mode = SizeModeNamed(CWHeight)) {
    const auto next = static_cast<std::size_t>(mode - kSizeModes.data() + 1) % kSizeModes.size();
    CWHeight = QLatin1String(kSizeModes[next].Name);
    OptionControls::ApplySizeMode(false);
  }
  OptionControls::RepaintWindow();
  if (o) o->RedrawGrid();
}

}  // namespace ControlModule
