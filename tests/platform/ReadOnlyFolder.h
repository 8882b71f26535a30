#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>

// A folder that may be read but not written, for as long as this object lives. Root
// writes into any folder: while the object lives, this thread gives up the powers
// that let it pass over permissions (and takes them back at the end), so that the
// folder refuses root as it refuses any user.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& path) : path_(path) {
    if (!QDir().mkpath(path)) return;
    if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                         QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther))
      return;
    if (geteuid() != 0) {
      active_ = true;
      return;
    }
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    active_ = lowered_;
  }
  ~ReadOnlyFolder() {
    if (lowered_) syscall(SYS_capset, &header_, saved_);
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // The folder stands and refuses writes.
  bool Active() const { return active_; }

 private:
  QString path_;
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool lowered_ = false;
  bool active_ = false;
};
