#pragma once

#include <QByteArray>
#include <QString>

// Files and folders as the settings and pictures need them: the user's application-data
// folder, bounded reads, atomic writes, and the tidying of what a killed write left.
//
// Paths are QStrings, but the system names files with bytes, and Qt reads a name that
// is not UTF-8 with U+FFFD in place of each stray byte: another name. So every path
// given here goes to the system as EncodePath gives it, and a name that comes from the
// system (the data folder from the environment) reads as DecodePath gives it: UTF-8
// as text, and each byte that is not part of a UTF-8 character as the lone code unit
// U+DC00 + byte (U+DC80 to U+DCFF), which no valid text holds and which EncodePath
// turns back into that byte. A path made of text alone has the bytes Qt would give it.
namespace FileStore {

QByteArray EncodePath(const QString& path);
QString DecodePath(const QByteArray& bytes);
// The path as a person reads it: each byte that is not UTF-8 shown as U+FFFD.
QString Readable(const QString& path);

// The user's application-data folder, by the XDG rules on Linux: $XDG_DATA_HOME when
// it is an absolute path (a relative one is ignored), else $HOME/.local/share when HOME
// is one, both as the bytes the environment holds, only the slashes at the end left
// out: the system resolves the path, links and ".." included; empty when neither names
// a folder, so that nothing is kept at the root.
QString AppDataFolder();

// Something stands at the path (a link counts by what it leads to).
bool Exists(const QString& path);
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

// Writes the bytes to a temporary file beside the target and only then renames it into
// the target's place, so a failed or interrupted write leaves the old file whole.
// - The target is the path itself, or, when the path is a link to a plain file (through
//   any number of links), that file: it takes the bytes in its own folder, and the link
//   stays a link. A folder, a pipe or a device (also behind a link), or a link that
//   leads nowhere, is refused and nothing is written; so is a file that may not be
//   written.
// - The temporary file is "<target's name>.lunavarex-save-XXXXXX" in the target's
//   folder, each X a letter or a digit. A target name of more than 233 bytes, too long
//   for that, stands cut to its first 200 bytes (fewer, by at most three, where that
//   would split a character), and a digest of the whole name follows the mark:
//   "<cut name>.lunavarex-save-<32 hexadecimal digits>-XXXXXX". Either way the name is
//   no other target's. The file is made anew (never an existing file or a link), holds
//   the bytes in full before the rename, and has the permissions of the file it
//   replaces, or those of any new file (0666 less the umask). The write holds a lock on
//   it (flock) from its making until the rename.
// - What earlier writes of the same target left when they were killed (RemoveSaveLeftovers)
//   is removed first; the temporary file of a write still running stays.
// On failure error (if given) receives the reason, in the system's words where it has
// them, and no temporary file stays.
bool WriteAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// On failure error (if given) receives the reason, in the system's words. A link is
// removed, not what it leads to.
bool RemoveFile(const QString& path, QString* error = nullptr);

// Removes what writes of the file at `path` (WriteAtomically) left when they were
// killed between making their temporary file and renaming it: the plain files in the
// target's folder whose whole name is a temporary name of that target and that no
// write holds locked. A file system that cannot lock keeps them. Links, folders,
// pipes and every other name are left alone, whoever made them.
void RemoveSaveLeftovers(const QString& path);

}  // namespace FileStore
