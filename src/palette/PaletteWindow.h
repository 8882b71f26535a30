#pragma once

#include <QWidget>

#include "windows/SingleWindow.h"

// The colour palette generator.
// Reached only through SingleWindow<PaletteWindow>.
class PaletteWindow : public QWidget {
  Q_OBJECT
  friend class SingleWindow<PaletteWindow>;

 public:
  // Opening logic, run once when the instance is made.
  void Event_Open();

 private:
  PaletteWindow();
};
