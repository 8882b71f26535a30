/*
 * Compares a window's state before a change with its state now, so that a flag held throughout
 * counts as no turn.
 */
#include "platform/base/WindowStateTurn.h"

#include <QWidget>
#include <QWindowStateChangeEvent>

WindowStateTurn WindowStateTurn::Of(const QEvent& event, const QWidget& window) {
  if (event.type() != QEvent::WindowStateChange) return {};
  // The cast is valid only because the type was checked above.
  const Qt::WindowStates before = static_cast<const QWindowStateChangeEvent&>(event).oldState();
  const Qt::WindowStates now = window.windowState();
  const auto turned = [&](Qt::WindowState state) { return now.testFlag(state) && !before.testFlag(state); };
  const auto left = [&](Qt::WindowState state) { return before.testFlag(state) && !now.testFlag(state); };
  // Going from minimised and maximised to maximised gives Restored alone, since the maximised flag
  // was already set.
  return {.Minimized = turned(Qt::WindowMinimized),
          .Restored = left(Qt::WindowMinimized),
          .Maximized = turned(Qt::WindowMaximized)};
}
