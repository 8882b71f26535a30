#pragma once

// A window manager that the test plays, on a display of its own, in a thread of its own,
// so that the order in which a program hears of its windows' places is the test's to
// choose and every launch meets it. Like one that frames its windows (openbox), it puts
// each window that asks to be mapped into a frame of its own that it makes at the
// screen's corner, sets the window's area in it a border's width in (the window hears
// of its place within the frame), and moves the frame round the window's place only
// once the window's owner has read all of that (two pings answered), saying nothing
// more: it has only carried out what was asked. A window of the normal type alone gets
// the keyboard. It carries out each request to move or resize a window by moving its
// frame, and reports the window's new place to it (a synthetic ConfigureNotify) at once,
// or, once the test holds the reports, when the test sends them.

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <poll.h>
#include <string>
#include <thread>
#include <utility>
#include <xcb/xcb.h>

namespace e2e {

class PlayedWindowManager {
 public:
  explicit PlayedWindowManager(const QByteArray& display) {
    connection_ = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(connection_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* taken = xcb_request_check(
        connection_, xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask));
    if (taken) {
      free(taken);
      return;
    }
    for (auto& [name, atom] : atoms_) atom = Intern(name.c_str());
    thread_ = std::thread([this] { Run(); });
    ok_ = true;
  }
  ~PlayedWindowManager() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    xcb_disconnect(connection_);
  }
  PlayedWindowManager(const PlayedWindowManager&) = delete;
  PlayedWindowManager& operator=(const PlayedWindowManager&) = delete;

  // Whether it took the display.
  bool Ok() const { return ok_; }

  // From now on the reports of the requests carried out wait for SendHeldReportsThrough.
  void HoldReports() {
    const std::lock_guard<std::mutex> lock(mutex_);
    hold_ = true;
  }
  // Whether every frame has left the corner for its window's place.
  bool FramesPlaced() const { return atCorner_ == 0; }

  // The reports go at once again; those still held are dropped.
  void ReportAtOnce() {
    const std::lock_guard<std::mutex> lock(mutex_);
    hold_ = false;
    held_.clear();
  }
  // Whether a report that waits puts the window at that place.
  bool Holds(QPoint place) {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const xcb_configure_notify_event_t& report : held_)
      if (QPoint(report.x, report.y) == place) return true;
    return false;
  }
  // Sends the reports that wait, oldest first, up to the first that puts the window at
  // that place; once it returns, the X server has queued them for the window's owner
  // ahead of anything sent to that owner after. False when none puts it there.
  bool SendHeldReportsThrough(QPoint place) {
    const std::lock_guard<std::mutex> lock(mutex_);
    while (!held_.empty()) {
      const xcb_configure_notify_event_t report = held_.front();
      held_.pop_front();
      xcb_generic_error_t* error = xcb_request_check(
          connection_, xcb_send_event_checked(connection_, 0, report.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                                              reinterpret_cast<const char*>(&report)));
      free(error);
      if (QPoint(report.x, report.y) == place) return error == nullptr;
    }
    return false;
  }

 private:
  // The frame's border round the window.
  static constexpr std::uint32_t kBorder = 1;

  struct Frame {
    xcb_window_t frame = XCB_WINDOW_NONE;
    QPoint place;
    QSize size;
    // The second of the pings whose answer lets the frame move to the place; 0 once it has.
    std::uint32_t movesOn = 0;
  };

  xcb_atom_t Intern(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
  }
  xcb_atom_t Atom(const char* name) const { return atoms_.at(name); }

  void Run() {
    while (!stop_) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        Handle(*event);
        free(event);
      }
      xcb_flush(connection_);
      if (xcb_connection_has_error(connection_)) return;
      pollfd ready{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&ready, 1, 20);
    }
  }

  void Handle(xcb_generic_event_t& event) {
    switch (event.response_type & 0x7f) {
      case XCB_MAP_REQUEST:
        Manage(reinterpret_cast<xcb_map_request_event_t&>(event).window);
        break;
      case XCB_CONFIGURE_REQUEST:
        Configure(reinterpret_cast<xcb_configure_request_event_t&>(event));
        break;
      case XCB_UNMAP_NOTIFY: {
        // The window withdrawn: back on the root window where it stands, and no frame.
        const auto& unmap = reinterpret_cast<xcb_unmap_notify_event_t&>(event);
        const auto managed = frames_.find(unmap.window);
        if (managed == frames_.end() || unmap.event != managed->second.frame) break;
        xcb_reparent_window(connection_, unmap.window, root_, static_cast<std::int16_t>(managed->second.place.x()),
                            static_cast<std::int16_t>(managed->second.place.y()));
        xcb_destroy_window(connection_, managed->second.frame);

        if (managed->second.movesOn != 0) --atCorner_;
        frames_.erase(managed);
        break;
      }
      case XCB_CLIENT_MESSAGE: {
        const auto& message = reinterpret_cast<xcb_client_message_event_t&>(event);
        if (message.type != Atom("WM_PROTOCOLS") || message.data.data32[0] != Atom("_NET_WM_PING")) break;
        for (auto& [window, managed] : frames_) {
          if (managed.movesOn == 0 || message.data.data32[1] != managed.movesOn) continue;
          managed.movesOn = 0;
          PlaceFrame(managed);
          Sync();
          --atCorner_;
        }
        break;
      }
      default:
        break;
    }
  }

  void Manage(xcb_window_t window) {
    if (frames_.count(window)) {
      xcb_map_window(connection_, window);
      return;
    }
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    if (!geometry) return;
    Frame managed;
    managed.place = QPoint(geometry->x, geometry->y);
    managed.size = QSize(geometry->width, geometry->height);
    free(geometry);
    managed.frame = xcb_generate_id(connection_);
    const std::uint32_t frameMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, managed.frame, root_, 0, 0,
                      static_cast<std::uint16_t>(managed.size.width() + 2 * kBorder),
                      static_cast<std::uint16_t>(managed.size.height() + 2 * kBorder), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &frameMask);
    xcb_reparent_window(connection_, window, managed.frame, 0, 0);
    const std::uint32_t area[] = {kBorder, kBorder, static_cast<std::uint32_t>(managed.size.width()),
                                  static_cast<std::uint32_t>(managed.size.height())};
    xcb_configure_window(connection_, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         area);
    xcb_map_window(connection_, window);
    xcb_map_window(connection_, managed.frame);
    // Qt gives a tool window the normal type too, after the utility type.
    if (OfType(window, "_NET_WM_WINDOW_TYPE_NORMAL") && !OfType(window, "_NET_WM_WINDOW_TYPE_UTILITY")) {
      xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
      xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32,
                          1, &window);
    }
    // Two pings: the owner answers the second once it has handled what it read with the first.
    Ping(window);
    managed.movesOn = Ping(window);
    ++atCorner_;

    frames_[window] = managed;
  }

  // The frame round the window's place.
  void PlaceFrame(const Frame& f) {
    const std::uint32_t at[] = {static_cast<std::uint32_t>(f.place.x() - static_cast<int>(kBorder)),
                                static_cast<std::uint32_t>(f.place.y() - static_cast<int>(kBorder))};
    xcb_configure_window(connection_, f.frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
  }

  // Returns once the X server has carried out every request sent before.
  void Sync() { free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

  std::uint32_t Ping(xcb_window_t window) {
    xcb_client_message_event_t ping{};
    ping.response_type = XCB_CLIENT_MESSAGE;
    ping.format = 32;
    ping.window = window;
    ping.type = Atom("WM_PROTOCOLS");
    ping.data.data32[0] = Atom("_NET_WM_PING");
    ping.data.data32[1] = ++pings_;
    ping.data.data32[2] = window;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ping));
    return pings_;
  }

  bool OfType(xcb_window_t window, const char* type) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 0, 32), nullptr);
    bool found = false;
    if (reply && reply->format == 32) {
      const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
      for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) found = found || atoms[i] == Atom(type);
    }
    free(reply);
    return found;
  }

  void Configure(const xcb_configure_request_event_t& request) {
    const auto managed = frames_.find(request.window);
    if (managed == frames_.end()) {
      // Not mapped yet: as asked.
      std::uint32_t values[4];
      std::uint16_t mask = 0;
      int n = 0;
      for (const auto& [bit, value] : {std::pair{XCB_CONFIG_WINDOW_X, static_cast<int>(request.x)},
                                       std::pair{XCB_CONFIG_WINDOW_Y, static_cast<int>(request.y)},
                                       std::pair{XCB_CONFIG_WINDOW_WIDTH, static_cast<int>(request.width)},
                                       std::pair{XCB_CONFIG_WINDOW_HEIGHT, static_cast<int>(request.height)}})
        if (request.value_mask & bit) {
          mask |= bit;
          values[n++] = static_cast<std::uint32_t>(value);
        }
      if (mask) xcb_configure_window(connection_, request.window, mask, values);
      return;
    }
    Frame& f = managed->second;
    if (request.value_mask & XCB_CONFIG_WINDOW_X) f.place.setX(request.x);
    if (request.value_mask & XCB_CONFIG_WINDOW_Y) f.place.setY(request.y);
    if (request.value_mask & XCB_CONFIG_WINDOW_WIDTH) f.size.setWidth(request.width);
    if (request.value_mask & XCB_CONFIG_WINDOW_HEIGHT) f.size.setHeight(request.height);
    // A frame still waiting at the corner moves when the owner has answered.
    if (f.movesOn == 0) PlaceFrame(f);
    const std::uint32_t size[] = {static_cast<std::uint32_t>(f.size.width()),
                                  static_cast<std::uint32_t>(f.size.height())};
    const std::uint32_t frameSize[] = {size[0] + 2 * kBorder, size[1] + 2 * kBorder};
    xcb_configure_window(connection_, f.frame, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, frameSize);
    xcb_configure_window(connection_, request.window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    xcb_configure_notify_event_t report{};
    report.response_type = XCB_CONFIGURE_NOTIFY;
    report.event = request.window;
    report.window = request.window;
    report.x = static_cast<std::int16_t>(f.place.x());
    report.y = static_cast<std::int16_t>(f.place.y());
    report.width = static_cast<std::uint16_t>(f.size.width());
    report.height = static_cast<std::uint16_t>(f.size.height());
    // Carried out before the report waits.
    Sync();
    const std::lock_guard<std::mutex> lock(mutex_);
    if (hold_) {
      held_.push_back(report);
      return;
    }
    xcb_send_event(connection_, 0, request.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&report));
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  bool ok_ = false;
  std::map<std::string, xcb_atom_t> atoms_ = {{"WM_PROTOCOLS", XCB_ATOM_NONE},
                                              {"_NET_WM_PING", XCB_ATOM_NONE},
                                              {"_NET_ACTIVE_WINDOW", XCB_ATOM_NONE},
                                              {"_NET_WM_WINDOW_TYPE", XCB_ATOM_NONE},
                                              {"_NET_WM_WINDOW_TYPE_NORMAL", XCB_ATOM_NONE},
                                              {"_NET_WM_WINDOW_TYPE_UTILITY", XCB_ATOM_NONE}};
  // The windows it manages, by the window; only the thread touches them.
  std::map<xcb_window_t, Frame> frames_;
  // Far from the test's own pings.
  std::uint32_t pings_ = 0x40000000;
  std::mutex mutex_;
  bool hold_ = false;
  std::deque<xcb_configure_notify_event_t> held_;
  // How many frames wait at the corner.
  std::atomic<int> atCorner_ = 0;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

}  // namespace e2e
