#pragma once

namespace ControlModule {

// Makes the overlay anew at its launch place and size (closing one that stands),
// reads the last settings into it and shows it.
void LaunchOverlay();

}  // namespace ControlModule
