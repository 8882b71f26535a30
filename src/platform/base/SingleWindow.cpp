#include "platform/base/SingleWindow.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<void (*)()>& Discards() {
  static std::vector<void (*)()> discards;
  return discards;
}
}  // namespace

namespace SingleWindows {

void RecordDiscard(void (*discard)()) {
  std::vector<void (*)()>& discards = Discards();
  if (std::find(discards.begin(), discards.end(), discard) == discards.end()) discards.push_back(discard);
}

void DiscardAll() {
  // A window's destructor may reach another single window; walk a copy.
  const std::vector<void (*)()> discards = Discards();
  for (void (*discard)() : discards) discard();
}

}  // namespace SingleWindows
