#include "platform/base/Numbers.h"
#include "platform/desktop/Screen.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"

namespace ControlModule {

// Launch size of the overlay, and how far right of the screen's centre it starts, so
// that it stands beside the main window rather than under it.
constexpr int kLaunchWidth = 348;
constexpr int kLaunchHeight = 224;
constexpr int kLaunchShiftRight = 95 + 174 + 40;

QPoint OverlayLaunchPosition() {
  return CentredOnMainScreen(QSize(kLaunchWidth, kLaunchHeight)) + QPoint(kLaunchShiftRight, 0);
}

QSize OverlayLaunchSize() { return QSize(kLaunchWidth, kLaunchHeight); }

}  // namespace ControlModule
