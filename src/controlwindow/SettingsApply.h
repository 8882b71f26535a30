#pragma once

#include <QPoint>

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

}  // namespace ControlModule
