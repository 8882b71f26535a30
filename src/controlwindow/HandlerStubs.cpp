// Handlers whose work is still to come: each counts its run so that tests can tell
// that nothing ran.
#include "controlwindow/ControlWindow.h"

bool ControlWindow::CWColor_MouseDown(int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWTransparency_ValueChanged() { ++StubHandlerRuns; }

void ControlWindow::CWTransparency_MouseDrag(int, int) { ++StubHandlerRuns; }

void ControlWindow::CWLineCountH_TextChange() { ++StubHandlerRuns; }

bool ControlWindow::CWLineCountH_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWLineArrowH_Down() { ++StubHandlerRuns; }

void ControlWindow::CWLineArrowH_Up() { ++StubHandlerRuns; }

void ControlWindow::CWLineCountV_TextChange() { ++StubHandlerRuns; }

bool ControlWindow::CWLineCountV_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWLineArrowV_Up() { ++StubHandlerRuns; }

void ControlWindow::CWLineArrowV_Down() { ++StubHandlerRuns; }

void ControlWindow::CWAxisH_TextChanged() { ++StubHandlerRuns; }

void ControlWindow::CWAxisV_TextChanged() { ++StubHandlerRuns; }

bool ControlWindow::CWGridWidth_KeyDown(const QString&) {
  ++StubHandlerRuns;
  return false;
}

bool ControlWindow::CWGridWidth_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWGridWidthArrow_Down() { ++StubHandlerRuns; }

void ControlWindow::CWGridWidthArrow_Up() { ++StubHandlerRuns; }

bool ControlWindow::CWGridHeight_KeyDown(const QString&) {
  ++StubHandlerRuns;
  return false;
}

bool ControlWindow::CWGridHeight_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWGridHeightArrow_Down() { ++StubHandlerRuns; }

void ControlWindow::CWGridHeightArrow_Up() { ++StubHandlerRuns; }

bool ControlWindow::CWBrush_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWBrushArrow_Down() { ++StubHandlerRuns; }

void ControlWindow::CWBrushArrow_Up() { ++StubHandlerRuns; }

void ControlWindow::CWLineCountVBttn_Action() { ++StubHandlerRuns; }

bool ControlWindow::CWLineCountVBttn_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWAxisVBttn_Action() { ++StubHandlerRuns; }

bool ControlWindow::CWAxisVBttn_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWAxisHBttn_Action() { ++StubHandlerRuns; }

bool ControlWindow::CWAxisHBttn_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWColorBttn_Action() { ++StubHandlerRuns; }

bool ControlWindow::CWColorBttn_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWTransparencyBttn_Action() { ++StubHandlerRuns; }

bool ControlWindow::CWTransparencyBttn_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWBrushBttn_Action() { ++StubHandlerRuns; }

bool ControlWindow::CWBrushBttn_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWGridWidthBttn_Action() { ++StubHandlerRuns; }

bool ControlWindow::CWGridWidthBttn_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWGridHeightBttn_Action() { ++StubHandlerRuns; }

bool ControlWindow::CWGridHeightBttn_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWLineCountHBttn_Action() { ++StubHandlerRuns; }

bool ControlWindow::CWLineCountHBttn_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWSnapshotBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWResetBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWAppWidthBttn_Action() { ++StubHandlerRuns; }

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

void ControlWindow::CWBorderTypeBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWBorderType_TextChanged() { ++StubHandlerRuns; }

void ControlWindow::CWProgressionHBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWProgressionVBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWBorderBttn_Action() { ++StubHandlerRuns; }

bool ControlWindow::CWBorderBttn_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWRatioBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWAspectBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWOrientationBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWProgressionV_TextChanged() { ++StubHandlerRuns; }

void ControlWindow::CWProgressionH_TextChanged() { ++StubHandlerRuns; }

void ControlWindow::CWOrientation_TextChanged() { ++StubHandlerRuns; }

void ControlWindow::CWAspect_TextChanged() { ++StubHandlerRuns; }

void ControlWindow::CWRatio_TextChanged() { ++StubHandlerRuns; }

void ControlWindow::CWBorderArrow_Down() { ++StubHandlerRuns; }

void ControlWindow::CWBorderArrow_Up() { ++StubHandlerRuns; }

bool ControlWindow::CWBorder_KeyDown(const QString&) {
  ++StubHandlerRuns;
  return false;
}

bool ControlWindow::CWBorder_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWFileWriteBttn2_Action() { ++StubHandlerRuns; }

void ControlWindow::CWFileReadBttn2_Action() { ++StubHandlerRuns; }

void ControlWindow::CWCopyBttn2_Action() { ++StubHandlerRuns; }

void ControlWindow::CWDataWindowBttn2_Action() { ++StubHandlerRuns; }

void ControlWindow::CWResetBttn2_Action() { ++StubHandlerRuns; }

void ControlWindow::CWSnapshotBttn2_Action() { ++StubHandlerRuns; }

void ControlWindow::CWGridLockBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWPaletteWindowBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWGridVisibleBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWCrossBttn_Action() { ++StubHandlerRuns; }

bool ControlWindow::CWCrossBttn_MouseWheel(int, int, int, int) {
  ++StubHandlerRuns;
  return false;
}

void ControlWindow::CWCrossBttn_MouseEnter() { ++StubHandlerRuns; }

void ControlWindow::CWCrossBttn_MouseMove(int, int) { ++StubHandlerRuns; }

void ControlWindow::CWSaveLast_Action() { ++StubHandlerRuns; }

void ControlWindow::CWWidthSetting_Action() { ++StubHandlerRuns; }

void ControlWindow::CWShapeBttn_Action() { ++StubHandlerRuns; }

void ControlWindow::CWShape_TextChanged() { ++StubHandlerRuns; }

void ControlWindow::CWAspectLockBttn_Action() { ++StubHandlerRuns; }
