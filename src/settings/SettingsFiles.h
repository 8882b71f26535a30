#pragma once

#include <QString>

// The settings files in their three roles: files of the user's choosing, the default
// file and the last settings file, the latter two in the settings folder of the
// user's application-data folder. Each procedure points FileActive at its file and
// then runs the shared writer or reader.
namespace ControlModule {

// Save and open dialogs for a file of the user's choosing.
void SaveSettingsSub();
void OpenSettingsSub();
// The default file: Reset reloads it while DefaultSettings is set.
void SaveDefaultSub();
void OpenDefaultSub();
// The last settings file, written at every quit.
void SaveLastSub();
// Loads the settings to start with: the last settings when the last file says so,
// else the default settings, else the factory settings.
void OpenLastSub();

// Removes what saves of the default or last file that were cut short (the program
// killed between writing and renaming) left in the settings folder: the temporary
// files of those two saves, marked as the program's own (FileStore::WriteAtomically).
// Nothing else is touched. Every other save tidies its own file's as it writes.
void RemoveSaveLeftovers();

// The settings folder and the two files in it; empty when the system names no
// application-data folder. The folder is the one the environment names, byte for byte
// (FileStore's paths); only FileStore reads, writes or removes files there.
QString SettingsFolder();
QString DefaultFilePath();
QString LastFilePath();

}  // namespace ControlModule
