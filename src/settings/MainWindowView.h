#pragma once

#include <functional>

// What the settings files know of the main window that shows them: its "Open with
// last settings used" box. The application binds it at start-up; until then the box
// reads unchecked and writing it goes nowhere.
namespace MainWindowView {

struct Binding {
  std::function<bool()> SaveLast;
  std::function<void(bool)> WriteSaveLast;
};

void Bind(Binding binding);

bool SaveLast();
void WriteSaveLast(bool checked);

}  // namespace MainWindowView
