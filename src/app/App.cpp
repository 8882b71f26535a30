#include "app/App.h"
#include "app/Wiring.h"

#include <QTimer>

#include "controlwindow/ControlWindow.h"
#include "menus/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "platform/IconStore.h"
#include "platform/Numbers.h"
#include "platform/OverlayWindow.h"
#include "platform/Screen.h"
#include "platform/widgets/KitStyle.h"
#include "settings/ControlModule.h"
#include "settings/FileTypes.h"

void App::Event_Open() {
  // The splash is a nicety: without its pictures the launch goes on without it.
  PicturePtr banner = IconStore::PictureNamed(QStringLiteral("LXBanner"));
  PicturePtr bannerMask = IconStore::PictureNamed(QStringLiteral("LXBannerMask"));
  if (banner && bannerMask) {
    const int w = banner->Width();
    const int h = banner->Height();
    const QPoint at = CentredOnMainScreen(QSize(w, h));
    ControlModule::SplashO = std::make_shared<OverlayWindow>(at.x(), at.y(), w, h, false, true);
    ControlModule::SplashO->SetPict(banner);
    ControlModule::SplashO->SetMask(bannerMask);
    ControlModule::SplashO->UpdateShow();
  }
  ControlModule::LaunchOverlay();
}

void StartUp() {
  // The settings and the option words have their start-up values from their
  // definitions; the file types are made once, before any window.
  FileTypesData::lvx();
  FileTypesImage::Jpeg();
  InstallKitStyle();
  CWMenu::Instance();
  ControlWindow::Instance();
  WireModules();
  // The main window is shown once the overlay is launched: its first paint (every
  // control's text laid out and drawn) then no longer holds back the overlay's first
  // frame. Both are put on the screen in the same turn of the event loop, the main
  // window at the place the settings or the factory reset gave it.
  QTimer::singleShot(0, [] {
    App::Event_Open();
    ControlWindow& window = ControlWindow::Instance();
    window.show();
    window.Event_Open();
  });
}

void ShutDown() {
  using namespace ControlModule;
  if (o) o->close();
  o.reset();
  if (SplashO) SplashO->close();
  SplashO.reset();
  p.reset();
  m.reset();
  pg = Surface();
  mg = Surface();
  PalettePic.reset();
}
