#pragma once

#include <QWidget>

#include "windows/SingleWindow.h"

// The problem-report form.
// Reached only through SingleWindow<SupportWindow>.
class SupportWindow : public QWidget {
  Q_OBJECT
  friend class SingleWindow<SupportWindow>;

 public:
  // Opening logic, run once when the instance is made.
  void Event_Open();

 private:
  SupportWindow();
};
