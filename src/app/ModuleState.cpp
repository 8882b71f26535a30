#include "app/ModuleState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>

#include "controlwindow/ControlWindow.h"
#include "menus/CWMenu.h"
#include "overlay/CoordinateLists.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "palette/PaletteWindow.h"
#include "platform/floating/OverlayWindow.h"
#include "platform/desktop/QtDesktop.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "texts/LanguageFunctions.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"
#include "platform/base/SingleWindow.h"

namespace {

void DiscardWindows() {
  using namespace ControlModule;
  if (Pictures.o) Pictures.o->close();
  if (Pictures.SplashO) Pictures.SplashO->close();
  DataWindow::Discard();
  SingleWindows::DiscardAll();
  // Windows that closed themselves are deleted once their handler has returned.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (ControlWindow::Exists()) {
    ControlWindow* window = &ControlWindow::Instance();
    window->hide();
    delete window;  // takes the menu bar with it
  }
  CWMenu::Release();
}

// Each state object is made afresh: its members' initialisers are the start-up values.
void RestoreState() {
  namespace CM = ControlModule;
  CM::Grid = {};
  CM::Figure = {};
  CM::Pictures = {};
  CM::Mouse = {};
  CM::Files = {};
  CM::Places = {};
  CM::Counters = {};
  CM::Limits = {};
  CoordinateLists::Instance() = {};
  LanguageModule::Choice = {};
  LanguageModule::ForgetLanguageInForce();
}

// The real desktop again, fresh: nothing a test put in its place, no key held.
void RestoreRealDesktop() { UseDesktop(std::make_unique<QtDesktop>()); }

}  // namespace

void ResetModuleState() {
  DiscardWindows();
  RestoreState();
  RestoreRealDesktop();
}
