// The drag benchmark's driver: starts the program and small references in turns, each
// in a fresh process that it ends after its turn, finds each one's window of the given
// size at the given place, and drags its right edge through XTest as a user's mouse
// would. A first turn of the reference is not counted: the X server's first drag of a
// window this large is slow for whichever program makes it (its allocator takes each
// new window pixmap fresh from the system until pixmaps of that size have been freed,
// and fresh memory is slow on these machines). A drag starts once the program has been
// idle for a while (its processor time unchanged), after its start and after the press.
//
// Modes (--mode):
//   steps       steps of --step pixels. First back to back: each sent as soon as the
//               step before has its new width, so whatever a program does after it
//               resizes (its repaint, and the compositing of it) delays the next step's
//               resize (the first --warmup not counted). Then paced: each sent once the
//               program, the X server and the compositing manager have all been idle
//               for 100 ms. A step is timed from the fake pointer motion (sent and
//               flushed) to the window's ConfigureNotify with the width it asks for.
//   first       the first --steps steps of a fresh process, cold ones included, each
//               sent once the step before shows on the screen: each timed from its
//               motion to its picture on the screen (the watcher below) and to its new
//               width, and the first motion to the final picture.
//   continuous  the pointer moves --move-px pixels every --move-ms for --drag-ms, as a
//               hand drags, whatever the program does; the program, the reference and
//               the floor (--floor, a bare Xlib window) in turns. A watcher reads where
//               the window's right edge stands on the screen at each frame the
//               compositing manager puts there: frames shown (each new place of the
//               edge), the time from the last motion to the final picture, and how far
//               the edge trails the pointer (sampled at each motion).
//   memory      the program's and the reference's resident memory (RSS) and
//               proportional share (PSS, which halves what the process shares with the
//               X server, the backing store's shared memory) from /proc, each in a fresh
//               process: at rest at --small-size, at rest at the screen's size at (0,0),
//               and the peak of the continuous drag; reported as what each size adds
//               over the small one.
//   wait        only waits until a compositing manager holds the screen (for scripts).
//
//   drag_driver --mode MODE --program PATH --settings-writer PATH --work DIR --reference PATH
//               [--floor PATH] [--place LEFT,TOP] [--size WIDTHxHEIGHT] [--rounds N]
//               [--steps N] [--warmup N] [--paced-steps N] [--step PIXELS]
//               [--drag-ms MS] [--move-ms MS] [--move-px PIXELS] [--small-size WIDTHxHEIGHT]
//               [--server-pid PID] [--compositor-pid PID] [--each 1] [--control 1] [--settle 1]
// The X server's and the compositing manager's processes default to LX_XVFB_PID and
// LX_XCOMPMGR_PID (set by bench/on-x11).
// The references are started as "PATH LEFT TOP WIDTH HEIGHT"; the program with no
// arguments, XDG_DATA_HOME set to a folder under --work where the settings writer put
// the default settings file that gives its overlay the place and size. --control 1
// starts the reference in the program's turns: its ratios show how far apart two
// identical windows measure on the machine. --settle 1 (first) runs each counted turn
// after an uncounted one of the same window: the X server keeps the heap a turn leaves,
// and which of the next turn's steps take fresh memory (the slow ones) follows it, so
// in plain turns each window's first steps are timed in the heap the other one left.
#include <sys/stat.h>

#include <atomic>
#include <set>
#include <thread>

#include "DriverKit.h"

using namespace drag;

namespace {

struct Geometry {
  int left = 0, top = 0, width = 0, height = 0;
  std::string Name() const {
    return std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(left) + "+" +
           std::to_string(top);
  }
};

struct Options {
  std::string mode = "steps";
  std::string program, reference, floor, settingsWriter, work;
  Geometry place{200, 80, 3000, 2000};
  int smallWidth = 324, smallHeight = 200;
  int rounds = 6;
  int steps = 22;
  int warmup = 2;
  int step = 5;
  int pacedSteps = 10;
  int dragMs = 2000, moveMs = 8, movePx = 2;
  // The X server's and the compositing manager's processes, whose processor time per
  // step is reported beside the program's: they do the drawing a program asks of them.
  pid_t server = 0;
  pid_t compositorPid = 0;
  bool each = false;     // print every step's time
  bool control = false;  // the reference in the program's turns
  bool settle = false;   // first: each counted turn after an uncounted one of its window
};

// What is started in a turn: the program (its place and size from a settings file) or
// a reference (from its arguments).
struct Target {
  std::string name;
  std::string path;
  bool program = false;
};

// A folder holding the default settings file that starts the program at `g`, written
// by the program's own writer on first use.
std::string DataHome(const Options& o, const Geometry& g) {
  static std::set<std::string> made;
  const std::string dir = o.work + "/data-" + g.Name();
  if (made.count(dir)) return dir;
  mkdir(dir.c_str(), 0700);
  const pid_t pid = Spawn({o.settingsWriter, std::to_string(g.left), std::to_string(g.top), std::to_string(g.width),
                           std::to_string(g.height)},
                          {"XDG_DATA_HOME=" + dir});
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail("the settings writer failed for " + g.Name());
  made.insert(dir);
  return dir;
}

struct Turn {
  std::string name;  // the target's
  pid_t pid = 0;
  xcb_window_t window = XCB_NONE;
  Geometry g;
  int PressX() const { return g.left + g.width - 2; }  // two pixels inside the right edge,
  int PressY() const { return g.top + g.height / 2; }  // halfway down
};

// Starts the target at `g` and waits until its window stands there and it is idle.
Turn Start(Display& display, const Options& o, const Target& target, const Geometry& g) {
  Turn turn;
  turn.name = target.name;
  turn.g = g;
  turn.pid = target.program ? Spawn({target.path}, {"XDG_DATA_HOME=" + DataHome(o, g)})
                            : Spawn({target.path, std::to_string(g.left), std::to_string(g.top),
                                     std::to_string(g.width), std::to_string(g.height)});
  turn.window = display.FindWindow(turn.pid, g.left, g.top, g.width, g.height, turn.name);
  WaitIdle({turn.pid}, 250, turn.name);
  return turn;
}

void Press(Display& display, const Turn& turn) {
  display.MoveTo(turn.PressX(), turn.PressY());
  display.Button(true);
  display.Sync();
  WaitIdle({turn.pid}, 250, turn.name);
  display.Drain();
}

void Finish(Display& display, const Turn& turn) {
  display.Button(false);
  display.Sync();
  End(turn.pid);
}

// The processor time of the X server and the compositing manager named in the options.
double HelpersCpuMs(const Options& o) {
  return (o.server ? CpuMs(o.server) : 0) + (o.compositorPid ? CpuMs(o.compositorPid) : 0);
}

// One step of `turn`'s drag, the k-th from the press: its time to the new width, and
// when the motion was sent. Events of the screen go to `watch`, when given. A busy
// machine may take seconds: the step fails only when no new width came in minutes.
double TimeStep(Display& display, const Options& o, const Turn& turn, int k, EdgeWatch* watch = nullptr,
                Clock::time_point* sentAt = nullptr) {
  const auto sent = Clock::now();
  if (sentAt) *sentAt = sent;
  display.MoveTo(turn.PressX() + k * o.step, turn.PressY());
  const int width = turn.g.width + k * o.step;
  Clock::time_point seen;
  if (!display.Pump(sent + std::chrono::minutes(5), [&](const xcb_generic_event_t* event, Clock::time_point at) {
        if (watch && watch->Take(event, at)) return false;
        seen = at;
        return Display::IsNewWidth(event, turn.window, width);
      }))
    Fail(turn.name + ": step " + std::to_string(k) + " brought no new width");
  return Ms(seen - sent);
}

// ---- steps ----

struct Steps {
  std::vector<double> ms;       // the counted steps sent back to back
  std::vector<double> pacedMs;  // the steps sent once all was idle
  // Processor time per step, the warm-up steps included: the program's, and the
  // program's, the X server's and the compositing manager's together.
  double cpuMsPerStep = 0;
  double allCpuMsPerStep = 0;
};

Steps RunSteps(Display& display, const Options& o, const Target& target) {
  const Turn turn = Start(display, o, target, o.place);
  Press(display, turn);
  Steps drag;
  const double cpuBefore = CpuMs(turn.pid);
  const double helpersBefore = HelpersCpuMs(o);
  auto timeStep = [&](int k) {
    const double ms = TimeStep(display, o, turn, k);
    if (o.each) std::printf("%s%.1f%s", k == 1 ? "  steps:" : " ", ms, k == o.steps + o.pacedSteps ? "\n" : "");
    return ms;
  };
  for (int k = 1; k <= o.steps; ++k) {
    const double ms = timeStep(k);
    if (k > o.warmup) drag.ms.push_back(ms);
  }
  drag.cpuMsPerStep = (CpuMs(turn.pid) - cpuBefore) / o.steps;
  drag.allCpuMsPerStep = drag.cpuMsPerStep + (HelpersCpuMs(o) - helpersBefore) / o.steps;
  // The same drag goes on at a user's pace: each step once the program, the X server
  // and the compositing manager have all been idle for a while.
  for (int k = o.steps + 1; k <= o.steps + o.pacedSteps; ++k) {
    WaitIdle({turn.pid, o.server, o.compositorPid}, 100, turn.name + ", the X server or the compositing manager");
    drag.pacedMs.push_back(timeStep(k));
  }
  Finish(display, turn);
  return drag;
}

struct StepSeries {
  std::vector<double> ms, roundMedians, cpuMsPerStep, allCpuMsPerStep, pacedMs, roundPacedMedians;
};

void StepsMode(Display& display, const Options& o, const Target& program, const Target& reference) {
  std::printf("%d rounds (program, reference, program, ...), each a drag of the right edge in steps of %d px, each\n"
              "step timed from the pointer motion to the new width's ConfigureNotify: first %d steps back to back\n"
              "(the next sent when the new width arrives; the first %d not counted), then %d paced steps (each sent\n"
              "once the program, the X server and the compositing manager have been idle for 100 ms)\n",
              o.rounds, o.step, o.steps, o.warmup, o.pacedSteps);
  std::fflush(stdout);
  RunSteps(display, o, reference);

  StepSeries series[2];
  std::vector<double> ratios, pacedRatios;
  for (int round = 0; round < o.rounds; ++round) {
    for (int which = 0; which < 2; ++which) {
      StepSeries& s = series[which];
      const Steps drag = RunSteps(display, o, which == 0 ? program : reference);
      s.ms.insert(s.ms.end(), drag.ms.begin(), drag.ms.end());
      s.roundMedians.push_back(Quantile(drag.ms, 0.5));
      s.cpuMsPerStep.push_back(drag.cpuMsPerStep);
      s.allCpuMsPerStep.push_back(drag.allCpuMsPerStep);
      s.pacedMs.insert(s.pacedMs.end(), drag.pacedMs.begin(), drag.pacedMs.end());
      s.roundPacedMedians.push_back(Quantile(drag.pacedMs, 0.5));
    }
    ratios.push_back(series[0].roundMedians.back() / series[1].roundMedians.back());
    if (o.pacedSteps > 0)
      pacedRatios.push_back(series[0].roundPacedMedians.back() / series[1].roundPacedMedians.back());
    std::printf("round %d: back to back program %.1f ms, reference %.1f ms, ratio %.2f", round + 1,
                series[0].roundMedians.back(), series[1].roundMedians.back(), ratios.back());
    if (o.pacedSteps > 0)
      std::printf("; paced program %.1f ms, reference %.1f ms, ratio %.2f", series[0].roundPacedMedians.back(),
                  series[1].roundPacedMedians.back(), pacedRatios.back());
    std::printf(" (medians)\n");
    std::fflush(stdout);
  }

  std::printf("\n%-24s %8s %8s %8s %10s %10s\n", "ms per step", "median", "p25", "p75", "cpu", "cpu+X");
  auto row = [](const char* name, const std::vector<double>& ms, const StepSeries& s, bool withCpu) {
    std::printf("%-24s %8.1f %8.1f %8.1f", name, Quantile(ms, 0.5), Quantile(ms, 0.25), Quantile(ms, 0.75));
    if (withCpu) std::printf(" %10.1f %10.1f", Quantile(s.cpuMsPerStep, 0.5), Quantile(s.allCpuMsPerStep, 0.5));
    std::printf("   %zu steps\n", ms.size());
  };
  row("program, back to back", series[0].ms, series[0], true);
  row("reference, back to back", series[1].ms, series[1], true);
  if (o.pacedSteps > 0) {
    row("program, paced", series[0].pacedMs, series[0], false);
    row("reference, paced", series[1].pacedMs, series[1], false);
  }
  std::printf("ratio program/reference, back to back: %.2f (p25 %.2f, p75 %.2f)\n", Quantile(ratios, 0.5),
              Quantile(ratios, 0.25), Quantile(ratios, 0.75));
  if (o.pacedSteps > 0)
    std::printf("ratio program/reference, paced:        %.2f (p25 %.2f, p75 %.2f)\n", Quantile(pacedRatios, 0.5),
                Quantile(pacedRatios, 0.25), Quantile(pacedRatios, 0.75));
  std::printf("(a ratio: the median over the rounds of the ratio of the two medians in a round, with its quartiles;\n"
              "cpu: the program's processor time per back-to-back step; cpu+X: with the X server's and the\n"
              "compositing manager's; medians over the rounds)\n");
}

// ---- watching the screen ----

// A watcher of `turn`'s right edge on a row a quarter down the window (clear of the
// pointer's picture), over the span the drag can reach.
EdgeWatch WatchEdge(Display& display, const Turn& turn, int travel) {
  const int right = turn.g.left + turn.g.width;
  return EdgeWatch(display, turn.g.top + turn.g.height / 4, right - 40,
                                     std::min(display.ScreenWidth() - 2, right + travel + 40));
}

// ---- first ----

struct First {
  std::vector<double> resizeMs;   // each step's motion to its new width
  std::vector<double> pictureMs;  // each step's motion to its picture on the screen
  double toFinalMs = 0;           // from the first motion to the final picture
  // The processor time each step took, to the nanosecond the scheduler counts: the
  // program's, the X server's and the compositing manager's (0 where none runs).
  std::vector<double> programCpuMs, serverCpuMs, compositorCpuMs;
  // The pages the X server faulted in at each step: the fresh memory its new pixmaps
  // took (a window's 3000 x 2000 pixels are 5,900 pages).
  std::vector<double> serverFaults;
};

// The processor time so far of the target, the X server and the compositing manager.
std::vector<double> RunMsOf(const Options& o, pid_t target) {
  return {RunMs(target), o.server ? RunMs(o.server) : 0, o.compositorPid ? RunMs(o.compositorPid) : 0};
}

// The first steps of a fresh process, each sent once the step before shows on the
// screen, each timed to its new width and to its picture.
First RunFirst(Display& display, const Options& o, const Target& target) {
  const Turn turn = Start(display, o, target, o.place);
  Press(display, turn);
  EdgeWatch watch = WatchEdge(display, turn, o.steps * o.step);
  First first;
  Clock::time_point start{};
  for (int k = 1; k <= o.steps; ++k) {
    Clock::time_point sent;
    const std::vector<double> cpuBefore = RunMsOf(o, turn.pid);
    const double faultsBefore = o.server ? MinorFaults(o.server) : 0;
    first.resizeMs.push_back(TimeStep(display, o, turn, k, &watch, &sent));
    if (k == 1) start = sent;
    const int edge = watch.Start() + k * o.step;
    const std::optional<Clock::time_point> shown = watch.WaitFor(edge);
    if (!shown)
      Fail(turn.name + ": step " + std::to_string(k) + " never showed its picture (the edge stands at " +
           std::to_string(watch.Edge()) + ", not at " + std::to_string(edge) + ")");
    first.pictureMs.push_back(Ms(*shown - sent));
    if (k == o.steps) first.toFinalMs = Ms(*shown - start);
    // The picture has stood still for a while: the step's work is done.
    const std::vector<double> cpuAfter = RunMsOf(o, turn.pid);
    first.programCpuMs.push_back(cpuAfter[0] - cpuBefore[0]);
    first.serverCpuMs.push_back(cpuAfter[1] - cpuBefore[1]);
    first.compositorCpuMs.push_back(cpuAfter[2] - cpuBefore[2]);
    first.serverFaults.push_back((o.server ? MinorFaults(o.server) : 0) - faultsBefore);
  }
  Finish(display, turn);
  return first;
}

void FirstMode(Display& display, const Options& o, const Target& program, const Target& reference) {
  std::printf("%d rounds (program, reference, program, ...), each the first %d steps of %d px of a drag of the right\n"
              "edge in a fresh process, each step sent once the one before shows on the screen and timed from its\n"
              "pointer motion to its picture on the screen (the edge where the step puts it, and still for 0.5 s)\n"
              "and to the window's new size (its ConfigureNotify); and the first motion to the final picture\n",
              o.rounds, o.steps, o.step);
  if (o.settle) std::printf("each counted turn follows an uncounted turn of the same window\n");
  std::fflush(stdout);
  RunFirst(display, o, reference);
  struct Series {
    std::vector<double> pictureSums, resizeSums, finals, pictureStep[64], resizeStep[64], faultsStep[64];
    std::vector<double> programCpu, serverCpu, compositorCpu;  // per step, every step of every round
  };
  Series series[2];
  std::vector<double> pictureRatios, resizeRatios, finalRatios;
  for (int round = 0; round < o.rounds; ++round) {
    double picture[2] = {0, 0}, resize[2] = {0, 0}, final[2] = {0, 0};
    for (int which = 0; which < 2; ++which) {
      const Target& target = which == 0 ? program : reference;
      if (o.settle) RunFirst(display, o, target);
      const First first = RunFirst(display, o, target);
      Series& s = series[which];
      for (std::size_t k = 0; k < first.pictureMs.size() && k < 64; ++k) {
        s.pictureStep[k].push_back(first.pictureMs[k]);
        s.resizeStep[k].push_back(first.resizeMs[k]);
        s.faultsStep[k].push_back(first.serverFaults[k]);
        picture[which] += first.pictureMs[k];
        resize[which] += first.resizeMs[k];
      }
      final[which] = first.toFinalMs;
      s.programCpu.insert(s.programCpu.end(), first.programCpuMs.begin(), first.programCpuMs.end());
      s.serverCpu.insert(s.serverCpu.end(), first.serverCpuMs.begin(), first.serverCpuMs.end());
      s.compositorCpu.insert(s.compositorCpu.end(), first.compositorCpuMs.begin(), first.compositorCpuMs.end());
      s.pictureSums.push_back(picture[which]);
      s.resizeSums.push_back(resize[which]);
      s.finals.push_back(final[which]);
    }
    pictureRatios.push_back(picture[0] / picture[1]);
    resizeRatios.push_back(resize[0] / resize[1]);
    finalRatios.push_back(final[0] / final[1]);
    std::printf("round %d: steps to their pictures program %.1f ms, reference %.1f ms, ratio %.2f; to their new "
                "sizes program %.1f ms, reference %.1f ms, ratio %.2f\n",
                round + 1, picture[0], picture[1], pictureRatios.back(), resize[0], resize[1], resizeRatios.back());
    std::fflush(stdout);
  }
  for (int which = 0; which < 2; ++which) {
    const Series& s = series[which];
    for (const bool toPicture : {true, false}) {
      std::printf("%-10s each step to its %-8s median ms:", which == 0 ? "program" : "reference",
                  toPicture ? "picture," : "size,");
      for (int k = 0; k < o.steps && k < 64; ++k)
        std::printf(" %.1f", Quantile(toPicture ? s.pictureStep[k] : s.resizeStep[k], 0.5));
      std::printf("\n");
    }
  }
  // Which steps took the X server fresh memory: the steps' times follow them, and they
  // follow what the turn before left in the server's heap as much as the window's own.
  if (o.server)
    for (int which = 0; which < 2; ++which) {
      std::printf("%-10s each step's X server page faults, median:", which == 0 ? "program" : "reference");
      for (int k = 0; k < o.steps && k < 64; ++k) std::printf(" %.0f", Quantile(series[which].faultsStep[k], 0.5));
      std::printf("\n");
    }
  std::printf("\n%-38s %8s %8s %8s\n", "ms", "median", "p25", "p75");
  auto row = [](const char* name, const std::vector<double>& v) {
    std::printf("%-38s %8.1f %8.1f %8.1f\n", name, Quantile(v, 0.5), Quantile(v, 0.25), Quantile(v, 0.75));
  };
  row("program, steps to their pictures", series[0].pictureSums);
  row("reference, steps to their pictures", series[1].pictureSums);
  row("program, steps to their new sizes", series[0].resizeSums);
  row("reference, steps to their new sizes", series[1].resizeSums);
  row("program, first motion to final picture", series[0].finals);
  row("reference, first motion to final picture", series[1].finals);
  auto ratio = [](const char* name, const std::vector<double>& v) {
    std::printf("ratio program/reference, %-32s %.2f (p25 %.2f, p75 %.2f)\n", name, Quantile(v, 0.5),
                Quantile(v, 0.25), Quantile(v, 0.75));
  };
  ratio("steps to their pictures:", pictureRatios);
  ratio("steps to their new sizes:", resizeRatios);
  ratio("first motion to final picture:", finalRatios);
  std::printf("\n%-38s %20s %20s %20s\n", "processor ms per step", "program", "X server", "compositing manager");
  for (int which = 0; which < 2; ++which) {
    const Series& s = series[which];
    std::printf("%-38s", which == 0 ? "program's turns, median (p25-p75)" : "reference's turns, median (p25-p75)");
    for (const std::vector<double>* v : {&s.programCpu, &s.serverCpu, &s.compositorCpu})
      std::printf(" %7.1f (%4.1f-%5.1f)", Quantile(*v, 0.5), Quantile(*v, 0.25), Quantile(*v, 0.75));
    std::printf("\n");
  }
  std::printf("(sums over the steps; ratios: medians over the rounds of the ratio within a round, with their "
              "quartiles)\n");
}

// ---- continuous ----

struct Continuous {
  int frames = 0;        // new places of the edge on the screen, from the first motion to the final picture
  double toFinalMs = 0;  // from the last motion to the final picture
  bool shown = false;
  std::vector<double> lagPx;  // the pointer's lead over the edge shown, at each motion
  double peakRssKb = 0, peakPssKb = 0;
  int lastEdge = 0, finalEdge = 0;  // where the edge stood at the end, and where it should
};

// The continuous drag of `turn`'s right edge, pressed already. The pointer moves on a
// thread and a connection of its own, so that the watcher's waits for the screen never
// hold it back. With `sampleMemory`, the process's RSS and PSS are read every 100 ms,
// the peak RSS at the end.
Continuous RunContinuous(Display& display, const Options& o, const Turn& turn, bool sampleMemory) {
  const int moves = o.dragMs / o.moveMs;
  const int travel = moves * o.movePx;
  EdgeWatch watch = WatchEdge(display, turn, travel);
  Continuous result;
  auto sample = [&] {
    result.peakRssKb = std::max(result.peakRssKb, ProcKb(turn.pid, "smaps_rollup", "Rss"));
    result.peakPssKb = std::max(result.peakPssKb, ProcKb(turn.pid, "smaps_rollup", "Pss"));
  };
  std::vector<Clock::time_point> sent(static_cast<std::size_t>(moves));
  std::atomic<bool> moved{false};
  const auto start = Clock::now();
  std::thread mover([&] {
    Display pointer;
    for (int k = 1; k <= moves; ++k) {
      std::this_thread::sleep_until(start + std::chrono::milliseconds(k * o.moveMs));
      pointer.MoveTo(turn.PressX() + k * o.movePx, turn.PressY());
      sent[static_cast<std::size_t>(k - 1)] = Clock::now();
    }
    pointer.Sync();
    moved = true;
  });
  auto nextSample = start;
  while (!moved) {
    display.Pump(Clock::now() + std::chrono::milliseconds(10),
                 [&watch](const xcb_generic_event_t* event, Clock::time_point at) {
                   watch.Take(event, at);
                   return false;
                 });
    if (sampleMemory && Clock::now() >= nextSample) {
      sample();
      nextSample += std::chrono::milliseconds(100);
    }
  }
  mover.join();
  const std::optional<Clock::time_point> shown = watch.WaitFor(watch.Start() + travel, std::chrono::seconds(1));
  result.shown = shown.has_value();
  if (shown) result.toFinalMs = Ms(*shown - sent.back());
  const std::vector<EdgeWatch::Frame>& frames = watch.Frames();
  result.frames = static_cast<int>(frames.size());
  result.lastEdge = watch.Edge();
  result.finalEdge = watch.Start() + travel;
  // Just before each motion, the pointer's lead over the edge then on the screen.
  std::size_t shownBefore = 0;
  for (int k = 1; k <= moves; ++k) {
    const Clock::time_point at = sent[static_cast<std::size_t>(k - 1)];
    while (shownBefore < frames.size() && frames[shownBefore].at <= at) ++shownBefore;
    const int edge = shownBefore == 0 ? watch.Start() : frames[shownBefore - 1].edge;
    result.lagPx.push_back((k - 1) * o.movePx - (edge - watch.Start()));
  }
  if (sampleMemory) {
    sample();
    result.peakRssKb = std::max(result.peakRssKb, ProcKb(turn.pid, "status", "VmHWM"));
  }
  return result;
}

void ContinuousMode(Display& display, const Options& o, const std::vector<Target>& targets) {
  std::printf("%d rounds (%s in turns), each a drag of the right edge moving the pointer %d px every %d ms for\n"
              "%d ms whatever the window does; a watcher reads the edge on the screen at each frame the compositing\n"
              "manager shows: frames (new places of the edge), the last motion to the final picture, and the\n"
              "pointer's lead over the edge shown, sampled at each motion\n",
              o.rounds, "program, reference, floor", o.movePx, o.moveMs, o.dragMs);
  std::fflush(stdout);
  auto run = [&](const Target& target) {
    const Turn turn = Start(display, o, target, o.place);
    Press(display, turn);
    const Continuous c = RunContinuous(display, o, turn, false);
    Finish(display, turn);
    if (!c.shown)
      Fail(target.name + ": the final picture never showed (the edge stands at " + std::to_string(c.lastEdge) +
           ", not at " + std::to_string(c.finalEdge) + ")");
    return c;
  };
  run(targets[1]);
  struct Series {
    std::vector<double> frames, finalMs, lagMedian, lagP75;
  };
  std::vector<Series> series(targets.size());
  for (int round = 0; round < o.rounds; ++round) {
    std::printf("round %d:", round + 1);
    for (std::size_t which = 0; which < targets.size(); ++which) {
      const Continuous c = run(targets[which]);
      Series& s = series[which];
      s.frames.push_back(c.frames);
      s.finalMs.push_back(c.toFinalMs);
      s.lagMedian.push_back(Quantile(c.lagPx, 0.5));
      s.lagP75.push_back(Quantile(c.lagPx, 0.75));
      std::printf(" %s %d frames, final %.0f ms, lag %.0f px;", targets[which].name.c_str(), c.frames, c.toFinalMs,
                  s.lagMedian.back());
    }
    std::printf("\n");
    std::fflush(stdout);
  }
  std::printf("\n%-10s %22s %26s %24s\n", "", "frames shown", "last motion to final, ms", "edge lag, px");
  std::printf("%-10s %22s %26s %24s\n", "", "median (p25-p75)", "median (p25-p75)", "median (p75 in a drag)");
  for (std::size_t which = 0; which < targets.size(); ++which) {
    const Series& s = series[which];
    std::printf("%-10s %10.0f (%3.0f-%3.0f) %14.0f (%3.0f-%3.0f) %16.0f (%3.0f)\n", targets[which].name.c_str(),
                Quantile(s.frames, 0.5), Quantile(s.frames, 0.25), Quantile(s.frames, 0.75),
                Quantile(s.finalMs, 0.5), Quantile(s.finalMs, 0.25), Quantile(s.finalMs, 0.75),
                Quantile(s.lagMedian, 0.5), Quantile(s.lagP75, 0.5));
  }
  std::printf("(medians over the rounds; the lag: the median within each drag, and the median of each drag's p75)\n");
}

// ---- memory ----

struct Memory {
  double rssKb = 0, pssKb = 0;
};

Memory AtRest(Display& display, const Options& o, const Target& target, const Geometry& g) {
  const Turn turn = Start(display, o, target, g);
  WaitIdle({turn.pid}, 500, turn.name);
  const Memory m{ProcKb(turn.pid, "smaps_rollup", "Rss"), ProcKb(turn.pid, "smaps_rollup", "Pss")};
  End(turn.pid);
  return m;
}

Memory DragPeak(Display& display, const Options& o, const Target& target) {
  const Turn turn = Start(display, o, target, o.place);
  Press(display, turn);
  const Continuous c = RunContinuous(display, o, turn, true);
  Finish(display, turn);
  return {c.peakRssKb, c.peakPssKb};
}

void MemoryMode(Display& display, const Options& o, const Target& program, const Target& reference) {
  const Geometry small{o.place.left, o.place.top, o.smallWidth, o.smallHeight};
  const Geometry full{0, 0, display.ScreenWidth(), display.ScreenHeight()};
  std::printf("%d rounds (program, reference), each a fresh process: at rest at %dx%d, at rest at %dx%d, and the\n"
              "peak of the continuous drag from %dx%d (RSS peak: VmHWM; PSS peak: sampled every 100 ms); what\n"
              "each adds over the small size at rest, in MB\n",
              o.rounds, small.width, small.height, full.width, full.height, o.place.width, o.place.height);
  std::fflush(stdout);
  DragPeak(display, o, reference);
  struct Series {
    std::vector<double> fullRss, fullPss, dragRss, dragPss;
  };
  Series series[2];
  std::vector<double> ratios[4];
  for (int round = 0; round < o.rounds; ++round) {
    double added[2][4] = {};
    for (int which = 0; which < 2; ++which) {
      const Target& target = which == 0 ? program : reference;
      const Memory base = AtRest(display, o, target, small);
      const Memory atFull = AtRest(display, o, target, full);
      const Memory peak = DragPeak(display, o, target);
      const double mb[4] = {(atFull.rssKb - base.rssKb) / 1024, (atFull.pssKb - base.pssKb) / 1024,
                            (peak.rssKb - base.rssKb) / 1024, (peak.pssKb - base.pssKb) / 1024};
      Series& s = series[which];
      s.fullRss.push_back(mb[0]);
      s.fullPss.push_back(mb[1]);
      s.dragRss.push_back(mb[2]);
      s.dragPss.push_back(mb[3]);
      for (int k = 0; k < 4; ++k) added[which][k] = mb[k];
      std::printf("round %d %-9s: small RSS %.0f MB PSS %.0f MB; adds at rest RSS %.0f PSS %.0f, drag peak RSS %.0f "
                  "PSS %.0f\n",
                  round + 1, target.name.c_str(), base.rssKb / 1024, base.pssKb / 1024, mb[0], mb[1], mb[2], mb[3]);
      std::fflush(stdout);
    }
    for (int k = 0; k < 4; ++k) ratios[k].push_back(added[0][k] / added[1][k]);
  }
  std::printf("\n%-34s %22s %22s %18s\n", "MB added over the small size", "program", "reference", "ratio");
  const char* names[4] = {"at rest, RSS", "at rest, PSS", "drag peak, RSS", "drag peak, PSS"};
  const std::vector<double>* columns[2][4] = {
      {&series[0].fullRss, &series[0].fullPss, &series[0].dragRss, &series[0].dragPss},
      {&series[1].fullRss, &series[1].fullPss, &series[1].dragRss, &series[1].dragPss}};
  for (int k = 0; k < 4; ++k) {
    std::printf("%-34s", names[k]);
    for (int which = 0; which < 2; ++which)
      std::printf(" %8.0f (%4.0f-%4.0f)", Quantile(*columns[which][k], 0.5), Quantile(*columns[which][k], 0.25),
                  Quantile(*columns[which][k], 0.75));
    std::printf(" %6.2f (%.2f-%.2f)\n", Quantile(ratios[k], 0.5), Quantile(ratios[k], 0.25),
                Quantile(ratios[k], 0.75));
  }
  std::printf("(medians over the rounds with quartiles; a ratio: the median of the rounds' ratios)\n");
}

// ---- options ----

Options Parse(int argc, char** argv) {
  Options o;
  ParseFlags(argc, argv, o.server, o.compositorPid, [&o](const std::string& flag, const char* value) {
    if (flag == "--mode") o.mode = value;
    else if (flag == "--program") o.program = value;
    else if (flag == "--reference") o.reference = value;
    else if (flag == "--floor") o.floor = value;
    else if (flag == "--settings-writer") o.settingsWriter = value;
    else if (flag == "--work") o.work = value;
    else if (flag == "--rounds") o.rounds = IntArg(value);
    else if (flag == "--steps") o.steps = IntArg(value);
    else if (flag == "--warmup") o.warmup = IntArg(value);
    else if (flag == "--step") o.step = IntArg(value);
    else if (flag == "--paced-steps") o.pacedSteps = IntArg(value);
    else if (flag == "--drag-ms") o.dragMs = IntArg(value);
    else if (flag == "--move-ms") o.moveMs = IntArg(value);
    else if (flag == "--move-px") o.movePx = IntArg(value);
    else if (flag == "--each") o.each = std::string(value) == "1";
    else if (flag == "--control") o.control = std::string(value) == "1";
    else if (flag == "--settle") o.settle = std::string(value) == "1";
    else if (flag == "--server-pid") o.server = IntArg(value, kMostPid);
    else if (flag == "--compositor-pid") o.compositorPid = IntArg(value, kMostPid);
    else if (flag == "--place") {
      if (std::sscanf(value, "%d,%d", &o.place.left, &o.place.top) != 2) Fail("--place wants LEFT,TOP");
    } else if (flag == "--size") {
      if (std::sscanf(value, "%dx%d", &o.place.width, &o.place.height) != 2) Fail("--size wants WIDTHxHEIGHT");
    } else if (flag == "--small-size") {
      if (std::sscanf(value, "%dx%d", &o.smallWidth, &o.smallHeight) != 2) Fail("--small-size wants WIDTHxHEIGHT");
    } else {
      return false;
    }
    return true;
  });
  if (o.mode == "wait") return o;
  if (o.mode != "steps" && o.mode != "first" && o.mode != "continuous" && o.mode != "memory")
    Fail("--mode is steps, first, continuous, memory or wait");
  if (o.program.empty() || o.reference.empty() || o.settingsWriter.empty() || o.work.empty())
    Fail("--program, --settings-writer, --work and --reference are needed");
  if (o.mode == "continuous" && o.floor.empty()) Fail("--floor is needed for a continuous drag");
  if (o.rounds < 1 || o.step < 1 || o.moveMs < 1) Fail("needs a round and steps of a pixel or more");
  if (o.mode == "steps" && o.steps <= o.warmup) Fail("needs more steps than warm-up steps");
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  Display display;
  if (o.mode == "wait") {
    display.WaitForCompositor();
    return 0;
  }
  const int travel = o.mode == "steps" || o.mode == "first" ? (o.steps + o.pacedSteps) * o.step
                                                            : o.dragMs / o.moveMs * o.movePx;
  if (o.place.left + o.place.width + travel + 40 >= display.ScreenWidth())
    Fail("the drag would leave the screen: a shorter drag or a smaller window");
  // bench/on-x11 starts no compositing manager with LX_COMPOSITOR=none: the windows are
  // drawn straight on the screen.
  const char* compositor = std::getenv("LX_COMPOSITOR");
  const bool composited = !compositor || std::string(compositor) != "none";
  if (composited) display.WaitForCompositor();
  std::printf("screen %dx%d, %s; window %dx%d at (%d,%d)\n", display.ScreenWidth(), display.ScreenHeight(),
              composited ? "compositing manager running" : "no compositing manager", o.place.width, o.place.height,
              o.place.left, o.place.top);

  const Target reference{"reference", o.reference, false};
  const Target program = o.control ? Target{"program", o.reference, false} : Target{"program", o.program, true};
  if (o.control) std::printf("control run: the reference in the program's turns as well\n");
  if (o.mode == "steps") StepsMode(display, o, program, reference);
  else if (o.mode == "first") FirstMode(display, o, program, reference);
  else if (o.mode == "continuous") ContinuousMode(display, o, {program, reference, Target{"floor", o.floor, false}});
  else MemoryMode(display, o, program, reference);
  return 0;
}
