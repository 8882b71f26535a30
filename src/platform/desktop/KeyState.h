#pragma once

#include <QPoint>
#include <optional>

// The keyboard and pointer state at the moment of the call, as the desktop in place
// tells it (platform/desktop/Desktop.h): the real one reads the window system rather than an
// event (but for Control, and for the pointer while a mouse event is handled).
namespace KeyState {

// Whether the Control key is held now, as the last key or mouse event the program
// received told it: asked at every change of size, so never a round trip to the window
// system.
bool ControlKeyDown();

// Whether the Shift key is held now.
bool ShiftKeyDown();

// Whether the Option key (Alt on keyboards that name it so) is held now.
bool OptionKeyDown();

// Whether the space bar is held now. Followed from the key presses and releases the
// program receives, and let go whenever the program loses the keyboard, so that a
// release made elsewhere cannot leave it held.
bool SpaceBarDown();

// Whether one of the four arrow keys is held now, followed as the space bar is.
bool ArrowKeyDown();

// Starts following the space bar and the arrow keys; needs the application object.
void FollowHeldKeys();

// The pointer's position on the screen, in logical pixels from the main screen's top left.
// While a mouse event is handled (see EventPointer) it is where that event put it;
// otherwise the window system is asked.
QPoint PointerPosition();

// For as long as it lives, the pointer is where the mouse event being handled says it
// is: a drag step reads it several times, and each read would otherwise be a round
// trip to a window system that is still busy with the step before.
class EventPointer {
 public:
  explicit EventPointer(QPoint onScreen);
  ~EventPointer();
  EventPointer(const EventPointer&) = delete;
  EventPointer& operator=(const EventPointer&) = delete;

  // Where the mouse event being handled put the pointer, if one is being handled.
  static std::optional<QPoint> Held();

 private:
  std::optional<QPoint> outer_;
};

}  // namespace KeyState
