#pragma once

#include <functional>

// What the overlay knows of the coordinates window: it is made on the first redraw,
// and again on the first redraw after it has gone (its opening redraws inside that
// redraw, on the same picture and mask), and then binds its display to the
// coordinate lists. The application binds it at start-up; until then the overlay
// makes no window and its lists are shown nowhere.
namespace CoordinatesView {

struct Binding {
  std::function<void()> Make;  // makes the window, hidden, when none exists
};

void Bind(Binding binding);
const Binding& Bound();

// Makes the coordinates window when none exists.
void Make();

}  // namespace CoordinatesView
