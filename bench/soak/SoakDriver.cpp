// The soak driver (bench/soak/run): launches the program from a settings file and
// works it for a long while with seeded random user actions through X input, as a
// user's keyboard and mouse would, sampling its resident size after each.
//
// The actions, each with its weight:
//   field     a number typed into a field of the main window (clicked, its text
//             selected with Home and Shift+End, the digits typed, then Tab): the grid's
//             width (3840 one time in five) or height (2160 likewise), a line count
//             (1000 one time in three), the line width or the border
//   preset    a View menu entry: a figure's preset, a diagonal, a border, an
//             orientation or an aspect, chosen through the menus with the mouse
//   language  an Act menu language
//   colour    the colour button clicked, or the mouse wheel turned over it
//   drag      the overlay dragged by the mouse from inside, or by its right or bottom edge
//   units     the coordinates window's pixel, percent or unit lists chosen
//   data      the coordinates window shown or hidden (Ctrl+D)
//   copy      the picture copied (Ctrl+C)
//   dialog    a file dialog opened and cancelled with Escape: open settings (Ctrl+O),
//             save settings (Ctrl+S) or save the image (Ctrl+I); left out by --dialogs 0
// After each action the driver closes the menus a click on a disabled entry left open,
// answers the message boxes it brought with Return, and waits until the program has
// handled it (two pings answered) and used no processor time for 100 ms, then reads the
// resident size (VmRSS) and its anonymous part (RssAnon: the heap, without the files
// mapped and the windows' shared memory).
//
// Every --level-every actions it puts the program back in one state and reads the
// level there: English chosen, the default settings file read again (Ctrl+R, which holds
// the launch's grid), the coordinates window shown with its percent lists.
//
//   soak_driver --kit PATH --work DIR --data DIR --actions N --seed N --dialogs 0|1
//               --level-every N --csv FILE [--] PROGRAM [ARG...]
// PROGRAM may be a wrapper (heaptrack, valgrind) that runs the program: the program is
// found by its main window. Prints the resident size by quarter of the run, and the
// levels.
#include <sys/stat.h>

#include <random>

#include "../drag/DriverKit.h"
#include "../kit/Layout.h"

using namespace drag;

namespace {

struct Options {
  std::string kit, work, data, csv;
  int actions = 2000;
  unsigned seed = 1;
  bool dialogs = true;
  int levelEvery = 100;
  std::vector<std::string> command;
};

// The program as the driver works it: its process and windows.
class Program {
 public:
  Program(Display& display, const Options& o, const kit::Layout& layout) : d_(display), o_(o), layout_(layout) {
    launcher_ = Spawn(o.command, {"XDG_DATA_HOME=" + o.data, "XDG_CONFIG_HOME=" + o.work + "/config"});
    const auto giveUp = Clock::now() + std::chrono::minutes(5);
    while (main_ == XCB_NONE) {
      if (Clock::now() > giveUp) Fail("no main window showed");
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      FindMainWindow();
    }
    WaitIdle({pid_}, 1000, "the program");
    for (const xcb_window_t w : d_.WindowsOf(pid_))
      if (w != main_) overlay_ = w;
    if (overlay_ == XCB_NONE) Fail("no overlay showed");
  }

  pid_t Pid() const { return pid_; }
  pid_t Launcher() const { return launcher_; }
  // Resident: all of it (VmRSS), and its anonymous part (RssAnon), the heap among it,
  // without the libraries' and fonts' files and the windows' shared memory.
  struct Resident {
    double allKb = 0, anonKb = 0;
  };
  Resident Rss() const { return {ProcKb(pid_, "status", "VmRSS"), ProcKb(pid_, "status", "RssAnon")}; }

  // Waits until the program has handled what was sent and rests.
  void Settle() {
    if (!d_.Settle(main_)) Fail("the program does not answer");
    WaitIdle({pid_}, 100, "the program");
  }

  Display::Rect MainRect() { return d_.Geometry(main_); }
  Display::Rect OverlayRect() { return d_.Geometry(overlay_); }

  void Keys(std::uint32_t keysym, std::initializer_list<std::uint32_t> held = {}) {
    d_.Focus(main_);
    d_.Key(keysym, held);
  }

  void ClickControl(const std::string& name, int button = 1) {
    const kit::Layout::Control& c = layout_.controls.at(name);
    const Display::Rect main = MainRect();
    d_.Focus(main_);
    if (c.page >= 0) {
      const kit::Point tab = layout_.tabs.at(c.page);
      d_.Click(main.left + tab.x, main.top + tab.y);
    }
    d_.Click(main.left + c.at.x, main.top + c.at.y, button);
  }

  // Opens the menu bar's menu with the keyboard (F10 opens the first, Left steps to
  // the one before, round to the last: Right would open a submenu), then the submenus
  // down to the entry with the mouse, and chooses it. The menus' titles and widths
  // change with the language; their heights and their entries' places from the top do
  // not.
  void Choose(const std::string& entry) {
    CloseMenus();
    const std::vector<std::string> path = layout_.PathTo(entry);
    const std::vector<std::string>& titles = layout_.titles;
    const auto index = std::find(titles.begin(), titles.end(), path[0]) - titles.begin();
    std::vector<xcb_window_t> before = d_.WindowsOf(pid_);
    d_.Focus(main_);
    d_.Key(XK_F10);
    for (auto k = (static_cast<long>(titles.size()) - index) % static_cast<long>(titles.size()); k > 0; --k) {
      NewWindow(before, "the menu before " + path[0]);
      before = d_.WindowsOf(pid_);
      d_.Key(XK_Left);
    }
    for (std::size_t k = 1; k < path.size(); ++k) {
      const xcb_window_t menu = NewWindow(before, "the menu " + path[k - 1]);
      const Display::Rect at = d_.Geometry(menu);
      if (at.height != layout_.heights.at(path[k - 1]))
        Fail("the menu that opened for " + path[k - 1] + " is " + std::to_string(at.height) + " high, not " +
             std::to_string(layout_.heights.at(path[k - 1])));
      const kit::Point item = layout_.EntryAt(path[k - 1], path[k]);
      before = d_.WindowsOf(pid_);
      // Near the entry's left end: a menu is as wide as its longest text in the
      // language in force.
      d_.Click(at.left + std::min(item.x, 30), at.top + item.y);
    }
  }

  // A window of the program's that was not among `before`, once one shows.
  xcb_window_t NewWindow(const std::vector<xcb_window_t>& before, const std::string& what) {
    const auto giveUp = Clock::now() + std::chrono::minutes(2);
    for (;;) {
      const std::vector<xcb_window_t> now = d_.WindowsOf(pid_);
      for (auto w = now.rbegin(); w != now.rend(); ++w)
        if (std::find(before.begin(), before.end(), *w) == before.end()) return *w;
      if (Clock::now() > giveUp) Fail(what + " never showed; the program shows " + Shown());
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  // Closes the menus left open (a click on an entry that is disabled leaves its menu
  // open), as Escape does, one menu a key.
  void CloseMenus() {
    for (int k = 0; k < 8; ++k) {
      bool open = false;
      for (const xcb_window_t w : d_.WindowsOf(pid_))
        open = open || d_.HasType(w, "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU") ||
               d_.HasType(w, "_NET_WM_WINDOW_TYPE_POPUP_MENU");
      if (!open) return;
      d_.Key(XK_Escape);
      Settle();
    }
    Fail("Escape does not close the menus; the program shows " + Shown());
  }

  // Answers the message boxes an action brought (a picture copied where the overlay
  // lies off the screen has nothing to copy, and says so) with Return, as a user
  // answers them; how many there were.
  int AnswerMessages() {
    int answered = 0;
    for (;;) {
      xcb_window_t box = XCB_NONE;
      for (const xcb_window_t w : d_.WindowsOf(pid_))
        if (d_.HasType(w, "_NET_WM_WINDOW_TYPE_DIALOG")) box = w;
      if (box == XCB_NONE) return answered;
      if (++answered > 8) Fail("message boxes keep coming; the program shows " + Shown());
      d_.Focus(box);
      d_.Key(XK_Return);
      const auto giveUp = Clock::now() + std::chrono::minutes(2);
      for (std::vector<xcb_window_t> now = d_.WindowsOf(pid_); std::find(now.begin(), now.end(), box) != now.end();
           now = d_.WindowsOf(pid_)) {
        if (Clock::now() > giveUp) Fail("Return does not answer the message box; the program shows " + Shown());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      Settle();
    }
  }

  // The program's windows, for a failure's message.
  std::string Shown() {
    std::string shown;
    for (const xcb_window_t w : d_.WindowsOf(pid_)) {
      const Display::Rect r = d_.Geometry(w);
      shown += (shown.empty() ? "" : ", ") + std::to_string(r.width) + "x" + std::to_string(r.height) + "+" +
               std::to_string(r.left) + "+" + std::to_string(r.top) + (w == main_ ? " (main)" : "") +
               (w == overlay_ ? " (overlay)" : "");
    }
    return shown;
  }

  // The coordinates window, when it shows.
  xcb_window_t DataWindow() {
    for (const xcb_window_t w : d_.WindowsOf(pid_))
      if (w != main_ && w != overlay_ && d_.Geometry(w).width > 0 && d_.HasType(w, "_NET_WM_WINDOW_TYPE_NORMAL") &&
          !d_.HasType(w, "_NET_WM_WINDOW_TYPE_UTILITY"))
        return w;
    return XCB_NONE;
  }

  void Quit() {
    Keys(XK_q, {XK_Control_L});
    int status = 0;
    const auto giveUp = Clock::now() + std::chrono::minutes(5);
    while (waitpid(launcher_, &status, WNOHANG) == 0) {
      if (Clock::now() > giveUp) {
        End(launcher_);
        Fail("Ctrl+Q did not end the program");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

 private:
  void FindMainWindow() {
    // The program's main window, whatever process started it (a wrapper's child).
    std::vector<pid_t> family{launcher_};
    for (std::size_t k = 0; k < family.size(); ++k) {
      std::ifstream children("/proc/" + std::to_string(family[k]) + "/task/" + std::to_string(family[k]) + "/children");
      for (pid_t child = 0; children >> child;) family.push_back(child);
    }
    for (const pid_t candidate : family)
      for (const xcb_window_t w : d_.WindowsOf(candidate))
        if (d_.HasType(w, "_NET_WM_WINDOW_TYPE_NORMAL") && !d_.HasType(w, "_NET_WM_WINDOW_TYPE_UTILITY")) {
          main_ = w;
          pid_ = candidate;
        }
  }

  Display& d_;
  const Options& o_;
  const kit::Layout& layout_;
  pid_t launcher_ = 0;
  pid_t pid_ = 0;
  xcb_window_t main_ = XCB_NONE;
  xcb_window_t overlay_ = XCB_NONE;
};

class Soak {
 public:
  Soak(Display& display, const Options& o, const kit::Layout& layout, Program& program)
      : d_(display), o_(o), layout_(layout), p_(program), random_(o.seed) {
    // The View menu's entries a user picks a figure or its frame with; the entries
    // that hide, lock or zoom the grid stay out.
    for (const char* menu : {"ViewPhiGrid", "ViewPhiCircles", "ViewPhiOvals", "ViewGoldenRectangle", "ViewSpirals",
                             "ViewTriangles", "ViewDiagonals", "Diagonals0xxx1000", "ViewLevinDentalGrid",
                             "ViewBorder", "ViewOrientation", "AspectRatioMenu"})
      for (const kit::Layout::Entry& e : layout.menus.at(menu))
        if (!layout.menus.count(e.name) && e.name.find("Advanced") == std::string::npos) presets_.push_back(e.name);
    for (const char* entry : {"ViewFibonacci", "ViewSquares", "ViewRectangles", "ViewRuleofThirds", "ViewFace",
                              "ViewPriceTime"})
      presets_.push_back(entry);
    for (const kit::Layout::Entry& e : layout.menus.at("ActMenu"))
      if (e.name.rfind("Language", 0) == 0) languages_.push_back(e.name);
  }

  // The named action; returns its name.
  std::string Act() {
    struct Kind {
      const char* name;
      int weight;
      void (Soak::*run)();
    };
    static constexpr Kind kKinds[] = {
        {"field", 30, &Soak::Field},   {"preset", 12, &Soak::Preset}, {"language", 4, &Soak::Language},
        {"colour", 10, &Soak::Colour}, {"drag", 12, &Soak::Drag},     {"units", 5, &Soak::Units},
        {"data", 3, &Soak::ShowData},  {"copy", 4, &Soak::Copy},      {"dialog", 7, &Soak::Dialog},
    };
    int total = 0;
    for (const Kind& k : kKinds)
      if (o_.dialogs || std::string(k.name) != "dialog") total += k.weight;
    int pick = Below(total);
    for (const Kind& k : kKinds) {
      if (!o_.dialogs && std::string(k.name) == "dialog") continue;
      if (pick < k.weight) {
        (this->*k.run)();
        p_.Settle();
        p_.CloseMenus();
        messages_ += p_.AnswerMessages();
        return k.name;
      }
      pick -= k.weight;
    }
    return "";
  }

  // Message boxes answered so far.
  int Messages() const { return messages_; }

  // The state the levels are read in.
  void Level() {
    p_.Choose("LanguageEnglish");
    p_.Settle();
    p_.Keys(XK_r, {XK_Control_L});
    p_.Settle();
    if (p_.DataWindow() == XCB_NONE) ShowData();
    ChooseUnits(1);
    WaitIdle({p_.Pid()}, 500, "the program");
  }

  void ShowData() {
    const std::vector<xcb_window_t> before = d_.WindowsOf(p_.Pid());
    const bool shown = p_.DataWindow() != XCB_NONE;
    p_.Keys(XK_d, {XK_Control_L});
    if (!shown) p_.NewWindow(before, "the coordinates window");
    p_.Settle();
  }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  void Field() {
    struct Typed {
      const char* control;
      int low, high, often, oneIn;  // `often` one time in `oneIn`
    };
    static constexpr Typed kFields[] = {
        {"CWGridWidth", 50, 3840, 3840, 5}, {"CWGridHeight", 50, 2160, 2160, 5}, {"CWLineCountH", 0, 1000, 1000, 3},
        {"CWLineCountV", 0, 1000, 1000, 3}, {"CWBrush", 1, 6, 1, 2},            {"CWBorder", 0, 150, 0, 2},
    };
    const Typed& f = kFields[Below(static_cast<int>(std::size(kFields)))];
    const int value = Below(f.oneIn) == 0 ? f.often : Between(f.low, f.high);
    p_.ClickControl(f.control);
    d_.Key(XK_Home);
    d_.Key(XK_End, {XK_Shift_L});
    d_.Type(std::to_string(value));
    d_.Key(XK_Tab);
  }

  void Preset() { p_.Choose(presets_[Below(static_cast<int>(presets_.size()))]); }
  void Language() { p_.Choose(languages_[Below(static_cast<int>(languages_.size()))]); }

  void Colour() {
    if (Below(2) == 0) {
      p_.ClickControl("CWColorBttn");
      return;
    }
    const int notches = Between(1, 4);
    const int button = Below(2) == 0 ? 4 : 5;
    for (int k = 0; k < notches; ++k) p_.ClickControl("CWColorBttn", button);
  }

  void Drag() {
    const Display::Rect o = p_.OverlayRect();
    const Display::Rect main = p_.MainRect();
    const Display::Rect screen{0, 0, d_.ScreenWidth(), d_.ScreenHeight()};
    // Where the overlay shows on the screen, clear of the main window.
    const int left = std::max(o.left, 0), top = std::max(o.top, 0);
    const int right = std::min(o.left + o.width, screen.width) - 1, bottom = std::min(o.top + o.height, screen.height) - 1;
    if (right - left < 20 || bottom - top < 20) return;
    int x = 0, y = 0;
    const int how = Below(3);
    if (how == 0) {
      x = Between(left + 10, right - 10), y = Between(top + 10, bottom - 10);
    } else if (how == 1 && o.left + o.width - 2 < screen.width) {
      x = o.left + o.width - 2, y = Between(top + 10, bottom - 10);
    } else if (o.top + o.height - 2 < screen.height) {
      x = Between(left + 10, right - 10), y = o.top + o.height - 2;
    } else {
      return;
    }
    if (main.Contains(x, y)) return;
    const int dx = Between(-150, 150), dy = Between(-150, 150);
    d_.MoveTo(x, y);
    d_.Button(true);
    for (int k = 1; k <= 5; ++k) {
      d_.MoveTo(x + dx * k / 5, y + dy * k / 5);
      p_.Settle();
    }
    d_.Button(false);
  }

  void ChooseUnits(int which) {
    const xcb_window_t data = p_.DataWindow();
    if (data == XCB_NONE) return;
    const Display::Rect at = d_.Geometry(data);
    const kit::Point button = layout_.data.at("DisplayModeBttn" + std::to_string(which));
    d_.Click(at.left + button.x, at.top + button.y);
    p_.Settle();
  }
  void Units() { ChooseUnits(Below(3)); }

  void Copy() { p_.Keys(XK_c, {XK_Control_L}); }

  void Dialog() {
    static constexpr std::uint32_t kKeys[] = {XK_o, XK_s, XK_i};
    const std::vector<xcb_window_t> before = d_.WindowsOf(p_.Pid());
    p_.Keys(kKeys[Below(3)], {XK_Control_L});
    const xcb_window_t dialog = p_.NewWindow(before, "the file dialog");
    if (!d_.Settle(dialog)) Fail("the file dialog does not answer");
    d_.Focus(dialog);
    d_.Key(XK_Escape);
    const auto giveUp = Clock::now() + std::chrono::minutes(2);
    for (;;) {
      const std::vector<xcb_window_t> now = d_.WindowsOf(p_.Pid());
      if (std::find(now.begin(), now.end(), dialog) == now.end()) break;
      if (Clock::now() > giveUp) Fail("Escape did not close the file dialog");
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  Display& d_;
  const Options& o_;
  const kit::Layout& layout_;
  Program& p_;
  std::mt19937 random_;
  std::vector<std::string> presets_, languages_;
  int messages_ = 0;
};

Options Parse(int argc, char** argv) {
  Options o;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--") {
      ++i;
      break;
    }
    if (flag.rfind("--", 0) != 0) break;
    if (i + 1 >= argc) Fail("missing value after " + flag);
    const std::string value = argv[++i];
    if (flag == "--kit") o.kit = value;
    else if (flag == "--work") o.work = value;
    else if (flag == "--data") o.data = value;
    else if (flag == "--csv") o.csv = value;
    else if (flag == "--actions") o.actions = std::atoi(value.c_str());
    else if (flag == "--seed") o.seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
    else if (flag == "--dialogs") o.dialogs = value == "1";
    else if (flag == "--level-every") o.levelEvery = std::atoi(value.c_str());
    else Fail("unknown option " + flag);
  }
  for (; i < argc; ++i) o.command.emplace_back(argv[i]);
  if (o.kit.empty() || o.work.empty() || o.data.empty() || o.csv.empty() || o.command.empty() || o.actions < 4 ||
      o.levelEvery < 1)
    Fail("needs --kit, --work, --data, --csv, a program, and 4 actions or more");
  return o;
}

double Mb(double kb) { return kb / 1024; }

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  mkdir((o.work + "/config").c_str(), 0700);
  Display display;
  display.WaitForCompositor();
  const kit::Layout layout = kit::ReadLayout(o.kit, o.work);
  Program program(display, o, layout);
  Soak soak(display, o, layout, program);
  FILE* csv = std::fopen(o.csv.c_str(), "w");
  if (!csv) Fail("cannot write " + o.csv);
  std::fprintf(csv, "action,kind,rss_kb,rss_anon_kb\n");
  std::vector<Program::Resident> levels, rss;
  const auto level = [&](int k) {
    soak.Level();
    levels.push_back(program.Rss());
    std::fprintf(csv, "%d,level,%.0f,%.0f\n", k, levels.back().allKb, levels.back().anonKb);
    std::fflush(csv);
  };
  level(0);
  std::printf("launched; the level at the start %.1f MB, anonymous %.1f MB (seed %u, %d actions, file dialogs %s)\n",
              Mb(levels.back().allKb), Mb(levels.back().anonKb), o.seed, o.actions, o.dialogs ? "in" : "left out");
  std::fflush(stdout);
  std::map<std::string, int> counts;
  const auto start = Clock::now();
  for (int k = 1; k <= o.actions; ++k) {
    const std::string kind = soak.Act();
    ++counts[kind];
    rss.push_back(program.Rss());
    std::fprintf(csv, "%d,%s,%.0f,%.0f\n", k, kind.c_str(), rss.back().allKb, rss.back().anonKb);
    if (k % o.levelEvery == 0) {
      level(k);
      std::printf("%5d actions, %4.0f s: resident %.1f MB (anonymous %.1f), level %.1f MB (anonymous %.1f)\n", k,
                  Ms(Clock::now() - start) / 1000, Mb(rss.back().allKb), Mb(rss.back().anonKb),
                  Mb(levels.back().allKb), Mb(levels.back().anonKb));
      std::fflush(stdout);
    }
  }
  program.Quit();
  std::fclose(csv);

  std::printf("\nactions:");
  for (const auto& [kind, n] : counts) std::printf(" %s %d", kind.c_str(), n);
  std::printf("; message boxes answered %d", soak.Messages());
  std::printf("\nresident size by quarter of the run, MB: median (min-max); its anonymous part\n");
  const std::size_t quarter = rss.size() / 4;
  for (int q = 0; q < 4; ++q) {
    std::vector<double> all, anon;
    for (std::size_t k = q * quarter; k < (q == 3 ? rss.size() : (q + 1) * quarter); ++k) {
      all.push_back(rss[k].allKb);
      anon.push_back(rss[k].anonKb);
    }
    std::printf("  quarter %d: %.1f (%.1f-%.1f); %.1f (%.1f-%.1f)\n", q + 1, Mb(Quantile(all, 0.5)),
                Mb(Quantile(all, 0)), Mb(Quantile(all, 1)), Mb(Quantile(anon, 0.5)), Mb(Quantile(anon, 0)),
                Mb(Quantile(anon, 1)));
  }
  std::printf("level (English, the default settings read again, the coordinates window in percent), MB, every %d "
              "actions:\n ",
              o.levelEvery);
  for (const Program::Resident& r : levels) std::printf(" %.1f", Mb(r.allKb));
  std::printf("\n anonymous:");
  for (const Program::Resident& r : levels) std::printf(" %.1f", Mb(r.anonKb));
  std::printf("\n");
  return 0;
}
