// The drag benchmark's driver: starts the program and the reference in turns, finds
// each one's window of the given size at the given place, and drags its right edge
// through XTest in steps of five pixels, as a user's mouse would. Each step is timed
// from the fake pointer motion (sent and flushed to the X server) to the window's
// ConfigureNotify with the width that step asks for, received from the server: the
// time the window system needed to see the new geometry.
//
// A drag has two parts. First steps back to back: each is sent as soon as the step
// before has its new width, so whatever a program does after it resizes (its
// repaint, and the compositing of it) delays the next step's resize; past the first
// step, a step's time is the whole cycle of one pointer move (the first steps,
// --warmup, are not counted). Then paced steps, as a hand moves: each is sent once the
// program, the X server and the compositing manager have all been idle for 100 ms,
// and times the pointer motion to the new geometry with nothing left pending.
//
// Each turn starts a fresh process and ends it (SIGTERM) after its drag, so both
// programs always start from the same size and only one window is on the screen. A
// drag starts once the program has been idle for a while (its processor time
// unchanged), after its start and after the press. A first turn of the reference is
// not counted: the X server's first drag is slow for whichever program makes it.
//
//   drag_driver --program PATH --reference PATH --place LEFT,TOP --size WIDTHxHEIGHT
//               [--rounds N] [--steps N] [--warmup N] [--paced-steps N] [--step PIXELS] [--compositor 1]
//               [--server-pid PID] [--compositor-pid PID] [--each 1]
// The reference is started as "PATH LEFT TOP WIDTH HEIGHT"; the program with no
// arguments (its settings file gives its place and size).
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  std::string program;
  std::string reference;
  int left = 200, top = 80, width = 3000, height = 2000;
  int rounds = 6;
  int steps = 22;
  int warmup = 2;
  int step = 5;
  int pacedSteps = 10;
  bool compositor = false;  // wait for a compositing manager, and fail without one
  // The X server's and the compositing manager's processes, whose processor time per
  // step is reported beside the program's: they do the drawing a program asks of them.
  pid_t server = 0;
  pid_t compositorPid = 0;
  bool each = false;  // print every step's time
};

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "drag_driver: %s\n", why.c_str());
  std::exit(1);
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T>
Reply<T> Own(T* reply) {
  return Reply<T>(reply, &std::free);
}

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const double at = q * static_cast<double>(v.size() - 1);
  const auto below = static_cast<std::size_t>(at);
  const std::size_t above = std::min(below + 1, v.size() - 1);
  return v[below] + (at - static_cast<double>(below)) * (v[above] - v[below]);
}

// Processor time (user and system) the process has used so far, in milliseconds.
double CpuMs(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t paren = line.rfind(')');
  if (paren == std::string::npos) return 0;
  std::istringstream fields(line.substr(paren + 2));
  // After the name: state, then fields 4 to 13, then utime and stime.
  std::string skip;
  for (int i = 0; i < 11; ++i) fields >> skip;
  unsigned long long user = 0, system = 0;
  fields >> user >> system;
  return static_cast<double>(user + system) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Waits until the processes have used no processor time for `quietMs`.
void WaitIdle(const std::vector<pid_t>& pids, int quietMs) {
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  auto total = [&pids] {
    double sum = 0;
    for (const pid_t pid : pids)
      if (pid) sum += CpuMs(pid);
    return sum;
  };
  constexpr int kPollMs = 20;
  double last = total();
  int quiet = 0;
  while (quiet * kPollMs < quietMs) {
    if (Clock::now() > deadline) Fail("the program under test never went idle");
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    const double now = total();
    quiet = now == last ? quiet + 1 : 0;
    last = now;
  }
}

class Display {
 public:
  Display() {
    connection_ = xcb_connect(nullptr, &screenNumber_);
    if (xcb_connection_has_error(connection_)) Fail("cannot open the display named by DISPLAY");
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber_; ++i) xcb_screen_next(&it);
    screen_ = it.data;
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection_, &xcb_test_id);
    if (!xtest || !xtest->present) Fail("the X server has no XTest extension");
    pidAtom_ = Atom("_NET_WM_PID");
  }
  ~Display() { xcb_disconnect(connection_); }

  int ScreenWidth() const { return screen_->width_in_pixels; }
  int ScreenHeight() const { return screen_->height_in_pixels; }

  bool CompositorRunning() {
    // A compositing manager announces itself by owning _NET_WM_CM_S<screen>.
    const std::string name = "_NET_WM_CM_S" + std::to_string(screenNumber_);
    auto owner = Own(xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, Atom(name)), nullptr));
    return owner && owner->owner != XCB_NONE;
  }

  // The viewable top-level window of that process with that geometry, once there is one.
  xcb_window_t FindWindow(pid_t pid, int left, int top, int width, int height) {
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    for (;;) {
      auto tree = Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, screen_->root), nullptr));
      if (!tree) Fail("cannot list the windows");
      const xcb_window_t* children = xcb_query_tree_children(tree.get());
      for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const xcb_window_t window = children[i];
        auto attributes = Own(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
        auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
        if (!geometry || geometry->width != width || geometry->height != height) continue;
        auto owner = Own(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!owner || xcb_get_property_value_length(owner.get()) != 4 ||
            *static_cast<const std::uint32_t*>(xcb_get_property_value(owner.get())) != static_cast<std::uint32_t>(pid))
          continue;
        if (geometry->x != left || geometry->y != top) {
          Fail("the window stands at (" + std::to_string(geometry->x) + "," + std::to_string(geometry->y) +
               "), not at (" + std::to_string(left) + "," + std::to_string(top) + ")");
        }
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
        Sync();
        return window;
      }
      if (Clock::now() > deadline) Fail("no window of the expected size appeared");
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  // Fake pointer input, as the mouse would send it; flushed at once.
  void MoveTo(int x, int y) {
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen_->root, static_cast<int16_t>(x),
                        static_cast<int16_t>(y), XCB_NONE);
    xcb_flush(connection_);
  }
  void Button(bool press) {
    xcb_test_fake_input(connection_, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0,
                        0, XCB_NONE);
    xcb_flush(connection_);
  }

  // Returns once the server has handled every request sent so far.
  void Sync() { free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

  // Waits for the window's ConfigureNotify with that width; the time it was received.
  std::optional<Clock::time_point> WaitForWidth(xcb_window_t window, int width) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    for (;;) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const auto received = Clock::now();
        const bool done = (event->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY &&
                          reinterpret_cast<xcb_configure_notify_event_t*>(event)->window == window &&
                          reinterpret_cast<xcb_configure_notify_event_t*>(event)->width == width;
        free(event);
        if (done) return received;
      }
      if (xcb_connection_has_error(connection_)) Fail("the display connection broke");
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return std::nullopt;
      pollfd ready{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&ready, 1, static_cast<int>(left));
    }
  }

  // Drops the events received so far.
  void Drain() {
    Sync();
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) free(event);
  }

 private:
  xcb_atom_t Atom(const std::string& name) {
    auto reply = Own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr));
    if (!reply) Fail("cannot intern " + name);
    return reply->atom;
  }

  xcb_connection_t* connection_ = nullptr;
  int screenNumber_ = 0;
  xcb_screen_t* screen_ = nullptr;
  xcb_atom_t pidAtom_ = XCB_NONE;
};

pid_t Spawn(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& s : command) argv.push_back(const_cast<char*>(s.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) Fail("cannot start " + command[0] + ": " + std::strerror(spawned));
  return pid;
}

struct Drag {
  std::vector<double> ms;       // the counted steps sent back to back
  std::vector<double> pacedMs;  // the steps sent once all was idle
  // Processor time per step, the warm-up steps included: the program's, and the
  // program's, the X server's and the compositing manager's together.
  double cpuMsPerStep = 0;
  double allCpuMsPerStep = 0;
};

// The processor time of the program and of the helpers named in the options.
double HelpersCpuMs(const Options& o) {
  return (o.server ? CpuMs(o.server) : 0) + (o.compositorPid ? CpuMs(o.compositorPid) : 0);
}

// One turn: start, wait, press at the right edge, the steps, release, end.
Drag RunTurn(Display& display, const Options& o, const std::vector<std::string>& command) {
  const pid_t pid = Spawn(command);
  const xcb_window_t window = display.FindWindow(pid, o.left, o.top, o.width, o.height);
  WaitIdle({pid}, 250);

  // Two pixels inside the right edge, halfway down.
  const int pressX = o.left + o.width - 2;
  const int pressY = o.top + o.height / 2;
  display.MoveTo(pressX, pressY);
  display.Button(true);
  display.Sync();
  WaitIdle({pid}, 250);
  display.Drain();

  Drag drag;
  const double cpuBefore = CpuMs(pid);
  const double helpersBefore = HelpersCpuMs(o);
  auto timeStep = [&](int k) {
    const auto sent = Clock::now();
    display.MoveTo(pressX + k * o.step, pressY);
    const std::optional<Clock::time_point> seen = display.WaitForWidth(window, o.width + k * o.step);
    if (!seen) Fail("step " + std::to_string(k) + " of " + command[0] + " brought no new width");
    const double ms = std::chrono::duration<double, std::milli>(*seen - sent).count();
    if (o.each) std::printf("%s%.1f%s", k == 1 ? "  steps:" : " ", ms, k == o.steps + o.pacedSteps ? "\n" : "");
    return ms;
  };
  for (int k = 1; k <= o.steps; ++k) {
    const double ms = timeStep(k);
    if (k > o.warmup) drag.ms.push_back(ms);
  }
  drag.cpuMsPerStep = (CpuMs(pid) - cpuBefore) / o.steps;
  drag.allCpuMsPerStep = drag.cpuMsPerStep + (HelpersCpuMs(o) - helpersBefore) / o.steps;
  // The same drag goes on at a user's pace: each step once the program, the X server
  // and the compositing manager have all been idle for a while.
  for (int k = o.steps + 1; k <= o.steps + o.pacedSteps; ++k) {
    WaitIdle({pid, o.server, o.compositorPid}, 100);
    drag.pacedMs.push_back(timeStep(k));
  }
  display.Button(false);
  display.Sync();
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return drag;
}

struct Series {
  std::string name;
  std::vector<double> ms;
  std::vector<double> roundMedians;
  std::vector<double> cpuMsPerStep;
  std::vector<double> allCpuMsPerStep;
  std::vector<double> pacedMs;
  std::vector<double> roundPacedMedians;
};

int IntArg(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value < 0 || value > 100000) Fail(std::string("not a number: ") + text);
  return static_cast<int>(value);
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) Fail("missing value after " + flag);
    const char* value = argv[++i];
    if (flag == "--program") o.program = value;
    else if (flag == "--reference") o.reference = value;
    else if (flag == "--rounds") o.rounds = IntArg(value);
    else if (flag == "--steps") o.steps = IntArg(value);
    else if (flag == "--warmup") o.warmup = IntArg(value);
    else if (flag == "--step") o.step = IntArg(value);
    else if (flag == "--paced-steps") o.pacedSteps = IntArg(value);
    else if (flag == "--compositor") o.compositor = std::string(value) == "1";
    else if (flag == "--each") o.each = std::string(value) == "1";
    else if (flag == "--server-pid") o.server = IntArg(value);
    else if (flag == "--compositor-pid") o.compositorPid = IntArg(value);
    else if (flag == "--place") {
      if (std::sscanf(value, "%d,%d", &o.left, &o.top) != 2) Fail("--place wants LEFT,TOP");
    } else if (flag == "--size") {
      if (std::sscanf(value, "%dx%d", &o.width, &o.height) != 2) Fail("--size wants WIDTHxHEIGHT");
    } else {
      Fail("unknown option " + flag);
    }
  }
  if (o.program.empty() || o.reference.empty()) Fail("--program and --reference are needed");
  if (o.rounds < 1 || o.steps <= o.warmup || o.step < 1) Fail("needs a round and more steps than warm-up steps");
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  Display display;
  const int farthest = o.left + o.width - 2 + (o.steps + o.pacedSteps) * o.step;
  if (farthest >= display.ScreenWidth()) Fail("the drag would leave the screen: fewer steps or a smaller window");

  if (o.compositor) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!display.CompositorRunning()) {
      if (Clock::now() > deadline) Fail("no compositing manager took the display");
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  std::printf("screen %dx%d, compositing manager %s; window %dx%d at (%d,%d)\n", display.ScreenWidth(),
              display.ScreenHeight(), display.CompositorRunning() ? "running" : "none", o.width, o.height, o.left,
              o.top);
  std::printf("%d rounds (program, reference, program, ...), each a drag of the right edge in steps of %d px, each\n"
              "step timed from the pointer motion to the new width's ConfigureNotify: first %d steps back to back\n"
              "(the next sent when the new width arrives; the first %d not counted), then %d paced steps (each sent\n"
              "once the program, the X server and the compositing manager have been idle for 100 ms), after\n"
              "one turn of the reference that is not counted (the X server's first drag is slow for anyone)\n",
              o.rounds, o.step, o.steps, o.warmup, o.pacedSteps);
  std::fflush(stdout);

  const std::vector<std::string> reference = {o.reference, std::to_string(o.left), std::to_string(o.top),
                                              std::to_string(o.width), std::to_string(o.height)};
  // The X server's first drag of a window this large is slow whoever makes it: its
  // memory allocator takes each new window pixmap fresh from the system until pixmaps
  // of that size have been freed, and fresh memory is slow on these machines (some 6,000
  // page faults a step). One turn of the reference that is not counted, so that the
  // first round does not charge that to the program.
  RunTurn(display, o, reference);

  Series program{"program", {}, {}, {}, {}, {}, {}};
  Series yardstick{"reference", {}, {}, {}, {}, {}, {}};
  std::vector<double> ratios;
  std::vector<double> pacedRatios;
  for (int round = 0; round < o.rounds; ++round) {
    for (Series* s : {&program, &yardstick}) {
      const Drag drag = RunTurn(display, o, s == &program ? std::vector<std::string>{o.program} : reference);
      s->ms.insert(s->ms.end(), drag.ms.begin(), drag.ms.end());
      s->roundMedians.push_back(Quantile(drag.ms, 0.5));
      s->cpuMsPerStep.push_back(drag.cpuMsPerStep);
      s->allCpuMsPerStep.push_back(drag.allCpuMsPerStep);
      s->pacedMs.insert(s->pacedMs.end(), drag.pacedMs.begin(), drag.pacedMs.end());
      s->roundPacedMedians.push_back(Quantile(drag.pacedMs, 0.5));
    }
    ratios.push_back(program.roundMedians.back() / yardstick.roundMedians.back());
    if (o.pacedSteps > 0)
      pacedRatios.push_back(program.roundPacedMedians.back() / yardstick.roundPacedMedians.back());
    std::printf("round %d: back to back program %.1f ms, reference %.1f ms, ratio %.2f", round + 1,
                program.roundMedians.back(), yardstick.roundMedians.back(), ratios.back());
    if (o.pacedSteps > 0)
      std::printf("; paced program %.1f ms, reference %.1f ms, ratio %.2f", program.roundPacedMedians.back(),
                  yardstick.roundPacedMedians.back(), pacedRatios.back());
    std::printf(" (medians)\n");
    std::fflush(stdout);
  }

  std::printf("\n%-22s %8s %8s %8s %10s %10s\n", "ms per step", "median", "p25", "p75", "cpu", "cpu+X");
  auto row = [](const char* name, const std::vector<double>& ms, const Series& s, bool withCpu) {
    std::printf("%-22s %8.1f %8.1f %8.1f", name, Quantile(ms, 0.5), Quantile(ms, 0.25), Quantile(ms, 0.75));
    if (withCpu) std::printf(" %10.1f %10.1f", Quantile(s.cpuMsPerStep, 0.5), Quantile(s.allCpuMsPerStep, 0.5));
    std::printf("   %zu steps\n", ms.size());
  };
  row("program, back to back", program.ms, program, true);
  row("reference, back to back", yardstick.ms, yardstick, true);
  if (o.pacedSteps > 0) {
    row("program, paced", program.pacedMs, program, false);
    row("reference, paced", yardstick.pacedMs, yardstick, false);
  }
  std::printf("ratio program/reference, back to back: %.2f (p25 %.2f, p75 %.2f)\n", Quantile(ratios, 0.5),
              Quantile(ratios, 0.25), Quantile(ratios, 0.75));
  if (o.pacedSteps > 0)
    std::printf("ratio program/reference, paced:        %.2f (p25 %.2f, p75 %.2f)\n", Quantile(pacedRatios, 0.5),
                Quantile(pacedRatios, 0.25), Quantile(pacedRatios, 0.75));
  std::printf("(a ratio: the median over the rounds of the ratio of the two medians in a round, with its quartiles;\n"
              "cpu: the program's processor time per back-to-back step; cpu+X: with the X server's and the\n"
              "compositing manager's; medians over the rounds)\n");
  return 0;
}
