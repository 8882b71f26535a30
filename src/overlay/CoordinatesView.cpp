/*
 * Keeps the one binding through which the overlay has its coordinates window made; with no maker
 * bound, Make does nothing.
 */
#include "overlay/CoordinatesView.h"
#include "platform/base/ViewBinding.h"

#include <utility>

namespace CoordinatesView {
namespace {

Binding& Current() { return BoundFunctions<Binding>(); }

}  // namespace

void Bind(Binding binding) { Current() = std::move(binding); }
const Binding& Bound() { return Current(); }

void Make() {
  if (Current().Make) Current().Make();
}

}  // namespace CoordinatesView
