#include "controlwindow/ControlWindow.h"
#include "settings/ControlModule.h"

// The swatch shows the grid colour inside a 1-pixel frame.
void ControlWindow::CWColor_Paint(Surface& g) { PictureCanvas::PaintFramed(g, ControlModule::Figure.GridColor); }
