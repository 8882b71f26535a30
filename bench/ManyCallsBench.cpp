#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <map>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "app/Wiring.h"
#include "controlwindow/ControlWindow.h"
#include "controlwindow/OptionControls.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayLaunch.h"
#include "overlay/OverlayPictures.h"
#include "platform/widgets/IconButton.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

#include "PaintWatch.h"
#include "Quantile.h"
#include "calls/ProgramScene.h"

// Grids of many drawing calls on a 3840 x 2160 overlay, against a bare Qt window that
// draws the same lines and texts in its paintEvent, each distinct one once
// (calls/CallsReference.cpp): the
// evenly spaced grid of 1000 lines each way (about 4,000 calls on the picture and the
// mask), and the price/time grid of 1000 lines with the labels the coordinates window
// shows (about 8,000). Each takes a change of colour (the colour button's wheel, a step
// on and back), of line width (1 and 2 typed by turns) or of line count (1000 and 999
// across by turns). Program and reference change in turns, the first of each turn taking
// turns too, each timed from its start to the end of the paint that shows it, flushed to
// the window system, once all is quiet; the ratio is the median over the turns of the
// program's time over the reference's, with quartiles. Run it on X11 (bench/on-x11).

namespace {

namespace CM = ControlModule;
namespace OC = OptionControls;
using OC::Option;
using Clock = std::chrono::steady_clock;
namespace LM = LanguageModule;

extern "C" char** environ;

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The reference program, talked to one line at a time; it ends with the session.
class ReferenceSession {
 public:
  ReferenceSession() {
    int in[2], out[2];
    if (pipe(in) != 0) return;
    if (pipe(out) != 0) {
      close(in[0]);
      close(in[1]);
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(LX_CALLS_REFERENCE), nullptr};
    const bool spawned = posix_spawn(&pid_, LX_CALLS_REFERENCE, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    to_ = in[1];
    from_ = out[0];
    if (!spawned) pid_ = 0;
  }
  ~ReferenceSession() {
    if (to_ >= 0) {
      Send("quit");
      close(to_);
    }
    if (from_ >= 0) close(from_);
    if (pid_ > 0) {
      // It ends at once on quit; one that does not is stuck.
      for (int k = 0; k < 50 && waitpid(pid_, nullptr, WNOHANG) == 0; ++k) usleep(100000);
      if (kill(pid_, 0) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
      }
    }
  }
  ReferenceSession(const ReferenceSession&) = delete;
  ReferenceSession& operator=(const ReferenceSession&) = delete;

  // The reference's answer to a command; empty when it gave none. A loaded machine may
  // take long: the wait is generous, and a reference that does not answer is reported.
  std::string Ask(const std::string& command) {
    if (pid_ <= 0 || !Send(command)) return {};
    std::string line;
    char c = 0;
    pollfd ready{from_, POLLIN, 0};
    while (poll(&ready, 1, 300000) == 1 && read(from_, &c, 1) == 1 && c != '\n') line += c;
    return c == '\n' ? line : std::string();
  }

 private:
  bool Send(const std::string& command) {
    const std::string line = command + "\n";
    return write(to_, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  }
  pid_t pid_ = 0;
  int to_ = -1;
  int from_ = -1;
};

// The program as launched, with factory settings and no settings files (made once per
// process, as the other in-process benchmarks make it), its grid then set to 3840 x
// 2160 with 1000 lines a side in the figure given, by writing the fields as a user
// would.
void LaunchedWith(LM::Word shape, LM::Word ratio) {
  if (!CM::Pictures.o) {
    static QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    WireModules();
    ControlWindow::Instance().show();
    WireModules();
    CM::LaunchOverlay();
  }
  PaintWatch::Instance().Watch(CM::Pictures.o.get());
  OC::Write(Option::CWBorder, QStringLiteral("0"));
  OC::Write(Option::CWBrush, QStringLiteral("1"));
  OC::Write(Option::CWGridWidth, QStringLiteral("3840"));
  OC::Write(Option::CWGridHeight, QStringLiteral("2160"));
  OC::Write(Option::CWLineCountH, QStringLiteral("1000"));
  OC::Write(Option::CWLineCountV, QStringLiteral("1000"));
  OC::Write(Option::CWShape, LM::Text(shape));
  OC::Write(Option::CWRatio, LM::Text(ratio));
  OC::Write(Option::CWProgressionH, LM::Text(LM::WordInward));
  OC::Write(Option::CWProgressionV, LM::Text(LM::WordInward));
  PaintWatch::Instance().Settle(PaintWatch::Instance().Flushed());
}

// The coordinates window shown with its percent lists, which puts the labels beside
// the grid; or hidden again.
void ShowLabels(bool show) {
  if ((DataWindow::Instance() && DataWindow::Instance()->isVisible()) == show) return;
  CM::DataWindowOpenSub();
  if (show) DataWindow::Instance()->DisplayModeBttn(1)->click();
  PaintWatch::Instance().Settle(PaintWatch::Instance().Flushed());
}

// One notch of the wheel over a widget, as the mouse delivers it.
void Wheel(QWidget* widget, int notches) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(widget, &wheel);
}

enum class Change { Colour, Pen, LineCount };

struct Series {
  std::vector<double> ms, cpu;
};

void Report(benchmark::State& state, const char* name, const Series& s) {
  const std::string n = name;
  state.counters[n + "_ms"] = Quantile(s.ms, 0.5);
  state.counters[n + "_ms_p25"] = Quantile(s.ms, 0.25);
  state.counters[n + "_ms_p75"] = Quantile(s.ms, 0.75);
  state.counters[n + "_cpu_ms"] = Quantile(s.cpu, 0.5);
}

void ReportRatios(benchmark::State& state, const char* name, const std::vector<double>& ratios) {
  const std::string n = name;
  state.counters[n] = Quantile(ratios, 0.5);
  state.counters[n + "_p25"] = Quantile(ratios, 0.25);
  state.counters[n + "_p75"] = Quantile(ratios, 0.75);
}

void BM_ManyCalls(benchmark::State& state) {
  const bool priceTime = state.range(0) == 1;
  const auto change = static_cast<Change>(state.range(1));
  const char* changeNames[] = {"colour", "line width", "line count"};
  state.SetLabel(std::string(priceTime ? "labelled price/time grid, " : "evenly spaced grid, ") +
                 changeNames[state.range(1)]);
  LaunchedWith(priceTime ? LM::WordPriceTime : LM::WordRectangle, priceTime ? LM::WordPhi : LM::Word1);
  ShowLabels(priceTime);
  PaintWatch& watch = PaintWatch::Instance();
  // The program's two states by turns; `next` is the one the next change makes.
  int next = 1;
  const std::function<void()> act = [&] {
    switch (change) {
      case Change::Colour: Wheel(ControlWindow::Instance().CWColorBttn(), next == 1 ? 1 : -1); break;
      case Change::Pen: OC::Write(Option::CWBrush, next == 1 ? QStringLiteral("2") : QStringLiteral("1")); break;
      case Change::LineCount:
        OC::Write(Option::CWLineCountH, next == 1 ? QStringLiteral("999") : QStringLiteral("1000"));
        break;
    }
    next = 1 - next;
  };

  // Both states, as the program draws them, for the reference; the program's first
  // changes warm it up.
  QTemporaryDir files;
  Scene scenes[2];
  std::string odd;
  const auto capture = [&](int at) {
    watch.Settle(watch.Flushed());
    return SceneShown(scenes[at], odd);
  };
  bool captured = capture(0);
  for (int k = 0; k < 4 && captured; ++k) {
    act();
    captured = capture(1 - next);
  }
  if (!captured) {
    state.SkipWithError(("the reference cannot draw what the program drew: " + odd).c_str());
    return;
  }
  state.counters["calls"] = double(CM::Pictures.o->Pict()->Drawn()->Calls.size() +
                                   CM::Pictures.o->Mask()->Drawn()->Calls.size());
  const Scene shown = Distinct(scenes[1 - next]);
  state.counters["distinct"] = double(shown.Fills.size() + shown.Texts.size());
  const QRect window(CM::Pictures.o->Left(), CM::Pictures.o->Top(), CM::Pictures.o->Width(),
                     CM::Pictures.o->Height());
  const QRect area = ChangedArea(scenes[0], scenes[1], QRect(QPoint(), window.size()));
  const auto rect = [](const QRect& r) {
    return std::to_string(r.left()) + " " + std::to_string(r.top()) + " " + std::to_string(r.width()) + " " +
           std::to_string(r.height());
  };

  ReferenceSession reference;
  bool ok = reference.Ask("place " + std::to_string(window.left() + window.width() / 2 - 162) + " " +
                          std::to_string(window.top() + window.height() / 2 - 100) + " 324 200") == "ok";
  ok = ok && reference.Ask("place " + rect(window)) == "ok";
  for (int k = 0; k < 2 && ok; ++k) {
    const QString path = files.filePath(QStringLiteral("scene%1").arg(k));
    ok = WriteScene(Distinct(scenes[k]), path) && reference.Ask("scene " + std::to_string(k) + " " + path.toStdString()) == "ok";
  }
  ok = ok && reference.Ask("show " + std::to_string(1 - next)) == "ok";
  if (!ok) {
    state.SkipWithError("the reference did not start");
    return;
  }

  Series program, bare;
  std::vector<double> ratios, cpuRatios;
  // A change of the program: its time and processor time.
  const auto programTurn = [&](double& ms, double& cpu) {
    watch.Settle(watch.Flushed());
    const long long before = watch.Flushed();
    const double cpuBefore = ProcessCpuMs();
    const auto start = Clock::now();
    act();
    ms = std::chrono::duration<double, std::milli>(watch.Settle(before) - start).count();
    cpu = ProcessCpuMs() - cpuBefore;
    return watch.Flushed() > before;
  };
  // The same change of the reference, to the program's state `target`.
  const auto referenceTurn = [&](int target, double& ms, double& cpu) {
    long long paints = 0;
    const std::string answer = reference.Ask("change " + std::to_string(target) + " " + rect(area));
    return std::sscanf(answer.c_str(), "ms=%lf cpu=%lf paints=%lld", &ms, &cpu, &paints) == 3 && paints > 0;
  };
  // Two turns not counted: both warm.
  int turn = 0;
  for (int warm = 0; warm < 2; ++warm) {
    double ms = 0, cpu = 0;
    const int target = next;
    if (!programTurn(ms, cpu) || !referenceTurn(target, ms, cpu)) {
      state.SkipWithError("the program or the reference did not paint a change");
      return;
    }
  }
  for (auto _ : state) {
    double ms[2] = {0, 0}, cpu[2] = {0, 0};
    // Both take the same state, the program first in even turns, the reference in odd.
    const int target = next;
    for (int k = 0; k < 2; ++k) {
      const bool programsTurn = (turn + k) % 2 == 0;
      if (programsTurn ? !programTurn(ms[0], cpu[0]) : !referenceTurn(target, ms[1], cpu[1])) {
        state.SkipWithError(programsTurn ? "the program did not paint its change"
                                         : "the reference did not paint its change");
        return;
      }
    }
    ++turn;
    program.ms.push_back(ms[0]);
    program.cpu.push_back(cpu[0]);
    bare.ms.push_back(ms[1]);
    bare.cpu.push_back(cpu[1]);
    ratios.push_back(ms[0] / ms[1]);
    cpuRatios.push_back(cpu[0] / cpu[1]);
    state.SetIterationTime(ms[0] / 1e3);
  }
  Report(state, "program", program);
  Report(state, "reference", bare);
  ReportRatios(state, "ratio", ratios);
  ReportRatios(state, "cpu_ratio", cpuRatios);
  double load[1] = {0};
  if (getloadavg(load, 1) == 1) state.counters["load"] = load[0];
  ShowLabels(false);
}
BENCHMARK(BM_ManyCalls)
    ->ArgNames({"labelled", "change"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
