#pragma once

#include <QPoint>
#include <functional>
#include <optional>

// The keyboard and pointer state at the moment of the call, read from the window
// system rather than from an event (but for Control, and for the pointer while a mouse
// event is handled). Tests replace the functions.
namespace KeyState {

// Whether the Control key is held now, as the last key or mouse event the program
// received told it: asked at every redraw, so never a round trip to the window system.
extern std::function<bool()> ControlKeyDown;

// Whether the Shift key is held now.
extern std::function<bool()> ShiftKeyDown;

// Whether the Option key (Alt on keyboards that name it so) is held now.
extern std::function<bool()> OptionKeyDown;

// Whether the space bar is held now. Followed from the key presses and releases the
// program receives, and let go whenever the program loses the keyboard, so that a
// release made elsewhere cannot leave it held.
extern std::function<bool()> SpaceBarDown;

// Starts following the space bar; once per application object, needs one.
void FollowSpaceBar();

// The pointer's position on the screen, in logical pixels from the main screen's top left.
// While a mouse event is handled (see EventPointer) it is where that event put it;
// otherwise the window system is asked.
extern std::function<QPoint()> PointerPosition;

// For as long as it lives, the pointer is where the mouse event being handled says it
// is: a drag step reads it several times, and each read would otherwise be a round
// trip to a window system that is still busy with the step before.
class EventPointer {
 public:
  explicit EventPointer(QPoint onScreen);
  ~EventPointer();
  EventPointer(const EventPointer&) = delete;
  EventPointer& operator=(const EventPointer&) = delete;

 private:
  std::optional<QPoint> outer_;
};

// Puts the window system's readings back (the space bar counts as let go).
void Restore();

}  // namespace KeyState
