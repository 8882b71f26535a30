#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "ChildLaunch.h"
#include "Quantile.h"

// The first border typed on a 3840 x 2160 overlay, the first change at a new size:
// every new size takes fresh memory, whose first touch is slow. Each run is a fresh
// process: the program (border_probe), its grid set to that size, a 7 typed into the
// border field, timed from the key press to the end of the overlay's paint, flushed;
// against a bare translucent Qt window (border_reference) that paints in paintEvent
// and keeps no picture, standing where the program's overlay stands at each of its
// sizes (a first, untimed run of the probe reports the places), that takes the
// overlay's place after the border in one geometry change and repaints, timed the
// same way. The two run in turns, each turn starting with the other; the ratio is the
// median of the ratios within each turn, with quartiles. The children run on the
// platform this process runs on: run it on X11 (bench/on-x11).

namespace {

struct Series {
  const char* name;
  const char* program;
  std::vector<double> ms;
};

void BM_FirstTypedBorder(benchmark::State& state) {
  QTemporaryDir dataHome;
  const std::string data = "XDG_DATA_HOME=" + dataHome.path().toStdString();
  const ChildRun places = RunChild(LX_BORDER_PROBE, {data, "LX_BORDER_PLACES=report"});
  if (!places.ok || places.line.rfind("start=", 0) != 0) {
    state.SkipWithError(("the program reported no places: " + places.line).c_str());
    return;
  }
  const std::vector<std::string> env = {data, "LX_BORDER_PLACES=" + places.line};
  Series series[2] = {{"program", LX_BORDER_PROBE, {}}, {"reference", LX_BORDER_REFERENCE, {}}};
  std::vector<double> ratios;
  int turn = 0;
  for (auto _ : state) {
    double ms[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
      const int which = (turn + k) % 2;
      const ChildRun run = RunChild(series[which].program, env);
      long long paints = 0;
      if (!run.ok || std::sscanf(run.line.c_str(), "ms=%lf paints=%lld", &ms[which], &paints) != 2 || paints < 1) {
        state.SkipWithError((std::string(series[which].name) + " reported no paint: " + run.line).c_str());
        return;
      }
    }
    ++turn;
    for (int which = 0; which < 2; ++which) series[which].ms.push_back(ms[which]);
    ratios.push_back(ms[0] / ms[1]);
    state.SetIterationTime(ms[0] / 1e3);
  }
  for (const Series& s : series) {
    const std::string n = s.name;
    state.counters[n + "_ms"] = Quantile(s.ms, 0.5);
    state.counters[n + "_ms_p25"] = Quantile(s.ms, 0.25);
    state.counters[n + "_ms_p75"] = Quantile(s.ms, 0.75);
  }
  state.counters["ratio"] = Quantile(ratios, 0.5);
  state.counters["ratio_p25"] = Quantile(ratios, 0.25);
  state.counters["ratio_p75"] = Quantile(ratios, 0.75);
}
BENCHMARK(BM_FirstTypedBorder)->Iterations(12)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
