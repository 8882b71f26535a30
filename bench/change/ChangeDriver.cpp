// The end-to-end change benchmark's driver (bench/change/run): a change as a user makes
// it, a notch of the mouse wheel over a control of the main window, timed from the fake
// input (XTest) to the final picture on the screen, for the program and for a bare Qt
// program that takes the same notch and repaints the same area (change_reference).
//
// For each grid and change it has the preparer (change_scenes) write the program's
// default settings file and the two pictures of the change, then launches the program
// and the reference, each in a process of its own, side by side on one screen: the
// program's 3840 x 2160 overlay at (0, 0), the reference's at (3900, 0), each main
// window below its overlay. The labelled grid's coordinates window is opened with two
// clicks, as a user opens it. Each takes a few untimed notches there and back, and the
// driver reads its two pictures off the screen (the overlay's part of it, and the main
// window) and picks rows where they differ. Then in turns (program, reference; the first
// of each turn taking turns too), once the program, the reference, the X server and the
// compositing manager have been idle for 100 ms, the pointer over the control: a notch,
// timed to the frame the compositing manager puts on the screen after which those rows
// hold the new picture (watched through DAMAGE) and hold it for 300 ms; and the
// process's processor time from the notch until it is idle again. A ratio is the
// program's over the reference's within a turn; medians over the turns, with quartiles.
//
//   change_driver --program PATH --reference PATH --preparer PATH --work DIR
//                 [--grids 100,1000,4000,labelled] [--changes colour,width,count]
//                 [--turns N] [--server-pid PID] [--compositor-pid PID]
// The X server's and the compositing manager's processes default to LX_XVFB_PID and
// LX_XCOMPMGR_PID (set by bench/on-x11). The screen must be at least 7800 x 2700.
//
// With --compositing no the screen has no compositing manager (bench/shaped/run): the
// program's overlay is cut to its lines' shape, and so is the reference's, which sets its
// shape anew at each notch. With --launches N, before the notches of a grid's first
// change, each is launched N times in turns as well, timed from its start to the last
// change of rows across its overlay's part of the screen, with the processor time it
// took until idle. With
// LX_CHANGE_PERF=FOLDER, perf records the program over its timed turns (DWARF stacks),
// into FOLDER/GRID-CHANGE.data.
#include <sys/stat.h>

#include <map>

#include "../drag/DriverKit.h"

using namespace drag;

namespace {

// The program's overlay stands at (0, 0), the reference's at (kReferenceLeft, 0), with
// room between for the overlay's growing with a wider line.
constexpr int kReferenceLeft = 3900;
// Where the main windows and the coordinates window stand: below the overlays.
constexpr int kMainLeft = 100;
constexpr int kMainTop = 2200;
constexpr int kDataLeft = 400;
constexpr int kDataTop = 2200;

struct Grid {
  const char* name;   // as --grids names it
  const char* label;  // in the report
  const char* kind;   // the preparer's
  int lines;          // each way
  int width = 3840, height = 2160;
};
// About four calls a line on each of the picture and the mask.
constexpr Grid kGrids[] = {
    {"100", "evenly spaced, 100 calls", "even", 25},
    {"1000", "evenly spaced, 1,000 calls", "even", 250},
    {"4000", "evenly spaced, 4,000 calls", "even", 1000},
    {"labelled", "price/time, labels", "labelled", 1000},
    // A line every third column and every other row: cut to its shape, a million rects.
    {"dense", "1,000 lines each way, 3000x2000", "even", 1000, 3000, 2000},
};

struct Options {
  std::string program, reference, preparer, work;
  std::vector<std::string> grids{"100", "1000", "4000", "labelled"};
  std::vector<std::string> changes{"colour", "width", "count"};
  int turns = 15;
  int launches = 0;
  bool composited = true;
  pid_t server = 0, compositor = 0;
};

// A child whose standard output comes through a pipe.
struct Child {
  pid_t pid = 0;
  int out = -1;
};

Child StartReading(const std::vector<std::string>& command, const std::vector<std::string>& extraEnv) {
  int fds[2];
  if (pipe(fds) != 0) Fail("cannot make a pipe");
  std::vector<char*> argv;
  for (const std::string& s : command) argv.push_back(const_cast<char*>(s.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env(extraEnv);
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  Child child;
  const int spawned = posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) Fail("cannot start " + command[0] + ": " + std::strerror(spawned));
  child.out = fds[0];
  return child;
}

// The child's next line of output; empty at its end or after five minutes of silence.
std::string ReadLine(const Child& child) {
  std::string line;
  char c = 0;
  pollfd ready{child.out, POLLIN, 0};
  while (poll(&ready, 1, 300000) == 1 && read(child.out, &c, 1) == 1 && c != '\n') line += c;
  return c == '\n' ? line : std::string();
}

// What the preparer reported, by name: its numbers.
using Facts = std::map<std::string, std::vector<std::string>>;

Facts Prepare(const std::vector<std::string>& command, const std::string& dataHome) {
  const Child child = StartReading(command, {"XDG_DATA_HOME=" + dataHome});
  Facts facts;
  std::string line, last;
  while (!(line = ReadLine(child)).empty()) {
    std::istringstream words(line);
    std::string name, word;
    words >> name;
    while (words >> word) facts[name].push_back(word);
    last = line;
  }
  close(child.out);
  int status = 0;
  waitpid(child.pid, &status, 0);
  if (last != "ok" || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    Fail(command[0] + " " + command[1] + ": " + (last.empty() ? "no answer" : last));
  return facts;
}

int Fact(const Facts& facts, const std::string& name, std::size_t k) {
  const auto found = facts.find(name);
  if (found == facts.end() || found->second.size() <= k) Fail("the preparer did not report " + name);
  return std::atoi(found->second[k].c_str());
}

// A rectangle of the screen.
struct Part {
  int x = 0, y = 0, width = 0, height = 0;
};

// One of the two programs of a run, as the driver drives it.
struct Target {
  std::string name;
  pid_t pid = 0;
  // The parts of the screen that show the change: the part the overlay covers with
  // either picture, and the main window.
  Part overlay, main;
  int controlX = 0, controlY = 0;
  int toScene1 = 4;  // the wheel's button that goes to the second picture
  int scene = 0;     // the picture shown
  xcb_window_t window = 0;  // the overlay's
  std::vector<Display::Span> watched;  // rows of those parts where the pictures differ
  std::vector<std::uint32_t> want[2];  // their pixels in each picture
};

void WaitAllIdle(const Options& o, const std::vector<pid_t>& pids, int quietMs) {
  std::vector<pid_t> all = pids;
  all.push_back(o.server);
  all.push_back(o.compositor);
  WaitIdle(all, quietMs, "a program, the X server or the compositing manager");
}

void Notch(Display& display, Target& target) {
  display.Click(target.scene == 0 ? target.toScene1 : 9 - target.toScene1);
  target.scene = 1 - target.scene;
}

// Every row of each part, one after the other.
std::vector<Display::Span> RowsOf(const std::vector<Part>& parts) {
  std::vector<Display::Span> rows;
  for (const Part& part : parts)
    for (int y = part.y; y < part.y + part.height; ++y) rows.push_back({part.x, y, part.width});
  return rows;
}

// A few notches there and back, untimed; then the two pictures read off the screen,
// and the rows to watch picked where they differ: up to 24 of the overlay's and 8 of
// the main window's, evenly among them, the first and the last included.
// Without a compositing manager a window changes with the other window's shape lifted
// (see Display::Shape), and set again after: alone on a screen, each window's change
// meets only its own shape, not the product of two.
template <typename Work>
void Alone(Display& display, const Options& o, const Target& other, const Work& work) {
  if (o.composited) return work();
  const std::vector<xcb_rectangle_t> kept = display.Shape(other.window);
  display.LiftShape(other.window);
  work();
  display.SetShape(other.window, kept);
}

void Learn(Display& display, const Options& o, Target& target, const std::vector<pid_t>& pids) {
  display.MoveTo(target.controlX, target.controlY);
  for (int k = 0; k < 4; ++k) {
    WaitAllIdle(o, pids, 300);
    Notch(display, target);
  }
  const std::vector<Display::Span> rows = RowsOf({target.overlay, target.main});
  std::vector<std::uint32_t> pictures[3];
  for (int k = 0; k < 3; ++k) {
    if (k > 0) Notch(display, target);
    WaitAllIdle(o, pids, 500);
    pictures[k] = display.Pixels(rows);
  }
  if (pictures[0] != pictures[2]) Fail(target.name + ": the notch back did not bring back the first picture");
  // An even count of notches: the first picture shows the first scene.
  std::vector<std::size_t> differing[2], starts[2];  // of each part: rows, where each starts in a picture
  std::size_t start = 0;
  for (const Display::Span& row : rows) {
    const auto first = pictures[0].begin() + static_cast<std::ptrdiff_t>(start);
    const int part = &row - rows.data() < target.overlay.height ? 0 : 1;
    if (!std::equal(first, first + row.width, pictures[1].begin() + static_cast<std::ptrdiff_t>(start))) {
      differing[part].push_back(&row - rows.data());
      starts[part].push_back(start);
    }
    start += static_cast<std::size_t>(row.width);
  }
  if (differing[0].empty() && differing[1].empty()) Fail(target.name + ": the notch changed nothing on the screen");
  target.watched.clear();
  for (auto& w : target.want) w.clear();
  for (int part = 0; part < 2; ++part) {
    const std::size_t n = differing[part].size();
    const std::size_t count = std::min<std::size_t>(part == 0 ? 24 : 8, n);
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t pick = count == 1 ? 0 : k * (n - 1) / (count - 1);
      const Display::Span& row = rows[differing[part][pick]];
      target.watched.push_back(row);
      for (int scene = 0; scene < 2; ++scene) {
        const auto first = pictures[scene].begin() + static_cast<std::ptrdiff_t>(starts[part][pick]);
        target.want[scene].insert(target.want[scene].end(), first, first + row.width);
      }
    }
  }
}

struct Timed {
  double ms = 0;   // the notch to the final picture
  double cpu = 0;  // the process's processor time from the notch until idle again
};

// Without a compositing manager the X server reports no damage of the screen for the
// translucent windows it composes itself: the rows are read every 10 ms instead. The
// time of the read, or nothing at `giveUp`.
constexpr auto kReadEvery = std::chrono::milliseconds(10);

// Rows evenly across the part: at most `count`, the first and the last included.
std::vector<Display::Span> SomeRows(const Part& part, int count) {
  std::vector<Display::Span> rows;
  for (int k = 0; k < count && k < part.height; ++k)
    rows.push_back({part.x, part.y + (count == 1 ? 0 : k * (part.height - 1) / (count - 1)), part.width});
  return rows;
}

// A launch of `command`, timed from its start to the last change of `rows` of the screen
// before it rests (no change of them and no processor time for 300 ms, with the rows
// changed), read every 10 ms, and the processor time it took till then. The process is
// ended after.
Timed TimeLaunch(Display& display, const Options& o, const std::vector<std::string>& command,
                 const std::vector<std::string>& env, const std::vector<Display::Span>& rows, const std::string& who) {
  WaitAllIdle(o, {}, 200);
  display.WatchScreen();
  display.Drain();
  display.SubtractScreenDamage();
  display.Sync();
  std::vector<std::uint32_t> last = display.Pixels(rows);
  const auto sent = Clock::now();
  const pid_t pid = Spawn(command, env);
  std::optional<Clock::time_point> changed;
  auto quietSince = Clock::now();
  double cpu = 0;
  const auto giveUp = sent + std::chrono::minutes(5);
  for (;;) {
    std::this_thread::sleep_for(kReadEvery);
    const auto read = Clock::now();
    std::vector<std::uint32_t> now = display.Pixels(rows);
    const double used = RunMs(pid);
    if (now != last) {
      last = std::move(now);
      changed = read;
    }
    if (changed == read || used != cpu) quietSince = read;
    cpu = used;
    if (changed && Clock::now() - quietSince >= std::chrono::milliseconds(300)) break;
    if (Clock::now() > giveUp) Fail(who + ": the launch never came to rest with its picture");
  }
  End(pid);
  return {Ms(*changed - sent), cpu};
}

Timed TimeNotch(Display& display, const Options& o, Target& target, const std::vector<pid_t>& pids) {
  display.MoveTo(target.controlX, target.controlY);
  WaitAllIdle(o, pids, 100);
  display.WatchScreen();
  display.Drain();
  display.SubtractScreenDamage();
  display.Sync();
  Timed timed;
  const double cpuBefore = RunMs(target.pid);
  const auto sent = Clock::now();
  Notch(display, target);
  const std::vector<std::uint32_t>& want = target.want[target.scene];
  std::optional<Clock::time_point> shown;
  const auto giveUp = sent + std::chrono::minutes(5);
  if (!o.composited) {
    // Until the rows hold the picture, then 300 ms more in which they must keep it.
    for (;;) {
      std::this_thread::sleep_for(kReadEvery);
      const auto read = Clock::now();
      const bool holds = display.Pixels(target.watched) == want;
      if (holds != shown.has_value()) shown = holds ? std::optional(read) : std::nullopt;
      if (shown && Clock::now() - *shown >= std::chrono::milliseconds(300)) break;
      if (Clock::now() > giveUp) Fail(target.name + ": the change never showed its picture");
    }
  }
  // Until the rows hold the picture, then 300 ms more in which they must keep it; each
  // pump ends when they come to hold it or lose it again.
  while (o.composited) {
    const bool turned =
        display.Pump(shown ? *shown + std::chrono::milliseconds(300) : giveUp,
                     [&](const xcb_generic_event_t* event, Clock::time_point at) {
                       if (!display.IsScreenDamage(event)) return false;
                       display.SubtractScreenDamage();
                       const bool holds = display.Pixels(target.watched) == want;
                       if (holds == shown.has_value()) return false;
                       shown = holds ? std::optional(at) : std::nullopt;
                       return true;
                     });
    if (turned) continue;
    if (shown) break;
    Fail(target.name + ": the change never showed its picture");
  }
  WaitIdle({target.pid}, 100, target.name);
  timed.ms = Ms(*shown - sent);
  timed.cpu = RunMs(target.pid) - cpuBefore;
  return timed;
}

std::string Spread(const std::vector<double>& v, const char* format) {
  char text[96];
  std::snprintf(text, sizeof text, format, Quantile(v, 0.5), Quantile(v, 0.25), Quantile(v, 0.75));
  return text;
}

void Report(const Grid& grid, const std::string& change, const Facts& facts, const std::vector<Timed> (&series)[2],
            std::size_t differ, std::size_t pixels) {
  std::vector<double> ms[2], cpu[2], ratios, cpuRatios;
  for (std::size_t turn = 0; turn < series[0].size(); ++turn) {
    for (int which = 0; which < 2; ++which) {
      ms[which].push_back(series[which][turn].ms);
      cpu[which].push_back(series[which][turn].cpu);
    }
    ratios.push_back(series[0][turn].ms / series[1][turn].ms);
    cpuRatios.push_back(series[0][turn].cpu / series[1][turn].cpu);
  }
  double load[1] = {0};
  getloadavg(load, 1);
  std::printf("%-28s %-7s %6d %6d %5dx%-5d %15s %15s %15s %15s %17s %17s %5.1f %6.4f\n", grid.label, change.c_str(),
              Fact(facts, "calls", 0), Fact(facts, "distinct", 0), Fact(facts, "area", 2), Fact(facts, "area", 3),
              Spread(ms[0], "%.0f (%.0f-%.0f)").c_str(), Spread(ms[1], "%.0f (%.0f-%.0f)").c_str(),
              Spread(cpu[0], "%.1f (%.1f-%.1f)").c_str(), Spread(cpu[1], "%.1f (%.1f-%.1f)").c_str(),
              Spread(ratios, "%.2f (%.2f-%.2f)").c_str(), Spread(cpuRatios, "%.2f (%.2f-%.2f)").c_str(), load[0],
              pixels ? static_cast<double>(differ) / static_cast<double>(pixels) : 0.0);
  std::fflush(stdout);
}

void RunCase(Display& display, const Options& o, const Grid& grid, const std::string& change, bool launches) {
  const std::string dir = o.work + "/" + grid.name + "-" + change;
  mkdir(dir.c_str(), 0700);
  Prepare({o.preparer, "settings", grid.kind, std::to_string(grid.lines), std::to_string(kMainLeft),
           std::to_string(kMainTop), std::to_string(kDataLeft), std::to_string(kDataTop), std::to_string(grid.width),
           std::to_string(grid.height)},
          dir);
  const Facts facts = Prepare({o.preparer, "scenes", grid.kind, change, dir}, dir);
  const auto place = [&](const char* name, int left) {
    return std::to_string(left + Fact(facts, name, 0)) + "," + std::to_string(Fact(facts, name, 1)) + "," +
           std::to_string(Fact(facts, name, 2)) + "," + std::to_string(Fact(facts, name, 3));
  };
  // The part of the screen the program's overlay covers, with either picture, and the
  // reference's beside it.
  const int left = Fact(facts, "overlay", 0), top = Fact(facts, "overlay", 1);
  if (Fact(facts, "overlay1", 0) != left || Fact(facts, "overlay1", 1) != top)
    Fail("the change moves the overlay's corner");
  Target program, reference;
  Part& part = program.overlay;
  part.x = std::max(0, left);
  part.y = std::max(0, top);
  part.width = std::max(Fact(facts, "overlay", 2), Fact(facts, "overlay1", 2)) + left - part.x;
  part.height = std::max(Fact(facts, "overlay", 3), Fact(facts, "overlay1", 3)) + top - part.y;
  reference.overlay = part;
  reference.overlay.x += kReferenceLeft;
  if (Fact(facts, "launch", 0) != 0 || Fact(facts, "launch", 1) != 0 || part.x + part.width > kReferenceLeft + left ||
      reference.overlay.x + part.width > display.ScreenWidth())
    Fail("the program's overlay and the reference's do not stand side by side on the screen");
  const bool labelled = std::string(grid.kind) == "labelled";
  std::vector<std::string> referenceCommand = {o.reference, change == "colour" ? "colour" : "field",
                                               place("overlay", kReferenceLeft), place("overlay1", kReferenceLeft),
                                               std::to_string(kReferenceLeft + kMainLeft), std::to_string(kMainTop),
                                               place("area", 0), dir + "/scene0", dir + "/scene1",
                                               facts.at("looks").at(0), facts.at("looks").at(1)};
  if (!o.composited) referenceCommand.push_back("shaped");

  // Launches in turns (program, reference; the first of each turn taking turns), the
  // program from the default settings file.
  if (launches && o.launches > 0) {
    std::vector<Timed> series[2];
    const std::vector<Display::Span> rows[2] = {SomeRows(program.overlay, 48), SomeRows(reference.overlay, 48)};
    for (int turn = 0; turn < o.launches; ++turn) {
      Timed timed[2];
      for (int k = 0; k < 2; ++k) {
        const int which = (turn + k) % 2;
        timed[which] = which == 0 ? TimeLaunch(display, o, {o.program}, {"XDG_DATA_HOME=" + dir}, rows[0], "the program")
                                  : TimeLaunch(display, o, referenceCommand, {}, rows[1], "the reference");
      }
      for (int which = 0; which < 2; ++which) series[which].push_back(timed[which]);
    }
    Report(grid, "launch", facts, series, 0, 0);
  }

  // The program, as a user starts it, from the default settings file.
  program.name = "program";
  program.pid = Spawn({o.program}, {"XDG_DATA_HOME=" + dir});
  program.window =
      display.FindWindow(program.pid, 0, 0, Fact(facts, "launch", 2), Fact(facts, "launch", 3), "the program");
  const Display::Placed main =
      display.WaitForWindowOfSize(program.pid, Fact(facts, "main", 2), Fact(facts, "main", 3), "the program");
  WaitIdle({program.pid}, 250, "the program");
  if (labelled) {
    display.MoveTo(main.left + Fact(facts, "data_button", 0) + Fact(facts, "data_button", 2) / 2,
                   main.top + Fact(facts, "data_button", 1) + Fact(facts, "data_button", 3) / 2);
    display.Click(1);
    const Display::Placed data =
        display.WaitForWindowOfSize(program.pid, Fact(facts, "data", 2), Fact(facts, "data", 3), "the program");
    WaitIdle({program.pid}, 250, "the program");
    display.MoveTo(data.left + Fact(facts, "percent", 0) + Fact(facts, "percent", 2) / 2,
                   data.top + Fact(facts, "percent", 1) + Fact(facts, "percent", 3) / 2);
    display.Click(1);
  }
  if (Fact(facts, "control", 1) + Fact(facts, "control", 3) > main.height)
    Fail("the control lies below the bottom of the main window");
  program.main = {main.left, main.top, main.width, main.height};
  program.controlX = main.left + Fact(facts, "control", 0) + Fact(facts, "control", 2) / 2;
  program.controlY = main.top + Fact(facts, "control", 1) + Fact(facts, "control", 3) / 2;
  program.toScene1 = Fact(facts, "notch", 0);

  // The reference beside it.
  reference.name = "reference";
  const Child child = StartReading(referenceCommand, {});
  reference.pid = child.pid;
  const std::string shown = ReadLine(child);
  if (std::sscanf(shown.c_str(), "control %d %d", &reference.controlX, &reference.controlY) != 2)
    Fail("the reference did not show its control: " + shown);
  reference.window = display.FindWindow(reference.pid, kReferenceLeft + left, top, Fact(facts, "overlay", 2),
                                        Fact(facts, "overlay", 3), "the reference");
  for (const Display::Placed& window : display.WindowsOf(reference.pid))
    if (window.left == kReferenceLeft + kMainLeft && window.top == kMainTop)
      reference.main = {window.left, window.top, window.width, window.height};
  if (reference.main.width == 0) Fail("the reference's main window does not stand where it was put");
  reference.toScene1 = 4;

  const std::vector<pid_t> pids = {program.pid, reference.pid};
  Alone(display, o, reference, [&] { Learn(display, o, program, pids); });
  Alone(display, o, program, [&] { Learn(display, o, reference, pids); });
  // The two overlays' pictures, compared.
  const std::vector<std::uint32_t> pictures[2] = {display.Pixels(RowsOf({program.overlay})),
                                                  display.Pixels(RowsOf({reference.overlay}))};
  std::size_t differ = 0;
  for (std::size_t k = 0; k < pictures[0].size(); ++k) differ += pictures[0][k] != pictures[1][k];

  // A profile of the program over its timed turns, when asked for.
  pid_t profiler = 0;
  if (const char* folder = std::getenv("LX_CHANGE_PERF")) {
    profiler = Spawn({"perf", "record", "--call-graph", "dwarf", "-F", "1000", "-p", std::to_string(program.pid),
                      "-o", std::string(folder) + "/" + grid.name + "-" + change + ".data"});
    std::this_thread::sleep_for(std::chrono::seconds(2));
  }

  std::vector<Timed> series[2];
  Target* targets[2] = {&program, &reference};
  for (int turn = 0; turn < o.turns; ++turn) {
    Timed timed[2];
    for (int k = 0; k < 2; ++k) {
      const int which = (turn + k) % 2;
      Alone(display, o, *targets[1 - which], [&] { timed[which] = TimeNotch(display, o, *targets[which], pids); });
    }
    for (int which = 0; which < 2; ++which) series[which].push_back(timed[which]);
  }
  if (profiler) {
    kill(profiler, SIGINT);
    waitpid(profiler, nullptr, 0);
  }
  if (!o.composited) display.LiftShape(reference.window);
  End(program.pid);
  End(reference.pid);
  close(child.out);
  Report(grid, change, facts, series, differ, pictures[0].size());
}

std::vector<std::string> List(const char* text) {
  std::vector<std::string> items;
  std::istringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) items.push_back(item);
  return items;
}

Options Parse(int argc, char** argv) {
  Options o;
  ParseFlags(argc, argv, o.server, o.compositor, [&o](const std::string& flag, const char* value) {
    if (flag == "--program") o.program = value;
    else if (flag == "--reference") o.reference = value;
    else if (flag == "--preparer") o.preparer = value;
    else if (flag == "--work") o.work = value;
    else if (flag == "--grids") o.grids = List(value);
    else if (flag == "--changes") o.changes = List(value);
    else if (flag == "--turns") o.turns = IntArg(value);
    else if (flag == "--launches") o.launches = IntArg(value);
    else if (flag == "--compositing") o.composited = std::string(value) != "no";
    else if (flag == "--server-pid") o.server = IntArg(value, kMostPid);
    else if (flag == "--compositor-pid") o.compositor = IntArg(value, kMostPid);
    else return false;
    return true;
  });
  if (o.program.empty() || o.reference.empty() || o.preparer.empty() || o.work.empty())
    Fail("--program, --reference, --preparer and --work are needed");
  if (o.server <= 0 || (o.composited && o.compositor <= 0)) Fail("the X server's and the compositing manager's processes are needed");
  if (o.turns < 1) Fail("needs a turn or more");
  for (const std::string& change : o.changes)
    if (change != "colour" && change != "width" && change != "count") Fail("no such change: " + change);
  for (const std::string& name : o.grids)
    if (std::none_of(std::begin(kGrids), std::end(kGrids), [&](const Grid& g) { return name == g.name; }))
      Fail("no such grid: " + name);
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  Display display;
  if (display.ScreenWidth() < 7800 || display.ScreenHeight() < 2700)
    Fail("the screen must be at least 7800 x 2700 (LX_SCREEN=7800x2700 bench/on-x11 ...)");
  if (o.composited) display.WaitForCompositor();
  std::printf("%d turns (program, reference; the first of each turn taking turns), each a notch of the wheel over\n"
              "the main window's control, timed from the notch to the final picture on the screen, and the process's\n"
              "processor time to its rest; medians (p25-p75) over the turns; a ratio: the program's over the\n"
              "reference's within a turn. calls: the program's records; distinct: the reference's lines and texts;\n"
              "differ: the share of the overlays' pixels in which the two pictures differ\n\n",
              o.turns);
  std::printf("%-28s %-7s %6s %6s %11s %15s %15s %15s %15s %17s %17s %5s %6s\n", "grid", "change", "calls", "dist.",
              "area", "program ms", "reference ms", "program cpu", "reference cpu", "ratio", "cpu ratio", "load",
              "differ");
  std::fflush(stdout);
  for (const std::string& name : o.grids)
    for (const Grid& grid : kGrids)
      if (name == grid.name)
        for (const std::string& change : o.changes) RunCase(display, o, grid, change, &change == &o.changes.front());
  return 0;
}
