#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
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

// From launching the program to its grid overlay's first composed frame on the
// window, against the reference (a plain Qt Widgets program of the program's shape:
// a main window with its menu bar, tab panel and controls, and a translucent window
// of the overlay's size, ended at that window's first paint) and against the floor
// (an empty window, ended at its first paint). Each start is a fresh process (the
// program's windows and caches live for the whole run, so a second start inside one
// process would find them made); the three are launched in turns, each turn starting
// with another of them, so that a noisy machine slows them alike. A ratio is the
// median of the ratios within each turn; its spread is their first and third quartile.
// Beside the times on the clock stand the children's processor times (user and
// system), which a busy machine stretches less.
//
// Each child also reports when it reached its stages (bench/startup/FirstFrame.h),
// which breaks its time down: loading (exec, linking, statics), the application
// object, building the windows, and the event loop up to the first frame.
//
// The children run on the platform this process runs on (offscreen unless chosen)
// and with a settings folder of their own that holds no settings file, so the
// program starts from its factory settings.

extern char** environ;

namespace {

// Milliseconds after the launch: main() entered, application object made, windows
// built, first frame painted.
constexpr std::size_t kStages = 4;
constexpr std::array<const char*, kStages> kStageNames = {"load", "app", "build", "loop"};

struct Start {
  double ms = 0;
  double cpuMs = 0;  // user and system time of the child, which a busy machine does not stretch
  std::array<double, kStages> marks{};
  long long libraries = 0;
  int imageFormats = 0;
  bool ok = false;
};

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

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
    return start;
  }
  // A child that shows nothing within a minute is stuck: it is ended and counts as failed.
  std::string line;
  char c = 0;
  pollfd ready{fds[0], POLLIN, 0};
  while (poll(&ready, 1, 60000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') line += c;
  const long long readNs = MonotonicNs();
  close(fds[0]);
  if (c != '\n') kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  start.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  start.ok = std::sscanf(line.c_str(), "libs=%lld imageformats=%d main=%lf app=%lf built=%lf frame=%lf",
                         &start.libraries, &start.imageFormats, &start.marks[0], &start.marks[1],
                         &start.marks[2], &start.marks[3]) == 6;
  start.ms = static_cast<double>(readNs - launchNs) / 1e6;
  return start;
}

double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  const double at = q * static_cast<double>(v.size() - 1);
  const std::size_t below = static_cast<std::size_t>(at);
  const std::size_t above = std::min(below + 1, v.size() - 1);
  return v[below] + (at - static_cast<double>(below)) * (v[above] - v[below]);
}

struct Series {
  const char* name;
  const char* program;
  std::vector<double> ms;
  std::vector<double> cpuMs;
  std::array<std::vector<double>, kStages> stages;
  Start last;
};

void Report(benchmark::State& state, const Series& s) {
  const std::string n = s.name;
  state.counters[n + "_ms"] = Quantile(s.ms, 0.5);
  state.counters[n + "_ms_p25"] = Quantile(s.ms, 0.25);
  state.counters[n + "_ms_p75"] = Quantile(s.ms, 0.75);
  state.counters[n + "_cpu_ms"] = Quantile(s.cpuMs, 0.5);
  for (std::size_t k = 0; k < kStages; ++k) state.counters[n + "_" + kStageNames[k] + "_ms"] = Quantile(s.stages[k], 0.5);
  state.counters[n + "_libraries"] = double(s.last.libraries);
  state.counters[n + "_image_format_plugins"] = s.last.imageFormats;
}

void ReportRatio(benchmark::State& state, const std::string& name, const Series& over, const Series& under) {
  std::vector<double> ratios;
  std::vector<double> cpuRatios;
  for (std::size_t i = 0; i < over.ms.size(); ++i) {
    ratios.push_back(over.ms[i] / under.ms[i]);
    cpuRatios.push_back(over.cpuMs[i] / under.cpuMs[i]);
  }
  state.counters[name] = Quantile(ratios, 0.5);
  state.counters[name + "_p25"] = Quantile(ratios, 0.25);
  state.counters[name + "_p75"] = Quantile(ratios, 0.75);
  state.counters[name + "_cpu"] = Quantile(cpuRatios, 0.5);
}

void BM_StartUpToFirstOverlayFrame(benchmark::State& state) {
  QTemporaryDir dataHome;
  const std::vector<std::string> env = {"XDG_DATA_HOME=" + dataHome.path().toStdString()};
  std::array<Series, 3> series = {{{"program", LX_STARTUP_PROBE, {}, {}, {}, {}},
                                   {"reference", LX_REFERENCE_PROGRAM, {}, {}, {}, {}},
                                   {"bare_window", LX_BARE_WINDOW, {}, {}, {}, {}}}};
  std::size_t turn = 0;
  for (auto _ : state) {
    std::array<Start, 3> starts;
    for (std::size_t k = 0; k < series.size(); ++k) {
      const std::size_t which = (turn + k) % series.size();
      starts[which] = Launch(series[which].program, env);
    }
    ++turn;
    if (!std::all_of(starts.begin(), starts.end(), [](const Start& s) { return s.ok; })) {
      state.SkipWithError("a child program showed no first frame");
      break;
    }
    for (std::size_t which = 0; which < series.size(); ++which) {
      Series& s = series[which];
      const Start& start = starts[which];
      s.ms.push_back(start.ms);
      s.cpuMs.push_back(start.cpuMs);
      double before = 0;
      for (std::size_t k = 0; k < kStages; ++k) {
        s.stages[k].push_back(start.marks[k] - before);
        before = start.marks[k];
      }
      s.last = start;
    }
    state.SetIterationTime(starts[0].ms / 1e3);
  }
  if (series[0].ms.empty()) return;
  for (const Series& s : series) Report(state, s);
  ReportRatio(state, "ratio_to_reference", series[0], series[1]);
  ReportRatio(state, "ratio_to_bare_window", series[0], series[2]);
}
BENCHMARK(BM_StartUpToFirstOverlayFrame)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
