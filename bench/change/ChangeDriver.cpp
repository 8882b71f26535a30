// The end-to-end change benchmark's driver (bench/change/run): a change as a user makes
// it, a notch of the mouse wheel over a control of the main window, timed from the fake
// input (XTest) to the final picture on the screen, for the program and for a bare Qt
// program that takes the same notch and repaints the same area (change_reference).
//
// For each grid and change it has the preparer (change_scenes) write the program's
// default settings file and the two pictures of the change, then launches the program
// and the reference, each in a process of its own, side by side on one screen: with
// --main beside (the default) each main window at the top left of its half, (20, 20),
// the program's 3840 x 2160 overlay beside it at (230, 0), so that the menus drop over
// the grid, the reference's 4130 to the right; with --main clear each main window below
// its overlay, where no menu meets the grid, the overlays at (0, 0) and (3900, 0). The
// labelled grid's coordinates window is opened with two
// clicks, as a user opens it. Each takes a few untimed notches there and back (the
// program first, alone), and the driver reads its two pictures off the screen (the
// overlay's part of it, and the main window) and picks rows where they differ. Then in
// turns (program, reference; the first of each turn taking turns too), once the program,
// the reference, the X server and the compositing manager have been idle for 100 ms, the
// pointer over the control: a notch, timed to the frame the compositing manager puts on
// the screen (without one, to the read, every 10 ms, of the screen) after which those rows
// hold the new picture (watched through DAMAGE) and hold it for 300 ms; then until the
// process has used no processor time for 100 ms and the X server rests (samples 10 ms
// apart, none with the server busy a fifth of the last 50 ms or more, the driver's reads
// of the screen left out, for 100 ms). Measured
// from the input: the time to the picture and to the server's rest, the server's processor
// time and the process's, the bytes the process wrote (/proc/PID/io wchar: what goes to
// the X server's socket), and the longest round trip a watcher on a connection of its own
// waited for, asking every 5 ms (the stall another client of the display meets). A ratio
// is the program's over the reference's within a turn; medians over the turns, with
// quartiles.
//
// Beside the wheel's notches (colour, line width, line count, the grid's width field),
// the program takes some changes as a user makes them with the keyboard (kActions): the
// right edge a pixel out and in (space bar with the right arrow, Option with the left
// one), the grid hidden and shown (Ctrl+H, then Ctrl+H again: each turn does both, each
// timed to its picture and reported apart, "hide" and "show"), German and English from the
// Act menu and two of the View menu's Phi Grid presets walked with the keys (the walk
// untimed, Return timed). The reference takes its wheel's notch for each, and makes the
// same change: its window resized, hidden and shown, or its field's text changed. Where
// the program's walk opens menus, the reference maps windows of their sizes at their
// places (to the right by as much as its overlay) at a notch of the wheel sideways,
// untimed, and unmaps them at the notch: the X server repaints what closing menus
// uncover, clipped by a shaped window, for both. With --reference-main controls (the
// default) the reference's main window is a window of the program's control window's
// widgets, of its size, and a notch shows in it what the program's shows: the widgets at
// the places of the program's controls that the change alters show their texts
// (change_scenes names them), and a language sets every text of it (menus and lists
// refilled); with "one" it is a window of one control, which shows the change.
//
//   change_driver --program PATH --reference PATH --preparer PATH --work DIR
//                 [--grids 100,1000,4000,labelled,dense,few]
//                 [--changes colour,width,count,gridwidth,edge,hide,language,preset]
//                 [--popups menu,submenu,tip] [--main beside|clear] [--reference-main controls|one]
//                 [--turns N] [--launches N] [--compositing no] [--server-pid PID] [--compositor-pid PID]
// The X server's and the compositing manager's processes default to LX_XVFB_PID and
// LX_XCOMPMGR_PID (set by bench/on-x11). The screen must be at least 8300 x 2700 (7800 x
// 2700 with --main clear, 8300 x 2800 with --popups). "none" (or nothing) for --changes
// times no change.
//
// With --popups (and --compositing no) it times, in place of the changes, a popup of the
// main window opened and closed over the shaped grid and clear of it (RunPopups): the
// File menu (F10, Escape), the View menu's Phi Grid submenu (Right, Left, the View menu
// open), the tip of the control furthest right (the pointer at rest over it, timed from
// the map and the unmap of its window); the reference maps and unmaps windows of their
// sizes at their places. Ratios: over the grid over clear of it, within a turn.
//
// With --compositing no the screen has no compositing manager (bench/shaped/run): the
// program's overlay is cut to its lines' shape, and so is the reference's, which sets its
// shape anew at each notch. With --launches N, before a grid's changes, each is launched
// N times in turns as well (after one untimed launch of each), timed from its start to
// the last change of rows across its overlay's part of the screen, with the processor
// time it took until idle; the reference with a main window of the program's control
// window's widgets. At the end a table: per grid and action the ratios, with the
// program's and the reference's times to the picture and bytes. With
// LX_CHANGE_PERF=FOLDER, perf records the program over its timed turns (DWARF stacks),
// into FOLDER/GRID-CHANGE.data.
#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include "../drag/DriverKit.h"

using namespace drag;

namespace {

// Where the windows stand: the program's overlay with its top left at (gridLeft, 0), the
// reference's `referenceLeft` to the right, with room between for the overlay's growing
// with a wider line; each main window at (mainLeft, mainTop) from its overlay's screen
// half, and the program's coordinates window at (dataLeft, dataTop).
struct Layout {
  int gridLeft, mainLeft, mainTop, dataLeft, dataTop, referenceLeft;
  int width, height;  // the least screen
};
// The main windows below the overlays, where no menu meets them.
constexpr Layout kClear = {0, 100, 2200, 400, 2200, 3900, 7800, 2700};
// Where users keep them: the main window at the top left, the overlay beside it, so that
// the menus drop over the grid.
constexpr Layout kBeside = {230, 20, 20, 630, 2200, 4130, 8300, 2700};

struct Grid {
  const char* name;   // as --grids names it
  const char* label;  // in the report
  const char* brief;  // in the closing table
  const char* kind;   // the preparer's
  int lines;          // each way
  int width = 3840, height = 2160;
};
// About four calls a line on each of the picture and the mask.
constexpr Grid kGrids[] = {
    {"100", "evenly spaced, 100 calls", "25 lines 4K", "even", 25},
    {"1000", "evenly spaced, 1,000 calls", "250 lines 4K", "even", 250},
    {"4000", "evenly spaced, 4,000 calls", "1,000 lines 4K", "even", 1000},
    {"labelled", "price/time, labels", "labelled 4K", "labelled", 1000},
    // A line every third column and every other row: cut to its shape, a million rects.
    {"dense", "1,000 lines each way, 3000x2000", "1,000 lines 3000x2000", "even", 1000, 3000, 2000},
    // A few lines: where the pixels travel over the socket, what a change sends is the
    // lines' rows, not the screen's.
    {"few", "6 lines each way, 3840x2160", "6 lines 4K", "even", 6},
};

// A key as the keyboard sends it, with another held while it is pressed (0 for none).
struct Stroke {
  std::uint32_t key = 0;
  std::uint32_t held = 0;
};

// What a user does, in both directions: each of the program's two pictures of it
// (change_scenes makes them, and has the reference draw them) is the other's way back.
struct Action {
  const char* name;       // as --changes names it, and change_scenes
  const char* reference;  // the reference's kind of control (change_reference)
  // Keys typed on the program's main window to go to the second picture, and to come
  // back: each but the last once the program has handled the one before (a menu walked),
  // the last timed. None: a notch of the wheel over the control. The reference always
  // takes a notch of the wheel over its control.
  std::vector<Stroke> there = {}, back = {};
  // Where the way back is timed apart, under this name, a turn goes there and back (the
  // grid hidden, then shown); elsewhere a turn goes one way, the next the other.
  const char* backName = nullptr;
};
const Action kActions[] = {
    {"colour", "colour"},
    {"width", "field"},
    {"count", "field"},
    // The grid's width field (H Width): a pixel wider, and back; the overlay is resized.
    {"gridwidth", "field"},
    // The space bar with the right arrow moves the right edge a pixel out, Option with
    // the left arrow a pixel in: the overlay is resized.
    {"edge", "field", {{XK_Right, XK_space}}, {{XK_Left, XK_Alt_L}}},
    // View > Hide the Grid, then Show the Grid, each timed to its picture.
    {"hide", "visible", {{XK_h, XK_Control_L}}, {{XK_h, XK_Control_L}}, "show"},
    // Act > Deutsch (German), then English: the menu walked with the keyboard as a user
    // does (F10 opens the first menu, Left twice the one before the last).
    {"language", "field", {{XK_F10}, {XK_Left}, {XK_Left}, {XK_Down}, {XK_Return}},
     {{XK_F10}, {XK_Left}, {XK_Left}, {XK_Return}}},
    // View > Phi Grid > 1 Outward by 1.618, then 1 Inward by 0.618: F10 opens the first
    // menu, Right the next with its first entry marked, Right again that entry's submenu.
    {"preset", "field", {{XK_F10}, {XK_Right}, {XK_Right}, {XK_Down}, {XK_Return}},
     {{XK_F10}, {XK_Right}, {XK_Right}, {XK_Return}}},
};

// The way of a notch of the wheel: no keys.
const std::vector<Stroke> kNoKeys;

const Action& ActionNamed(const std::string& name) {
  for (const Action& action : kActions)
    if (name == action.name) return action;
  Fail("no such change: " + name);
}

// A popup of the main window a user opens and closes (--popups), in the program: a menu
// by its keys, or a tip by the pointer. The reference maps and unmaps a window of its
// size at its place at a notch of the wheel.
struct Popup {
  const char* name;   // as --popups names it
  const char* label;  // in the report
  // Keys before the one that opens it (untimed, each once the program has handled the
  // one before), the key that opens it and the one that closes it (each timed), keys
  // after (untimed): back where the keys began.
  std::vector<Stroke> before = {}, open = {}, close = {}, after = {};
  // A tip: shown once the pointer rests over the control that has it (Qt waits 700 ms
  // first, and 300 ms before it hides one the pointer left), and timed from the moment
  // the X server maps or unmaps its window.
  bool tip = false;
};
const Popup kPopups[] = {
    // The File menu: F10 opens it below the menu bar as a click does, Escape closes it
    // and leaves the bar's title marked, and Escape again leaves the bar.
    {"menu", "the File menu (F10, Escape)", {}, {{XK_F10}}, {{XK_Escape}}, {{XK_Escape}}},
    // View > Phi Grid, the submenu a preset is chosen from: F10 opens the first menu,
    // Right the View menu with its first entry marked, Right that entry's submenu, Left
    // closes it; then Escape the View menu, Escape the bar.
    {"submenu", "View > Phi Grid (Right, Left)", {{XK_F10}, {XK_Right}}, {{XK_Right}}, {{XK_Left}},
     {{XK_Escape}, {XK_Escape}}},
    // The tip of the control furthest right in the main window.
    {"tip", "a tip (the pointer over a control)", {}, {}, {}, {}, true},
};

const Popup& PopupNamed(const std::string& name) {
  for (const Popup& popup : kPopups)
    if (name == popup.name) return popup;
  Fail("no such popup: " + name);
}

struct Options {
  std::string program, reference, preparer, work;
  std::vector<std::string> grids{"100", "1000", "4000", "labelled"};
  std::vector<std::string> changes{"colour", "width", "count"};
  std::vector<std::string> popups;  // popups over the grid and clear of it, in place of the changes
  int turns = 15;
  int launches = 0;
  bool composited = true;
  Layout layout = kBeside;
  // The reference's main window: a window of the control window's widgets, the same
  // controls changed (else a window of one control).
  bool form = true;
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
// The pixels two rectangles share.
long long Shared(const Part& a, const Part& b) {
  const long long w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const long long h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}
bool Meets(const Part& a, const Part& b) { return Shared(a, b) > 0; }

// Keys held down while the program takes another: the program reads whether Option is
// held from the X server when the arrow comes, so it stays held till the change shows.
// Sent on a connection of its own, each press answered before the key it goes with is sent.
class KeyHolder {
 public:
  ~KeyHolder() { Release(); }
  void Hold(std::uint32_t keysym) {
    display_.SetKey(keysym, true);
    held_.push_back(keysym);
  }
  void Release() {
    for (const std::uint32_t keysym : held_) display_.SetKey(keysym, false);
    held_.clear();
  }

 private:
  Display display_;
  std::vector<std::uint32_t> held_;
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
  const Action* action = nullptr;  // the keys it takes (the program's); none: the wheel
  KeyHolder* keys = nullptr;
  // The windows the program's way to each picture opens before its last key (a menu
  // walk's menus), where they stand; for the reference, those it maps at a notch of the
  // wheel sideways over its control, and unmaps at the notch.
  std::vector<Part> popups[2];
  xcb_window_t window = 0;  // the overlay's
  xcb_window_t mainWindow = 0;
  std::vector<Display::Span> watched;  // rows of those parts where the pictures differ
  std::vector<std::uint32_t> want[2];  // their pixels in each picture
  // A popup's case (--popups): the popup, the first picture closed and the second open;
  // for the program, its inputs (for the reference, a notch); and where the main window
  // stands for its turns (the overlay part is then where the popup opens).
  const Popup* popup = nullptr;
  bool reference = false;
  int mainX = 0, mainY = 0;
  int tipX = 0, tipY = 0;  // the middle of the control with the tip
};

void WaitAllIdle(const Options& o, const std::vector<pid_t>& pids, int quietMs) {
  std::vector<pid_t> all = pids;
  all.push_back(o.server);
  all.push_back(o.compositor);
  WaitIdle(all, quietMs, "a program, the X server or the compositing manager");
}

// The way to the other picture: the keys, or none for a notch of the wheel.
const std::vector<Stroke>& Way(const Target& target) {
  if (!target.action) return kNoKeys;
  return target.scene == 0 ? target.action->there : target.action->back;
}

// Sends the keys, each once the program has handled the one before.
void Walk(Display& display, const Options& o, const Target& target, const std::vector<pid_t>& pids,
          const std::vector<Stroke>& keys) {
  for (const Stroke& stroke : keys) {
    if (stroke.held) target.keys->Hold(stroke.held);
    display.Key(stroke.key);
    if (!display.Settle(target.mainWindow)) Fail(target.name + " does not answer");
    target.keys->Release();
    WaitAllIdle(o, pids, 100);
  }
}

// A point of the screen where no window stands (the screen's bottom right corner), for
// the pointer to rest at when it shows no tip.
Display::Span Nowhere(Display& display) { return {display.ScreenWidth() - 2, display.ScreenHeight() - 2, 1}; }

// A popup's way to the other picture, untimed: with the popup closed, the main window
// moved to where it stands for the target's turns (as a user moves it) and the keys
// before the one that opens it; the pointer over the control that takes the notch, or
// for a tip at rest where no window stands.
void ReadyPopup(Display& display, const Options& o, const Target& target, const std::vector<pid_t>& pids) {
  if (target.scene == 0) {
    const Display::Rect at = display.Geometry(target.mainWindow);
    if (at.left != target.mainX || at.top != target.mainY) {
      display.Move(target.mainWindow, target.mainX, target.mainY);
      if (!display.Settle(target.mainWindow)) Fail(target.name + " does not answer");
      WaitAllIdle(o, pids, 300);
    }
  }
  if (target.reference || !target.popup->tip) display.MoveTo(target.controlX, target.controlY);
  else if (target.scene == 0) display.MoveTo(Nowhere(display).x, Nowhere(display).y);
  if (!target.reference && target.scene == 0) Walk(display, o, target, pids, target.popup->before);
}

// Readies the way to the other picture as a user does, untimed: the pointer over the
// control; the keys of a menu walk but the last, each once the program has handled the
// one before. The reference, for a way whose walk opens menus, maps windows of their
// sizes at their places, at a notch of the wheel sideways (X's button 6).
void Ready(Display& display, const Options& o, const Target& target, const std::vector<pid_t>& pids) {
  if (target.popup) return ReadyPopup(display, o, target, pids);
  display.MoveTo(target.controlX, target.controlY);
  if (!target.action && !target.popups[target.scene].empty()) {
    display.Click(6);
    if (!display.Settle(target.mainWindow)) Fail(target.name + " does not answer");
    WaitAllIdle(o, pids, 100);
  }
  const std::vector<Stroke>& way = Way(target);
  Walk(display, o, target, pids, std::vector<Stroke>(way.begin(), way.end() - (way.empty() ? 0 : 1)));
}

// The input that makes the change: the last key (the key held with it let go once the
// change shows, Letgo), or the notch; for a popup, its key, or the pointer coming to
// rest over the control with the tip or leaving it.
void Notch(Display& display, Target& target) {
  static const std::vector<Stroke> kNoKeys;
  const std::vector<Stroke>& way = target.action ? Way(target) : kNoKeys;
  if (target.popup && !target.reference) {
    if (target.popup->tip) {
      const Display::Span nowhere = Nowhere(display);
      display.MoveTo(target.scene == 0 ? target.tipX : nowhere.x, target.scene == 0 ? target.tipY : nowhere.y);
    } else {
      display.Key((target.scene == 0 ? target.popup->open : target.popup->close).front().key);
    }
  } else if (target.popup || way.empty()) {
    display.Click(target.scene == 0 ? target.toScene1 : 9 - target.toScene1);
  } else {
    if (way.back().held) target.keys->Hold(way.back().held);
    display.Key(way.back().key);
  }
  target.scene = 1 - target.scene;
}
void LetGo(Target& target) {
  if (target.keys) target.keys->Release();
}
// After a popup closed, untimed: the keys that take the program back where its keys
// began.
void Tidy(Display& display, const Options& o, const Target& target, const std::vector<pid_t>& pids) {
  if (target.popup && !target.reference && target.scene == 0) Walk(display, o, target, pids, target.popup->after);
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

// The windows of the target that stand now and did not before.
std::vector<Part> Opened(Display& display, const Target& target, const std::vector<xcb_window_t>& before) {
  std::vector<Part> opened;
  for (const Display::Placed& window : display.WindowsOf(target.pid))
    if (std::find(before.begin(), before.end(), window.window) == before.end())
      opened.push_back({window.left, window.top, window.width, window.height});
  return opened;
}

// Waits until the popup's windows all stand (open) or none does: a tip shows once the
// pointer has rested 700 ms, and goes 300 ms after it left, while its program is idle.
void WaitForPopup(Display& display, const Target& target, bool open) {
  const auto giveUp = Clock::now() + std::chrono::minutes(5);
  for (;;) {
    std::size_t standing = 0;
    for (const Display::Placed& window : display.WindowsOf(target.pid))
      for (const Part& popup : target.popups[1])
        standing += window.left == popup.x && window.top == popup.y && window.width == popup.width &&
                    window.height == popup.height;
    if (open ? standing == target.popups[1].size() : standing == 0) return;
    if (Clock::now() > giveUp) {
      std::string shown;
      for (const Display::Placed& w : display.WindowsOf(target.pid))
        shown += " " + std::to_string(w.width) + "x" + std::to_string(w.height) + "+" + std::to_string(w.left) + "+" +
                 std::to_string(w.top);
      Fail(target.name + ": the popup never " + (open ? "opened" : "closed") + "; its windows:" + shown);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// The popup opened once and closed, untimed, with the main window where the target's
// turns have it: its windows, and the part of the screen they cover, which is watched.
void FindPopup(Display& display, const Options& o, Target& target, const std::vector<pid_t>& pids) {
  Ready(display, o, target, pids);
  const std::vector<xcb_window_t> before = display.WindowIdsOf(target.pid);
  Notch(display, target);
  const auto giveUp = Clock::now() + std::chrono::minutes(5);
  while (Opened(display, target, before).empty()) {
    if (Clock::now() > giveUp) Fail(target.name + ": no popup opened");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  WaitAllIdle(o, pids, 300);
  target.popups[1] = Opened(display, target, before);
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const Part& popup : target.popups[1]) {
    left = std::min(left, popup.x);
    top = std::min(top, popup.y);
    right = std::max(right, popup.x + popup.width);
    bottom = std::max(bottom, popup.y + popup.height);
  }
  target.overlay = {left, top, right - left, bottom - top};
  Ready(display, o, target, pids);
  Notch(display, target);
  WaitForPopup(display, target, false);
  WaitAllIdle(o, pids, 300);
  Tidy(display, o, target, pids);
}

void Learn(Display& display, const Options& o, Target& target, const std::vector<pid_t>& pids) {
  // After a notch: a popup open or closed, and where it closed, the keys after.
  const auto done = [&](int quietMs) {
    if (target.popup) WaitForPopup(display, target, target.scene == 1);
    WaitAllIdle(o, pids, quietMs);
    LetGo(target);
    Tidy(display, o, target, pids);
  };
  for (int k = 0; k < 4; ++k) {
    const std::vector<xcb_window_t> before = display.WindowIdsOf(target.pid);
    Ready(display, o, target, pids);
    if (target.action) target.popups[target.scene] = Opened(display, target, before);
    WaitAllIdle(o, pids, 300);
    Notch(display, target);
    done(300);
  }
  const std::vector<Display::Span> rows = RowsOf({target.overlay, target.main});
  std::vector<std::uint32_t> pictures[3];
  if (target.popup) {
    // The pictures a timed turn goes between: the keys before the one that opens the
    // popup walked (a submenu's menu open), and after it closed, before the keys after.
    for (int k = 0; k < 3; ++k) {
      if (k != 1) Ready(display, o, target, pids);
      if (k > 0) {
        Notch(display, target);
        WaitForPopup(display, target, target.scene == 1);
      }
      WaitAllIdle(o, pids, 500);
      pictures[k] = display.Pixels(rows);
    }
    Tidy(display, o, target, pids);
  }
  for (int k = 0; k < 3 && !target.popup; ++k) {
    if (k > 0) {
      Ready(display, o, target, pids);
      Notch(display, target);
    }
    done(500);
    pictures[k] = display.Pixels(rows);
  }
  if (pictures[0] != pictures[2]) {
    // Where, for the one who looks into it.
    std::size_t at = 0, differing = 0;
    char first[96] = "";
    for (const Display::Span& row : rows)
      for (int x = 0; x < row.width; ++x, ++at)
        if (pictures[0][at] != pictures[2][at] && differing++ == 0)
          std::snprintf(first, sizeof first, "(%d, %d): %06x, then %06x", row.x + x, row.y, pictures[0][at],
                        pictures[2][at]);
    Fail(target.name + ": the notch back did not bring back the first picture: " + std::to_string(differing) +
         " pixels differ, the first at " + first);
  }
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
  double ms = 0;        // the input to the final picture
  double restMs = 0;    // the input to the X server's rest
  double cpu = 0;       // the process's processor time from the input until idle again
  double serverCpu = 0; // the X server's, from the input to its rest
  double bytes = 0;     // what the process wrote (to the X server's socket) till then
  double stallMs = 0;   // the longest round trip another client of the display waited for
};

// What each measure is called in the report, and its unit.
struct Measure {
  const char* name;
  double Timed::*value;
  double scale;
  const char* format;
};
constexpr Measure kMeasures[] = {
    {"to the picture, ms", &Timed::ms, 1, "%.0f (%.0f-%.0f)"},
    {"to the server's rest, ms", &Timed::restMs, 1, "%.0f (%.0f-%.0f)"},
    {"X server cpu, ms", &Timed::serverCpu, 1, "%.1f (%.1f-%.1f)"},
    {"process cpu, ms", &Timed::cpu, 1, "%.1f (%.1f-%.1f)"},
    {"bytes sent, MB", &Timed::bytes, 1e-6, "%.3f (%.3f-%.3f)"},
    {"longest stall, ms", &Timed::stallMs, 1, "%.0f (%.0f-%.0f)"},
};

// The bytes the process has written so far, to files, pipes and sockets alike: a program
// that writes nothing else writes them to the X server.
double Written(pid_t pid) { return ProcKb(pid, "io", "wchar"); }

// The X server's processor time, sampled, less what this driver's reads of the screen
// cost it (`driver` for a read since the last sample): it works while it used more than a
// fifth of the last 50 ms (the watcher's round trips cost it a few hundredths, and single
// samples 10 ms apart jump by more), the middle of such a stretch counted; it rests once
// that has not happened for 100 ms.
class ServerLoad {
 public:
  explicit ServerLoad(pid_t server) : server_(server), start_(RunMs(server)) { samples_.push_back({busy_, 0}); }
  void Sample(double driver) {
    const auto now = Clock::now();
    driver_ += driver;
    samples_.push_back({now, RunMs(server_) - start_ - driver_});
    while (samples_.size() > 2 && now - samples_[1].at >= std::chrono::milliseconds(50)) samples_.pop_front();
    const Point& old = samples_.front();
    if (now - old.at >= std::chrono::milliseconds(50) && samples_.back().cpu - old.cpu > 0.2 * Ms(now - old.at))
      busy_ = old.at + (now - old.at) / 2;
  }
  bool Resting() const { return Clock::now() - busy_ >= std::chrono::milliseconds(100); }
  Clock::time_point LastBusy() const { return busy_; }
  // Its time so far, but for the reads.
  double Cpu() const { return samples_.back().cpu; }

 private:
  struct Point {
    Clock::time_point at;
    double cpu;
  };
  pid_t server_;
  double start_, driver_ = 0;
  Clock::time_point busy_ = Clock::now();
  std::deque<Point> samples_;
};

// Another client of the display, as a user's other programs are: on a connection of its
// own, a round trip (GetInputFocus) every 5 ms while it watches, and the longest one's time.
class StallWatch {
 public:
  StallWatch() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) Fail("the watcher cannot open the display");
    thread_ = std::thread([this] { Run(); });
  }
  ~StallWatch() {
    {
      std::lock_guard lock(mutex_);
      ended_ = true;
    }
    woken_.notify_all();
    thread_.join();
    xcb_disconnect(connection_);
  }
  void Start() {
    std::lock_guard lock(mutex_);
    longest_ = 0;
    watching_ = true;
    woken_.notify_all();
  }
  // The longest round trip since Start, one still waiting for its answer included.
  double Stop() {
    std::lock_guard lock(mutex_);
    watching_ = false;
    return std::max(longest_, asked_ ? Ms(Clock::now() - *asked_) : 0.0);
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    while (!ended_) {
      if (!watching_) {
        woken_.wait(lock);
        continue;
      }
      const auto asked = Clock::now();
      asked_ = asked;
      lock.unlock();
      free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
      lock.lock();
      asked_.reset();
      longest_ = std::max(longest_, Ms(Clock::now() - asked));
      woken_.wait_for(lock, std::chrono::milliseconds(5));
    }
  }

  xcb_connection_t* connection_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool ended_ = false, watching_ = false;
  double longest_ = 0;
  std::optional<Clock::time_point> asked_;
};

// Without a compositing manager the X server reports no damage of the screen for the
// translucent windows it composes itself: there the rows are read every 10 ms.
constexpr auto kReadEvery = std::chrono::milliseconds(10);

// Rows evenly across the part: at most `count`, the first and the last included.
std::vector<Display::Span> SomeRows(const Part& part, int count) {
  std::vector<Display::Span> rows;
  for (int k = 0; k < count && k < part.height; ++k)
    rows.push_back({part.x, part.y + (count == 1 ? 0 : k * (part.height - 1) / (count - 1)), part.width});
  return rows;
}

// From the input on: the processor time and bytes of the process, the X server's load
// and the watcher's stall; and the reads of the screen's rows, whose cost to the X
// server (the least of three reads before) is not counted as the server's work.
class Meter {
 public:
  Meter(const Options& o, StallWatch& watch, pid_t pid, Display& display, const std::vector<Display::Span>& rows)
      : watch_(watch), display_(display), rows_(rows), serverPid_(o.server), readCost_(ReadCost()),
        server_(o.server), cpu_(pid ? RunMs(pid) : 0), bytes_(pid ? Written(pid) : 0) {
    watch_.Start();
  }
  std::vector<std::uint32_t> Read() {
    std::vector<std::uint32_t> pixels = display_.Pixels(rows_);
    server_.Sample(readCost_);
    return pixels;
  }
  void Sample() { server_.Sample(0); }
  // Until the process has used no processor time for 100 ms and the X server rests.
  void WaitForRest(pid_t pid, const std::string& who) {
    const auto giveUp = Clock::now() + std::chrono::minutes(5);
    double cpu = CpuMs(pid);
    auto quietSince = Clock::now();
    for (;;) {
      std::this_thread::sleep_for(kReadEvery);
      server_.Sample(0);
      const double now = CpuMs(pid);
      if (now != cpu) quietSince = Clock::now();
      cpu = now;
      if (server_.Resting() && Clock::now() - quietSince >= std::chrono::milliseconds(100)) return;
      if (Clock::now() > giveUp) Fail(who + " or the X server never came to rest");
    }
  }
  Timed Result(pid_t pid, Clock::time_point sent, Clock::time_point shown) {
    Timed timed;
    timed.ms = Ms(shown - sent);
    // The picture needs the server: it rests once the picture shows, or after.
    timed.restMs = Ms(std::max(server_.LastBusy(), shown) - sent);
    timed.cpu = RunMs(pid) - cpu_;
    timed.serverCpu = server_.Cpu();
    timed.bytes = Written(pid) - bytes_;
    timed.stallMs = watch_.Stop();
    return timed;
  }

 private:
  double ReadCost() {
    std::vector<double> costs;
    for (int k = 0; k < 5; ++k) {
      const double before = RunMs(serverPid_);
      display_.Pixels(rows_);
      costs.push_back(RunMs(serverPid_) - before);
    }
    return Quantile(costs, 0.5);
  }

  StallWatch& watch_;
  Display& display_;
  const std::vector<Display::Span>& rows_;
  pid_t serverPid_;
  double readCost_;
  ServerLoad server_;
  double cpu_, bytes_;
};

// A launch of `command`, timed from its start to the last change of `rows` of the screen
// before it rests (no change of them and no processor time for 300 ms, with the rows
// changed, and the X server resting), read every 10 ms, with the measures till then. The
// process is ended after.
Timed TimeLaunch(Display& display, const Options& o, StallWatch& watch, const std::vector<std::string>& command,
                 const std::vector<std::string>& env, const std::vector<Display::Span>& rows, const std::string& who) {
  WaitAllIdle(o, {}, 200);
  display.WatchScreen();
  display.Drain();
  display.SubtractScreenDamage();
  display.Sync();
  std::vector<std::uint32_t> last = display.Pixels(rows);
  Meter meter(o, watch, 0, display, rows);
  const auto sent = Clock::now();
  const pid_t pid = Spawn(command, env);
  std::optional<Clock::time_point> changed;
  auto quietSince = Clock::now();
  double cpu = 0;
  const auto giveUp = sent + std::chrono::minutes(5);
  for (;;) {
    std::this_thread::sleep_for(kReadEvery);
    const auto read = Clock::now();
    std::vector<std::uint32_t> now = meter.Read();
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
  meter.WaitForRest(pid, who);
  const Timed timed = meter.Result(pid, sent, *changed);
  End(pid);
  return timed;
}

// Waits until the watched rows hold the target's picture, and then for `hold` more in
// which they must keep it; the time they came to hold it.
Clock::time_point WaitForPicture(Display& display, const Options& o, const Target& target, Meter& meter,
                                 Clock::duration hold, Clock::time_point giveUp) {
  const std::vector<std::uint32_t>& want = target.want[target.scene];
  std::optional<Clock::time_point> shown;
  // Without a compositing manager, read at each drawing the screen reports (windows on
  // the screen's own visual draw straight onto it, so its damage follows them to the
  // millisecond), and every 10 ms besides, every 50 ms once they hold it, for a window
  // the server composes itself, whose drawing reaches the screen unreported: the reads
  // cost the X server time, which would hide when it comes to rest.
  for (int tick = 0; !o.composited; ++tick) {
    const bool drawn = display.Pump(Clock::now() + kReadEvery, [&](const xcb_generic_event_t* event, Clock::time_point) {
      return display.IsScreenDamage(event);
    });
    if (drawn) display.SubtractScreenDamage();
    const auto read = Clock::now();
    if (shown && !drawn && tick % 5 != 0) {
      meter.Sample();
      continue;
    }
    const bool holds = meter.Read() == want;
    if (holds != shown.has_value()) shown = holds ? std::optional(read) : std::nullopt;
    if (shown && Clock::now() - *shown >= hold) return *shown;
    if (Clock::now() > giveUp) Fail(target.name + ": the change never showed its picture");
  }
  // Read at each frame the compositing manager shows; each pump ends when they come to
  // hold it or lose it again.
  for (;;) {
    const bool turned = display.Pump(shown ? *shown + hold : giveUp,
                                     [&](const xcb_generic_event_t* event, Clock::time_point at) {
                                       if (!display.IsScreenDamage(event)) return false;
                                       display.SubtractScreenDamage();
                                       const bool holds = meter.Read() == want;
                                       if (holds == shown.has_value()) return false;
                                       shown = holds ? std::optional(at) : std::nullopt;
                                       return true;
                                     });
    if (turned) continue;
    if (shown) return *shown;
    Fail(target.name + ": the change never showed its picture");
  }
}

// A notch: the program's keys or the reference's wheel alike.
Timed TimeNotch(Display& display, const Options& o, StallWatch& watch, Target& target, const std::vector<pid_t>& pids) {
  Ready(display, o, target, pids);
  WaitAllIdle(o, pids, 100);
  display.WatchScreen();
  if (target.popup) display.WatchMaps();
  display.Drain();
  display.SubtractScreenDamage();
  display.Sync();
  Meter meter(o, watch, target.pid, display, target.watched);
  auto sent = Clock::now();
  const auto giveUp = sent + std::chrono::minutes(5);
  Notch(display, target);
  // A tip is timed from the X server's map or unmap of its window, not from Qt's wait.
  if (target.popup && target.popup->tip && !target.reference) sent = display.WaitForMapping(target.scene == 1, giveUp);
  const auto shown = WaitForPicture(display, o, target, meter, std::chrono::milliseconds(300), giveUp);
  LetGo(target);
  meter.WaitForRest(target.pid, target.name);
  const Timed timed = meter.Result(target.pid, sent, shown);
  Tidy(display, o, target, pids);
  return timed;
}

std::string Spread(const std::vector<double>& v, const char* format, double scale = 1) {
  std::vector<double> finite;
  for (const double x : v)
    if (std::isfinite(x)) finite.push_back(x * scale);
  if (finite.empty()) return "-";
  char text[96];
  std::snprintf(text, sizeof text, format, Quantile(finite, 0.5), Quantile(finite, 0.25), Quantile(finite, 0.75));
  return text;
}

// The closing table's row for a case (kTableHead): the ratios of the program's over the
// reference's within a turn (medians, quartiles), and the medians of each one's time to
// the picture and bytes.
std::string TableRow(const Grid& grid, const std::string& action, const std::vector<Timed> (&series)[2]) {
  const auto ratios = [&](double Timed::*value) {
    std::vector<double> r;
    for (std::size_t turn = 0; turn < series[0].size(); ++turn)
      r.push_back(series[0][turn].*value / series[1][turn].*value);
    return Spread(r, "%.2f (%.2f-%.2f)");
  };
  const auto median = [&](int which, double Timed::*value, double scale) {
    std::vector<double> v;
    for (const Timed& t : series[which]) v.push_back(t.*value * scale);
    return Quantile(v, 0.5);
  };
  char tail[96];
  std::snprintf(tail, sizeof tail, "| %.0f (%.0f) | %.3f (%.3f) |", median(0, &Timed::ms, 1), median(1, &Timed::ms, 1),
                median(0, &Timed::bytes, 1e-6), median(1, &Timed::bytes, 1e-6));
  return "| " + std::string(grid.brief) + " | " + action + " | " + ratios(&Timed::ms) + " | " + ratios(&Timed::restMs) +
         " | " + ratios(&Timed::serverCpu) + " | " + ratios(&Timed::cpu) + " " + tail;
}

// A case's measures, a line each: the program's and the reference's medians with their
// quartiles, and the ratio of the program's over the reference's within a turn.
void Report(const Grid& grid, const std::string& change, const Facts& facts, const std::vector<Timed> (&series)[2],
            std::size_t differ, std::size_t pixels) {
  double load[1] = {0};
  getloadavg(load, 1);
  std::printf("\n%s, %s: %d calls, %d distinct, area %dx%d, differ %.4f, load %.1f\n", grid.label, change.c_str(),
              Fact(facts, "calls", 0), Fact(facts, "distinct", 0), Fact(facts, "area", 2), Fact(facts, "area", 3),
              pixels ? static_cast<double>(differ) / static_cast<double>(pixels) : 0.0, load[0]);
  for (const Measure& m : kMeasures) {
    std::vector<double> values[2], ratios;
    for (std::size_t turn = 0; turn < series[0].size(); ++turn) {
      for (int which = 0; which < 2; ++which) values[which].push_back(series[which][turn].*m.value);
      ratios.push_back(series[0][turn].*m.value / series[1][turn].*m.value);
    }
    std::printf("  %-26s %-26s %-26s %s\n", m.name, Spread(values[0], m.format, m.scale).c_str(),
                Spread(values[1], m.format, m.scale).c_str(), Spread(ratios, "%.2f (%.2f-%.2f)").c_str());
  }
  std::fflush(stdout);
}

// A grid's and a change's folder, with the program's default settings file and the
// change's two pictures written there: the preparer's facts.
Facts PrepareCase(const Options& o, const Grid& grid, const std::string& change, const std::string& dir) {
  mkdir(dir.c_str(), 0700);
  Prepare({o.preparer, "settings", grid.kind, std::to_string(grid.lines), std::to_string(o.layout.mainLeft),
           std::to_string(o.layout.mainTop), std::to_string(o.layout.dataLeft), std::to_string(o.layout.dataTop),
           std::to_string(grid.width), std::to_string(grid.height), std::to_string(o.layout.gridLeft)},
          dir);
  return Prepare({o.preparer, "scenes", grid.kind, change, dir}, dir);
}

// The part of the screen the program's overlay covers, with either picture of the change
// (the reference's stands referenceLeft to the right).
Part OverlayPart(const Display& display, const Options& o, const Facts& facts) {
  const int left = Fact(facts, "overlay", 0), top = Fact(facts, "overlay", 1);
  if (Fact(facts, "overlay1", 0) != left || Fact(facts, "overlay1", 1) != top)
    Fail("the change moves the overlay's corner");
  Part part;
  part.x = std::max(0, left);
  part.y = std::max(0, top);
  part.width = std::max(Fact(facts, "overlay", 2), Fact(facts, "overlay1", 2)) + left - part.x;
  part.height = std::max(Fact(facts, "overlay", 3), Fact(facts, "overlay1", 3)) + top - part.y;
  if (Fact(facts, "launch", 0) != o.layout.gridLeft || Fact(facts, "launch", 1) != 0 ||
      part.x + part.width > o.layout.referenceLeft + left || o.layout.referenceLeft + part.x + part.width > display.ScreenWidth())
    Fail("the program's overlay and the reference's do not stand side by side on the screen");
  return part;
}

// The reference's command for the change, with the options given.
std::vector<std::string> ReferenceCommand(const Options& o, const Action& action, const Facts& facts,
                                          const std::string& dir, const std::vector<std::string>& options) {
  const auto place = [&](const char* name, int left) {
    return std::to_string(left + Fact(facts, name, 0)) + "," + std::to_string(Fact(facts, name, 1)) + "," +
           std::to_string(Fact(facts, name, 2)) + "," + std::to_string(Fact(facts, name, 3));
  };
  std::vector<std::string> command = {o.reference, action.reference,
                                      place("overlay", o.layout.referenceLeft), place("overlay1", o.layout.referenceLeft),
                                      std::to_string(o.layout.referenceLeft + o.layout.mainLeft), std::to_string(o.layout.mainTop),
                                      place("area", 0), dir + "/scene0", dir + "/scene1",
                                      facts.at("looks").at(0), facts.at("looks").at(1)};
  if (!o.composited) command.push_back("shaped");
  command.insert(command.end(), options.begin(), options.end());
  return command;
}

// Launches in turns (program, reference; the first of each turn taking turns), after one
// of each untimed: the program from the default settings file, the reference with a main
// window of the program's control window's widgets, of its size, since the program's
// launch makes its main window too. The grid as launched is the first picture of a line
// count's change (a line fewer and back).
void RunLaunches(Display& display, const Options& o, StallWatch& watch, const Grid& grid,
                 std::vector<std::string>& table) {
  const std::string dir = o.work + "/" + grid.name + "-launch";
  const Facts facts = PrepareCase(o, grid, "count", dir);
  const Part part = OverlayPart(display, o, facts);
  Part referencePart = part;
  referencePart.x += o.layout.referenceLeft;
  const std::vector<std::string> referenceCommand = ReferenceCommand(
      o, ActionNamed("count"), facts, dir,
      {"controls=" + std::to_string(Fact(facts, "main", 2)) + "," + std::to_string(Fact(facts, "main", 3))});
  const std::vector<Display::Span> rows[2] = {SomeRows(part, 48), SomeRows(referencePart, 48)};
  const auto launch = [&](int which) {
    return which == 0 ? TimeLaunch(display, o, watch, {o.program}, {"XDG_DATA_HOME=" + dir}, rows[0], "the program")
                      : TimeLaunch(display, o, watch, referenceCommand, {}, rows[1], "the reference");
  };
  launch(0);
  launch(1);
  std::vector<Timed> series[2];
  for (int turn = 0; turn < o.launches; ++turn) {
    Timed timed[2];
    for (int k = 0; k < 2; ++k) {
      const int which = (turn + k) % 2;
      timed[which] = launch(which);
    }
    for (int which = 0; which < 2; ++which) series[which].push_back(timed[which]);
  }
  Report(grid, "launch", facts, series, 0, 0);
  table.push_back(TableRow(grid, "launch", series));
}

// The program, as a user starts it, from the default settings file: its overlay, and its
// main window, which must stand clear of the overlay; for the labelled grid, the
// coordinates window opened with two clicks, as a user opens it.
Target LaunchProgram(Display& display, const Options& o, const Grid& grid, const Facts& facts, const std::string& dir) {
  Target program;
  program.overlay = OverlayPart(display, o, facts);
  program.name = "program";
  program.pid = Spawn({o.program}, {"XDG_DATA_HOME=" + dir});
  program.window = display.FindWindow(program.pid, Fact(facts, "launch", 0), Fact(facts, "launch", 1),
                                      Fact(facts, "launch", 2), Fact(facts, "launch", 3), "the program");
  const Display::Placed main =
      display.WaitForWindowOfSize(program.pid, Fact(facts, "main", 2), Fact(facts, "main", 3), "the program");
  WaitIdle({program.pid}, 250, "the program");
  if (std::string(grid.kind) == "labelled") {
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
  if (Meets({main.left, main.top, main.width, main.height}, program.overlay))
    Fail("the main window stands over the grid: the layout wants a narrower main window or a wider gap");
  program.main = {main.left, main.top, main.width, main.height};
  program.controlX = main.left + Fact(facts, "control", 0) + Fact(facts, "control", 2) / 2;
  program.controlY = main.top + Fact(facts, "control", 1) + Fact(facts, "control", 3) / 2;
  program.mainWindow = main.window;
  program.mainX = main.left;
  program.mainY = main.top;
  return program;
}

// The reference's options that give it a window of the control window's widgets, of the
// program's main window's size, with the widgets at the places of the program's
// control and of the controls its change alters besides showing what they show, or for
// a language every text retexted.
std::vector<std::string> FormOptions(const Options& o, const std::string& change, const Facts& facts) {
  if (!o.form) return {};
  const auto place = [&](const char* name) {
    return std::to_string(Fact(facts, name, 0)) + "," + std::to_string(Fact(facts, name, 1)) + "," +
           std::to_string(Fact(facts, name, 2)) + "," + std::to_string(Fact(facts, name, 3));
  };
  std::vector<std::string> options = {
      "controls=" + std::to_string(Fact(facts, "main", 2)) + "," + std::to_string(Fact(facts, "main", 3)),
      "control=" + place("control")};
  if (change == "language") options.push_back("retext");
  else if (const auto fields = facts.find("fields"); fields != facts.end() && !fields->second.empty())
    options.push_back("fields=" + fields->second.front());
  return options;
}

void RunCase(Display& display, const Options& o, StallWatch& watch, const Grid& grid, const std::string& change,
             std::vector<std::string>& table) {
  const Action& action = ActionNamed(change);
  const std::string dir = o.work + "/" + grid.name + "-" + change;
  const Facts facts = PrepareCase(o, grid, change, dir);
  Target program = LaunchProgram(display, o, grid, facts, dir), reference;
  reference.overlay = program.overlay;
  reference.overlay.x += o.layout.referenceLeft;
  program.toScene1 = Fact(facts, "notch", 0);
  program.action = &action;
  KeyHolder keys;
  program.keys = &keys;

  // Keys go to the program's main window, as a window manager gives it the keyboard. The
  // program learns its pictures before the reference starts, so that the reference
  // learns where the program's menu walks open their menus.
  display.Focus(program.mainWindow);
  Learn(display, o, program, {program.pid});

  // The reference beside it, with windows where the program's walks open menus.
  std::vector<std::string> popups = FormOptions(o, change, facts);
  for (int way = 0; way < 2; ++way) {
    if (program.popups[way].empty()) continue;
    std::string places = "popups" + std::to_string(way) + "=";
    for (const Part& popup : program.popups[way]) {
      places += std::to_string(o.layout.referenceLeft + popup.x) + "," + std::to_string(popup.y) + "," +
                std::to_string(popup.width) + "," + std::to_string(popup.height) + ";";
      reference.popups[way].push_back({o.layout.referenceLeft + popup.x, popup.y, popup.width, popup.height});
    }
    popups.push_back(places);
  }
  for (int way = 0; way < 2; ++way)
    for (const Part& popup : program.popups[way])
      std::printf("the program's way to picture %d opens a window %dx%d at (%d, %d); the bare window maps one"
                  " there too\n",
                  1 - way, popup.width, popup.height, popup.x, popup.y);
  reference.name = "reference";
  const Child child = StartReading(ReferenceCommand(o, action, facts, dir, popups), {});
  reference.pid = child.pid;
  const std::string shown = ReadLine(child);
  if (std::sscanf(shown.c_str(), "control %d %d", &reference.controlX, &reference.controlY) != 2)
    Fail("the reference did not show its control: " + shown);
  reference.window = display.FindWindow(reference.pid, o.layout.referenceLeft + Fact(facts, "overlay", 0),
                                        Fact(facts, "overlay", 1), Fact(facts, "overlay", 2),
                                        Fact(facts, "overlay", 3), "the reference");
  for (const Display::Placed& window : display.WindowsOf(reference.pid))
    if (window.left == o.layout.referenceLeft + o.layout.mainLeft && window.top == o.layout.mainTop) {
      reference.main = {window.left, window.top, window.width, window.height};
      reference.mainWindow = window.window;
    }
  if (reference.main.width == 0) Fail("the reference's main window does not stand where it was put");
  reference.toScene1 = 4;

  const std::vector<pid_t> pids = {program.pid, reference.pid};
  // The program's keyboard focus again: the reference's windows took nothing, but say so.
  display.Focus(program.mainWindow);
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

  // Each way's series: where the way back is timed apart, a turn goes there (the
  // program, then the reference, or the other way round), then back alike.
  const int ways = action.backName ? 2 : 1;
  std::vector<Timed> series[2][2];
  Target* targets[2] = {&program, &reference};
  for (int turn = 0; turn < o.turns; ++turn) {
    for (int way = 0; way < ways; ++way) {
      Timed timed[2];
      for (int k = 0; k < 2; ++k) {
        const int which = (turn + k) % 2;
        Alone(display, o, *targets[1 - which],
              [&] { timed[which] = TimeNotch(display, o, watch, *targets[which], pids); });
      }
      for (int which = 0; which < 2; ++which) series[way][which].push_back(timed[which]);
    }
  }
  if (profiler) {
    kill(profiler, SIGINT);
    waitpid(profiler, nullptr, 0);
  }
  if (!o.composited) display.LiftShape(reference.window);
  End(program.pid);
  End(reference.pid);
  close(child.out);
  for (int way = 0; way < ways; ++way) {
    const std::string name = way == 0 ? change : action.backName;
    Report(grid, name, facts, series[way], differ, pictures[0].size());
    table.push_back(TableRow(grid, name, series[way]));
  }
}

// Where the main windows stand for a popup clear of the grid: below it, where the menus
// drop onto nothing (the screen must be 2800 high).
constexpr int kClearTop = 2200;

// The closing table of --popups: per grid, popup, way and program, the medians of the
// times over the grid and clear of it and the ratios of the one over the other within a
// turn, with quartiles.
constexpr const char* kPopupHead =
    "| grid | popup | way | who | picture over/clear | server cpu over/clear | stall over/clear |"
    " ms over (clear) | server ms over (clear) |\n"
    "|---|---|---|---|---|---|---|---|---|\n";

std::string PopupRow(const Grid& grid, const Popup& popup, const char* way, const char* who,
                     const std::vector<Timed>& over, const std::vector<Timed>& clear) {
  const auto ratios = [&](double Timed::*value) {
    std::vector<double> r;
    for (std::size_t turn = 0; turn < over.size(); ++turn) r.push_back(over[turn].*value / clear[turn].*value);
    return Spread(r, "%.2f (%.2f-%.2f)");
  };
  const auto median = [](const std::vector<Timed>& series, double Timed::*value) {
    std::vector<double> v;
    for (const Timed& t : series) v.push_back(t.*value);
    return Quantile(v, 0.5);
  };
  char tail[96];
  std::snprintf(tail, sizeof tail, "| %.0f (%.0f) | %.1f (%.1f) |", median(over, &Timed::ms), median(clear, &Timed::ms),
                median(over, &Timed::serverCpu), median(clear, &Timed::serverCpu));
  return "| " + std::string(grid.brief) + " | " + popup.name + " | " + way + " | " + who + " | " + ratios(&Timed::ms) +
         " | " + ratios(&Timed::serverCpu) + " | " + ratios(&Timed::stallMs) + " " + tail;
}

// A popup's measures for one program and way, a line each: over the grid, clear of it,
// and the ratio within a turn.
void ReportPopup(const char* who, const char* way, const std::vector<Timed>& over, const std::vector<Timed>& clear) {
  std::printf("  %s, %s:%*s %-26s %-26s %s\n", who, way, static_cast<int>(22 - std::strlen(who) - std::strlen(way)), "",
              "over the grid", "clear of it", "over/clear");
  for (const Measure& m : kMeasures) {
    std::vector<double> values[2], ratios;
    for (std::size_t turn = 0; turn < over.size(); ++turn) {
      values[0].push_back(over[turn].*m.value);
      values[1].push_back(clear[turn].*m.value);
      ratios.push_back(over[turn].*m.value / clear[turn].*m.value);
    }
    std::printf("    %-22s %-26s %-26s %s\n", m.name, Spread(values[0], m.format, m.scale).c_str(),
                Spread(values[1], m.format, m.scale).c_str(), Spread(ratios, "%.2f (%.2f-%.2f)").c_str());
  }
  std::fflush(stdout);
}

// A popup over the grid and clear of it (--popups). The program starts with its main
// window beside its grid (kBeside), the reference beside its own, with its windows of
// the popup's size at the popup's places; each has two targets, its main window where the
// popup drops over the grid, and moved below the grid (kClearTop), where it meets
// nothing. In turns (the four targets in an order that moves on each turn, each with the
// other program's shape lifted), the popup opened and closed, each timed as a change is.
void RunPopups(Display& display, const Options& o, StallWatch& watch, const Grid& grid, const Popup& popup,
               std::vector<std::string>& table) {
  const std::string dir = o.work + "/" + grid.name + "-" + popup.name;
  // The grid of a line-count change's first picture, which the reference draws too.
  const Facts facts = PrepareCase(o, grid, "count", dir);
  KeyHolder keys;
  Target over = LaunchProgram(display, o, grid, facts, dir);
  over.name = "program over the grid";
  over.popup = &popup;
  over.keys = &keys;
  over.main = {};
  if (popup.tip) {
    if (facts.find("tip") == facts.end()) Fail("no control of the main window has a tip");
    over.tipX = over.mainX + Fact(facts, "tip", 0) + Fact(facts, "tip", 2) / 2;
    over.tipY = over.mainY + Fact(facts, "tip", 1) + Fact(facts, "tip", 3) / 2;
  }
  const Part grid0 = over.overlay;
  Target clear = over;
  clear.name = "program clear of the grid";
  clear.mainY = kClearTop;
  for (int* y : {&clear.controlY, &clear.tipY}) *y += kClearTop - over.mainY;
  display.Focus(over.mainWindow);
  const std::vector<pid_t> alone = {over.pid};
  FindPopup(display, o, over, alone);
  FindPopup(display, o, clear, alone);
  if (!Meets(over.overlay, grid0)) Fail(std::string(popup.name) + ": the popup does not reach over the grid");
  if (Meets(clear.overlay, grid0)) Fail(std::string(popup.name) + ": the popup below the grid meets it");

  // The reference, with the popup's windows where the program's stand over the grid.
  std::vector<std::string> command = ReferenceCommand(o, ActionNamed("count"), facts, dir, FormOptions(o, "count", facts));
  command[1] = "popup";
  std::string places = "popups0=";
  for (const Part& window : over.popups[1])
    places += std::to_string(o.layout.referenceLeft + window.x) + "," + std::to_string(window.y) + "," +
              std::to_string(window.width) + "," + std::to_string(window.height) + ";";
  command.push_back(places);
  const Child child = StartReading(command, {});
  Target bareOver;
  bareOver.name = "reference over the grid";
  bareOver.reference = true;
  bareOver.popup = &popup;
  bareOver.pid = child.pid;
  const std::string shown = ReadLine(child);
  if (std::sscanf(shown.c_str(), "control %d %d", &bareOver.controlX, &bareOver.controlY) != 2)
    Fail("the reference did not show its control: " + shown);
  bareOver.window = display.FindWindow(bareOver.pid, o.layout.referenceLeft + Fact(facts, "overlay", 0),
                                       Fact(facts, "overlay", 1), Fact(facts, "overlay", 2), Fact(facts, "overlay", 3),
                                       "the reference");
  for (const Display::Placed& window : display.WindowsOf(bareOver.pid))
    if (window.left == o.layout.referenceLeft + o.layout.mainLeft && window.top == o.layout.mainTop)
      bareOver.mainWindow = window.window;
  if (!bareOver.mainWindow) Fail("the reference's main window does not stand where it was put");
  bareOver.mainX = o.layout.referenceLeft + o.layout.mainLeft;
  bareOver.mainY = o.layout.mainTop;
  Target bareClear = bareOver;
  bareClear.name = "reference clear of the grid";
  bareClear.mainY = kClearTop;
  bareClear.controlY += kClearTop - bareOver.mainY;
  const std::vector<pid_t> pids = {over.pid, bareOver.pid};
  display.Focus(over.mainWindow);
  FindPopup(display, o, bareOver, pids);
  FindPopup(display, o, bareClear, pids);

  Target* targets[4] = {&over, &clear, &bareOver, &bareClear};
  const auto other = [&](const Target* t) -> const Target& { return t->reference ? over : bareOver; };
  for (int k = 0; k < 4; ++k) {
    const Part& at = targets[k]->overlay;
    std::printf("%s: %s opens %dx%d at (%d, %d), %lld of its pixels over the grid\n", grid.label,
                targets[k]->name.c_str(), at.width, at.height, at.x, at.y,
                Shared(at, k < 2 ? grid0 : Part{grid0.x + o.layout.referenceLeft, grid0.y, grid0.width, grid0.height}));
    Alone(display, o, other(targets[k]), [&] { Learn(display, o, *targets[k], pids); });
  }
  std::fflush(stdout);
  std::vector<Timed> series[4][2];  // by target and way (opened, closed)
  for (int turn = 0; turn < o.turns; ++turn)
    for (int k = 0; k < 4; ++k) {
      const int which = (turn + k) % 4;
      Alone(display, o, other(targets[which]), [&] {
        for (int way = 0; way < 2; ++way) series[which][way].push_back(TimeNotch(display, o, watch, *targets[which], pids));
      });
    }
  display.LiftShape(bareOver.window);
  End(over.pid);
  End(bareOver.pid);
  close(child.out);
  double load[1] = {0};
  getloadavg(load, 1);
  std::printf("\n%s, %s, load %.1f\n", grid.label, popup.label, load[0]);
  const char* ways[2] = {"open", "close"};
  for (int way = 0; way < 2; ++way) {
    ReportPopup("program", ways[way], series[0][way], series[1][way]);
    ReportPopup("reference", ways[way], series[2][way], series[3][way]);
  }
  for (int way = 0; way < 2; ++way) {
    table.push_back(PopupRow(grid, popup, ways[way], "program", series[0][way], series[1][way]));
    table.push_back(PopupRow(grid, popup, ways[way], "bare", series[2][way], series[3][way]));
  }
}

std::vector<std::string> List(const char* text) {
  std::vector<std::string> items;
  std::istringstream in(text);
  std::string item;
  while (std::getline(in, item, ','))
    if (!item.empty() && item != "none") items.push_back(item);
  return items;
}

Options Parse(int argc, char** argv) {
  Options o;
  std::string mainPlace = "beside", referenceMain = "controls";
  ParseFlags(argc, argv, o.server, o.compositor, [&](const std::string& flag, const char* value) {
    if (flag == "--program") o.program = value;
    else if (flag == "--reference") o.reference = value;
    else if (flag == "--preparer") o.preparer = value;
    else if (flag == "--work") o.work = value;
    else if (flag == "--grids") o.grids = List(value);
    else if (flag == "--changes") o.changes = List(value);
    else if (flag == "--turns") o.turns = IntArg(value);
    else if (flag == "--launches") o.launches = IntArg(value);
    else if (flag == "--compositing") o.composited = std::string(value) != "no";
    else if (flag == "--popups") o.popups = List(value);
    else if (flag == "--main") mainPlace = value;
    else if (flag == "--reference-main") referenceMain = value;
    else if (flag == "--server-pid") o.server = IntArg(value, kMostPid);
    else if (flag == "--compositor-pid") o.compositor = IntArg(value, kMostPid);
    else return false;
    return true;
  });
  if (mainPlace != "beside" && mainPlace != "clear") Fail("--main is beside or clear");
  if (referenceMain != "controls" && referenceMain != "one") Fail("--reference-main is controls or one");
  o.layout = mainPlace == "clear" ? kClear : kBeside;
  o.form = referenceMain == "controls";
  for (const std::string& popup : o.popups) PopupNamed(popup);
  if (!o.popups.empty() && (o.composited || mainPlace != "beside")) Fail("--popups wants --compositing no and --main beside");
  if (o.program.empty() || o.reference.empty() || o.preparer.empty() || o.work.empty())
    Fail("--program, --reference, --preparer and --work are needed");
  if (o.server <= 0 || (o.composited && o.compositor <= 0)) Fail("the X server's and the compositing manager's processes are needed");
  if (o.turns < 1) Fail("needs a turn or more");
  for (const std::string& change : o.changes) ActionNamed(change);
  for (const std::string& name : o.grids)
    if (std::none_of(std::begin(kGrids), std::end(kGrids), [&](const Grid& g) { return name == g.name; }))
      Fail("no such grid: " + name);
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  Display display;
  const int width = o.layout.width, height = o.popups.empty() ? o.layout.height : kClearTop + 600;
  if (display.ScreenWidth() < width || display.ScreenHeight() < height)
    Fail("the screen must be at least " + std::to_string(width) + " x " + std::to_string(height) + " (LX_SCREEN=" +
         std::to_string(width) + "x" + std::to_string(height) + " bench/on-x11 ...)");
  if (o.composited) display.WaitForCompositor();
  StallWatch watch;
  std::printf("%d turns (program, reference; the first of each turn taking turns), each the user's input (a\n"
              "notch of the wheel over the main window's control; the program's keys where the change has them),\n"
              "timed from the input to the final picture on the screen and to the X server's rest; the X server's\n"
              "processor time to its rest, the process's to its own, the bytes the process wrote, and the longest\n"
              "round trip another client waited for meanwhile. Medians (p25-p75) over the turns, the program's, the\n"
              "reference's, and the ratio of the program's over the reference's within a turn. calls: the program's\n"
              "records; distinct: the reference's lines and texts; differ: the share of the overlays' pixels in\n"
              "which the two pictures differ\n",
              o.turns);
  std::fflush(stdout);
  std::vector<std::string> table;
  for (const std::string& name : o.grids)
    for (const Grid& grid : kGrids) {
      if (name != grid.name) continue;
      for (const std::string& popup : o.popups) RunPopups(display, o, watch, grid, PopupNamed(popup), table);
      if (!o.popups.empty()) continue;
      if (o.launches > 0) RunLaunches(display, o, watch, grid, table);
      for (const std::string& change : o.changes) RunCase(display, o, watch, grid, change, table);
    }
  double load[3] = {0, 0, 0};
  getloadavg(load, 3);
  if (!o.popups.empty())
    std::printf("\nEach popup over the grid over the same popup clear of it within a turn, medians (quartiles); load"
                " average %.1f %.1f %.1f:\n%s",
                load[0], load[1], load[2], kPopupHead);
  else
    std::printf("\nThe program over the bare window within a turn, medians (quartiles); load average %.1f %.1f %.1f:\n%s",
                load[0], load[1], load[2], kTableHead);
  for (const std::string& row : table) std::printf("%s\n", row.c_str());
  return 0;
}
