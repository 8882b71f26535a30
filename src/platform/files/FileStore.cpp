#include "platform/files/FileStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringView>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

namespace FileStore {

namespace {

// A stray byte b travels as the lone low surrogate U+DC00 + b; only bytes from 0x80 up
// can be stray, so the escapes are U+DC80 to U+DCFF.
constexpr char16_t kEscapeBase = 0xDC00;
bool IsEscape(char16_t unit) { return unit >= 0xDC80 && unit <= 0xDCFF; }

void AppendCodePoint(QString& out, char32_t point) {
  if (QChar::requiresSurrogates(point)) {
    out += QChar(QChar::highSurrogate(point));
    out += QChar(QChar::lowSurrogate(point));
  } else {
    out += QChar(static_cast<char16_t>(point));
  }
}

}  // namespace

QByteArray EncodePath(const QString& path) {
  QByteArray out;
  const auto* units = reinterpret_cast<const char16_t*>(path.utf16());
  const qsizetype count = path.size();
  qsizetype textStart = 0;
  for (qsizetype i = 0; i < count; ++i) {
    // A low surrogate after a high one is half of a character, not an escape.
    if (!IsEscape(units[i]) || (i > 0 && QChar::isHighSurrogate(units[i - 1]))) continue;
    out += QStringView(units + textStart, i - textStart).toUtf8();
    out += static_cast<char>(units[i] - kEscapeBase);
    textStart = i + 1;
  }
  out += QStringView(units + textStart, count - textStart).toUtf8();
  return out;
}

QString DecodePath(const QByteArray& bytes) {
  QString out;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype count = bytes.size();
  qsizetype i = 0;
  while (i < count) {
    const unsigned char lead = b[i];
    if (lead < 0x80) {
      out += QChar(lead);
      ++i;
      continue;
    }
    // The well-formed sequences of UTF-8: no overlong form, no surrogate, nothing past
    // U+10FFFF. Anything else is a stray byte, escaped alone; what follows it is read
    // afresh.
    int length = 0;
    char32_t point = 0, least = 0;
    if ((lead & 0xE0) == 0xC0) {
      length = 2, point = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, point = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, point = lead & 0x07, least = 0x10000;
    }
    bool whole = length > 0 && i + length <= count;
    for (int k = 1; whole && k < length; ++k) {
      whole = (b[i + k] & 0xC0) == 0x80;
      point = (point << 6) | (b[i + k] & 0x3F);
    }
    if (whole && point >= least && point <= 0x10FFFF && !(point >= 0xD800 && point <= 0xDFFF)) {
      AppendCodePoint(out, point);
      i += length;
    } else {
      out += QChar(static_cast<char16_t>(kEscapeBase + lead));
      ++i;
    }
  }
  return out;
}

QString Readable(const QString& path) { return QString::fromUtf8(EncodePath(path)); }

namespace {

// The folder as the system reads it: only the slashes at its end go. Cleaning it as
// text would name another folder: the system takes ".." after following the link
// before it ("<link>/.." is the link target's parent), and text takes the link away.
QByteArray WithoutFinalSlashes(QByteArray folder) {
  while (folder.endsWith('/')) folder.chop(1);
  return folder;
}

}  // namespace

// Qt's own answer takes a relative XDG_DATA_HOME as it stands, under whatever folder
// the program was started in, without HOME its home is the root folder, and it reads
// the names as text.
QString AppDataFolder() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  if (dataHome.startsWith('/')) {
    const QByteArray folder = WithoutFinalSlashes(dataHome);
    return folder.isEmpty() ? QStringLiteral("/") : DecodePath(folder);
  }
  const QByteArray home = qgetenv("HOME");
  if (home.startsWith('/')) return DecodePath(WithoutFinalSlashes(home) + "/.local/share");
  return QString();
#else
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
}

namespace {

// The system's name for a path; none for a path no file can have (empty, or holding a
// zero that would end the name early).
std::optional<QByteArray> Native(const QString& path) {
  QByteArray native = EncodePath(path);
  if (native.isEmpty() || native.contains('\0')) return std::nullopt;
  return native;
}

QString SystemWords(int error) { return qt_error_string(error); }

// What stands at the path, links followed; nullopt when nothing (or no valid path).
std::optional<struct stat> StatusOf(const QString& path) {
  const std::optional<QByteArray> native = Native(path);
  struct stat st {};
  if (!native || stat(native->constData(), &st) != 0) return std::nullopt;
  return st;
}

}  // namespace

bool Exists(const QString& path) { return StatusOf(path).has_value(); }

bool FileExists(const QString& path) {
  const std::optional<struct stat> st = StatusOf(path);
  return st && S_ISREG(st->st_mode);
}

bool FolderExists(const QString& path) {
  const std::optional<struct stat> st = StatusOf(path);
  return st && S_ISDIR(st->st_mode);
}

bool MakeFolder(const QString& path) {
  const std::optional<QByteArray> native = Native(path);
  if (!native) return false;
  // Each missing folder in turn, from the root down; one that stands, or that another
  // process makes meanwhile, is passed over.
  for (qsizetype slash = native->indexOf('/', 1); slash != -1; slash = native->indexOf('/', slash + 1))
    mkdir(native->left(slash).constData(), 0777);
  mkdir(native->constData(), 0777);
  return FolderExists(path);
}

namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }
  // Closes now, and says whether the system took the close: some file systems report
  // a failed write only here.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0 || errno == EINTR;
  }

 private:
  int fd_;
};

}  // namespace

ReadOutcome ReadAtMost(const QString& path, qint64 maxBytes) {
  ReadOutcome outcome;
  // Only plain files: opening a pipe would wait for a writer, and a device may never
  // end, or do something merely by being opened.
  if (!FileExists(path)) {
    outcome.error = QStringLiteral("not a file");
    return outcome;
  }
  const Descriptor file(open(Native(path)->constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat st {};
  if (file.get() < 0 || fstat(file.get(), &st) != 0) {
    outcome.error = SystemWords(errno);
    return outcome;
  }
  // Another thing may have taken the file's place since it was looked at.
  if (!S_ISREG(st.st_mode)) {
    outcome.error = QStringLiteral("not a file");
    return outcome;
  }
  if (st.st_size > maxBytes) {
    outcome.status = ReadOutcome::TooLarge;
    return outcome;
  }
  // The file may have grown since: never more than one byte past the limit.
  QByteArray bytes(maxBytes + 1, Qt::Uninitialized);
  qint64 got = 0;
  while (got < bytes.size()) {
    const ssize_t n = read(file.get(), bytes.data() + got, static_cast<std::size_t>(bytes.size() - got));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      outcome.error = SystemWords(errno);
      return outcome;
    }
    got += n;
  }
  if (got > maxBytes) {
    outcome.status = ReadOutcome::TooLarge;
    return outcome;
  }
  bytes.truncate(got);
  outcome.status = ReadOutcome::Read;
  outcome.bytes = std::move(bytes);
  return outcome;
}

namespace {

// The mark every temporary file of ours carries, after the name of the file it becomes.
constexpr char kMark[] = ".lunavarex-save-";
constexpr int kMarkLength = sizeof(kMark) - 1;
constexpr int kRandomLength = 6;
constexpr char kRandomLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// The longest name most file systems take.
constexpr int kLongestName = 255;
// The longest target name that stands whole before the mark.
constexpr int kLongestWholeName = kLongestName - kMarkLength - kRandomLength;
// A longer name stands cut, and the digest of the whole name after the mark tells
// apart the targets that share the cut part: hexadecimal digits, then a '-'.
constexpr int kDigestLength = 32;
constexpr int kLongestCutName = kLongestWholeName - kDigestLength - 1;

struct Place {
  QByteArray folder;  // with its final '/', or empty for the working folder
  QByteArray name;
};

Place PlaceOf(const QByteArray& native) {
  const qsizetype slash = native.lastIndexOf('/');
  return {native.left(slash + 1), native.mid(slash + 1)};
}

// What every temporary name of the target named `name` holds before its random letters:
// "<name>.lunavarex-save-", or for a name too long for that,
// "<name cut>.lunavarex-save-<digest of the name>-". No name of the one form is a name
// of the other (the last 22 bytes of the first begin with the mark's '.', those of the
// second with a digit of the digest), and none passes kLongestName.
QByteArray TemporaryPrefix(const QByteArray& name) {
  if (name.size() <= kLongestWholeName) return name + kMark;
  // Cut where a character starts, so that a name that is text stays text.
  qsizetype cut = kLongestCutName;
  while (cut > kLongestCutName - 3 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  const QByteArray digest = QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex().left(kDigestLength);
  return name.left(cut) + kMark + digest + '-';
}

bool IsTemporaryNameOf(const QByteArray& candidate, const QByteArray& prefix) {
  if (candidate.size() != prefix.size() + kRandomLength || !candidate.startsWith(prefix)) return false;
  for (qsizetype i = prefix.size(); i < candidate.size(); ++i) {
    const char c = candidate[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Where a write of `native` puts its bytes: the path itself, or the plain file a link
// there leads to. Fills `existing` when a file stands there; on refusal, `why` says
// why and nothing is returned.
std::optional<QByteArray> Destination(const QByteArray& native, std::optional<struct stat>* existing, QString* why) {
  struct stat here {};
  if (lstat(native.constData(), &here) != 0) {
    if (errno == ENOENT) return native;  // a new file: its folder answers for itself
    *why = SystemWords(errno);
    return std::nullopt;
  }
  if (S_ISLNK(here.st_mode)) {
    struct stat target {};
    if (stat(native.constData(), &target) != 0) {
      *why = errno == ENOENT ? QStringLiteral("it is a link to a file that does not exist") : SystemWords(errno);
      return std::nullopt;
    }
    if (!S_ISREG(target.st_mode)) {
      *why = QStringLiteral("it is not a plain file");
      return std::nullopt;
    }
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(native.constData(), nullptr), &std::free);
    if (!resolved) {
      *why = SystemWords(errno);
      return std::nullopt;
    }
    *existing = target;
    return QByteArray(resolved.get());
  }
  if (!S_ISREG(here.st_mode)) {
    *why = QStringLiteral("it is not a plain file");
    return std::nullopt;
  }
  *existing = here;
  return native;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A save holds a lock on its temporary file from the moment it makes it until the
// file has its target's name, so a leftover is a temporary file no one holds: its
// save was killed. One that is held, or whose lock cannot be asked for (a file system
// without locks), stays.
void RemoveLeftoversOf(const QByteArray& destination) {
  const Place place = PlaceOf(destination);
  const QByteArray prefix = TemporaryPrefix(place.name);
  DIR* folder = opendir(place.folder.isEmpty() ? "." : place.folder.constData());
  if (!folder) return;
  QList<QByteArray> leftovers;
  while (const dirent* entry = readdir(folder))
    if (IsTemporaryNameOf(QByteArray(entry->d_name), prefix)) leftovers << QByteArray(entry->d_name);
  // Looked at in the folder itself, never through a link: a link of that name goes,
  // not what it leads to; anything but a plain file stays, unopened.
  const int at = dirfd(folder);
  for (const QByteArray& name : leftovers) {
    struct stat seen {};
    if (fstatat(at, name.constData(), &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode)) continue;
    constexpr int kOpen = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = openat(at, name.constData(), O_RDONLY | kOpen);
    // A temporary file takes its target's permissions, which may let it be written only.
    if (fd < 0 && errno == EACCES) fd = openat(at, name.constData(), O_WRONLY | kOpen);
    const Descriptor file(fd);
    struct stat opened {};
    if (file.get() < 0 || fstat(file.get(), &opened) != 0 || !SameFile(opened, seen)) continue;
    if (flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;
    // Held now, it is removed only while the name is still this file's.
    struct stat named {};
    if (fstatat(at, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(named, opened))
      unlinkat(at, name.constData(), 0);
  }
  closedir(folder);
}

// A new file, made here and nowhere else (O_EXCL: not over a file or link that stands),
// under a temporary name of the target's, and locked for as long as the descriptor
// returned, or a copy of it, stays open; -1 with errno on failure.
int MakeTemporary(const Place& place, mode_t mode, QByteArray* made) {
  const QByteArray prefix = place.folder + TemporaryPrefix(place.name);
  for (int attempt = 0; attempt < 64; ++attempt) {
    QByteArray name = prefix;
    for (int i = 0; i < kRandomLength; ++i)
      name += kRandomLetters[QRandomGenerator::system()->bounded(static_cast<int>(sizeof(kRandomLetters) - 1))];
    Descriptor file(open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
    if (file.get() < 0) {
      if (errno != EEXIST) return -1;
      continue;
    }
    // Between the making and the lock, a tidying of another save may have taken the
    // file for a leftover: it holds the lock and removes the file then, or has removed
    // it already. The file is left to it, and another made. On a file system without
    // locks the write goes on unlocked, and no tidying there removes anything.
    if (flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) continue;
    } else {
      struct stat mine {}, named {};
      if (fstat(file.get(), &mine) != 0 || lstat(name.constData(), &named) != 0 || !SameFile(mine, named)) continue;
    }
    *made = name;
    return file.Release();
  }
  errno = EEXIST;
  return -1;
}

// Writes everything, or says why not in errno.
bool WriteAll(int fd, const QByteArray& bytes) {
  const char* at = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = write(fd, at, static_cast<std::size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    at += n;
    left -= n;
  }
  return true;
}

}  // namespace

bool WriteAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  const std::optional<QByteArray> native = Native(path);
  if (!native) return fail(SystemWords(ENOENT));
  std::optional<struct stat> existing;
  QString why;
  const std::optional<QByteArray> destination = Destination(*native, &existing, &why);
  if (!destination) return fail(why);
  // Renaming over a file needs only the folder's leave: a file the user keeps
  // read-only is not replaced behind their back.
  if (existing && access(destination->constData(), W_OK) != 0) return fail(SystemWords(errno));

  // A killed write of the same file left a copy as big as this one: room that a
  // nearly full disk may need now.
  RemoveLeftoversOf(*destination);

  const Place place = PlaceOf(*destination);
  QByteArray temporary;
  // Until it carries the replaced file's permissions, no one else may read it.
  Descriptor file(MakeTemporary(place, existing ? 0600 : 0666, &temporary));
  if (file.get() < 0) return fail(SystemWords(errno));
  // The lock stays until this copy closes, after the rename: the close that reports a
  // failed write comes before it, and a temporary file without its lock is a leftover
  // to every other save of the target.
  const Descriptor lock(fcntl(file.get(), F_DUPFD_CLOEXEC, 0));
  auto discard = [&temporary, &fail](int reason) {
    unlink(temporary.constData());
    return fail(SystemWords(reason));
  };
  if (lock.get() < 0) return discard(errno);
  // A file system without permissions (as FAT) refuses this; the file keeps its own.
  if (existing) fchmod(file.get(), existing->st_mode & 0777);
  if (!WriteAll(file.get(), bytes)) return discard(errno);
  // Some file systems report a full disk only when the data reaches it; one that
  // cannot sync at all says EINVAL.
  if (fsync(file.get()) != 0 && errno != EINVAL) return discard(errno);
  if (!file.Close()) return discard(errno);
  if (rename(temporary.constData(), destination->constData()) != 0) return discard(errno);
  return true;
}

bool RemoveFile(const QString& path, QString* error) {
  const std::optional<QByteArray> native = Native(path);
  if (native && unlink(native->constData()) == 0) return true;
  if (error) *error = SystemWords(native ? errno : ENOENT);
  return false;
}

void RemoveSaveLeftovers(const QString& path) {
  const std::optional<QByteArray> native = Native(path);
  if (!native) return;
  std::optional<struct stat> existing;
  QString why;
  // Where the writes of this path put their temporary files; a path that no write
  // would take (a dangling link, a pipe) has none.
  if (const std::optional<QByteArray> destination = Destination(*native, &existing, &why))
    RemoveLeftoversOf(*destination);
}

}  // namespace FileStore
