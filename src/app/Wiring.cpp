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
  view.Shape = [] { return OC::Text(Option::CWShape); };
  view.Ratio = [] { return OC::Text(Option::CWRatio); };
  view.Aspect = [] { return OC::Text(Option::CWAspect); };
  view.AxisH = [] { return OC::Text(Option::CWAxisH); };
  view.AxisV = [] { return OC::Text(Option::CWAxisV); };
  view.ProgressionH = [] { return OC::Text(Option::CWProgressionH); };
  view.ProgressionV = [] { return OC::Text(Option::CWProgressionV); };
  view.GridWidth = [] { return OC::Text(Option::CWGridWidth); };
  view.GridHeight = [] { return OC::Text(Option::CWGridHeight); };
  view.LineCountH = [] { return OC::Text(Option::CWLineCountH); };
  view.LineCountV = [] { return OC::Text(Option::CWLineCountV); };
  view.Title = [] { return OC::Title(); };
  view.Footer = [] { return OC::Footer(); };
  view.Indicator = [] { return OC::Indicator(); };
  view.MainWindowWidth = [] { return OC::WindowContentSize().width(); };
  view.WriteGridWidth = [](const QString& text) { OC::Write(Option::CWGridWidth, text); };
  view.WriteGridHeight = [](const QString& text) { OC::Write(Option::CWGridHeight, text); };
  view.WriteBorder = [](const QString& text) { OC::Write(Option::CWBorder, text); };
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
