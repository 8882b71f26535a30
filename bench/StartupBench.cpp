#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// From launching the program to its grid overlay's first composed frame on the
// window, against a bare Qt Widgets program launched the same way and ended at its
// empty window's first paint. Each start is a fresh process (the program's windows
// and caches live for the whole run, so a second start inside one process would
// find them made); the two are launched in turns so that a noisy machine slows both
// alike, and the ratio is of their medians.
//
// The children run on the platform this process runs on (offscreen unless chosen)
// and with a settings folder of their own that holds no settings file, so the
// program starts from its factory settings.

extern char** environ;

namespace {

struct Start {
  double seconds = 0;
  long long libraries = 0;
  int imageFormats = 0;
  bool ok = false;
};

// Launches `program` and waits for its one-line report of the first frame.
Start Launch(const char* program, const std::vector<std::string>& extraEnv) {
  Start start;
  int fds[2];
  if (pipe(fds) != 0) return start;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(), [&](const std::string& x) {
      return entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
    });
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> envp;
  for (std::string& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return start;
  }
  // A child that shows nothing within a minute is stuck: it is ended and counts as failed.
  std::string line;
  char c = 0;
  pollfd ready{fds[0], POLLIN, 0};
  while (poll(&ready, 1, 60000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') line += c;
  const auto t1 = std::chrono::steady_clock::now();
  close(fds[0]);
  if (c != '\n') kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  start.ok = std::sscanf(line.c_str(), "libs=%lld imageformats=%d", &start.libraries, &start.imageFormats) == 2;
  start.seconds = std::chrono::duration<double>(t1 - t0).count();
  return start;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_StartUpToFirstOverlayFrame(benchmark::State& state) {
  QTemporaryDir dataHome;
  const std::vector<std::string> env = {"XDG_DATA_HOME=" + dataHome.path().toStdString()};
  std::vector<double> program;
  std::vector<double> bare;
  Start last;
  Start lastBare;
  for (auto _ : state) {
    // Turns alternate which of the two goes first.
    const bool bareFirst = program.size() % 2 == 0;
    if (bareFirst) lastBare = Launch(LX_BARE_WINDOW, env);
    last = Launch(LX_STARTUP_PROBE, env);
    if (!bareFirst) lastBare = Launch(LX_BARE_WINDOW, env);
    if (!last.ok || !lastBare.ok) {
      state.SkipWithError("a child program showed no first frame");
      break;
    }
    program.push_back(last.seconds);
    bare.push_back(lastBare.seconds);
    state.SetIterationTime(last.seconds);
  }
  if (program.empty()) return;
  const double programMedian = Median(program);
  const double bareMedian = Median(bare);
  state.counters["program_ms"] = programMedian * 1e3;
  state.counters["bare_window_ms"] = bareMedian * 1e3;
  state.counters["ratio_to_bare_window"] = programMedian / bareMedian;
  state.counters["libraries"] = double(last.libraries);
  state.counters["bare_window_libraries"] = double(lastBare.libraries);
  state.counters["image_format_plugins"] = last.imageFormats;
}
BENCHMARK(BM_StartUpToFirstOverlayFrame)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
