#pragma once

// A compositing manager of the test's own, slow on purpose: on a connection of its own it
// owns the selection _NET_WM_CM_S0 (so that a client believes one runs), redirects the
// root window's children off the screen with the Composite extension, and, told by the
// DAMAGE extension that a window was drawn on, draws the screen anew on the root window,
// as a real one does, but only after a delay the test chooses, and in two steps: the top
// half of the screen first, the bottom half after the same delay again. A client that
// waits for its window's paint to reach the screen must wait for both; one that does not
// wait finds the screen as it stood before. The screen is composed off the screen from
// the background colour and every viewable child of the root window over it, from the
// bottom up, each through XRender with its own visual's format (a window with an alpha
// channel shows what lies below where it is transparent, whatever its depth), and a half
// goes onto the root window in one request: the root window never shows a half drawn in
// part, nor reports it drawn before it is.

#include <sys/uio.h>
#include <xcb/damage.h>
#include <xcb/render.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <QByteArray>
#include <QRect>
#include <QRgb>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <poll.h>
#include <set>
#include <thread>
#include <vector>

namespace e2e {

class StandInCompositor {
 public:
  // On the display named; the screen's background in `background`; each half of the
  // screen drawn `delayMs` after the other, the first that long after a window's drawing.
  StandInCompositor(const QByteArray& display, QRgb background, int delayMs)
      : background_(background), delay_(delayMs) {
    connection_ = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(connection_)) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    root_ = screen->root;
    screenRect_ = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    if (!Extensions() || !Formats(screen->root_visual)) return;
    // The root window's children created, mapped, moved or gone, the screen is drawn
    // anew, as it is after their drawing.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    if (!RedirectChildren()) return;
    rootPicture_ = xcb_generate_id(connection_);
    const std::uint32_t includeInferiors = XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS;
    xcb_render_create_picture(connection_, rootPicture_, root_, formats_[screen->root_visual],
                              XCB_RENDER_CP_SUBWINDOW_MODE, &includeInferiors);
    const xcb_pixmap_t buffer = xcb_generate_id(connection_);
    xcb_create_pixmap(connection_, screen->root_depth, buffer, root_, screen->width_in_pixels,
                      screen->height_in_pixels);
    bufferPicture_ = xcb_generate_id(connection_);
    xcb_render_create_picture(connection_, bufferPicture_, buffer, formats_[screen->root_visual], 0, nullptr);
    // The picture keeps the pixmap.
    xcb_free_pixmap(connection_, buffer);
    // Announced once the windows go off the screen: a client that sees the selection
    // owned finds them there.
    owner_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, owner_, root_, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, 13, "_NET_WM_CM_S0"), nullptr);
    if (!atom) return;
    xcb_set_selection_owner(connection_, owner_, atom->atom, XCB_CURRENT_TIME);
    free(atom);
    DrawHalf(screenRect_);
    ok_ = true;
    reader_ = std::thread([this] { Run(); });
  }
  ~StandInCompositor() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    // The server gives the windows back to the screen, and the selection up, as the
    // connection closes.
    xcb_disconnect(connection_);
  }
  StandInCompositor(const StandInCompositor&) = delete;
  StandInCompositor& operator=(const StandInCompositor&) = delete;

  // Whether the display has what it takes (Composite, DAMAGE, XRender) and the
  // manager holds the screen.
  bool Ok() const { return ok_; }

 private:
  using Clock = std::chrono::steady_clock;

  // Composite has no library of its own here: its two requests are sent as its protocol
  // has them.
  bool RedirectChildren() {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection_, &composite_);
    if (!extension || !extension->present) return false;
    struct {
      std::uint8_t major, minor;
      std::uint16_t length;
      std::uint32_t clientMajor, clientMinor;
    } version{0, 0, 0, 0, 4};
    const xcb_protocol_request_t versionRequest{2, &composite_, 0, 0};
    iovec versionParts[4]{};
    versionParts[2] = {&version, sizeof version};
    const unsigned int asked = xcb_send_request(connection_, XCB_REQUEST_CHECKED, versionParts + 2, &versionRequest);
    xcb_generic_error_t* error = nullptr;
    free(xcb_wait_for_reply(connection_, asked, &error));
    if (error) {
      free(error);
      return false;
    }
    constexpr std::uint8_t kManual = 1;  // the manager draws the windows itself
    struct {
      std::uint8_t major, minor;
      std::uint16_t length;
      std::uint32_t window;
      std::uint8_t update, pad[3];
    } redirect{0, 0, 0, root_, kManual, {}};
    const xcb_protocol_request_t redirectRequest{2, &composite_, 2, 1};
    iovec redirectParts[4]{};
    redirectParts[2] = {&redirect, sizeof redirect};
    const xcb_void_cookie_t redirected{
        xcb_send_request(connection_, XCB_REQUEST_CHECKED, redirectParts + 2, &redirectRequest)};
    error = xcb_request_check(connection_, redirected);
    free(error);
    return error == nullptr;
  }

  bool Extensions() {
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    const xcb_query_extension_reply_t* render = xcb_get_extension_data(connection_, &xcb_render_id);
    if (!damage || !damage->present || !render || !render->present) return false;
    damageNotify_ = static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
    free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    free(xcb_render_query_version_reply(connection_, xcb_render_query_version(connection_, 0, 11), nullptr));
    return true;
  }

  // XRender's picture format for each visual of the screen.
  bool Formats(xcb_visualid_t rootVisual) {
    xcb_render_query_pict_formats_reply_t* reply =
        xcb_render_query_pict_formats_reply(connection_, xcb_render_query_pict_formats(connection_), nullptr);
    if (!reply) return false;
    for (auto s = xcb_render_query_pict_formats_screens_iterator(reply); s.rem; xcb_render_pictscreen_next(&s))
      for (auto d = xcb_render_pictscreen_depths_iterator(s.data); d.rem; xcb_render_pictdepth_next(&d))
        for (auto v = xcb_render_pictdepth_visuals_iterator(d.data); v.rem; xcb_render_pictvisual_next(&v))
          formats_[v.data->visual] = v.data->format;
    free(reply);
    return formats_.count(rootVisual) > 0;
  }

  // Follows the drawing on each child of the root window that has pixels, once.
  void Follow(xcb_window_t window, std::uint16_t windowClass) {
    if (windowClass != XCB_WINDOW_CLASS_INPUT_OUTPUT || !followed_.insert(window).second) return;
    xcb_damage_create(connection_, xcb_generate_id(connection_), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
  }

  // Draws the part of the screen anew: the background, then the viewable windows over
  // it, from the bottom up, as they now stand; composed off the screen and put on the
  // root window in one request, as a real manager does, so that what the root window
  // shows, and the drawing reported on it, is the whole screen at once.
  void DrawHalf(const QRect& part) {
    struct Shown {
      xcb_window_t window;
      xcb_visualid_t visual;
      QRect place;
    };
    std::vector<Shown> windows;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
    if (!tree) return;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const std::vector<xcb_window_t> all(children, children + xcb_query_tree_children_length(tree));
    free(tree);
    for (xcb_window_t window : all) {
      xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
          connection_, xcb_get_window_attributes(connection_, window), nullptr);
      xcb_get_geometry_reply_t* geometry =
          xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
      if (attributes) Follow(window, attributes->_class);
      if (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
          attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT && formats_.count(attributes->visual))
        // The window's own pixels start inside its border.
        windows.push_back({window, attributes->visual,
                           QRect(geometry->x + geometry->border_width, geometry->y + geometry->border_width,
                                 geometry->width, geometry->height)});
      free(attributes);
      free(geometry);
    }

    const xcb_render_color_t paper{static_cast<std::uint16_t>(qRed(background_) * 257),
                                   static_cast<std::uint16_t>(qGreen(background_) * 257),
                                   static_cast<std::uint16_t>(qBlue(background_) * 257), 0xffff};
    const xcb_rectangle_t whole{static_cast<std::int16_t>(part.x()), static_cast<std::int16_t>(part.y()),
                                static_cast<std::uint16_t>(part.width()), static_cast<std::uint16_t>(part.height())};
    xcb_render_fill_rectangles(connection_, XCB_RENDER_PICT_OP_SRC, bufferPicture_, paper, 1, &whole);
    const std::uint32_t includeInferiors = XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS;
    for (const Shown& w : windows) {
      const QRect shown = w.place & part;
      if (shown.isEmpty()) continue;
      const xcb_render_picture_t picture = xcb_generate_id(connection_);
      xcb_render_create_picture(connection_, picture, w.window, formats_[w.visual], XCB_RENDER_CP_SUBWINDOW_MODE,
                                &includeInferiors);
      xcb_render_composite(connection_, XCB_RENDER_PICT_OP_OVER, picture, XCB_NONE, bufferPicture_,
                           static_cast<std::int16_t>(shown.x() - w.place.x()),
                           static_cast<std::int16_t>(shown.y() - w.place.y()), 0, 0,
                           static_cast<std::int16_t>(shown.x()), static_cast<std::int16_t>(shown.y()),
                           static_cast<std::uint16_t>(shown.width()), static_cast<std::uint16_t>(shown.height()));
      xcb_render_free_picture(connection_, picture);
    }
    xcb_render_composite(connection_, XCB_RENDER_PICT_OP_SRC, bufferPicture_, XCB_NONE, rootPicture_, whole.x,
                         whole.y, 0, 0, whole.x, whole.y, whole.width, whole.height);
    xcb_flush(connection_);
  }

  // Reads what the server reports; draws the screen when it is due.
  void Run() {
    const QRect top(0, 0, screenRect_.width(), screenRect_.height() / 2);
    const QRect bottom = screenRect_.adjusted(0, top.height(), 0, 0);
    const std::chrono::milliseconds delay(delay_);
    bool drawn = true;  // nothing drawn on since the top half was last drawn
    std::optional<Clock::time_point> topDue, bottomDue;
    while (!stop_) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == damageNotify_ || type == XCB_CREATE_NOTIFY || type == XCB_MAP_NOTIFY ||
            type == XCB_UNMAP_NOTIFY || type == XCB_CONFIGURE_NOTIFY || type == XCB_DESTROY_NOTIFY)
          drawn = false;
        free(event);
      }
      if (xcb_connection_has_error(connection_)) return;
      const Clock::time_point now = Clock::now();
      if (!drawn && !topDue && !bottomDue) topDue = now + delay;
      if (topDue && now >= *topDue) {
        // What is drawn on from here on shows in this top half no more.
        drawn = true;
        DrawHalf(top);
        topDue.reset();
        bottomDue = Clock::now() + delay;
      }
      if (bottomDue && Clock::now() >= *bottomDue) {
        DrawHalf(bottom);
        bottomDue.reset();
      }
      // Woken by the server's next report, by the next half due, or to see whether to
      // stop.
      std::chrono::milliseconds wait(20);
      for (const auto& due : {topDue, bottomDue})
        if (due)
          wait = std::min(wait, std::max(std::chrono::milliseconds(0),
                                         std::chrono::duration_cast<std::chrono::milliseconds>(*due - Clock::now())));
      pollfd ready{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&ready, 1, static_cast<int>(wait.count()));
    }
  }

  QRgb background_;
  int delay_;
  xcb_extension_t composite_{"Composite", 0};
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_window_t owner_ = XCB_WINDOW_NONE;
  QRect screenRect_;
  std::uint8_t damageNotify_ = 0;
  std::map<xcb_visualid_t, xcb_render_pictformat_t> formats_;
  xcb_render_picture_t rootPicture_ = XCB_NONE;
  // Where the screen is composed before it goes on the root window.
  xcb_render_picture_t bufferPicture_ = XCB_NONE;
  std::set<xcb_window_t> followed_;
  bool ok_ = false;
  std::atomic<bool> stop_{false};
  std::thread reader_;
};

}  // namespace e2e
