#pragma once

#include <sys/resource.h>

#include <csignal>

// While one lives, no file this process writes may grow past a few bytes, as on a
// disk that is full: a write past the limit fails with an error instead of ending
// the process. Nothing may print to a file meanwhile (a pipe is not limited).
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 16) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    if (getrlimit(RLIMIT_FSIZE, &previous_) != 0) return;
    rlimit tight = previous_;
    tight.rlim_cur = room;
    active_ = setrlimit(RLIMIT_FSIZE, &tight) == 0;
  }
  ~FullDisk() {
    if (active_) setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool Active() const { return active_; }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
  bool active_ = false;
};
