#pragma once

// What the drivers that work the program from outside share (the drag driver's modes,
// the launch and soak drivers): processes started and watched through /proc, and one
// connection to the X server that finds a process's windows, sends fake pointer and
// key input through XTest, waits for a window's new size or for a program to answer,
// and watches what the compositing manager puts on the screen.
#include <X11/keysym.h>
#include <xcb/damage.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "../Quantile.h"

extern char** environ;

namespace drag {

using Clock = std::chrono::steady_clock;

[[noreturn]] inline void Fail(const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
  std::exit(1);
}

constexpr long kMostPid = 1L << 22;  // Linux's highest process id

// A whole number from 0 to most, or the driver stops with the text it was given.
inline int IntArg(const char* text, long most = 100000) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 0 || value > most) Fail(std::string("not a number: ") + text);
  return static_cast<int>(value);
}

// A driver's options, each a flag with its value: take(flag, value) answers whether it
// knows the flag. Then the X server's and the compositing manager's processes that
// bench/on-x11 started, where the options named none.
template <typename Take>
void ParseFlags(int argc, char** argv, pid_t& server, pid_t& compositor, Take take) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) Fail("missing value after " + flag);
    if (!take(flag, argv[++i])) Fail("unknown option " + flag);
  }
  for (auto [pid, name] : {std::pair{&server, "LX_XVFB_PID"}, std::pair{&compositor, "LX_XCOMPMGR_PID"}})
    if (*pid == 0 && std::getenv(name)) *pid = IntArg(std::getenv(name), kMostPid);
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T>
Reply<T> Own(T* reply) {
  return Reply<T>(reply, &std::free);
}

inline double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Fields of the process's /proc stat line from the 4th on (after its name and state),
// read as numbers; none where the process is gone.
inline std::vector<unsigned long long> StatFields(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t paren = line.rfind(')');
  if (paren == std::string::npos) return {};
  std::istringstream fields(line.substr(paren + 2));
  std::string state;
  fields >> state;
  std::vector<unsigned long long> numbers;
  for (unsigned long long n = 0; fields >> n;) numbers.push_back(n);
  return numbers;
}

// Processor time (user and system) the process has used so far, in milliseconds.
inline double CpuMs(pid_t pid) {
  const std::vector<unsigned long long> f = StatFields(pid);
  // utime and stime are the 14th and 15th fields.
  if (f.size() < 12) return 0;
  return static_cast<double>(f[10] + f[11]) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The pages the process has faulted in so far without reading a disk (minor faults):
// mostly memory it touched for the first time, which these machines are slow to give.
inline double MinorFaults(pid_t pid) {
  const std::vector<unsigned long long> f = StatFields(pid);
  // minflt is the 10th field.
  return f.size() < 7 ? 0 : static_cast<double>(f[6]);
}

// The time the process's threads have run so far, in milliseconds, to the nanosecond the
// scheduler counts (CpuMs counts in ticks of 10 ms).
inline double RunMs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  double ns = 0;
  if (DIR* dir = opendir(tasks.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
      double run = 0;
      if (stat >> run) ns += run;
    }
    closedir(dir);
  }
  return ns / 1e6;
}

// A value in kB from a /proc file of "Name:   value kB" lines; 0 when absent.
inline double ProcKb(pid_t pid, const char* file, const std::string& name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string line;
  while (std::getline(in, line))
    if (line.compare(0, name.size() + 1, name + ":") == 0) return std::atof(line.c_str() + name.size() + 1);
  return 0;
}

// Waits until the processes have used no processor time for `quietMs`; `who` names
// them should they never rest (in five minutes: a busy machine slows them, it does
// not keep them busy for ever).
inline void WaitIdle(const std::vector<pid_t>& pids, int quietMs, const std::string& who) {
  const auto deadline = Clock::now() + std::chrono::minutes(5);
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
    if (Clock::now() > deadline) Fail(who + " never went idle");
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    const double now = total();
    quiet = now == last ? quiet + 1 : 0;
    last = now;
  }
}

// Starts `command` (a path, or a name looked for in PATH) with `extraEnv` ("NAME=value")
// added to this process's environment, its standard output dropped.
inline pid_t Spawn(const std::vector<std::string>& command, const std::vector<std::string>& extraEnv = {}) {
  std::vector<char*> argv;
  for (const std::string& s : command) argv.push_back(const_cast<char*>(s.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env(extraEnv);
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(), [&entry](const std::string& x) {
      return entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
    });
    if (!replaced) env.push_back(entry);
  }
  std::vector<char*> envp;
  for (std::string& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) Fail("cannot start " + command[0] + ": " + std::strerror(spawned));
  return pid;
}

// The head of the table that closes the reports of bench/shaped/run's drivers (the change
// driver's and the shaped drag driver's), whose rows each prints: per grid and action, the
// program's over the bare window's, medians with quartiles, then each one's median time to
// the picture and bytes sent.
inline constexpr const char* kTableHead =
    "| grid | action | picture | server rest | server cpu | process cpu | ms: program (bare) | MB: program (bare) |\n"
    "|---|---|---|---|---|---|---|---|\n";

inline void End(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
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
    auto owner =
        Own(xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, Atom(name)), nullptr));
    return owner && owner->owner != XCB_NONE;
  }

  void WaitForCompositor() {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!CompositorRunning()) {
      if (Clock::now() > deadline) Fail("no compositing manager took the display");
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  // The viewable top-level window of that process with that geometry, once there is
  // one; `who` names the process should none come (in five minutes). Its structure's
  // events come to this connection from then on.
  xcb_window_t FindWindow(pid_t pid, int left, int top, int width, int height, const std::string& who) {
    const Placed placed = WaitForWindowOfSize(pid, width, height, who);
    if (placed.left != left || placed.top != top) {
      Fail(who + ": the window stands at (" + std::to_string(placed.left) + "," + std::to_string(placed.top) +
           "), not at (" + std::to_string(left) + "," + std::to_string(top) + ")");
    }
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, placed.window, XCB_CW_EVENT_MASK, &mask);
    Sync();
    return placed.window;
  }

  // The window's type atoms (_NET_WM_WINDOW_TYPE), and whether they hold that type.
  bool HasType(xcb_window_t window, const std::string& type) {
    const std::vector<std::uint32_t> types = Property(window, Atom("_NET_WM_WINDOW_TYPE"));
    return std::find(types.begin(), types.end(), Atom(type)) != types.end();
  }

  struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool Contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
  };
  // Where a top-level window stands; an empty rect for one that is gone.
  Rect Geometry(xcb_window_t window) {
    auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry) return {};
    return {geometry->x, geometry->y, geometry->width, geometry->height};
  }

  // Fake pointer input, as the mouse would send it; flushed at once.
  void MoveTo(int x, int y) {
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen_->root, static_cast<int16_t>(x),
                        static_cast<int16_t>(y), XCB_NONE);
    xcb_flush(connection_);
  }
  void Button(bool press, int button = 1) {
    xcb_test_fake_input(connection_, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, static_cast<uint8_t>(button),
                        XCB_CURRENT_TIME, XCB_NONE, 0, 0, XCB_NONE);
    xcb_flush(connection_);
  }
  // A press and release of the button where the pointer is: a click of button 1, a
  // notch of the wheel for 4 (away from the user) and 5 (toward).
  void Click(int button) {
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, static_cast<uint8_t>(button), XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                        XCB_NONE);
    Button(false, button);
  }

  struct Placed {
    xcb_window_t window;
    int left, top, width, height;
  };
  // The viewable top-level windows of that process (children of the root: these
  // drivers run no window manager), bottom to top, where they stand.
  std::vector<Placed> WindowsOf(pid_t pid) {
    std::vector<Placed> found;
    auto tree = Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, screen_->root), nullptr));
    if (!tree) Fail("cannot list the windows");
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
      const xcb_window_t window = children[i];
      auto attributes =
          Own(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
      if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
      auto owner = Own(xcb_get_property_reply(
          connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
      if (!owner || xcb_get_property_value_length(owner.get()) != 4 ||
          *static_cast<const std::uint32_t*>(xcb_get_property_value(owner.get())) != static_cast<std::uint32_t>(pid))
        continue;
      auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
      if (geometry) found.push_back({window, geometry->x, geometry->y, geometry->width, geometry->height});
    }
    return found;
  }
  // Those windows alone, bottom to top.
  std::vector<xcb_window_t> WindowIdsOf(pid_t pid) {
    std::vector<xcb_window_t> ids;
    for (const Placed& placed : WindowsOf(pid)) ids.push_back(placed.window);
    return ids;
  }
  // The window of that process of that size, once there is one; `who` names the
  // process should none come (in five minutes).
  Placed WaitForWindowOfSize(pid_t pid, int width, int height, const std::string& who) {
    const auto deadline = Clock::now() + std::chrono::minutes(5);
    for (;;) {
      for (const Placed& placed : WindowsOf(pid))
        if (placed.width == width && placed.height == height) return placed;
      if (Clock::now() > deadline)
        Fail(who + ": no window " + std::to_string(width) + "x" + std::to_string(height) + " appeared");
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  void Click(int x, int y, int button = 1) {
    MoveTo(x, y);
    for (const std::uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE})
      xcb_test_fake_input(connection_, type, static_cast<std::uint8_t>(button), XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                          XCB_NONE);
    xcb_flush(connection_);
  }

  // Fake key input, as the keyboard would send it: a key by its keysym (X11/keysym.h),
  // pressed and let go, with the modifier keys given (XK_Control_L, XK_Shift_L) held.
  void Key(std::uint32_t keysym, std::initializer_list<std::uint32_t> held = {}) {
    for (const std::uint32_t modifier : held) FakeKey(XCB_KEY_PRESS, modifier);
    FakeKey(XCB_KEY_PRESS, keysym);
    FakeKey(XCB_KEY_RELEASE, keysym);
    for (const std::uint32_t modifier : held) FakeKey(XCB_KEY_RELEASE, modifier);
    xcb_flush(connection_);
  }
  // A key alone pressed (down) or let go, done by the server when this returns: a
  // modifier held while other input comes.
  void SetKey(std::uint32_t keysym, bool down) {
    FakeKey(down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keysym);
    Sync();
  }
  // Digits and lower-case letters, one key each.
  void Type(const std::string& text) {
    for (const char c : text) Key(static_cast<std::uint8_t>(c));
  }

  // Moves a top-level window, as a user drags it where no window manager frames it.
  void Move(xcb_window_t window, int x, int y) {
    const std::uint32_t at[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)};
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
    Sync();
  }

  // Reports the maps and unmaps of top-level windows (and, as Settle needs, the answers
  // to pings).
  void WatchMaps() {
    if (mapsWatched_) return;
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, screen_->root, XCB_CW_EVENT_MASK, &mask);
    rootWatched_ = mapsWatched_ = true;
    Sync();
  }
  // Waits for the next map (or unmap) of a top-level window, once WatchMaps was called:
  // the time it was received. The screen's damage met meanwhile is taken.
  Clock::time_point WaitForMapping(bool map, Clock::time_point giveUp) {
    Clock::time_point at;
    const bool came = Pump(giveUp, [&](const xcb_generic_event_t* event, Clock::time_point when) {
      if (IsScreenDamage(event)) SubtractScreenDamage();
      at = when;
      return (event->response_type & 0x7f) == (map ? XCB_MAP_NOTIFY : XCB_UNMAP_NOTIFY);
    });
    if (!came) Fail(map ? "no window was mapped" : "no window was unmapped");
    return at;
  }

  // Gives the window the keyboard, as a window manager does when the user turns to it.
  void Focus(xcb_window_t window) {
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    Sync();
  }

  // Waits until the window's owner has handled everything sent to it so far, and what
  // that set off: two pings answered in a row (Qt answers a ping as it reads it, and
  // handles the input read with it only after). False when no answer came in
  // `patience`.
  // A window's bounding shape as the server holds it (y-x banded); lifted, so that the
  // whole window shows; and set again, emptied first so that the server repaints what
  // the lifted window uncovers with the root's clip as it is, and then in pieces that
  // one plain request holds. A shaped window cuts the root's clip into as many rects as
  // its shape has, and what a change of another window's shape uncovers is repainted a
  // rect at a time, each clipped by that clip.
  std::vector<xcb_rectangle_t> Shape(xcb_window_t window) {
    auto reply = Own(xcb_shape_get_rectangles_reply(
        connection_, xcb_shape_get_rectangles(connection_, window, XCB_SHAPE_SK_BOUNDING), nullptr));
    if (!reply) return {};
    const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(reply.get());
    return {rects, rects + xcb_shape_get_rectangles_rectangles_length(reply.get())};
  }
  void LiftShape(xcb_window_t window) {
    xcb_shape_mask(connection_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, window, 0, 0, XCB_PIXMAP_NONE);
    Sync();
  }
  void SetShape(xcb_window_t window, const std::vector<xcb_rectangle_t>& rects) {
    xcb_shape_rectangles(connection_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, window, 0,
                         0, 0, nullptr);
    constexpr std::size_t kPiece = 16384;
    for (std::size_t first = 0; first < rects.size(); first += kPiece)
      xcb_shape_rectangles(connection_, XCB_SHAPE_SO_UNION, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED, window,
                           0, 0, static_cast<std::uint32_t>(std::min(kPiece, rects.size() - first)),
                           rects.data() + first);
    Sync();
  }

  bool Settle(xcb_window_t window, Clock::duration patience = std::chrono::minutes(5)) {
    return Ping(window, patience) && Ping(window, patience);
  }

  // Returns once the server has handled every request sent so far.
  void Sync() { free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

  // Hands each event received to `take`, with the time it was received, until `take`
  // answers true (then true) or the deadline passes (then false).
  template <typename Take>
  bool Pump(Clock::time_point deadline, Take take) {
    for (;;) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const bool done = take(event, Clock::now());
        free(event);
        if (done) return true;
      }
      if (xcb_connection_has_error(connection_)) Fail("the display connection broke");
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      pollfd ready{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&ready, 1, static_cast<int>(left));
    }
  }

  static bool IsNewWidth(const xcb_generic_event_t* event, xcb_window_t window, int width) {
    const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
    return (event->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY && configure->window == window &&
           configure->width == width;
  }

  // Waits for the window's ConfigureNotify with that width; the time it was received.
  std::optional<Clock::time_point> WaitForWidth(xcb_window_t window, int width) {
    Clock::time_point at;
    if (!Pump(Clock::now() + std::chrono::minutes(5), [&](const xcb_generic_event_t* event, Clock::time_point when) {
          at = when;
          return IsNewWidth(event, window, width);
        }))
      return std::nullopt;
    return at;
  }

  // Drops the events received so far.
  void Drain() {
    Sync();
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) free(event);
  }

  // Reports a DamageNotify whenever something draws on the screen (the compositing
  // manager putting a frame there), once per Subtract.
  void WatchScreen() {
    if (screenDamage_) return;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present) Fail("the X server has no DAMAGE extension");
    free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    screenDamage_ = xcb_generate_id(connection_);
    xcb_damage_create(connection_, screenDamage_, screen_->root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    Sync();
  }
  bool IsScreenDamage(const xcb_generic_event_t* event) const {
    return screenDamage_ && (event->response_type & 0x7f) == damageNotify_;
  }
  void SubtractScreenDamage() { xcb_damage_subtract(connection_, screenDamage_, XCB_NONE, XCB_NONE); }

  // Runs of pixels along rows of the screen: `width` from (x, y).
  struct Span {
    int x, y, width;
  };
  // The screen's pixels (0xRRGGBB) in the spans, one after the other; the requests go
  // out together and the answers come back together.
  std::vector<std::uint32_t> Pixels(const std::vector<Span>& spans) {
    std::vector<xcb_get_image_cookie_t> cookies;
    std::size_t count = 0;
    for (const Span& span : spans) {
      cookies.push_back(xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, screen_->root,
                                      static_cast<int16_t>(span.x), static_cast<int16_t>(span.y),
                                      static_cast<uint16_t>(span.width), 1, ~0u));
      count += static_cast<std::size_t>(span.width);
    }
    std::vector<std::uint32_t> pixels;
    pixels.reserve(count);
    for (std::size_t k = 0; k < spans.size(); ++k) {
      auto image = Own(xcb_get_image_reply(connection_, cookies[k], nullptr));
      if (!image || xcb_get_image_data_length(image.get()) < spans[k].width * 4) Fail("cannot read the screen");
      const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
      for (int i = 0; i < spans[k].width; ++i) pixels.push_back(data[i] & 0xFFFFFFu);
    }
    return pixels;
  }

  // The screen's pixels (0xRRGGBB) in row y from x, `width` of them.
  std::vector<std::uint32_t> Row(int x, int y, int width) { return Pixels({{x, y, width}}); }

 private:
  bool Ping(xcb_window_t window, Clock::duration patience) {
    if (!rootWatched_) {
      // Answers to pings come back to the root window, sent to those watching its
      // structure.
      const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
      xcb_change_window_attributes(connection_, screen_->root, XCB_CW_EVENT_MASK, &mask);
      rootWatched_ = true;
    }
    const std::uint32_t token = ++pings_;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("_NET_WM_PING");
    message.data.data32[1] = token;
    message.data.data32[2] = window;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
    const xcb_atom_t ping = Atom("_NET_WM_PING");
    return Pump(Clock::now() + patience, [&](const xcb_generic_event_t* event, Clock::time_point) {
      const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event);
      return (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && answer->data.data32[0] == ping &&
             answer->data.data32[1] == token;
    });
  }

  std::vector<std::uint32_t> Property(xcb_window_t window, xcb_atom_t property) {
    auto reply = Own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
  }

  void FakeKey(std::uint8_t type, std::uint32_t keysym) {
    xcb_test_fake_input(connection_, type, KeyCode(keysym), XCB_CURRENT_TIME, XCB_NONE, 0, 0, XCB_NONE);
  }

  // The key that gives the keysym without Shift.
  xcb_keycode_t KeyCode(std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    if (keysyms_.empty()) {
      auto mapping = Own(xcb_get_keyboard_mapping_reply(
          connection_,
          xcb_get_keyboard_mapping(connection_, setup->min_keycode,
                                   static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1)),
          nullptr));
      if (!mapping) Fail("cannot read the keyboard's mapping");
      perKey_ = mapping->keysyms_per_keycode;
      const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
      keysyms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
    }
    for (std::size_t k = 0; perKey_ > 0 && k < keysyms_.size(); k += perKey_)
      if (keysyms_[k] == keysym) return static_cast<xcb_keycode_t>(setup->min_keycode + k / perKey_);
    Fail("no key gives keysym " + std::to_string(keysym));
  }

  xcb_atom_t Atom(const std::string& name) {
    if (const auto known = atoms_.find(name); known != atoms_.end()) return known->second;
    auto reply = Own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr));
    if (!reply) Fail("cannot intern " + name);
    return atoms_[name] = reply->atom;
  }

  xcb_connection_t* connection_ = nullptr;
  int screenNumber_ = 0;
  xcb_screen_t* screen_ = nullptr;
  xcb_atom_t pidAtom_ = XCB_NONE;
  xcb_damage_damage_t screenDamage_ = XCB_NONE;
  std::uint8_t damageNotify_ = 0;
  bool rootWatched_ = false, mapsWatched_ = false;
  std::uint32_t pings_ = 0;
  std::vector<xcb_keysym_t> keysyms_;
  std::size_t perKey_ = 0;
  std::map<std::string, xcb_atom_t> atoms_;
};

// Where a window's right edge stands on the screen, read from one row of the screen at
// each frame the compositing manager puts there: the rightmost pixel, within a span
// of the row, that differs from the screen's background (read at the screen's right
// end, where no window reaches). It reads through the connection that found the window:
// this X server answers a connection that only reads the screen late, seconds late
// while a drag keeps it busy.
class EdgeWatch {
 public:
  struct Frame {
    Clock::time_point at;
    int edge;
  };

  EdgeWatch(Display& display, int y, int from, int to) : display_(display), y_(y), from_(from), to_(to) {
    display_.WatchScreen();
    display_.Drain();
    display_.SubtractScreenDamage();
    display_.Sync();
    background_ = display_.Row(display_.ScreenWidth() - 1, y_, 1)[0];
    edge_ = start_ = Read();
  }

  int Start() const { return start_; }
  int Edge() const { return edge_; }
  const std::vector<Frame>& Frames() const { return frames_; }

  // Takes a damage event of the screen: reads the edge again and notes a frame when it
  // moved. False for any other event.
  bool Take(const xcb_generic_event_t* event, Clock::time_point at) {
    if (!display_.IsScreenDamage(event)) return false;
    display_.SubtractScreenDamage();
    const int edge = Read();
    if (edge != edge_) {
      edge_ = edge;
      frames_.push_back({at, edge});
    }
    return true;
  }

  // Watches until the edge stands at `edge` and no frame has moved it for `still`: the
  // time of the frame that put it there last, or nothing when it has not stood there
  // within `patience`. A busy machine may take seconds between two frames, so only
  // the edge standing there ends the wait, and the patience is long.
  std::optional<Clock::time_point> WaitFor(int edge, Clock::duration still = std::chrono::milliseconds(500),
                                           Clock::duration patience = std::chrono::minutes(5)) {
    const auto giveUp = Clock::now() + patience;
    for (;;) {
      if (edge_ != edge && !display_.Pump(giveUp, [&](const xcb_generic_event_t* event, Clock::time_point at) {
            Take(event, at);
            return edge_ == edge;
          }))
        return std::nullopt;
      // There: it stays unless a frame moves it within `still`.
      const std::size_t shown = frames_.size();
      display_.Pump(Clock::now() + still, [&](const xcb_generic_event_t* event, Clock::time_point at) {
        Take(event, at);
        return frames_.size() != shown;
      });
      if (edge_ == edge && !frames_.empty()) return frames_.back().at;
      if (Clock::now() > giveUp) return std::nullopt;
    }
  }

 private:
  int Read() {
    const std::vector<std::uint32_t> row = display_.Row(from_, y_, to_ - from_);
    for (int x = to_ - from_ - 1; x >= 0; --x)
      if (row[static_cast<std::size_t>(x)] != background_) return from_ + x;
    return -1;
  }

  Display& display_;
  const int y_, from_, to_;
  std::uint32_t background_ = 0;
  int start_ = -1;
  int edge_ = -1;
  std::vector<Frame> frames_;
};

}  // namespace drag
