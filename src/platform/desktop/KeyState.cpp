/*
 * Key and pointer questions go to the desktop in place, while EventPointer keeps a shared position
 * that the real desktop reads back through Held() before it asks the window system.
 */
#include "platform/desktop/KeyState.h"

#include <utility>

#include "platform/desktop/Desktop.h"

namespace KeyState {
namespace {

// Where the mouse event being handled put the pointer, if one is.
std::optional<QPoint> eventPointer;

}  // namespace

bool ControlKeyDown() { return TheDesktop().ControlKeyDown(); }
bool ShiftKeyDown() { return TheDesktop().ShiftKeyDown(); }
bool OptionKeyDown() { return TheDesktop().OptionKeyDown(); }
bool SpaceBarDown() { return TheDesktop().SpaceBarDown(); }
bool ArrowKeyDown() { return TheDesktop().ArrowKeyDown(); }
void FollowHeldKeys() { TheDesktop().FollowHeldKeys(); }
QPoint PointerPosition() { return TheDesktop().PointerPosition(); }

// Keeps the position it replaces, so that nested handlers work: after an inner one ends, the outer
// one's position holds again.
EventPointer::EventPointer(QPoint onScreen) : outer_(std::exchange(eventPointer, onScreen)) {}
EventPointer::~EventPointer() { eventPointer = outer_; }
std::optional<QPoint> EventPointer::Held() { return eventPointer; }

}  // namespace KeyState
