#pragma once

#include <QString>

// The open and save dialogs for files of the user's choosing, shown by the desktop in
// place (platform/desktop/Desktop.h). Each answers the chosen path, or an empty text when the
// user cancelled.
namespace FileDialogs {

// proposedName: the name the dialog offers; filter: a Qt name filter such as
// "lvx/binary (*.lvx)"; defaultSuffix: added to a typed name that has none, and
// replaced by the first ending of the type the user then chooses in the filter; empty
// when no ending is ever to be added.

QString SaveFileName(const QString& proposedName, const QString& filter, const QString& defaultSuffix);
QString OpenFileName(const QString& filter);
// The save dialog with its own title and the prompt beside the name field.
QString SaveFileName(const QString& title, const QString& prompt, const QString& proposedName, const QString& filter,
                     const QString& defaultSuffix);

}  // namespace FileDialogs
