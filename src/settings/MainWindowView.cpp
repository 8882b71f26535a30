#include "settings/MainWindowView.h"

#include <utility>

namespace MainWindowView {
namespace {

Binding& Current() {
  static Binding binding;
  return binding;
}

}  // namespace

void Bind(Binding binding) { Current() = std::move(binding); }

bool SaveLast() { return Current().SaveLast ? Current().SaveLast() : false; }

void WriteSaveLast(bool checked) {
  if (Current().WriteSaveLast) Current().WriteSaveLast(checked);
}

}  // namespace MainWindowView
