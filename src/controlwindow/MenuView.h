#pragma once

#include <QString>
#include <functional>

class QAction;
class QMenuBar;
class QWidget;

// What the main window knows of the menu bar above it: the bar it takes as its own,
// the registration that makes its entries run their commands, and an entry found by
// name. The application binds it at start-up; until then a main window is made with
// no menu bar and no entry is found.
namespace MenuView {

struct Binding {
  std::function<QMenuBar*()> Bar;
  std::function<void(QWidget* window)> AddHandlers;  // the main window's registration
  std::function<QAction*(const QString& name)> Item;  // made if need be; nullptr for no such entry
};

void Bind(Binding binding);

QMenuBar* Bar();
void AddHandlers(QWidget* window);
QAction* Item(const QString& name);

}  // namespace MenuView
