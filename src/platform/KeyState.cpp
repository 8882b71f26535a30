#include "platform/KeyState.h"

#include <QCursor>
#include <QGuiApplication>

namespace KeyState {
namespace {

bool ModifierDown(Qt::KeyboardModifier modifier) {
  if (!QGuiApplication::instance()) return false;
  return QGuiApplication::queryKeyboardModifiers().testFlag(modifier);
}

bool SystemControlKeyDown() { return ModifierDown(Qt::ControlModifier); }
bool SystemShiftKeyDown() { return ModifierDown(Qt::ShiftModifier); }
bool SystemOptionKeyDown() { return ModifierDown(Qt::AltModifier); }

QPoint SystemPointerPosition() { return QCursor::pos(); }

}  // namespace

std::function<bool()> ControlKeyDown = SystemControlKeyDown;
std::function<bool()> ShiftKeyDown = SystemShiftKeyDown;
std::function<bool()> OptionKeyDown = SystemOptionKeyDown;
std::function<QPoint()> PointerPosition = SystemPointerPosition;

void Restore() {
  ControlKeyDown = SystemControlKeyDown;
  ShiftKeyDown = SystemShiftKeyDown;
  OptionKeyDown = SystemOptionKeyDown;
  PointerPosition = SystemPointerPosition;
}

}  // namespace KeyState
