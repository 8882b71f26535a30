// The launch benchmark's driver (bench/launch/run): two builds of the program in turns,
// each launched as a user launches it, from a settings file in a folder of its own,
// and watched from outside on the screen.
//
//   launch    from the launch to the picture on the screen: the first frame the
//             compositing manager (with none, the program) puts on the screen that shows
//             what the screen shows once the program has come to rest; wall time, and the program's processor
//             time up to that frame and up to its rest.
//   typed     from a launch of the typed grid, at rest: the H Width field clicked, its
//             text selected with Home and Shift+End, and "7000" typed (four keys sent
//             at once, as a quick typist's); from the first key to the first frame that
//             shows the final picture, and the processor time to it and to the rest.
//             Ctrl+Q then quits, and the last settings file must hold the width 7000.
//   preset    (with --presets N) from a launch of the typed grid, at rest, N times: the
//             View menu's Phi Circles, Centered, and Phi Ovals, Centered, in turns, walked
//             with the keyboard (F10, Right, Down, [Down,] Right, each once the program
//             has handled the one before); from Return on the entry to the first frame
//             that shows the final picture.
//   language  (with --languages N) the same for the Act menu's German and English, in
//             turns, timed on the main window alone (F10, Left, Left, [Down,] Return).
//
// What the screen shows is read on rows spread over the whole screen, at every frame
// (the screen's damage), and compared outside the program's main window (whose field
// and caret change as keys come): a frame shows the picture when it equals the rows
// read at rest. A program is at rest once it has used no processor time for 1.5 s
// (a caret's blinking costs less than a tick). Its processor time is what the scheduler
// counts for its threads, to the nanosecond.
//
//   launch_driver --kit PATH --work DIR --rounds N [--presets N] [--languages N] [--choices-only] --grid NAME:LAUNCHDIR:TYPEDDIR ...
//                 BUILDNAME=PROGRAM ...
// Each grid's folders hold the default settings file (written by program_kit) that an
// XDG_DATA_HOME of that folder gives the program. Turns alternate which build goes
// first. Ratios are the first build's over the second's, within a turn.
#include <sys/stat.h>

#include <functional>

#include "../drag/DriverKit.h"
#include "../kit/Layout.h"

using namespace drag;

namespace {

struct Build {
  std::string name, program;
};
struct Grid {
  std::string name, launchData, typedData;
};
struct Options {
  std::string kit, work;
  int rounds = 5;
  int presets = 0, languages = 0;  // timed in each launch
  bool choicesOnly = false;         // only the presets and languages
  std::vector<Grid> grids;
  std::vector<Build> builds;
};

// Rows of the screen, read at each frame.
constexpr int kRows = 24;

struct Frame {
  Clock::time_point at;
  double cpuMs = 0;
  std::vector<std::uint32_t> rows;
};

std::vector<std::uint32_t> ReadRows(Display& display) {
  std::vector<std::uint32_t> all;
  const int width = display.ScreenWidth();
  for (int k = 0; k < kRows; ++k) {
    const std::vector<std::uint32_t> row = display.Row(0, (2 * k + 1) * display.ScreenHeight() / (2 * kRows), width);
    all.insert(all.end(), row.begin(), row.end());
  }
  return all;
}

// Whether two readings agree outside the rect.
bool SameOutside(const Display& display, const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                 const Display::Rect& skip) {
  const int width = display.ScreenWidth();
  for (int k = 0; k < kRows; ++k) {
    const int y = (2 * k + 1) * display.ScreenHeight() / (2 * kRows);
    for (int x = 0; x < width; ++x) {
      const std::size_t i = static_cast<std::size_t>(k) * width + x;
      if (a[i] != b[i] && !skip.Contains(x, y)) return false;
    }
  }
  return true;
}

struct Watched {
  std::vector<Frame> frames;
  std::vector<std::uint32_t> atRest;
  double restCpuMs = 0;
  Clock::time_point restAt;
};

// The X server's and the compositing manager's processes, as bench/on-x11 names them (0
// for none).
std::vector<pid_t> Helpers() {
  std::vector<pid_t> pids;
  for (const char* name : {"LX_XVFB_PID", "LX_XCOMPMGR_PID"})
    pids.push_back(std::getenv(name) ? std::atoi(std::getenv(name)) : 0);
  return pids;
}

using Reader = std::function<std::vector<std::uint32_t>()>;
Reader Rows(Display& display) {
  return [&display] { return ReadRows(display); };
}

// Takes the screen's frames, as `read` reads them, until the process has been at rest
// for 1.5 s, and the X server and the compositing manager with it: a program may wait
// idle while the server works for it (without a compositing manager, on a shape).
Watched WatchUntilRest(Display& display, pid_t pid, const Reader& read) {
  Watched w;
  const auto giveUp = Clock::now() + std::chrono::minutes(10);
  std::vector<pid_t> busy = Helpers();
  busy.push_back(pid);
  const auto cpuOfAll = [&busy] {
    double sum = 0;
    for (const pid_t p : busy)
      if (p) sum += RunMs(p);
    return sum;
  };
  double lastCpu = cpuOfAll();
  auto quietSince = Clock::now();
  for (;;) {
    display.Pump(Clock::now() + std::chrono::milliseconds(50), [&](const xcb_generic_event_t* event, Clock::time_point at) {
      if (!display.IsScreenDamage(event)) return false;
      display.SubtractScreenDamage();
      w.frames.push_back({at, RunMs(pid), read()});
      return false;
    });
    const double cpu = cpuOfAll();
    // A blinking caret costs a little now and then; drawing costs more.
    if (cpu > lastCpu + 20) {
      lastCpu = cpu;
      quietSince = Clock::now();
    }
    if (Clock::now() - quietSince > std::chrono::milliseconds(1500)) break;
    if (Clock::now() > giveUp) Fail("the program never came to rest");
  }
  display.Sync();
  w.atRest = read();
  w.restCpuMs = RunMs(pid);
  w.restAt = Clock::now();
  return w;
}

struct Timing {
  double pictureMs = 0;  // to the first frame of the final picture
  double pictureCpuMs = 0;
  double restCpuMs = 0;
};

// The first frame from which on every frame shows the picture at rest (`shows`).
Timing TimeToPicture(const Watched& w, Clock::time_point start, double startCpuMs,
                     const std::function<bool(const std::vector<std::uint32_t>&)>& shows, const std::string& who) {
  std::size_t first = w.frames.size();
  while (first > 0 && shows(w.frames[first - 1].rows)) --first;
  if (first == w.frames.size()) Fail(who + ": no frame showed the picture the screen shows at rest");
  const Frame& shown = w.frames[first];
  return {Ms(shown.at - start), shown.cpuMs - startCpuMs, w.restCpuMs - startCpuMs};
}

// The same, comparing the rows outside the rect.
Timing TimeToPicture(Display& display, const Watched& w, Clock::time_point start, double startCpuMs,
                     const Display::Rect& skip, const std::string& who) {
  return TimeToPicture(
      w, start, startCpuMs, [&](const std::vector<std::uint32_t>& rows) { return SameOutside(display, rows, w.atRest, skip); },
      who);
}

std::string Data(const std::string& folder) {
  // A quit writes the last settings file; each launch starts from the default one alone.
  std::remove((folder + "/Lunavarex/last.lvx").c_str());
  return folder;
}

pid_t Launch(const Options& o, const Build& build, const std::string& data) {
  return Spawn({build.program}, {"XDG_DATA_HOME=" + Data(data), "XDG_CONFIG_HOME=" + o.work + "/config"});
}

// The program's main window, once it shows.
xcb_window_t MainWindow(Display& display, pid_t pid, const std::string& who) {
  const auto giveUp = Clock::now() + std::chrono::minutes(5);
  for (;;) {
    for (const xcb_window_t w : display.WindowIdsOf(pid))
      if (display.HasType(w, "_NET_WM_WINDOW_TYPE_NORMAL") && !display.HasType(w, "_NET_WM_WINDOW_TYPE_UTILITY"))
        return w;
    if (Clock::now() > giveUp) Fail(who + ": no main window showed");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void Quiet(Display& display) {
  // Whatever the turn before left for the X server and the compositing manager to do
  // is done before the next begins.
  display.Sync();
  WaitIdle(Helpers(), 300, "the X server or the compositing manager");
}

// Watches the screen's damage from now on; what the screen shows now.
std::vector<std::uint32_t> StartWatching(Display& display, const Reader& read) {
  display.WatchScreen();
  display.Drain();
  display.SubtractScreenDamage();
  display.Sync();
  return read();
}

// A launch of the grid's typed settings, at rest: its main window, focused.
xcb_window_t LaunchedAtRest(Display& display, const Options& o, const Build& build, const Grid& grid,
                            const std::string& who, pid_t& pid) {
  Quiet(display);
  pid = Launch(o, build, grid.typedData);
  const xcb_window_t main = MainWindow(display, pid, who);
  WaitIdle({pid}, 1500, who);
  display.Focus(main);
  return main;
}

Timing TimeLaunch(Display& display, const Options& o, const Build& build, const Grid& grid) {
  const std::string who = build.name + ", " + grid.name + " launch";
  Quiet(display);
  const std::vector<std::uint32_t> empty = StartWatching(display, Rows(display));
  const auto start = Clock::now();
  const pid_t pid = Launch(o, build, grid.launchData);
  const Watched w = WatchUntilRest(display, pid, Rows(display));
  const xcb_window_t main = MainWindow(display, pid, who);
  const Display::Rect skip = display.Geometry(main);
  if (SameOutside(display, empty, w.atRest, skip)) Fail(who + ": the screen shows no picture at rest");
  const Timing t = TimeToPicture(display, w, start, 0, skip, who);
  End(pid);
  return t;
}

std::string LastWidth(const Options& o, const std::string& data) {
  const std::string out = o.work + "/last.txt";
  const std::string command = "'" + o.kit + "' read '" + data + "/Lunavarex/last.lvx' > '" + out + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) return "(none)";
  std::ifstream in(out);
  std::string width;
  in >> width;
  return width;
}

Timing TimeTyped(Display& display, const Options& o, const Build& build, const Grid& grid, kit::Point field) {
  const std::string who = build.name + ", " + grid.name + " typed";
  pid_t pid = 0;
  const xcb_window_t main = LaunchedAtRest(display, o, build, grid, who, pid);
  const Display::Rect skip = display.Geometry(main);
  display.Click(skip.left + field.x, skip.top + field.y);
  display.Key(XK_Home);
  display.Key(XK_End, {XK_Shift_L});
  if (!display.Settle(main)) Fail(who + ": the program does not answer");
  WaitIdle({pid}, 1500, who);
  Quiet(display);

  const std::vector<std::uint32_t> before = StartWatching(display, Rows(display));
  const double startCpu = RunMs(pid);
  const auto start = Clock::now();
  display.Type("7000");
  const Watched w = WatchUntilRest(display, pid, Rows(display));
  if (SameOutside(display, before, w.atRest, skip)) Fail(who + ": typing 7000 changed nothing on the screen");
  const Timing t = TimeToPicture(display, w, start, startCpu, skip, who);

  display.Key(XK_q, {XK_Control_L});
  int status = 0;
  const auto giveUp = Clock::now() + std::chrono::minutes(2);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > giveUp) {
      End(pid);
      Fail(who + ": Ctrl+Q did not end the program");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const std::string width = LastWidth(o, grid.typedData);
  if (width != "7000") Fail(who + ": the last settings hold the width " + width + ", not 7000");
  return t;
}

// Walks the menus to an entry with the keys, each once the program has handled the one
// before, and lets whatever that set off end.
void WalkTo(Display& display, xcb_window_t main, pid_t pid, const std::vector<std::uint32_t>& keys,
            const std::string& who) {
  for (const std::uint32_t key : keys) {
    display.Key(key);
    if (!display.Settle(main)) Fail(who + ": the program does not answer");
    WaitIdle({pid}, 300, who);
  }
  Quiet(display);
}

// Each of the launch's presets, in turns Phi Circles > Centered and Phi Ovals > Centered,
// the circle grid's beginning with the ovals, so that each changes the grid.
std::vector<Timing> TimePresets(Display& display, const Options& o, const Build& build, const Grid& grid) {
  const std::string who = build.name + ", " + grid.name + " preset";
  pid_t pid = 0;
  const xcb_window_t main = LaunchedAtRest(display, o, build, grid, who, pid);
  std::vector<Timing> timings;
  for (int i = 0; i < o.presets; ++i) {
    std::vector<std::uint32_t> keys = {XK_F10, XK_Right, XK_Down, XK_Right};
    if ((i + (grid.name == "circle" ? 1 : 0)) % 2 == 1) keys.insert(keys.begin() + 2, XK_Down);
    WalkTo(display, main, pid, keys, who);

    const std::vector<std::uint32_t> before = StartWatching(display, Rows(display));
    const Display::Rect skip = display.Geometry(main);
    const double startCpu = RunMs(pid);
    const auto start = Clock::now();
    display.Key(XK_Return);
    const Watched w = WatchUntilRest(display, pid, Rows(display));
    if (SameOutside(display, before, w.atRest, skip)) Fail(who + ": the preset changed nothing on the screen");
    timings.push_back(TimeToPicture(display, w, start, startCpu, skip, who));
  }
  End(pid);
  return timings;
}

// Each of the launch's language switches, in turns German and English from the Act menu
// (F10, Left, Left, [Down,] Return), timed on the main window's own pixels, which are
// all a language changes. A blinking caret is left out: the pixels that change in the
// 1.1 s after the rest.
std::vector<Timing> TimeLanguages(Display& display, const Options& o, const Build& build, const Grid& grid) {
  const std::string who = build.name + ", " + grid.name + " language";
  pid_t pid = 0;
  const xcb_window_t main = LaunchedAtRest(display, o, build, grid, who, pid);
  const Display::Rect at = display.Geometry(main);
  std::vector<Display::Span> spans;
  const int left = std::max(at.left, 0), right = std::min(at.left + at.width, display.ScreenWidth());
  for (int y = std::max(at.top, 0); y < std::min(at.top + at.height, display.ScreenHeight()); ++y)
    spans.push_back({left, y, right - left});
  const Reader read = [&] { return display.Pixels(spans); };

  std::vector<Timing> timings;
  for (int i = 0; i < o.languages; ++i) {
    std::vector<std::uint32_t> keys = {XK_F10, XK_Left, XK_Left};
    if (i % 2 == 0) keys.push_back(XK_Down);
    WalkTo(display, main, pid, keys, who);

    const std::vector<std::uint32_t> before = StartWatching(display, read);
    const double startCpu = RunMs(pid);
    const auto start = Clock::now();
    display.Key(XK_Return);
    const Watched w = WatchUntilRest(display, pid, read);
    if (display.Geometry(main).width != at.width || display.Geometry(main).height != at.height)
      Fail(who + ": the main window changed its size");
    std::vector<bool> blinks(w.atRest.size(), false);
    for (int k = 0; k < 2; ++k) {
      std::this_thread::sleep_for(std::chrono::milliseconds(550));
      const std::vector<std::uint32_t> later = read();
      for (std::size_t p = 0; p < later.size(); ++p) blinks[p] = blinks[p] || later[p] != w.atRest[p];
    }
    const auto shows = [&](const std::vector<std::uint32_t>& pixels) {
      for (std::size_t p = 0; p < pixels.size(); ++p)
        if (pixels[p] != w.atRest[p] && !blinks[p]) return false;
      return true;
    };
    if (shows(before)) Fail(who + ": the language changed nothing on the screen");
    timings.push_back(TimeToPicture(w, start, startCpu, shows, who));
  }
  End(pid);
  return timings;
}

struct Series {
  std::vector<double> ms, cpu, restCpu;
  void Add(const Timing& t) {
    ms.push_back(t.pictureMs);
    cpu.push_back(t.pictureCpuMs);
    restCpu.push_back(t.restCpuMs);
  }
};

std::string Spread(const std::vector<double>& v, const char* format) {
  char text[96];
  std::snprintf(text, sizeof text, format, Quantile(v, 0.5), Quantile(v, 0.25), Quantile(v, 0.75));
  return text;
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool valued = arg.rfind("--", 0) == 0 && arg != "--choices-only";
    if (valued && i + 1 >= argc) Fail("missing value after " + arg);
    if (arg == "--kit") o.kit = argv[++i];
    else if (arg == "--work") o.work = argv[++i];
    else if (arg == "--rounds") o.rounds = std::atoi(argv[++i]);
    else if (arg == "--presets") o.presets = std::atoi(argv[++i]);
    else if (arg == "--languages") o.languages = std::atoi(argv[++i]);
    else if (arg == "--choices-only") o.choicesOnly = true;
    else if (arg == "--grid") {
      const std::string value = argv[++i];
      const std::size_t a = value.find(':'), b = value.rfind(':');
      if (a == std::string::npos || a == b) Fail("--grid wants NAME:LAUNCHDIR:TYPEDDIR");
      o.grids.push_back({value.substr(0, a), value.substr(a + 1, b - a - 1), value.substr(b + 1)});
    } else if (!valued && arg.find('=') != std::string::npos) {
      o.builds.push_back({arg.substr(0, arg.find('=')), arg.substr(arg.find('=') + 1)});
    } else {
      Fail("unknown argument " + arg);
    }
  }
  if (o.kit.empty() || o.work.empty() || o.grids.empty() || o.builds.size() != 2 || o.rounds < 1)
    Fail("needs --kit, --work, a --grid and two builds NAME=PROGRAM");
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  mkdir((o.work + "/config").c_str(), 0700);
  Display display;
  // bench/on-x11 names the compositing manager it started; with none, windows draw
  // straight on the screen and the overlay is cut to its lines.
  const bool composited = std::getenv("LX_XCOMPMGR_PID") != nullptr;
  if (composited) display.WaitForCompositor();
  const kit::Point field = kit::ReadLayout(o.kit, o.work).controls.at("CWGridWidth").at;
  std::printf("screen %dx%d %s a compositing manager; %d rounds, the builds in turns (%s, %s)\n",
              display.ScreenWidth(), display.ScreenHeight(), composited ? "with" : "without", o.rounds,
              o.builds[0].name.c_str(),
              o.builds[1].name.c_str());
  std::fflush(stdout);
  // The X server's first pictures of this size take fresh memory, whichever program asks.
  if (!o.choicesOnly)
    for (const Build& build : o.builds) TimeLaunch(display, o, build, o.grids.front());

  const std::size_t grids = o.grids.size();
  // Each grid's kinds of timing: launch, typed and, with --presets and --languages,
  // preset and language. The first preset or language of a launch meets code and
  // memory the launch left cold: it is summed apart from the later ones.
  enum Kind { kLaunch, kTyped, kPreset, kLanguage, kKinds };
  const int counts[kKinds] = {o.choicesOnly ? 0 : 1, o.choicesOnly ? 0 : 1, o.presets, o.languages};
  const char* const names[kKinds][2] = {
      {", launch", ""}, {", typed 7000", ""}, {", preset", ", later presets"}, {", language", ", later languages"}};
  std::vector<Series> series(grids * kKinds * 2 * 2);  // [grid][kind][first or later][build]
  std::vector<std::vector<double>> ratio(grids * kKinds * 2), cpuRatio(grids * kKinds * 2);
  for (int round = 0; round < o.rounds; ++round) {
    for (std::size_t g = 0; g < grids; ++g) {
      const Grid& grid = o.grids[g];
      std::vector<Timing> t[kKinds][2];
      for (int kind = 0; kind < kKinds; ++kind)
        for (int k = 0; k < 2 && counts[kind] > 0; ++k) {
          const int b = (round + k + kind) % 2;
          const Build& build = o.builds[b];
          switch (kind) {
            case kLaunch: t[kind][b] = {TimeLaunch(display, o, build, grid)}; break;
            case kTyped: t[kind][b] = {TimeTyped(display, o, build, grid, field)}; break;
            case kPreset: t[kind][b] = TimePresets(display, o, build, grid); break;
            default: t[kind][b] = TimeLanguages(display, o, build, grid); break;
          }
        }
      std::printf("round %d %-7s", round + 1, grid.name.c_str());
      for (int kind = 0; kind < kKinds; ++kind) {
        // The i-th timing of one build against the i-th of the other.
        for (std::size_t i = 0; i < t[kind][0].size(); ++i) {
          const std::size_t at = (g * kKinds + static_cast<std::size_t>(kind)) * 2 + (i > 0 ? 1 : 0);
          const Timing* pair[2] = {&t[kind][0][i], &t[kind][1][i]};
          for (int b = 0; b < 2; ++b) series[at * 2 + static_cast<std::size_t>(b)].Add(*pair[b]);
          ratio[at].push_back(pair[0]->pictureMs / pair[1]->pictureMs);
          cpuRatio[at].push_back(pair[0]->restCpuMs / pair[1]->restCpuMs);
          std::printf(" %s: %s %.0f ms (cpu %.1f, to rest %.1f), %s %.0f ms (cpu %.1f, to rest %.1f);",
                      names[kind][0] + 2, o.builds[0].name.c_str(), pair[0]->pictureMs, pair[0]->pictureCpuMs,
                      pair[0]->restCpuMs, o.builds[1].name.c_str(), pair[1]->pictureMs, pair[1]->pictureCpuMs,
                      pair[1]->restCpuMs);
        }
      }
      std::printf("\n");
      std::fflush(stdout);
    }
  }

  std::printf("\nmedians over the rounds (p25-p75); ms: to the picture on the screen; cpu ms: the program's processor\n"
              "time to that picture / to its rest; ratio: %s over %s within a turn\n\n",
              o.builds[0].name.c_str(), o.builds[1].name.c_str());
  std::printf("%-24s %-20s %-20s %-17s %-17s %-18s %-18s\n", "", (o.builds[0].name + " ms").c_str(),
              (o.builds[1].name + " ms").c_str(), (o.builds[0].name + " cpu ms").c_str(),
              (o.builds[1].name + " cpu ms").c_str(), "ratio ms", "ratio cpu to rest");
  for (std::size_t g = 0; g < grids; ++g) {
    for (std::size_t at = g * kKinds * 2; at < (g + 1) * kKinds * 2; ++at) {
      if (series[at * 2].ms.empty()) continue;
      const char* name = names[at / 2 % kKinds][at % 2];
      const Series* s = &series[at * 2];
      char cpu[2][48];
      for (int b = 0; b < 2; ++b)
        std::snprintf(cpu[b], sizeof cpu[b], "%.1f / %.1f", Quantile(s[b].cpu, 0.5), Quantile(s[b].restCpu, 0.5));
      std::printf("%-24s %-20s %-20s %-17s %-17s %-18s %-18s\n", (o.grids[g].name + name).c_str(),
                  Spread(s[0].ms, "%.0f (%.0f-%.0f)").c_str(), Spread(s[1].ms, "%.0f (%.0f-%.0f)").c_str(), cpu[0],
                  cpu[1], Spread(ratio[at], "%.2f (%.2f-%.2f)").c_str(),
                  Spread(cpuRatio[at], "%.2f (%.2f-%.2f)").c_str());
    }
  }
  return 0;
}
