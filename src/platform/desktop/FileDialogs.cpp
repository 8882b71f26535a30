/*
 * Both save forms end in one call to the desktop in place, and opening goes there directly.
 */
#include "platform/desktop/FileDialogs.h"

#include "platform/desktop/Desktop.h"

namespace FileDialogs {

QString SaveFileName(const QString& proposedName, const QString& filter, const QString& defaultSuffix) {
  // The empty title and prompt leave the dialog its own wording; five arguments select the other
  // overload, so this does not call itself.
  return SaveFileName(QString(), QString(), proposedName, filter, defaultSuffix);
}

QString SaveFileName(const QString& title, const QString& prompt, const QString& proposedName, const QString& filter,
                     const QString& defaultSuffix) {
  return TheDesktop().SaveFileName(title, prompt, proposedName, filter, defaultSuffix);
}

QString OpenFileName(const QString& filter) { return TheDesktop().OpenFileName(filter); }

}  // namespace FileDialogs
