#pragma once

#include <QPoint>
#include <QWheelEvent>

// Wheel steps of one event as the program counts them: a positive vertical step is
// the wheel turned toward the user (Qt counts that as negative), and a movement
// smaller than one notch still makes one step.
inline QPoint WheelSteps(const QWheelEvent* event) {
  QPoint delta = event->angleDelta();
  if (delta.isNull()) delta = event->pixelDelta();
  auto steps = [](int d) {
    if (d == 0) return 0;
    const int notches = d / 120;
    return notches != 0 ? notches : (d > 0 ? 1 : -1);
  };
  return {-steps(delta.x()), -steps(delta.y())};
}
