#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Files and folders as the settings need them: the user's application-data folder,
// bounded reads and atomic writes.
namespace FileStore {

// The user's application-data folder, by the XDG rules on Linux: $XDG_DATA_HOME when
// it is an absolute path (a relative one is ignored), else $HOME/.local/share when HOME
// is one; empty when neither names a folder, so that nothing is kept at the root.
QString AppDataFolder();

// A plain file (or a link to one) stands at the path.
bool FileExists(const QString& path);
bool FolderExists(const QString& path);
// Makes the folder and any missing parents; true when it exists as a folder afterwards.
bool MakeFolder(const QString& path);

struct ReadOutcome {
  enum Status { Read, CannotOpen, TooLarge };
  Status status = CannotOpen;
  QByteArray bytes;  // only when Read
  QString error;     // the system's words, when not Read
};
// Reads the whole file if it is a plain file of at most maxBytes. Pipes and devices
// are refused unopened, and no more than maxBytes + 1 bytes are ever read, so nothing
// can hold the caller up.
ReadOutcome ReadAtMost(const QString& path, qint64 maxBytes);

// Writes the bytes to a temporary file beside the target and only then puts it in
// the target's place, so a failed or interrupted write leaves the old file whole.
// Only a plain file is ever replaced: a target that is a folder, a pipe or a device
// (also behind a link), or a link that leads nowhere, is refused and nothing is
// written. A link to a plain file is written through, and stays a link. On failure
// error (if given) receives the reason, in the system's words where it has them.
bool WriteAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// The names of the plain files in a folder: no links, folders, pipes or devices.
QStringList PlainFileNames(const QString& folder);
// On failure error (if given) receives the reason, in the system's words.
bool RemoveFile(const QString& path, QString* error = nullptr);

// Removes what atomic writes of the file at `path` that were cut short (the program
// killed between writing and renaming) left beside it: a plain file named after it
// with a point and six letters, the temporary name of Qt's save files where the file
// system gives them names. Nothing else is touched.
void RemoveSaveLeftovers(const QString& path);

}  // namespace FileStore
