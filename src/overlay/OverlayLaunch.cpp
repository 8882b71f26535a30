/*
 * Builds the overlay in a fixed order: window, recorded centre, pictures, settings, then the first
 * full drawing. The window comes first because the pictures take their size from it.
 */
#include "overlay/OverlayLaunch.h"

#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/drawing/Picture.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "settings/SettingsFiles.h"

namespace ControlModule {

void LaunchOverlay() {
  const QPoint launch = OverlayLaunchPosition();
  const QSize size = OverlayLaunchSize();
  // Closed explicitly, as the assignment below gives up only this reference to the old overlay.
  if (Pictures.o) Pictures.o->close();
  Pictures.o = std::make_shared<MyOverlay>(launch.x(), launch.y(), size.width(), size.height(), false, true);
  // Holding Control during the launch must not move the overlay away from here.
  Pictures.o->GridCenter();
  Pictures.o->SetIgnoreMouseClicks(false);
  Pictures.p = Picture::Create(Pictures.o->Width(), Pictures.o->Height());
  Pictures.m = Picture::Create(Pictures.o->Width(), Pictures.o->Height(), PictureUse::Mask);
  Pictures.o->SetAutoCaptureMouse(true);
  Pictures.o->SetPict(Pictures.p);
  Pictures.o->SetMask(Pictures.m);
  RemoveSaveLeftovers();
  OpenLastSub();
  // Must follow the settings: it fits grid and pictures to the window's size and draws by what was
  // read.
  Pictures.o->RecreateGrid();
  Pictures.o->UpdateShow();
}

}  // namespace ControlModule
