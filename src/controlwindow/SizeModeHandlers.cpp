#include "controlwindow/ControlWindow.h"
#include "settings/SizeModes.h"

void ControlWindow::CWAppWidthBttn_Action() { ControlModule::CWDimensionSet(); }
