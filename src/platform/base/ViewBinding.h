#pragma once

// Where a view keeps the functions app/ binds to it at start-up. A view is how a
// folder reaches a window of a folder above it (OptionsView, MenuView, MainWindowView,
// CoordinatesView, the language switch): one binding per binding type, empty until
// bound, so that a view asked before start-up answers nothing.
template <typename Binding>
Binding& BoundFunctions() {
  static Binding binding;
  return binding;
}
