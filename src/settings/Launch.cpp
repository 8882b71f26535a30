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

void OverlayLaunchPosition(int& left, int& top) {
  const QSize screen = MainScreenSize();
  const int a = Int((screen.width() - kLaunchWidth) / 2.0);
  top = Int((screen.height() - kLaunchHeight) / 2.0);
  left = Int(a + static_cast<double>(kLaunchShiftRight));
}

void LaunchOverlay() {
  int left = 0;
  int top = 0;
  OverlayLaunchPosition(left, top);
  if (o) o->close();
  o = std::make_shared<MyOverlay>(left, top, kLaunchWidth, kLaunchHeight, false, true);
  // Holding Control during the launch must not move the overlay away from here.
  o->GridCenter();
  o->SetIgnoreMouseClicks(false);
  p = Picture::Create(o->Width(), o->Height());
  m = Picture::Create(o->Width(), o->Height());
  o->SetAutoCaptureMouse(true);
  o->SetPict(p);
  o->SetMask(m);
  OpenLastSub();
  o->RecreateGrid();
  o->UpdateShow();
}

}  // namespace ControlModule
