#include "overlay/MyOverlay.h"
#include "platform/Numbers.h"
#include "platform/Screen.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "settings/SettingsFiles.h"

namespace ControlModule {

// Launch size of the overlay, and how far right of the screen's centre it starts, so
// that it stands beside the main window rather than under it.
constexpr int kLaunchWidth = 348;
constexpr int kLaunchHeight = 224;
constexpr int kLaunchShiftRight = 95 + 174 + 40;

QPoint OverlayLaunchPosition() {
  return CentredOnMainScreen(QSize(kLaunchWidth, kLaunchHeight)) + QPoint(kLaunchShiftRight, 0);
}

void LaunchOverlay() {
  const QPoint launch = OverlayLaunchPosition();
  if (o) o->close();
  o = std::make_shared<MyOverlay>(launch.x(), launch.y(), kLaunchWidth, kLaunchHeight, false, true);
  // Holding Control during the launch must not move the overlay away from here.
  o->GridCenter();
  o->SetIgnoreMouseClicks(false);
  p = Picture::Create(o->Width(), o->Height());
  m = Picture::Create(o->Width(), o->Height());
  o->SetAutoCaptureMouse(true);
  o->SetPict(p);
  o->SetMask(m);
  RemoveSaveLeftovers();
  OpenLastSub();
  o->RecreateGrid();
  o->UpdateShow();
}

}  // namespace ControlModule
