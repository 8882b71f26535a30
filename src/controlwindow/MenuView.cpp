/*
 * Passes each menu-bar request on to the function bound for it; until one is bound, lookups give a
 * null pointer and the registration does nothing.
 */
#include "controlwindow/MenuView.h"
#include "platform/base/ViewBinding.h"

#include <utility>

namespace MenuView {
namespace {

Binding& Current() { return BoundFunctions<Binding>(); }

}  // namespace

void Bind(Binding binding) { Current() = std::move(binding); }

QMenuBar* Bar() { return Current().Bar ? Current().Bar() : nullptr; }

void AddHandlers(QWidget* window) {
  if (Current().AddHandlers) Current().AddHandlers(window);
}

QAction* Item(const QString& name) { return Current().Item ? Current().Item(name) : nullptr; }

}  // namespace MenuView
