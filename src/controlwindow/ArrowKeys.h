#pragma once

class QWidget;

// What an arrow key pressed on the main window changes: with Shift the overlay moves
// a pixel, with the space bar held the edge on the arrow's side moves out a pixel,
// with Option the opposite edge moves in a pixel, and with none of them up and right
// add a line while down and left take one away.
namespace ArrowKeys {

// The key codes of the four arrows.
inline constexpr int kLeft = 28;
inline constexpr int kRight = 29;
inline constexpr int kUp = 30;
inline constexpr int kDown = 31;

// The modifiers that count, in the order they are tested; further ones (Control,
// Command) count as none.
enum class Modifier { Shift, SpaceBar, Option, None };

// The first of Shift, space bar and Option that is held, else None.
Modifier Held(bool shift, bool spaceBar, bool option);

struct Changes {
  int Top = 0;
  int Left = 0;
  int Width = 0;
  int Height = 0;
  int CountH = 0;  // horizontal lines
  int CountV = 0;  // vertical lines
};

// The changes of that key code under that modifier; nothing for a code that is no arrow.
Changes For(int code, Modifier modifier);

// The control's arrow keys, pressed alone or with any modifier, pass it by on their way
// to its window, whose keys run the table above; and the space bar held with an arrow,
// whichever of them comes first, never presses it. For the controls that take the
// focus but have no use of their own for the arrows: Qt's buttons and check boxes
// would move the focus with them and never hand them on, and would click when the
// space bar held for the table is let go.
void PassToWindow(QWidget* control);

}  // namespace ArrowKeys
