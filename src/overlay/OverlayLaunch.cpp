#include "overlay/OverlayLaunch.h"

#include "overlay/MyOverlay.h"
#include "platform/Picture.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "settings/SettingsFiles.h"

namespace ControlModule {

void LaunchOverlay() {
  const QPoint launch = OverlayLaunchPosition();
  const QSize size = OverlayLaunchSize();
  if (o) o->close();
  o = std::make_shared<MyOverlay>(launch.x(), launch.y(), size.width(), size.height(), false, true);
  // Holding Control during the launch must not move the overlay away from here.
  o->GridCenter();
  o->SetIgnoreMouseClicks(false);
  p = Picture::Create(o->Width(), o->Height(), o->Gate());
  m = Picture::Create(o->Width(), o->Height(), o->Gate());
  o->SetAutoCaptureMouse(true);
  o->SetPict(p);
  o->SetMask(m);
  RemoveSaveLeftovers();
  OpenLastSub();
  o->RecreateGrid();
  o->UpdateShow();
}

}  // namespace ControlModule
