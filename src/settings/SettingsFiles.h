#pragma once

namespace ControlModule {
// Loads the settings to start with: the last settings when so flagged, else the
// default settings, else the factory settings.
void OpenLastSub();
}  // namespace ControlModule
