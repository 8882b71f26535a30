#include "IconRegistry.h"

namespace IconGen {

std::vector<Entry>& Registry() {
  // Built on first use, so registrars in any file may run before or after this one.
  static std::vector<Entry> entries;
  return entries;
}

Registrar::Registrar(const char* name, int width, int height, DrawFunction draw, Kind kind) {
  Registry().push_back(Entry{QString::fromUtf8(name), width, height, draw, kind});
}

}  // namespace IconGen
