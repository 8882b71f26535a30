// The command icons of the top row and their twins in the icon column: each pair
// runs one shared procedure, the same one the File menu's item runs.
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "settings/ControlModule.h"
#include "controlwindow/FactoryReset.h"
#include "settings/SettingsFiles.h"

namespace CM = ControlModule;

namespace {

void SaveImage() {
  if (CM::Pictures.o) CM::Pictures.o->ImageSave();
}

void CopyImage() {
  if (CM::Pictures.o) CM::Pictures.o->ImageCopy();
}

// Settings that came from or went to the default file come back from it; any others
// give way to the factory settings.
void Reset() {
  if (CM::Files.DefaultSettings)
    CM::OpenDefaultSub();
  else
    CM::ResetAllSub();
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

}  // namespace

void ControlWindow::CWSnapshotBttn_Action() { SaveImage(); }
void ControlWindow::CWSnapshotBttn2_Action() { SaveImage(); }

void ControlWindow::CWCopyBttn_Action() { CopyImage(); }
void ControlWindow::CWCopyBttn2_Action() { CopyImage(); }

void ControlWindow::CWResetBttn_Action() { Reset(); }
void ControlWindow::CWResetBttn2_Action() { Reset(); }

void ControlWindow::CWFileWriteBttn_Action() { CM::SaveSettingsSub(); }
void ControlWindow::CWFileWriteBttn2_Action() { CM::SaveSettingsSub(); }

void ControlWindow::CWFileReadBttn_Action() { CM::OpenSettingsSub(); }
void ControlWindow::CWFileReadBttn2_Action() { CM::OpenSettingsSub(); }
