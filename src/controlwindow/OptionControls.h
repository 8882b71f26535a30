#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

#include "settings/OptionIds.h"

class QObject;

// The main window's fifteen option controls: the nine option boxes, whose text is a
// word of the language in force (or a typed value), and the six number fields. Their
// texts are the options; writing one runs its change handler, which turns the text
// into the setting. The settings file, the factory reset, the presets and the
// language refill all go by this one table, in the settings file's order.
namespace OptionControls {


struct OptionControl {
  Option Id;
  const char* Name;      // the control's name
  int Field;             // its field in the settings file
  QStringList (*Rows)();  // an option box's rows as a language refill lists them; nullptr for a number field
  QObject* (*Control)();  // the control in the main window (made on first use)
};

// The fifteen in settings-file order.
const std::array<OptionControl, kOptionCount>& Table();
const OptionControl& Entry(Option id);

// The control's text as it stands.
QString Text(Option id);
// Writes the text and runs the control's handler, also when it already shows it.
void Write(Option id, const QString& text);

// --- The rest of the main window that the settings keep ---

int Transparency();
void WriteTransparency(int value);
QString Title();  // lines separated by carriage returns, as stored
void WriteTitle(const QString& text);
QString Footer();
void WriteFooter(const QString& text);
bool Indicator();
void WriteIndicator(bool checked);
bool SaveLast();  // "Open with last settings used"
void WriteSaveLast(bool checked);

// The main window: its top-left corner, its frame's size and its content size (below
// the menu bar). A window given a place keeps it when it is first shown; one that
// nothing has placed is centred then.
QPoint WindowPlace();
void PlaceWindow(QPoint topLeft);
bool WindowPlaced();
QSize WindowFrameSize();
QSize WindowContentSize();
// What a person needs on the screen to reach the main window standing with its
// top-left corner at `topLeft`: its title bar and its menu bar. Until the window has
// a frame on the screen, the title bar is taken at the style's height for one.
QRect WindowTitleAndMenuBar(QPoint topLeft);
// Gives the window the size of the mode ControlModule::Figure.CWHeight names: stepped to
// by the size-mode button, or restored by a settings file (the icon mode then shows
// the icon column alone). Another name leaves the window as it is. The window keeps
// its place: where it then stands is the caller's to settle (StandWindowWhole).
void ApplySizeMode(bool restored);
// Moves the window up and left, as far as it must and no further, to stand whole on
// its screen's available area at the size it has (StandWhole: a window not framed yet
// moves once more when a window manager frames it). Run wherever the program sizes or
// places the window: a size-mode change, a settings file read, the factory reset.
void StandWindowWhole();
// The main window's always-on-top state, as the window extensions give it.
bool WindowTopmost();
void SetWindowTopmost(bool value);
// Makes the window visible and brings it to the front.
void ShowWindow();
// Repaints the whole window; the colour swatch paints the grid colour anew.
void RepaintWindow();
void RepaintSwatch();
// The cross-hair button shows the mode that its next press selects.
void ShowCrossHairMode();
// The menu value of the size-mode button, which nothing reads.
void SetSizeModeMenuValue(int value);

}  // namespace OptionControls
