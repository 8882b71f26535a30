#pragma once

namespace ControlModule {

// Steps the main window's size mode (ControlModule::CWHeight) from "Basic" to
// "Advanced", "Expert", "Icons" and back to "Basic", giving the window the new mode's
// height at the width ControlModule::CWWidth. A name that is none of the four stays,
// and the window keeps its size. Either way the window is repainted and the grid
// redrawn.
void CWDimensionSet();

}  // namespace ControlModule
