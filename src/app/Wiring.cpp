#include "app/Wiring.h"

#include <QCoreApplication>
#include <QPointer>

#include "controlwindow/ControlWindow.h"
#include "controlwindow/OptionControls.h"
#include "overlay/OptionsView.h"
#include "settings/SettingsFiles.h"

namespace {

namespace OC = OptionControls;
using OC::Option;

// Closing the main window ends the program, and the last settings go to their file.
void MainWindowClosed() {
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
  OptionsView::Bind(std::move(view));

  // Once for each main window made; none is made here.
  static QPointer<ControlWindow> wired;
  if (!ControlWindow::Exists()) return;
  ControlWindow& window = ControlWindow::Instance();
  if (wired != &window) {
    QObject::connect(&window, &ControlWindow::Closed, &MainWindowClosed);
    wired = &window;
  }
}
