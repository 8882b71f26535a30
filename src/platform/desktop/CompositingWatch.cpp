/*
 * Supplies the plain always-composited watch and the choice between it and a bound maker's.
 */
#include "platform/desktop/CompositingWatch.h"

#include <utility>

#include "platform/base/ViewBinding.h"

bool CompositingWatch::Composited(const QWidget*) { return true; }

namespace RealCompositing {
namespace {

Binding& Current() { return BoundFunctions<Binding>(); }

}  // namespace

void Bind(Binding binding) { Current() = std::move(binding); }

std::unique_ptr<CompositingWatch> Watch() {
  // Make is empty until Bind has run, and calling an empty std::function would throw.
  if (Current().Make) return Current().Make();
  return std::make_unique<CompositingWatch>();
}

}  // namespace RealCompositing
