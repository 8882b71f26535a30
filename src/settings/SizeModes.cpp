#include "settings/SizeModes.h"

#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "settings/ControlModule.h"

namespace ControlModule {

namespace {

// Each mode, the mode that follows it and the height the window takes then: each
// height ends just below the last row group that the new mode shows.
struct SizeStep {
  const char* From;
  const char* To;
  int Height;
};

constexpr SizeStep kSizeSteps[] = {
    {"Basic", "Advanced", 418},
    {"Advanced", "Expert", 534},
    {"Expert", "Icons", 702},
    {"Icons", "Basic", 277},
};

}  // namespace

void CWDimensionSet() {
  ControlWindow& cw = ControlWindow::Instance();
  for (const SizeStep& step : kSizeSteps) {
    if (CWHeight != QLatin1String(step.From)) continue;
    // The tab panel follows the window's content size.
    cw.SetSize(CWWidth, step.Height);
    CWHeight = QLatin1String(step.To);
    break;
  }
  cw.update();
  if (o) o->RedrawGrid();
}

}  // namespace ControlModule
