#pragma once

namespace ControlModule {
// Puts every grid option back to its factory value the way a user would, by writing
// the main window's controls, shows the overlay at the factory size and centres and
// shows the main window. The language, the grid lock, the indicator box, the
// overlay's position and the remembered window places stay as they are.
void ResetAllSub();
}  // namespace ControlModule
