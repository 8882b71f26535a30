#pragma once

#include <QWidget>

#include "windows/SingleWindow.h"

// The palette's instructions window.
// Reached only through SingleWindow<PaletteHelpWindow>.
class PaletteHelpWindow : public QWidget {
  Q_OBJECT
  friend class SingleWindow<PaletteHelpWindow>;

 public:
  // Opening logic, run once when the instance is made.
  void Event_Open();

 private:
  PaletteHelpWindow();
};
