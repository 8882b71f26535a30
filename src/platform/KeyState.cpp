#include "platform/KeyState.h"

#include <QCursor>
#include <QGuiApplication>

namespace KeyState {
namespace {

bool SystemControlKeyDown() {
  if (!QGuiApplication::instance()) return false;
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

QPoint SystemPointerPosition() { return QCursor::pos(); }

}  // namespace

std::function<bool()> ControlKeyDown = SystemControlKeyDown;
std::function<QPoint()> PointerPosition = SystemPointerPosition;

void Restore() {
  ControlKeyDown = SystemControlKeyDown;
  PointerPosition = SystemPointerPosition;
}

}  // namespace KeyState
