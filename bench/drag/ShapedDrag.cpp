// The drag on a screen no compositing manager composes (bench/drag/run shaped): the
// overlay, cut to its lines' shape, dragged through XTest a step at a time, against bare
// Qt windows cut to the same lines (shaped_drag_reference): "tricks", with the program's
// tricks (the shape emptied before a move or a resize and set again after), and "plain",
// moved with its shape kept.
//
// For each grid (the evenly spaced grid of 250 lines each way on 3840 x 2160, and of
// 1,000 each way on 3000 x 2000: a million rects) the preparer (change_scenes) writes the
// program's settings file: the grid at (0, 0), the main window below it (the bare windows
// have one there too). Then in turns,
// each a fresh process (program, tricks, plain): the window is found, and once it and the
// X server rest, rows across it are read off the screen and each row's lines are learnt:
// how many runs of pixels other than the root's white it has (the lines, and the strips
// along the edges that the program shows), and where the first and the last are. Then a
// drag of the right edge (a press on the right edge's line, then --steps steps of 5
// pixels; not for "plain") and a drag that moves the window (a press on a line inside
// it, then --steps steps of 5 pixels to the right). Each step is sent once all rests,
// and timed from the motion:
//   picture  to the first read (every 10 ms; when its answer comes) at which every
//            watched row shows the window whole where the step puts it: as many runs as
//            before, of the colours it showed then, the first and the last where the step
//            puts them, only the root's white between;
//   rest     to the X server's resting: its processor time advancing less than 10 ms in
//            100 ms (the watcher below costs it a little), and the process's none;
// with the X server's processor time to the rest, the process's, the bytes it wrote
// (/proc/PID/io wchar), and the longest stall another client met: a watcher on its own
// connection makes a round trip every 2 ms, and reports the longest time between two
// answers; and the times the window's shape was set (ShapeNotify). The rows must still
// show the window whole at the rest. A ratio is of the program's median over a turn's
// steps to the window's with the tricks in the same turn; at the end a table of them
// (bench/change/ChangeDriver.cpp's, which bench/shaped/run prints with its own). With
// --warmup N, N turns before the counted ones, uncounted (the X server's first drag of a
// window this large takes fresh memory).
//
//   shaped_drag_driver --program PATH --reference PATH --preparer PATH --work DIR
//                      [--grids 250,dense] [--turns N] [--warmup N] [--steps N] [--plain 250|250,dense|none]
//                      [--only program,tricks,plain] [--server-pid PID]
// The X server's process defaults to LX_XVFB_PID (bench/on-x11). The screen must be at
// least 4000 x 2700, with a white root (Xvfb -wr; bench/on-x11 with LX_COMPOSITOR=none).
#include <sys/stat.h>

#include <atomic>
#include <map>
#include <set>
#include <thread>

#include "DriverKit.h"

using namespace drag;

namespace {

constexpr int kStep = 5;
constexpr int kMainLeft = 100;
constexpr int kMainTop = 2250;
constexpr std::uint32_t kRoot = 0xFFFFFF;

struct Grid {
  const char* name;
  int lines;
  int width, height;
  const char* brief;  // in the closing table, as bench/change/ChangeDriver.cpp names it
};
constexpr Grid kGrids[] = {{"250", 250, 3840, 2160, "250 lines 4K"},
                           {"dense", 1000, 3000, 2000, "1,000 lines 3000x2000"}};

struct Options {
  std::string program, reference, preparer, work;
  std::vector<std::string> grids{"250", "dense"};
  std::vector<std::string> plainGrids{"250"};
  std::vector<std::string> only;  // the targets run, where not all
  int turns = 5;
  int warmup = 0;  // turns before, uncounted
  int steps = 3;
  pid_t server = 0;
};

std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> items;
  std::istringstream in(list);
  for (std::string item; std::getline(in, item, ',');)
    if (!item.empty() && item != "none") items.push_back(item);
  return items;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

double WrittenBytes(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string name;
  double value = 0;
  while (io >> name >> value)
    if (name == "wchar:") return value;
  return 0;
}

// The longest time another client waits for the X server: a connection of its own that
// makes a round trip every 2 ms, noting the longest time between two answers (the first
// from the last Reset), or to now where the answer has not come yet.
class StallWatch {
 public:
  StallWatch() : thread_([this] { Run(); }) {}
  ~StallWatch() {
    stop_ = true;
    thread_.join();
  }
  void Reset() {
    longestUs_ = 0;
    lastUs_ = Now();
  }
  double LongestMs() const {
    return static_cast<double>(std::max(longestUs_.load(), Now() - lastUs_.load())) / 1000;
  }

 private:
  static long long Now() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
  }
  void Run() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) Fail("the stall watcher cannot open the display");
    while (!stop_) {
      free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
      const long long now = Now();
      const long long gap = now - lastUs_.exchange(now);
      long long seen = longestUs_.load();
      while (gap > seen && !longestUs_.compare_exchange_weak(seen, gap)) {
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    xcb_disconnect(c);
  }

  std::atomic<bool> stop_{false};
  std::atomic<long long> longestUs_{0};
  std::atomic<long long> lastUs_{Now()};
  std::thread thread_;
};

// Counts the times a window's bounding shape is set (ShapeNotify, on a connection of
// its own): an emptied shape and a shape set again are two.
class ShapeCount {
 public:
  explicit ShapeCount(xcb_window_t window) : c_(xcb_connect(nullptr, nullptr)), window_(window) {
    if (xcb_connection_has_error(c_)) Fail("the shape watcher cannot open the display");
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c_, &xcb_shape_id);
    if (!shape || !shape->present) Fail("the X server has no SHAPE extension");
    notify_ = static_cast<std::uint8_t>(shape->first_event + XCB_SHAPE_NOTIFY);
    xcb_shape_select_input(c_, window, 1);
    free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
  }
  ~ShapeCount() { xcb_disconnect(c_); }
  // The shapes set since the last call.
  int Take() {
    free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    int count = 0;
    while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
      const auto* notify = reinterpret_cast<const xcb_shape_notify_event_t*>(event);
      if ((event->response_type & 0x7f) == notify_ && notify->affected_window == window_ &&
          notify->shape_kind == XCB_SHAPE_SK_BOUNDING)
        ++count;
      free(event);
    }
    return count;
  }

 private:
  xcb_connection_t* c_;
  xcb_window_t window_;
  std::uint8_t notify_ = 0;
};

// What a watched row shows of the window: runs of pixels other than the root's white, the
// first pixel of the first and the last of the last; `clean` when each is of a colour the
// window showed as launched.
struct RowLook {
  int runs = 0, first = -1, last = -1;
  bool clean = true;
  bool operator==(const RowLook& other) const {
    return runs == other.runs && first == other.first && last == other.last && clean == other.clean;
  }
  // The first pixel of another colour, for a report.
  int oddX = -1;
  std::uint32_t odd = 0;
};

struct Target {
  std::string name;  // program, tricks, plain
  std::vector<std::string> command, env;
};

struct Step {
  double pictureMs = 0, restMs = 0, serverMs = 0, processMs = 0, writtenKb = 0, stallMs = 0, shapes = 0;
};

class Session {
 public:
  Session(Display& display, const Options& o, StallWatch& stalls, const Grid& grid, const Target& target)
      : display_(display), o_(o), stalls_(stalls), grid_(grid), target_(target) {
    pid_ = Spawn(target.command, target.env);
    window_ = display.FindWindow(pid_, 0, 0, grid.width, grid.height, target.name);
    shapes_ = std::make_unique<ShapeCount>(window_);
    Rest(std::chrono::minutes(5));
    const int span = std::min(display.ScreenWidth(), grid.width + 2 * o.steps * kStep + 40);
    // Clear of the band along the top that the program shows when it is launched.
    for (int k = 0; k < 16; ++k) rows_.push_back({0, 24 + k * (grid.height - 48) / 15, span});
    const std::vector<std::uint32_t> pixels = display.Pixels(rows_);
    // The colours the window shows: its lines', and the strips along its edges that the
    // program shows for a press to find.
    for (const std::uint32_t p : pixels)
      if (p != kRoot) colours_.insert(p);
    if (colours_.empty()) Fail(target.name + ": nothing of the window shows");
    want_ = Look(pixels);
    for (const RowLook& row : want_)
      if (!row.clean || row.runs == 0 || row.first != 0 || row.last != grid.width - 1)
        Fail(target.name + ": row " + std::to_string(rows_[static_cast<std::size_t>(&row - want_.data())].y) +
             " does not show the grid whole as launched (" + std::to_string(row.runs) +
             " runs from " + std::to_string(row.first) + " to " + std::to_string(row.last) +
             (row.clean ? std::string(")") : ", at " + std::to_string(row.oddX) + " colour " + std::to_string(row.odd) + ")"));
  }
  ~Session() { End(pid_); }

  int LinesAcross() const {
    int most = 0;
    for (const RowLook& row : want_) most = std::max(most, row.runs);
    return most;
  }

  // A drag: pressed at (x, y), then `steps` steps of 5 pixels to the right; `resize`:
  // the right edge follows the pointer, else the whole window does.
  std::vector<Step> Drag(int x, int y, bool resize, Clock::duration patience) {
    std::vector<Step> steps;
    display_.MoveTo(x, y);
    display_.Button(true);
    display_.Sync();
    Rest(patience);
    for (int k = 1; k <= o_.steps; ++k) {
      for (RowLook& row : want_) {
        if (!resize) row.first += kStep;
        row.last += kStep;
      }
      steps.push_back(TimeStep(x + k * kStep, y, patience));
      if (steps.back().pictureMs < 0) break;
    }
    display_.Button(false);
    display_.Sync();
    Rest(patience);
    return steps;
  }

  // Where a press starts each drag: on the right edge's line, and on the vertical line
  // nearest the middle, halfway down (a row a horizontal line crosses would do as well).
  std::pair<int, int> EdgePress() const { return {Left() + Width() - 1, grid_.height / 2}; }
  std::pair<int, int> InsidePress() {
    const int y = grid_.height / 2 + 1;
    const std::vector<std::uint32_t> row = display_.Row(0, y, display_.ScreenWidth());
    const int middle = Left() + Width() / 2;
    for (int d = 0; d < Width() / 2; ++d)
      for (const int x : {middle - d, middle + d})
        if (row[static_cast<std::size_t>(x)] != kRoot) return {x, y};
    Fail(target_.name + ": no line inside the window to press on");
  }

 private:
  int Left() const { return want_[0].first; }
  int Width() const { return want_[0].last - want_[0].first + 1; }

  std::vector<RowLook> Look(const std::vector<std::uint32_t>& pixels) const {
    std::vector<RowLook> looks;
    std::size_t at = 0;
    for (const Display::Span& span : rows_) {
      RowLook look;
      bool in = false;
      for (int x = 0; x < span.width; ++x, ++at) {
        const std::uint32_t p = pixels[at];
        const bool line = p != kRoot;
        if (line && look.clean && !colours_.count(p)) {
          look.clean = false;
          look.oddX = x;
          look.odd = p;
        }
        if (line && !in) {
          ++look.runs;
          if (look.first < 0) look.first = x;
        }
        if (line) look.last = x;
        in = line;
      }
      looks.push_back(look);
    }
    return looks;
  }

  bool Whole() { return Look(display_.Pixels(rows_)) == want_; }

  // Until the X server's processor time advances less than 10 ms in 100 ms (resting, it
  // answers the stall watcher and the reads, some 5 ms in 100 on a busy machine) and the
  // process's not at all: when that quiet began.
  Clock::time_point Rest(Clock::duration patience) {
    const auto giveUp = Clock::now() + patience;
    double server = RunMs(o_.server), process = RunMs(pid_);
    auto quietSince = Clock::now();
    double serverAtQuiet = server;
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const auto now = Clock::now();
      const double s = RunMs(o_.server), p = RunMs(pid_);
      if (p != process || s - serverAtQuiet >= 10) {
        quietSince = now;
        serverAtQuiet = s;
      }
      server = s;
      process = p;
      if (now - quietSince >= std::chrono::milliseconds(100)) return quietSince;
      if (now > giveUp) Fail(target_.name + ": the X server or the process never came to rest");
    }
  }

  Step TimeStep(int x, int y, Clock::duration patience) {
    Step step;
    const double server = RunMs(o_.server), process = RunMs(pid_), written = WrittenBytes(pid_);
    stalls_.Reset();
    shapes_->Take();
    const auto sent = Clock::now();
    display_.MoveTo(x, y);
    const auto giveUp = sent + patience;
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // When the answer comes: a server busy with the step answers only once it is done.
      const bool whole = Whole();
      const auto read = Clock::now();
      if (whole) {
        step.pictureMs = Ms(read - sent);
        break;
      }
      if (read > giveUp) {
        step.pictureMs = -Ms(patience);
        return step;
      }
    }
    step.restMs = Ms(Rest(std::chrono::minutes(10)) - sent);
    step.serverMs = RunMs(o_.server) - server;
    step.processMs = RunMs(pid_) - process;
    step.writtenKb = (WrittenBytes(pid_) - written) / 1024;
    step.stallMs = stalls_.LongestMs();
    step.shapes = shapes_->Take();
    if (!Whole()) Fail(target_.name + ": the window showed whole, then not at the rest");
    return step;
  }

  Display& display_;
  const Options& o_;
  StallWatch& stalls_;
  const Grid& grid_;
  const Target& target_;
  pid_t pid_ = 0;
  xcb_window_t window_ = 0;
  std::unique_ptr<ShapeCount> shapes_;
  std::vector<Display::Span> rows_;
  std::set<std::uint32_t> colours_;
  std::vector<RowLook> want_;
};

// Every step's figures of one kind of step, and each turn's medians.
struct Series {
  std::vector<Step> steps;
  std::vector<Step> turns;
  bool capped = false;
};

double Median(const std::vector<Step>& steps, double Step::*field) {
  std::vector<double> v;
  for (const Step& s : steps) v.push_back(s.*field);
  return Quantile(v, 0.5);
}

// The measures a ratio is taken of, in the closing table's order.
constexpr double Step::*kRatioFields[] = {&Step::pictureMs, &Step::restMs, &Step::serverMs, &Step::processMs};

// Each measure's median over the steps.
Step Medians(const std::vector<Step>& steps) {
  Step m;
  for (double Step::*field : {&Step::pictureMs, &Step::restMs, &Step::serverMs, &Step::processMs, &Step::writtenKb,
                              &Step::stallMs, &Step::shapes})
    m.*field = Median(steps, field);
  return m;
}

void Quartiles(const char* label, const std::vector<double>& v) {
  std::printf(" %s %8.1f (%7.1f-%7.1f)", label, Quantile(v, 0.5), Quantile(v, 0.25), Quantile(v, 0.75));
}

void RatioQuartiles(const char* label, const std::vector<double>& v) {
  std::printf(" %s %.3f (%.3f-%.3f)", label, Quantile(v, 0.5), Quantile(v, 0.25), Quantile(v, 0.75));
}

// The ratios of a's turns' medians over b's, turn by turn.
std::vector<double> TurnRatios(const Series& a, const Series& b, double Step::*field) {
  std::vector<double> r;
  for (std::size_t k = 0; k < a.turns.size() && k < b.turns.size(); ++k)
    r.push_back(a.turns[k].*field / b.turns[k].*field);
  return r;
}

// The closing table's row (kTableHead) for a kind of step of the program against the bare
// window with the tricks: the ratios of each turn's medians
// (medians, quartiles), each one's median time to the picture and bytes over all steps.
std::string TableRow(const char* grid, const char* kind, const Series& program, const Series& bare) {
  std::string row = std::string("| ") + grid + " | " + kind + " |";
  char cell[96];
  for (double Step::*field : kRatioFields) {
    const std::vector<double> r = TurnRatios(program, bare, field);
    std::snprintf(cell, sizeof cell, " %.2f (%.2f-%.2f) |", Quantile(r, 0.5), Quantile(r, 0.25), Quantile(r, 0.75));
    row += cell;
  }
  std::snprintf(cell, sizeof cell, " %.0f (%.0f) | %.3f (%.3f) |", Median(program.steps, &Step::pictureMs),
                Median(bare.steps, &Step::pictureMs), Median(program.steps, &Step::writtenKb) * 1024e-6,
                Median(bare.steps, &Step::writtenKb) * 1024e-6);
  return row + cell;
}

void Report(const std::string& grid, const char* kind, const std::map<std::string, Series>& series,
            int capSeconds) {
  std::printf("\n%s, %s step (medians over all steps, quartiles in brackets; ms, kB):\n", grid.c_str(), kind);
  for (const auto& [name, s] : series) {
    if (s.steps.empty()) continue;
    std::vector<double> f[7];
    for (const Step& step : s.steps) {
      const double values[7] = {step.pictureMs, step.restMs,  step.serverMs, step.processMs,
                                step.writtenKb, step.stallMs, step.shapes};
      for (int k = 0; k < 7; ++k) f[k].push_back(values[k]);
    }
    if (s.capped) {
      std::printf("  %-8s picture >= %d s (capped)\n", name.c_str(), capSeconds);
      continue;
    }
    std::printf("  %-8s", name.c_str());
    Quartiles("picture", f[0]);
    Quartiles("rest", f[1]);
    std::printf("\n  %-8s", "");
    Quartiles("X cpu", f[2]);
    Quartiles("cpu", f[3]);
    Quartiles("kB", f[4]);
    Quartiles("stall", f[5]);
    std::printf(" shapes set %.0f (%zu steps)\n", Quantile(f[6], 0.5), s.steps.size());
  }
  const auto ratio = [&](const std::string& a, const std::string& b) {
    const auto x = series.find(a), y = series.find(b);
    if (x == series.end() || y == series.end() || x->second.turns.empty() || y->second.turns.empty())
      return;
    if (y->second.capped) {
      std::printf("  ratio %s/%s: picture <= %.4f (the latter capped at %d s)\n", a.c_str(), b.c_str(),
                  Median(x->second.turns, &Step::pictureMs) / (capSeconds * 1000.0), capSeconds);
      return;
    }
    std::printf("  ratio %s/%s (each turn's medians):", a.c_str(), b.c_str());
    RatioQuartiles("picture", TurnRatios(x->second, y->second, &Step::pictureMs));
    RatioQuartiles("rest", TurnRatios(x->second, y->second, &Step::restMs));
    std::printf("\n  %-*s", static_cast<int>(a.size() + b.size()) + 7, "");
    RatioQuartiles("X cpu", TurnRatios(x->second, y->second, &Step::serverMs));
    RatioQuartiles("cpu", TurnRatios(x->second, y->second, &Step::processMs));
    RatioQuartiles("kB", TurnRatios(x->second, y->second, &Step::writtenKb));
    std::printf("\n");
  };
  ratio("program", "tricks");
  ratio("program", "plain");
  std::fflush(stdout);
}

void RunGrid(Display& display, const Options& o, StallWatch& stalls, const Grid& grid,
             std::vector<std::string>& table) {
  const std::string data = o.work + "/data-" + grid.name;
  mkdir(data.c_str(), 0700);
  const pid_t writer = Spawn({o.preparer, "settings", "even", std::to_string(grid.lines), std::to_string(kMainLeft),
                              std::to_string(kMainTop), std::to_string(kMainLeft + 900), std::to_string(kMainTop),
                              std::to_string(grid.width), std::to_string(grid.height)},
                             {"XDG_DATA_HOME=" + data});
  int status = 0;
  waitpid(writer, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail("the preparer could not write the settings file");

  const auto reference = [&](const char* how) {
    return std::vector<std::string>{o.reference, "0", "0", std::to_string(grid.width), std::to_string(grid.height),
                                    std::to_string(grid.lines), how};
  };
  std::vector<Target> targets{{"program", {o.program}, {"XDG_DATA_HOME=" + data}},
                              {"tricks", reference("tricks"), {}}};
  const bool plain = Has(o.plainGrids, grid.name);
  if (plain) targets.push_back({"plain", reference("plain"), {}});
  if (!o.only.empty())
    std::erase_if(targets, [&o](const Target& target) { return !Has(o.only, target.name); });
  if (targets.empty()) return;
  // The plain window's move of a dense grid takes the X server minutes.
  const int capSeconds = 600;
  std::printf("grid %s: %d lines each way, %dx%d; %d turns of %s (%d more before, uncounted), each a fresh process: "
              "an edge drag and a move drag of %d steps of %d px%s\n",
              grid.name, grid.lines, grid.width, grid.height, o.turns,
              plain ? "program, tricks, plain" : "program, tricks", o.warmup, o.steps, kStep, plain ? " (plain: the move drag alone)" : "");
  std::fflush(stdout);
  std::map<std::string, Series> edge, move;
  for (int turn = 0; turn < o.warmup + o.turns; ++turn) {
    // The turns that warm up are counted into series of their own, let go after.
    std::map<std::string, Series> warmEdge, warmMove;
    const bool counted = turn >= o.warmup;
    std::printf(counted ? "turn %d:" : "uncounted turn %d:", counted ? turn - o.warmup + 1 : turn + 1);
    for (std::size_t k = 0; k < targets.size(); ++k) {
      // Who goes first takes turns too.
      const Target& target = targets[(k + static_cast<std::size_t>(turn)) % targets.size()];
      Session session(display, o, stalls, grid, target);
      const auto patience = target.name == "plain" ? std::chrono::seconds(capSeconds) : std::chrono::seconds(300);
      std::printf(" %s (%d lines across)", target.name.c_str(), session.LinesAcross());
      if (target.name != "plain") {
        const auto [x, y] = session.EdgePress();
        const std::vector<Step> steps = session.Drag(x, y, true, patience);
        Series& s = (counted ? edge : warmEdge)[target.name];
        s.steps.insert(s.steps.end(), steps.begin(), steps.end());
        s.turns.push_back(Medians(steps));
        std::printf(" edge %.0f ms", s.turns.back().pictureMs);
      }
      const auto [x, y] = session.InsidePress();
      const std::vector<Step> steps = session.Drag(x, y, false, patience);
      Series& s = (counted ? move : warmMove)[target.name];
      s.steps.insert(s.steps.end(), steps.begin(), steps.end());
      s.capped = s.capped || steps.back().pictureMs < 0;
      s.turns.push_back(Medians(steps));
      std::printf(" move %.0f ms;", s.turns.back().pictureMs);
      std::fflush(stdout);
    }
    std::printf("\n");
  }
  Report(grid.name, "edge", edge, capSeconds);
  Report(grid.name, "move", move, capSeconds);
  for (auto [kind, series] : {std::pair{"edge drag", &edge}, std::pair{"move drag", &move}})
    if (series->count("program") && series->count("tricks") && !series->at("tricks").capped)
      table.push_back(TableRow(grid.brief, kind, series->at("program"), series->at("tricks")));
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  pid_t unusedCompositor = 0;
  ParseFlags(argc, argv, o.server, unusedCompositor, [&o](const std::string& flag, const char* value) {
    if (flag == "--program") o.program = value;
    else if (flag == "--reference") o.reference = value;
    else if (flag == "--preparer") o.preparer = value;
    else if (flag == "--work") o.work = value;
    else if (flag == "--grids") o.grids = Split(value);
    else if (flag == "--plain") o.plainGrids = Split(value);
    else if (flag == "--only") o.only = Split(value);
    else if (flag == "--turns") o.turns = IntArg(value);
    else if (flag == "--warmup") o.warmup = IntArg(value);
    else if (flag == "--steps") o.steps = IntArg(value);
    else if (flag == "--server-pid") o.server = IntArg(value, kMostPid);
    else return false;
    return true;
  });
  if (o.program.empty() || o.reference.empty() || o.preparer.empty() || o.work.empty())
    Fail("--program, --reference, --preparer and --work are needed");
  if (o.server <= 0) Fail("the X server's process is needed");
  if (o.turns < 1 || o.steps < 1) Fail("needs a turn and a step");
  Display display;
  if (display.CompositorRunning()) Fail("a compositing manager holds the screen: this drag is for a screen without");
  if (display.ScreenWidth() < 4000 || display.ScreenHeight() < 2700) Fail("the screen must be 4000 x 2700 or larger");
  StallWatch stalls;
  std::vector<std::string> table;
  for (const std::string& name : o.grids) {
    const auto grid = std::find_if(std::begin(kGrids), std::end(kGrids), [&](const Grid& g) { return name == g.name; });
    if (grid == std::end(kGrids)) Fail("no grid " + name + ": 250 or dense");
    RunGrid(display, o, stalls, *grid, table);
  }
  if (!table.empty()) {
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("\nThe program over the bare window with the tricks, each turn's medians, medians (quartiles) over the "
                "turns; load average %.1f %.1f %.1f:\n%s",
                load[0], load[1], load[2], kTableHead);
    for (const std::string& row : table) std::printf("%s\n", row.c_str());
  }
  return 0;
}
