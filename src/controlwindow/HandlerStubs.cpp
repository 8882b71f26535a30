// Handlers whose work is still to come: each counts its run so that tests can tell
// that nothing ran.
#include "controlwindow/ControlWindow.h"

void ControlWindow::CWSnapshotBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWResetBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWFileWriteBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWFileReadBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWCopyBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWDataWindowBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWGridTitle_TextChange() { ++StubHandlerRuns; }

void ControlWindow::CWGridFooter_TextChange() { ++StubHandlerRuns; }

void ControlWindow::CWIndicator_Action() { ++StubHandlerRuns; }

void ControlWindow::LunavarexBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::HollowbrightBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::QuickStartBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWFileWriteBttn2_Action() { ++StubHandlerRuns; }

void ControlWindow::CWFileReadBttn2_Action() { ++StubHandlerRuns; }

void ControlWindow::CWCopyBttn2_Action() { ++StubHandlerRuns; }

void ControlWindow::CWDataWindowBttn2_Action() { ++StubHandlerRuns; }

void ControlWindow::CWResetBttn2_Action() { ++StubHandlerRuns; }

void ControlWindow::CWSnapshotBttn2_Action() { ++StubHandlerRuns; }

void ControlWindow::CWGridLockBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWGridVisibleBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWSaveLast_Action() { ++StubHandlerRuns; }

void ControlWindow::CWWidthSetting_Action() { ++StubHandlerRuns; }

