#pragma once

namespace ControlModule {

// Steps the size mode (ControlModule::Figure.CWHeight) to the next mode and gives the main
// window that mode's height at the width ControlModule::Figure.CWWidth. A name that is none
// of the four stays, and the window keeps its size. Either way the window is
// repainted and the grid redrawn.
void CWDimensionSet();

}  // namespace ControlModule
