#include "platform/FileStore.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>

namespace FileStore {

// Qt's own answer takes a relative XDG_DATA_HOME as it stands, under whatever folder
// the program was started in, and without HOME its home is the root folder.
QString AppDataFolder() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  if (QDir::isAbsolutePath(dataHome)) return QDir::cleanPath(dataHome);
  const QString home = qEnvironmentVariable("HOME");
  if (QDir::isAbsolutePath(home)) return QDir::cleanPath(home + QStringLiteral("/.local/share"));
  return QString();
#else
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
}

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

bool FolderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

bool MakeFolder(const QString& path) {
  if (path.isEmpty()) return false;
  if (FolderExists(path)) return true;
  return QDir().mkpath(path) && FolderExists(path);
}

ReadOutcome ReadAtMost(const QString& path, qint64 maxBytes) {
  ReadOutcome outcome;
  // Only plain files: opening a pipe would wait for a writer, and a device may never end.
  if (!QFileInfo(path).isFile()) {
    outcome.error = QStringLiteral("not a file");
    return outcome;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    outcome.error = file.errorString();
    return outcome;
  }
  if (file.size() > maxBytes) {
    outcome.status = ReadOutcome::TooLarge;
    return outcome;
  }
  // The file may have grown since: never more than one byte past the limit.
  QByteArray bytes = file.read(maxBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    outcome.error = file.errorString();
    return outcome;
  }
  if (bytes.size() > maxBytes) {
    outcome.status = ReadOutcome::TooLarge;
    return outcome;
  }
  outcome.status = ReadOutcome::Read;
  outcome.bytes = std::move(bytes);
  return outcome;
}

namespace {

// Why a write must leave alone what stands at path; empty when it may replace it.
// QSaveFile would put a plain file in the place of a pipe or a device, and follow a
// link that leads nowhere to create a file wherever it points.
QString WhyNotReplaceable(const QString& path) {
  const QFileInfo target(path);
  if (target.isSymLink() && !target.exists()) return QStringLiteral("it is a link to a file that does not exist");
  if (target.exists() && !target.isFile()) return QStringLiteral("it is not a plain file");
  return QString();
}

// Why the file could not be opened for the write, in the system's words. QSaveFile
// judges a file that stands there by asking whether it may be written, and calls every
// no "not writable": a read-only file system included.
QString OpenRefusal(const QString& path, const QSaveFile& file) {
  if (QFileInfo::exists(path) && access(QFile::encodeName(path).constData(), W_OK) != 0) return qt_error_string(errno);
  return file.errorString();
}

}  // namespace

bool WriteAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  const QString refusal = WhyNotReplaceable(path);
  if (!refusal.isEmpty()) {
    if (error) *error = refusal;
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = OpenRefusal(path, file);
    return false;
  }
  // QSaveFile::commit does not see an error of its own final flush (a full disk, a
  // file-size limit) and would put the short file in place: flush first and look.
  errno = 0;
  if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
    // The flush leaves no words of its own; the system's are still in errno.
    if (error) *error = errno ? qt_error_string(errno) : file.errorString();
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

QStringList PlainFileNames(const QString& folder) {
  if (!FolderExists(folder)) return QStringList();
  // Without QDir::System no pipe, device or dangling link is listed.
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
}

bool RemoveFile(const QString& path, QString* error) {
  QFile file(path);
  if (file.remove()) return true;
  if (error) *error = file.errorString();
  return false;
}

namespace {

// A save of `file` writes to "<file>.XXXXXX", each X a letter A-Z or a-z, and renames
// that into the file's place.
bool IsSaveLeftoverOf(const QString& name, const QString& file) {
  constexpr int kLetters = 6;
  if (name.size() != file.size() + 1 + kLetters || !name.startsWith(file + QLatin1Char('.'))) return false;
  for (const QChar c : name.right(kLetters))
    if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
      return false;
  return true;
}

}  // namespace

void RemoveSaveLeftovers(const QString& path) {
  const QFileInfo target(path);
  const QString folder = target.absolutePath();
  for (const QString& name : PlainFileNames(folder))
    if (IsSaveLeftoverOf(name, target.fileName())) RemoveFile(folder + QLatin1Char('/') + name);
}

}  // namespace FileStore
