#pragma once

#include <QWidget>

#include "windows/SingleWindow.h"

// The zoom dialog: scales the grid by a percentage.
// Reached only through SingleWindow<ZoomWindow>.
class ZoomWindow : public QWidget {
  Q_OBJECT
  friend class SingleWindow<ZoomWindow>;

 public:
  // Opening logic, run once when the instance is made.
  void Event_Open();

 private:
  ZoomWindow();
};
