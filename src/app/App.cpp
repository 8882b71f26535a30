#include "app/App.h"
#include "app/Wiring.h"

#include <QEvent>
#include <QTimer>

#include "controlwindow/ControlWindow.h"
#include "menus/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayLaunch.h"
#include "overlay/OverlayPictures.h"
#include "platform/drawing/IconStore.h"
#include "platform/base/Numbers.h"
#include "platform/floating/OverlayWindow.h"
#include "platform/desktop/Screen.h"
#include "platform/widgets/KitStyle.h"
#include "settings/ControlModule.h"
#include "settings/FileTypes.h"

namespace {

const QString kBanner = QStringLiteral("LXBanner");
const QString kBannerMask = QStringLiteral("LXBannerMask");

// Puts the splash on the screen with its pictures when the event loop next turns,
// unless it has been closed by then. The main window's open event, which runs in the
// same turn as the application's, closes it first: the splash then costs the launch
// neither the banner's decoding nor a window of its own, and shows exactly as before,
// when it was put on the screen and closed within that turn, never drawn.
class SplashShow : public QObject {
 public:
  explicit SplashShow(OverlayWindow* splash) : QObject(splash), splash_(splash) {
    splash->installEventFilter(this);
    QMetaObject::invokeMethod(this, &SplashShow::Show, Qt::QueuedConnection);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) closed_ = true;
    return false;
  }

 private:
  void Show() {
    splash_->removeEventFilter(this);
    deleteLater();
    if (closed_) return;
    // Without its pictures there is no splash; the launch needs neither.
    const PicturePtr banner = IconStore::PictureNamed(kBanner);
    const PicturePtr mask = IconStore::PictureNamed(kBannerMask);
    if (!banner || !mask) return;
    splash_->SetPict(banner);
    splash_->SetMask(mask);
    splash_->UpdateShow();
  }

  OverlayWindow* splash_;
  bool closed_ = false;
};

}  // namespace

void App::Event_Open() {
  // The splash is the banner's size, read from the picture's header.
  const QSize size = IconStore::PictureSize(kBanner);
  if (size.isValid()) {
    const QPoint at = CentredOnMainScreen(size);
    ControlModule::Pictures.SplashO =
        std::make_shared<OverlayWindow>(at.x(), at.y(), size.width(), size.height(), false, true);
    new SplashShow(ControlModule::Pictures.SplashO.get());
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
  // The parts are tied together before the main window is made through them, and
  // again once it exists, for its closing.
  WireModules();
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
  if (Pictures.o) Pictures.o->close();
  Pictures.o.reset();
  if (Pictures.SplashO) Pictures.SplashO->close();
  Pictures.SplashO.reset();
  Pictures.p.reset();
  Pictures.m.reset();
  Pictures.pg = Surface();
  Pictures.mg = Surface();
  Pictures.PalettePic.reset();
}
