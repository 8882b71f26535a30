#include "windows/DataWindow.h"

#include <memory>

#include "overlay/MyOverlay.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

namespace {
std::unique_ptr<DataWindow>& Single() {
  static std::unique_ptr<DataWindow> window;
  return window;
}
}  // namespace

DataWindow* DataWindow::Instance() {
  auto& single = Single();
  if (!single) {
    single.reset(new DataWindow());
    single->Event_Open();
  }
  return single.get();
}

bool DataWindow::Exists() { return Single() != nullptr; }

void DataWindow::Discard() { Single().reset(); }

void DataWindow::Event_Open() {
  // Before the launch there is no overlay to draw for; the launch itself reaches
  // this window again through its first redraw.
  if (!ControlModule::o) return;
  DisplayChoice = LanguageModule::WordPixels;
  ControlModule::o->RedrawGrid();
  ControlModule::o->Update();
}

// The border kept in BorderHold and the shown flag come with the window itself.
void ControlModule::DataWindowOpenSub() {
  DataWindow* window = DataWindow::Instance();
  window->SetVisible(!window->Visible());
}
