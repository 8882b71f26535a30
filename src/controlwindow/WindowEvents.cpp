// The main window's own events beyond open and close: the close's first step, and
// minimising and restoring, which carry the overlay and the secondary windows along.
#include <QEvent>

#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "palette/PaletteHelpWindow.h"
#include "palette/PaletteWindow.h"
#include "platform/base/WindowStateTurn.h"
#include "settings/ControlModule.h"
#include "windows/AboutBox.h"
#include "windows/DataWindow.h"

namespace CM = ControlModule;

namespace {

// A window that does not exist has nothing to hide; making one only to hide it would
// run its opening logic for nothing.
template <class Window>
void HideIfMade() {
  if (Window* window = SingleWindow<Window>::Existing()) window->hide();
}

// Shown when its flag says it was open, else hidden.
template <class Window>
void FollowFlag(bool shown) {
  if (shown) {
    SingleWindow<Window>::Instance()->show();
  } else {
    HideIfMade<Window>();
  }
}

}  // namespace

bool ControlWindow::Event_CancelClose(bool) {
  CM::Counters.ClosingFlag = true;
  return false;
}

// The shown flags stay as they are, so that restoring can tell which were open.
void ControlWindow::Event_Minimize() {
  if (CM::Pictures.o) CM::Pictures.o->SetVisible(false);
  HideIfMade<AboutBox>();
  if (DataWindow::Exists()) DataWindow::Instance()->SetVisible(false);
  HideIfMade<PaletteWindow>();
  HideIfMade<PaletteHelpWindow>();
}

// The grid comes back whatever hid it before. Un-minimising the window from here
// raises the state change that would restore a second time.
void ControlWindow::Event_Restore() {
  if (restoring_) return;
  restoring_ = true;
  FollowFlag<AboutBox>(CM::Places.VisibleStatusAW);
  if (CM::Places.VisibleStatusDW)
    DataWindow::Instance()->SetVisible(true);
  else if (DataWindow::Exists())
    DataWindow::Instance()->SetVisible(false);
  FollowFlag<PaletteWindow>(CM::Places.VisibleStatusPW);
  FollowFlag<PaletteHelpWindow>(CM::Places.VisibleStatusPH);
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
  if (CM::Pictures.o) {
    CM::Pictures.o->SetVisible(true);
    CM::Pictures.o->RedrawGrid();
    CM::Pictures.o->Update();
    CM::Pictures.o->Show(0);
  }
  restoring_ = false;
}

void ControlWindow::Event_Maximize() { Event_Restore(); }

void ControlWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  const WindowStateTurn turn = WindowStateTurn::Of(*event, *this);
  if (turn.Minimized) {
    Event_Minimize();
  } else if (turn.Restored) {
    Event_Restore();
  } else if (turn.Maximized) {
    Event_Maximize();
  }
}
