#pragma once

#include <span>
#include <variant>

#include "platform/widgets/IconButton.h"

class PictureCanvas;
class ControlWindow;
class DigitField;
class ImageWell;
class OptionBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;
class QString;
class QWidget;
class Surface;
class TabPanelWidget;
class TitleArea;
class UpDownArrows;

// The main window's controls as data: one row per control, in creation order, which is
// also their stacking order (a control made later lies above those made before it).
// CreateControls makes each row's control, gives it the row's start-up properties and
// only then binds the row's handlers, so that no start-up value runs a handler.
namespace ControlTable {

// The places are laid out for a window this wide.
inline constexpr int kLayoutWidth = 190;

// The tab panel lies on the window; every other control on one of its pages.
enum class Page { Window = -1, Controls, Options, Keys };

struct Place {
  int Left, Top, Width, Height;
};

// Sizes are pixels (KitFont). A face of None leaves the control the font it is made
// with; a size of 0 keeps the platform's own size for the face.
enum class Face { None, Tahoma, Arial, System };
struct Font {
  Face Family = Face::None;
  int Size = 0;
  bool Bold = false;
  bool Underline = false;
};

enum class Fill { None, White, Black };

// The window's member that holds the control; its type is the control's kind.
template <typename W>
using Slot = W* ControlWindow::*;
using Member = std::variant<Slot<TabPanelWidget>, Slot<PictureCanvas>, Slot<QLabel>, Slot<QSlider>, Slot<DigitField>,
                            Slot<UpDownArrows>, Slot<OptionBox>, Slot<IconButton>, Slot<TitleArea>, Slot<QLineEdit>,
                            Slot<QCheckBox>, Slot<ImageWell>>;

// What only some kinds take; a row names those that differ from these.
struct Extras {
  const char* Mask = nullptr;  // digit field: one '#' per digit the keyboard may type
  bool Completes = true;       // option box: typed text is completed from the rows
  IconButton::Bevel Bevel = IconButton::Bevel::Normal;
  Fill Background = Fill::None;  // icon button
  bool TakesFocus = false;       // icon button; fields, boxes, the slider, check boxes and text areas always do
  bool Ticked = false;           // check box
  bool Centred = false;          // label: centred instead of left-aligned
  // Label: where a text longer than the room it shows in gives way; in the middle for
  // the descriptions whose ends tell the horizontal row from the vertical one.
  Qt::TextElideMode Elide = Qt::ElideRight;
  bool ReadOnly = false;         // text area
  bool Hidden = false;
  bool KeepsRightEdge = false;  // keeps its distance to the window's right edge when the width changes
  int TabStop = 0;              // place in the Tab key's order, counted from 1; 0 for none
};

using PlainHandler = void (ControlWindow::*)();
using WheelHandler = bool (ControlWindow::*)(int x, int y, int dx, int dy);
using KeyHandler = bool (ControlWindow::*)(const QString& key);
using PressHandler = bool (ControlWindow::*)(int x, int y);
using PaintHandler = void (ControlWindow::*)(Surface& g);
using PointHandler = void (ControlWindow::*)(int x, int y);

// The window's handlers bound to the control's events.
struct Handlers {
  PlainHandler Action = nullptr;  // icon button, check box: clicked
  PlainHandler Change = nullptr;  // field, box, text area, slider: text or value changed, by the user or by code
  PlainHandler Up = nullptr;      // up/down arrows
  PlainHandler Down = nullptr;
  WheelHandler Wheel = nullptr;  // field, icon button: true consumes the event
  KeyHandler Key = nullptr;      // digit field: a typed key; true consumes it
  PressHandler Press = nullptr;  // canvas: pressed; true claims the press
  PaintHandler Paint = nullptr;  // canvas
  PointHandler Move = nullptr;   // slider: dragged; icon button: the pointer moved over it
  PlainHandler Enter = nullptr;  // icon button: the pointer entered it
};

struct Row {
  const char* Name;
  Member Holder;
  Page On;
  Place At;
  Font Type;
  // Start-up text: a label's, a field's or text area's text (lines ended by carriage
  // returns), an option box's one row, a button's or check box's caption, the tab
  // panel's page captions (one per line), the slider's value in digits.
  const char* Text;
  const char* Tag;      // help tag, shown as the tooltip
  const char* Picture;  // icon button, image well
  Extras With;
  Handlers Handles;
};

// Every control of the window, in creation order; the tab panel comes first.
std::span<const Row> Rows();

// The control a row made in that window; nullptr before it is made.
QWidget* Made(const ControlWindow& window, const Row& row);

}  // namespace ControlTable
