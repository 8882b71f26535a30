#include "settings/SettingsFiles.h"

namespace ControlModule {

void OpenLastSub() {
  // Neither settings files nor the factory reset exist yet: the start-up values
  // stand.
}

}  // namespace ControlModule
