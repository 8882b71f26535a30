#pragma once

#include <QWidget>

#include "windows/SingleWindow.h"

// The about box.
// Reached only through SingleWindow<AboutBox>.
class AboutBox : public QWidget {
  Q_OBJECT
  friend class SingleWindow<AboutBox>;

 public:
  // Opening logic, run once when the instance is made.
  void Event_Open();

 private:
  AboutBox();
};
