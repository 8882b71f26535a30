#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "ChildLaunch.h"
#include "Quantile.h"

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

namespace {

// Milliseconds after the launch: main() entered, application object made, windows
// built, first frame painted.
constexpr std::size_t kStages = 4;
constexpr std::array<const char*, kStages> kStageNames = {"load", "app", "build", "loop"};

struct Start {
  double ms = 0;
  double cpuMs = 0;
  std::array<double, kStages> marks{};
  long long libraries = 0;
  int imageFormats = 0;
  bool ok = false;
};

// Launches `program` and reads its report of the first frame.
Start Launch(const char* program, const std::vector<std::string>& extraEnv) {
  const ChildRun run = RunChild(program, extraEnv);
  Start start;
  start.ms = run.ms;
  start.cpuMs = run.cpuMs;
  start.ok = run.ok && std::sscanf(run.line.c_str(), "libs=%lld imageformats=%d main=%lf app=%lf built=%lf frame=%lf",
                                   &start.libraries, &start.imageFormats, &start.marks[0], &start.marks[1],
                                   &start.marks[2], &start.marks[3]) == 6;
  return start;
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
