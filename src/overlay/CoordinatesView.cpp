#include "overlay/CoordinatesView.h"

#include <utility>

namespace CoordinatesView {
namespace {

Binding& Current() {
  static Binding binding;
  return binding;
}

}  // namespace

void Bind(Binding binding) { Current() = std::move(binding); }
const Binding& Bound() { return Current(); }

void Make() {
  if (Current().Make) Current().Make();
}

}  // namespace CoordinatesView
