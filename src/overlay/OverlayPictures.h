#pragma once

#include <memory>

#include "platform/drawing/Picture.h"
#include "platform/drawing/Surface.h"

class MyOverlay;
class OverlayWindow;

namespace ControlModule {

// The overlay, the splash, and the pictures they show.
struct OverlayPictures {
  std::shared_ptr<MyOverlay> o;
  std::shared_ptr<OverlayWindow> SplashO;
  PicturePtr p;
  PicturePtr m;
  // The surfaces the last redraw made on p and m (measuring ones after a sketched
  // redraw, overlay/RedrawHold.h): each redraw makes its own.
  Surface pg;
  Surface mg;
  PicturePtr PalettePic;
};

// Its owner, beside the state objects of settings/ControlModule.h: every use of the
// overlay and its pictures goes through it.
inline OverlayPictures Pictures;

}  // namespace ControlModule
