#pragma once

// A connection of the test's own to a display, as a window manager or a pager has: it
// finds a process's windows, reads their properties and where they stand, and sends
// them a window manager's messages, pings among them.

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>
#include <xcb/xcb.h>

#include "e2e/E2ESupport.h"

namespace e2e {

// The atom the server gives a name on that connection; XCB_ATOM_NONE where it gives none.
inline xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  free(reply);
  return atom;
}

class XPeer {
 public:
  // On the display the tests run on, or on the one named; a ping's answer is awaited
  // for up to `answerMs`.
  explicit XPeer(const QByteArray& display = QByteArray(), int answerMs = kPatienceMs) : answerMs_(answerMs) {
    connection_ = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    if (xcb_connection_has_error(connection_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // Answers to pings come back to the root window, sent (by Qt) to those watching
    // its structure.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    ok_ = true;
  }
  ~XPeer() { xcb_disconnect(connection_); }
  XPeer(const XPeer&) = delete;
  XPeer& operator=(const XPeer&) = delete;

  bool Ok() const { return ok_; }
  // For what one test alone asks of the server (a window's shape, its pixels).
  xcb_connection_t* Connection() const { return connection_; }
  xcb_window_t Root() const { return root_; }

  xcb_atom_t Atom(const char* name) {
    if (const auto known = atoms_.find(name); known != atoms_.end()) return known->second;
    const xcb_atom_t atom = InternAtom(connection_, name);
    atoms_[name] = atom;
    return atom;
  }

  // The 32-bit items of a property (atoms, windows, cardinals); none when the window
  // has no such property, or is gone.
  std::vector<std::uint32_t> Property(xcb_window_t window, const char* name) {
    std::vector<std::uint32_t> items;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr);
    if (reply && reply->format == 32) {
      const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
      items.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return items;
  }

  // Whether the items, read in one go, hold the atom.
  bool Has(const std::vector<std::uint32_t>& items, const char* atom) {
    return std::find(items.begin(), items.end(), Atom(atom)) != items.end();
  }
  bool Has(xcb_window_t window, const char* property, const char* atom) { return Has(Property(window, property), atom); }
  bool HasType(xcb_window_t window, const char* type) { return Has(window, "_NET_WM_WINDOW_TYPE", type); }

  // Whether a client owns the selection (a window manager owns WM_S0, a compositing
  // manager _NET_WM_CM_S0).
  bool Owned(const char* selection) {
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, Atom(selection)), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    free(owner);
    return owned;
  }

  // Waits until a window manager has taken the display and handles what it is asked:
  // it owns WM_S0, takes the root window's children's requests, and has answered a
  // request for a window's frame extents (from its main loop, after everything asked
  // of it before). A window manager still starting may drop what it is asked meanwhile
  // (openbox leaves a window that asks to be mapped then unmapped for good), so the
  // request is sent again while no answer has come. False when none answers in `ms`.
  bool WindowManagerAnswers(int ms) {
    if (asker_ == XCB_WINDOW_NONE) {
      asker_ = xcb_generate_id(connection_);
      xcb_create_window(connection_, XCB_COPY_FROM_PARENT, asker_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                        XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    DeleteProperty(asker_, "_NET_FRAME_EXTENTS");
    int polls = 0;
    return WaitUntil(
        [&] {
          if (!Owned("WM_S0") || !Redirected()) return false;
          // Once in a while: an answer takes a turn of the window manager's loop.
          if (polls++ % 25 == 0) {
            xcb_client_message_event_t ask{};
            ask.response_type = XCB_CLIENT_MESSAGE;
            ask.format = 32;
            ask.window = asker_;
            ask.type = Atom("_NET_REQUEST_FRAME_EXTENTS");
            xcb_send_event(connection_, 0, root_,
                           XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                           reinterpret_cast<const char*>(&ask));
            xcb_flush(connection_);
          }
          return !Property(asker_, "_NET_FRAME_EXTENTS").empty();
        },
        ms);
  }

  // What a window manager does when a window is withdrawn.
  // Done when it returns: the server has carried it out before any request another
  // client sends after.
  void DeleteProperty(xcb_window_t window, const char* name) {
    free(xcb_request_check(connection_, xcb_delete_property_checked(connection_, window, Atom(name))));
  }

  // Where the window's own area (a window manager's frame left out) stands on the
  // screen, as xwininfo tells it, and its size; an empty rectangle for a window that
  // is gone.
  QRect Geometry(xcb_window_t window) {
    xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
    const QRect geometry = size && at ? QRect(at->dst_x, at->dst_y, size->width, size->height) : QRect();
    free(size);
    free(at);
    return geometry;
  }

  // The top-left corner of a window on the screen; (-1, -1) for a window that is gone.
  QPoint Position(xcb_window_t window) {
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
    const QPoint at = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
    free(reply);
    return at;
  }

  bool Viewable(xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    free(reply);
    return viewable;
  }

  // The process's viewable top-level windows: children of the root window or, under a
  // window manager, of the frames it puts them in, in the order they stack.
  std::vector<xcb_window_t> WindowsOf(qint64 pid) {
    std::vector<xcb_window_t> found;
    Collect(root_, static_cast<std::uint32_t>(pid), kFrameLevels + 1, found);
    return found;
  }

  // The window that has the keyboard.
  xcb_window_t FocusedWindow() {
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t{XCB_WINDOW_NONE};
    free(reply);
    return focus;
  }

  // A window manager's message: WM_PROTOCOLS with the protocol's atom.
  void SendProtocol(xcb_window_t window, const char* protocol, std::uint32_t stamp) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom(protocol);
    message.data.data32[1] = stamp;
    message.data.data32[2] = window;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
  }

  // Pings the window's owner and waits for its answer: everything sent to that client
  // before has then been read. Two pings in a row: what the earlier messages caused has
  // also been carried out (Qt answers a ping as it reads it, and acts on a close request
  // or keys read with it only after the whole batch). The window pinged should be one
  // that stays, not the one under test.
  bool Settle(xcb_window_t window) { return Ping(window) && Ping(window); }

  bool Ping(xcb_window_t window) {
    const std::uint32_t token = ++pings_;
    const xcb_atom_t ping = Atom("_NET_WM_PING");
    SendProtocol(window, "_NET_WM_PING", token);
    bool answered = false;
    WaitUntil(
        [&] {
          while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
              const auto* reply = reinterpret_cast<const xcb_client_message_event_t*>(event);
              answered = answered || (reply->data.data32[0] == ping && reply->data.data32[1] == token);
            }
            free(event);
          }
          return answered;
        },
        answerMs_);
    return answered;
  }

 private:
  // Whether a client takes the requests of the root window's children (a window
  // manager does).
  bool Redirected() {
    xcb_get_window_attributes_reply_t* root =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, root_), nullptr);
    const bool redirected = root && (root->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
    free(root);
    return redirected;
  }

  // How deep below the root a window manager's frames may hold a client's window.
  static constexpr int kFrameLevels = 3;

  // Looks `levels` deep below `parent`, into every viewable window that is not the
  // process's own (a window manager's frame); one that is not viewable holds none that is.
  void Collect(xcb_window_t parent, std::uint32_t pid, int levels, std::vector<xcb_window_t>& found) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), nullptr);
    if (!tree) return;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const std::vector<xcb_window_t> all(children, children + xcb_query_tree_children_length(tree));
    free(tree);
    for (xcb_window_t child : all) {
      if (!Viewable(child)) continue;
      const std::vector<std::uint32_t> owner = Property(child, "_NET_WM_PID");
      if (!owner.empty() && owner[0] == pid)
        found.push_back(child);
      else if (levels > 1)
        Collect(child, pid, levels - 1, found);
    }
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  bool ok_ = false;
  int answerMs_;
  std::uint32_t pings_ = 0;
  // A window of the peer's own, never shown, that asks the window manager for its frame.
  xcb_window_t asker_ = XCB_WINDOW_NONE;
  std::map<std::string, xcb_atom_t> atoms_;
};

}  // namespace e2e
