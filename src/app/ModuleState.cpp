#include "app/ModuleState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>

#include "controlwindow/ControlWindow.h"
#include "menus/CWMenu.h"
#include "overlay/CoordinateLists.h"
#include "overlay/MyOverlay.h"
#include "palette/PaletteWindow.h"
#include "platform/Clipboard.h"
#include "platform/ColorPicker.h"
#include "platform/FileDialogs.h"
#include "platform/KeyState.h"
#include "platform/Links.h"
#include "platform/Messages.h"
#include "platform/OverlayWindow.h"
#include "platform/Printing.h"
#include "platform/Screen.h"
#include "platform/ScreenAreas.h"
#include "platform/ScreenCapture.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "texts/LanguageFunctions.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"
#include "platform/SingleWindow.h"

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

void RestoreRealSources() {
  KeyState::Restore();
  Messages::SetSink({});
  FileDialogs::SetSaveDialog({});
  FileDialogs::SetOpenDialog({});
  ColorPicker::SetSource({});
  SetScreenGrabber(nullptr);
  SetClipboardBackend(nullptr);
  SetPrinter(nullptr);
  Links::SetOpener({});
  SetMainScreenSizeSource({});
  SetScreenAreasSource({});
  ControlModule::SetLanguageReapplier({});
}

}  // namespace

void ResetModuleState() {
  DiscardWindows();
  RestoreState();
  RestoreRealSources();
}
