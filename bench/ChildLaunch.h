#pragma once

#include <algorithm>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

// Runs a child program of a benchmark in a fresh process and reads the one line it
// reports on standard output. The child runs with this process's environment and
// `extraEnv` ("NAME=value"), and LX_LAUNCH_NS: the CLOCK_MONOTONIC time it was
// launched, in nanoseconds. A child that reports nothing within a minute is stuck: it
// is ended and counts as failed.

extern char** environ;

struct ChildRun {
  std::string line;  // without its newline
  double ms = 0;     // from the launch to reading the line
  double cpuMs = 0;  // user and system time of the child, which a busy machine does not stretch
  bool ok = false;   // the child reported a line
};

inline long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

inline ChildRun RunChild(const char* program, const std::vector<std::string>& extraEnv) {
  ChildRun run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(), [&](const std::string& x) {
      return entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
    });
    if (!replaced && entry.rfind("LX_LAUNCH_NS=", 0) != 0) env.push_back(entry);
  }
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  env.emplace_back();
  char* argv[] = {const_cast<char*>(program), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  const long long launchNs = MonotonicNs();
  env.back() = "LX_LAUNCH_NS=" + std::to_string(launchNs);
  std::vector<char*> envp;
  for (std::string& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return run;
  }
  char c = 0;
  pollfd ready{fds[0], POLLIN, 0};
  while (poll(&ready, 1, 60000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') run.line += c;
  const long long readNs = MonotonicNs();
  close(fds[0]);
  if (c != '\n') kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  run.ms = static_cast<double>(readNs - launchNs) / 1e6;
  run.ok = c == '\n';
  return run;
}
