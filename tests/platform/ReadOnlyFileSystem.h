#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// A small file system mounted read-only at a folder, holding the files named, for as
// long as this object lives. It is mounted in a mount namespace of this thread's own,
// which nothing else sees and which goes with the process: the machine's own mounts
// never change. Where the process may not mount, the object is not active.
class ReadOnlyFileSystem {
 public:
  ReadOnlyFileSystem(const QString& folder, const QStringList& files) : folder_(QFile::encodeName(folder)) {
    if (!QDir().mkpath(folder)) return;
    // A namespace of its own whose mounts do not propagate back to the one it came from.
    if (unshare(CLONE_NEWNS) != 0) return;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
    if (mount("lunavarex-test", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0)
      return;
    mounted_ = true;
    for (const QString& name : files) {
      QFile file(QDir(folder).filePath(name));
      if (!file.open(QIODevice::WriteOnly) || file.write("before") != 6) return;
    }
    active_ = mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
  }
  ~ReadOnlyFileSystem() {
    if (mounted_) umount2(folder_.constData(), MNT_DETACH);
  }
  ReadOnlyFileSystem(const ReadOnlyFileSystem&) = delete;
  ReadOnlyFileSystem& operator=(const ReadOnlyFileSystem&) = delete;

  // Mounted read-only, with its files.
  bool Active() const { return active_; }

 private:
  QByteArray folder_;
  bool mounted_ = false;
  bool active_ = false;
};
