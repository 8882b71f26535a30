#include "app/ModuleState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <type_traits>
#include <vector>

#include "controlwindow/ControlWindow.h"
#include "menus/CWMenu.h"
#include "overlay/CoordinateLists.h"
#include "overlay/MyOverlay.h"
#include "overlay/SizeLimits.h"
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

// The values as declared. Each member copies its global when the record is made;
// the record is made while this file's statics are initialised, after the inline
// globals of the headers above (which this file includes first) and before main().
struct StartUpValues {
#define LX_RECORD(name) std::remove_cvref_t<decltype(ControlModule::name)> name = ControlModule::name;
  LX_CONTROL_MODULE_STATE(LX_RECORD)
#undef LX_RECORD
  QString languageSetting = LanguageModule::LanguageSetting;
};

const StartUpValues& StartUp() {
  static const StartUpValues values;
  return values;
}

// Made before main(), before anything can change a global.
[[maybe_unused]] const StartUpValues& kRecordedAtStart = StartUp();

void DiscardWindows() {
  using namespace ControlModule;
  if (o) o->close();
  if (SplashO) SplashO->close();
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

void RestoreGlobals() {
  const StartUpValues& start = StartUp();
#define LX_RESTORE(name) ControlModule::name = start.name;
  LX_CONTROL_MODULE_STATE(LX_RESTORE)
#undef LX_RESTORE
  LanguageModule::LanguageSetting = start.languageSetting;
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
  RestoreGlobals();
  RestoreRealSources();
  SizeLimits() = OverlaySizeLimits{};
  CoordinateLists::Instance().Empty();
}
