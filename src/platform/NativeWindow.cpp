#include "platform/NativeWindow.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>
#endif

namespace NativeWindow {

#if QT_CONFIG(xcb)
namespace {

xcb_connection_t* Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const std::string& name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  free(reply);
  return atom;
}

// The number of the screen the window stands on; 0 for the default screen.
int ScreenOf(xcb_connection_t* connection, const QWidget* window) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  if (!window || xcb_setup_roots_length(setup) < 2 || !window->testAttribute(Qt::WA_WState_Created)) return 0;
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(
      connection, xcb_get_geometry(connection, static_cast<xcb_window_t>(window->winId())), nullptr);
  if (!geometry) return 0;
  int number = 0, index = 0;
  for (auto it = xcb_setup_roots_iterator(setup); it.rem; xcb_screen_next(&it), ++index)
    if (it.data->root == geometry->root) number = index;
  free(geometry);
  return number;
}

}  // namespace

bool Composited(const QWidget* window) {
  xcb_connection_t* connection = Connection();
  if (!connection) return true;
  // A compositing manager announces itself by owning _NET_WM_CM_S<screen>.
  const xcb_atom_t atom = Atom(connection, "_NET_WM_CM_S" + std::to_string(ScreenOf(connection, window)));
  if (atom == XCB_ATOM_NONE) return true;
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom), nullptr);
  if (!owner) return true;
  const bool composited = owner->owner != XCB_NONE;
  free(owner);
  return composited;
}

void KeepOutOfTaskbar(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return;
  // Qt gives a tool window the utility type only, which taskbars, pagers and window
  // switchers may still list.
  const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
  const xcb_atom_t wanted[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                               Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
  if (state == XCB_ATOM_NONE || wanted[0] == XCB_ATOM_NONE || wanted[1] == XCB_ATOM_NONE) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  // Added to what is there: Qt merges its own states (above others) the same way when
  // it maps the window.
  std::vector<xcb_atom_t> states;
  xcb_get_property_reply_t* current = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
  if (current && current->format == 32 && current->type == XCB_ATOM_ATOM) {
    const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(current));
    states.assign(data, data + xcb_get_property_value_length(current) / sizeof(xcb_atom_t));
  }
  free(current);
  const std::size_t before = states.size();
  for (xcb_atom_t atom : wanted)
    if (std::find(states.begin(), states.end(), atom) == states.end()) states.push_back(atom);
  if (states.size() == before) return;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(states.size()), states.data());
  xcb_flush(connection);
}

bool PassClicksThrough(QWidget& window, bool pass) {
  xcb_connection_t* connection = Connection();
  if (!connection) return false;
  const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
  if (!shape || !shape->present) return false;
  // Changing the input shape in place keeps the window mapped; flipping Qt's window
  // flags would hide and show it again.
  const auto id = static_cast<xcb_window_t>(window.winId());
  if (pass)
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, id, 0, 0, 0,
                         nullptr);
  else
    xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, id, 0, 0, XCB_PIXMAP_NONE);
  xcb_flush(connection);
  return true;
}

void Sync() {
  // A round trip: when the reply comes, the server has handled every request before it.
  if (xcb_connection_t* connection = Connection())
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

#else
bool Composited(const QWidget*) { return true; }
void KeepOutOfTaskbar(QWidget&) {}
bool PassClicksThrough(QWidget&, bool) { return false; }
void Sync() {}
#endif

}  // namespace NativeWindow
