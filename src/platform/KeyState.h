#pragma once

#include <QPoint>
#include <functional>

// The keyboard and pointer state at the moment of the call, read from the window
// system rather than from an event. Tests replace the functions.
namespace KeyState {

// Whether the Control key is held now.
extern std::function<bool()> ControlKeyDown;

// Whether the Shift key is held now.
extern std::function<bool()> ShiftKeyDown;

// Whether the Option key (Alt on keyboards that name it so) is held now.
extern std::function<bool()> OptionKeyDown;

// The pointer's position on the screen, in logical pixels from the main screen's top left.
extern std::function<QPoint()> PointerPosition;

// Puts the window system's readings back.
void Restore();

}  // namespace KeyState
