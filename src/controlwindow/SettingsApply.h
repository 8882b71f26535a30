#pragma once

#include <QPoint>
#include <QRect>

#include "settings/SettingsFileFormat.h"

// The settings as the main window's controls and the overlay hold them, read out into
// a settings record and written back from one; the settings files reach them through
// MainWindowView, which the application binds to these.
namespace ControlModule {

// The state as the writer stores it: the controls' texts and values, the overlay's
// and the windows' positions, the colour and the module's names.
SettingsRecord ReadSettingsFromWindows();
// Writes the record into the controls in file order and runs the closing steps.
void WriteSettingsIntoWindows(const SettingsRecord& record);

// Where the main window stands when centred on the main screen.
QPoint MainWindowCentredPosition();

// The usable-place rule: whether a window can be used where a settings file puts it.
// A stored place that fails it is replaced by the window's launch or default place.
// The overlay, at its place and size: one screen shows enough of it each way to take
// hold of it with the mouse. The main window with its top-left corner there: its title
// bar and menu bar whole on the screens. The coordinates window: its title bar whole
// on the screens.
bool OverlayPlaceUsable(const QRect& overlay);
bool MainWindowPlaceUsable(QPoint topLeft);
bool DataWindowPlaceUsable(QPoint topLeft);

}  // namespace ControlModule
