/*
 * Fills sets of callbacks and hands them to the views and engines that must reach windows, menus
 * and settings without calling them directly. WireModules runs at wiring time; control comes back
 * through a callback later, when its holder uses it. The lambdas capture nothing and look their
 * target up at each call, so they stay valid when a window or the menu bar is discarded and made
 * anew. The main window's closing is the exception: it is tied to one window object, so a new main
 * window needs WireModules run again.
 */
#include "app/Wiring.h"

#include <QCoreApplication>

#include "controlwindow/ControlWindow.h"
#include "controlwindow/FactoryReset.h"
#include "controlwindow/MenuView.h"
#include "controlwindow/OptionControls.h"
#include "controlwindow/SettingsApply.h"
#include "menus/CWMenu.h"
#include "menus/MenuCommands.h"
#include "menus/OptionRefill.h"
#include "overlay/CoordinateLists.h"
#include "overlay/CoordinatesView.h"
#include "overlay/MyOverlay.h"
#include "overlay/OptionsView.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/CompositingWatch.h"
#include "platform/x11/NativeWindow.h"
#include "settings/ControlModule.h"
#include "settings/MainWindowView.h"
#include "settings/SettingsFiles.h"
#include "texts/LanguageFunctions.h"
#include "texts/TextTargets.h"
#include "windows/DataWindow.h"

namespace {

namespace OC = OptionControls;
using OC::Option;

// Closing the main window ends the program, and the last settings go to their file.
void MainWindowClosed() {
  // Saving comes first, while the window that sent the signal still exists; quit lets exec return
  // in main, which then goes on to ShutDown.
  ControlModule::SaveLastSub();
  QCoreApplication::quit();
}

}  // namespace

void WireModules() {
  OptionsView::Binding view;
  view.Text = [](Option option) { return OC::Text(option); };
  view.Write = [](Option option, const QString& text) { OC::Write(option, text); };
  view.Title = [] { return OC::Title(); };
  view.Footer = [] { return OC::Footer(); };
  view.Indicator = [] { return OC::Indicator(); };
  view.MainWindowWidth = [] { return OC::WindowContentSize().width(); };
  // Lets a caller ask without side effect: the next callback goes through Instance(), which makes
  // the window when there is none.
  view.MainWindowExists = [] { return ControlWindow::Exists(); };
  view.MainWindow = []() -> QWidget* { return &ControlWindow::Instance(); };
  view.ShowPage = [](int page) { ControlWindow::Instance().TabPanel()->SetValue(page); };
  view.RepaintSwatch = [] { OC::RepaintSwatch(); };
  OptionsView::Bind(std::move(view));

  // The returned reference is dropped on purpose: the call matters for making the coordinates
  // window on first use.
  CoordinatesView::Bind({[] { DataWindow::Instance(); }});

  MainWindowView::Binding mainWindow;
  mainWindow.SaveLast = &OC::SaveLast;
  mainWindow.WriteSaveLast = &OC::WriteSaveLast;
  mainWindow.Capture = &ControlModule::ReadSettingsFromWindows;
  mainWindow.Apply = &ControlModule::WriteSettingsIntoWindows;
  mainWindow.FactoryReset = &ControlModule::ResetAllSub;
  MainWindowView::Bind(std::move(mainWindow));

  MenuView::Binding menus;
  menus.Bar = [] { return CWMenu::Instance().MenuBar(); };
  menus.AddHandlers = &MenuCommands::AddMenuHandlers;
  menus.Item = [](const QString& name) { return CWMenu::Instance().Item(name); };
  MenuView::Bind(std::move(menus));

  TextSteps::BindMenuBar({
      [](const QString& name) -> QObject* { return CWMenu::Instance().Item(name); },
      [](const QString& name, const QString& text) { CWMenu::Instance().SetText(name, text); },
  });

  LanguageModule::SwitchBinding languageSwitch;
  languageSwitch.KeptOptions = &OptionRefill::Kept;
  languageSwitch.ResetOptions = &OptionRefill::Reset;
  languageSwitch.RefillKeeping = &OptionRefill::RefillKeeping;
  // The choice lives in the coordinate lists, window or not, so null is how the absence of the
  // coordinates window is told.
  languageSwitch.DisplayChoice = []() -> QString* {
    return DataWindow::Exists() ? &CoordinateLists::Instance().DisplayChoice : nullptr;
  };
  languageSwitch.RedrawGrid = [] {
    if (ControlModule::Pictures.o) ControlModule::Pictures.o->RedrawGrid();
  };
  LanguageModule::BindSwitch(std::move(languageSwitch));

  // The real desktop learns of the compositing manager from the X server, which the
  // desktop's own floor does not speak.
  RealCompositing::Bind({&NativeWindow::WatchCompositing});

  // The main window's closing ends the program: tied once however often this runs,
  // since the tie is made anew each time. Nothing else listens to it.
  if (!ControlWindow::Exists()) return;
  ControlWindow& window = ControlWindow::Instance();
  // Drops every connection to this window's Closed, whoever made it, so a listener added elsewhere
  // would be lost on the next run. Without this step a second run would save and quit twice per
  // closing.
  QObject::disconnect(&window, &ControlWindow::Closed, nullptr, nullptr);
  QObject::connect(&window, &ControlWindow::Closed, &MainWindowClosed);
}
