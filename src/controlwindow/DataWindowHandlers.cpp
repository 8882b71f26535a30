// The coordinates window's two buttons: the one in the top row and its copy in the
// icon column.
#include "controlwindow/ControlWindow.h"
#include "settings/ControlModule.h"
#include "windows/DataWindow.h"

namespace {

// The flag turns first; the show-and-hide procedure then settles the window, the
// flag and the border by what the window really shows.
void ToggleDataWindow() {
  if (ControlModule::Places.VisibleStatusDW) {
    ControlModule::Places.VisibleStatusDW = false;
  } else {
    ControlModule::Places.VisibleStatusDW = true;
    DataWindow::Instance()->RestoreFromMinimized();
  }
  ControlModule::DataWindowOpenSub();
}

}  // namespace

void ControlWindow::CWDataWindowBttn_Action() { ToggleDataWindow(); }

void ControlWindow::CWDataWindowBttn2_Action() { ToggleDataWindow(); }
