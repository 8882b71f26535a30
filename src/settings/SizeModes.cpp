/*
 * Finds a size mode by exact, case-sensitive name, pointing into kSizeModes itself.
 */
#include "settings/SizeModes.h"

#include "settings/ControlModule.h"

const SizeMode* SizeModeNamed(const QString& name) {
  for (const SizeMode& mode : kSizeModes)
    if (name == QLatin1String(mode.Name)) return &mode;
  return nullptr;
}
