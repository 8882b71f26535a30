#pragma once

#include <dirent.h>
#include <ftw.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <string>

#include "platform/files/FileStore.h"

// A save of `path` killed in the middle of its write, as a crash, a kill or a power cut
// would stop it: a copy of this process writes through the program's own atomic write
// and the system ends it when the file passes a few bytes (its file-size limit, with
// the signal's default action). What the save leaves is what a killed save leaves.
// True when the copy died so.
inline bool KilledSave(const QString& path) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const rlimit fewBytes{4, 4};
    std::signal(SIGXFSZ, SIG_DFL);
    setrlimit(RLIMIT_FSIZE, &fewBytes);
    FileStore::WriteAtomically(path, QByteArray(64, 'k'));
    _exit(0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

// A save of `path` stopped in the middle of its write, as a program that the system
// has not given its turn for a while: a copy of this process writes through the
// program's own atomic write and stops itself when the file passes four bytes (the
// file-size limit's signal, whose handler stops the process). Resume lets it go on;
// its write then fails for the limit, and the save ends as a failed save does.
class StoppedSave {
 public:
  explicit StoppedSave(const QString& path) {
    std::fflush(nullptr);
    child_ = fork();
    if (child_ == 0) {
      const rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      std::signal(SIGXFSZ, [](int) { raise(SIGSTOP); });
      const rlimit fewBytes{4, 4};
      setrlimit(RLIMIT_FSIZE, &fewBytes);
      _exit(FileStore::WriteAtomically(path, QByteArray(64, 'k')) ? 0 : 1);
    }
    int status = 0;
    const bool changed = child_ > 0 && waitpid(child_, &status, WUNTRACED) == child_;
    stopped_ = changed && WIFSTOPPED(status);
    // A copy that ended without stopping is gone: its number may be another's now.
    ended_ = changed && !stopped_;
  }
  ~StoppedSave() {
    if (child_ > 0 && !ended_) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
  }
  StoppedSave(const StoppedSave&) = delete;
  StoppedSave& operator=(const StoppedSave&) = delete;

  // The save stands stopped with its temporary file made.
  bool Stopped() const { return stopped_; }
  // Lets the save go on and waits for its end; true when it ended by itself, its
  // save failed (for the limit) and nothing else went wrong.
  bool Resume() {
    if (!stopped_ || kill(child_, SIGCONT) != 0) return false;
    int status = 0;
    ended_ = waitpid(child_, &status, 0) == child_;
    return ended_ && WIFEXITED(status) && WEXITSTATUS(status) == 1;
  }

 private:
  pid_t child_ = -1;
  bool stopped_ = false;
  bool ended_ = false;
};

// Whether `name` is a temporary name of a save of the file named `target` (both as
// paths name them): "<target>.lunavarex-save-" and six letters or digits; or, when the
// target's name is longer than 233 bytes, "<its first bytes>.lunavarex-save-<32
// hexadecimal digits>-" and six letters or digits, the first bytes cut at 200 bytes or
// where the last character to start by then starts (at most three bytes before).
inline bool IsTemporaryNameFor(const QString& name, const QString& target) {
  const QByteArray bytes = FileStore::EncodePath(name), whole = FileStore::EncodePath(target);
  const QByteArray mark(".lunavarex-save-");
  auto all = [](const QByteArray& part, const QByteArray& letters) {
    for (const char c : part)
      if (!letters.contains(c)) return false;
    return true;
  };
  const QByteArray alphanumeric("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
  if (bytes.size() > 255 || bytes.size() < 6 || !all(bytes.right(6), alphanumeric)) return false;
  const QByteArray before = bytes.chopped(6);
  if (whole.size() <= 233) return before == whole + mark;
  const qsizetype cut = before.size() - mark.size() - 33;
  if (cut < 197 || cut > 200 || !whole.startsWith(before.left(cut)) || before.mid(cut, mark.size()) != mark ||
      !all(before.mid(cut + mark.size(), 32), "0123456789abcdef") || !before.endsWith('-'))
    return false;
  auto continues = [&whole](qsizetype at) { return (static_cast<unsigned char>(whole[at]) & 0xC0) == 0x80; };
  for (qsizetype at = cut + 1; at <= 200; ++at)
    if (!continues(at)) return false;
  return cut == 200 || cut == 197 || !continues(cut);
}

// Every name in a folder, hidden ones, links, folders and pipes included, in order,
// as paths name them (FileStore::DecodePath): Qt's own listing reads a name that is not
// text as another name.
inline QStringList NamesIn(const QString& folder) {
  QStringList names;
  if (DIR* listing = opendir(FileStore::EncodePath(folder).constData())) {
    while (const dirent* entry = readdir(listing)) {
      const QByteArray name(entry->d_name);
      if (name != "." && name != "..") names << FileStore::DecodePath(name);
    }
    closedir(listing);
  }
  names.sort();
  return names;
}

// Removes a folder and everything below it by the system's names: Qt's own removal
// reads a name that is not text as another name, and leaves that file.
inline void RemoveTree(const QString& folder) {
  nftw(FileStore::EncodePath(folder).constData(),
       [](const char* path, const struct stat*, int, FTW*) { return std::remove(path); }, 8, FTW_DEPTH | FTW_PHYS);
}

// A list of names as one line that a failure can show.
inline std::string Listed(const QStringList& names) {
  QStringList readable;
  for (const QString& name : names) readable << FileStore::Readable(name);
  return readable.join(QStringLiteral(" | ")).toStdString();
}
