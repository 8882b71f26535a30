#pragma once

#include <dirent.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <string>

#include "platform/FileStore.h"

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

// A list of names as one line that a failure can show.
inline std::string Listed(const QStringList& names) {
  QStringList readable;
  for (const QString& name : names) readable << FileStore::Readable(name);
  return readable.join(QStringLiteral(" | ")).toStdString();
}
