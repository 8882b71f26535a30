#include "platform/x11/NativeWindow.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "platform/drawing/ShapeBits.h"

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/shape.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#endif

namespace NativeWindow {

#if QT_CONFIG(xcb)
namespace {

xcb_connection_t* Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// The connection to shape the window on: none off X11, before the window has a native
// one, or where the server has no shape extension.
xcb_connection_t* ShapingConnection(const QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return nullptr;
  const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
  return shape && shape->present ? connection : nullptr;
}

// The window states' atoms, asked as it is made, taken together: one wait for all the
// answers (and for whatever is asked in between).
class StateAtoms {
 public:
  enum Name { kState, kSkipTaskbar, kSkipPager, kAbove };
  explicit StateAtoms(xcb_connection_t* connection) : connection_(connection) {
    for (std::size_t i = 0; i < std::size(kNames); ++i)
      asked_[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(kNames[i])), kNames[i]);
  }
  // False where the server names one of them none.
  bool Take() {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
      xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, asked_[i], nullptr);
      atoms_[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
      free(reply);
    }
    return std::find(std::begin(atoms_), std::end(atoms_), XCB_ATOM_NONE) == std::end(atoms_);
  }
  xcb_atom_t operator[](Name name) const { return atoms_[name]; }

 private:
  static constexpr const char* kNames[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                                           "_NET_WM_STATE_ABOVE"};
  xcb_connection_t* connection_;
  xcb_intern_atom_cookie_t asked_[std::size(kNames)];
  xcb_atom_t atoms_[std::size(kNames)] = {};
};

xcb_window_t RootOf(xcb_connection_t* connection, int screen) {
  auto it = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screen && it.rem > 1; ++i) xcb_screen_next(&it);
  return it.data->root;
}

// The X server's answer, asked once for each screen, then followed by what the server
// reports: a compositing manager announces itself by owning the selection
// _NET_WM_CM_S<screen>, and the server's XFIXES extension reports every change of a
// selection's owner (a new owner, the owner's window destroyed, its client gone). So a
// turn that asks sends no request and waits for no reply. A server without XFIXES
// reports nothing: then each question asks it.
class XCompositingWatch final : public CompositingWatch, public QAbstractNativeEventFilter {
 public:
  explicit XCompositingWatch(xcb_connection_t* connection) : connection_(connection) {
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection_, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present) return;
    selectionNotify_ = static_cast<std::uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  bool Composited(const QWidget* window) override {
    const int number = ScreenOf(window);
    for (const Screen& screen : screens_)
      if (screen.number == number) return screen.composited;
    const std::string name = "_NET_WM_CM_S" + std::to_string(number);
    const xcb_intern_atom_cookie_t atomAsked =
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.c_str());
    // The server takes XFIXES requests only from a client that has told it the version
    // it speaks: Qt has, with this same version, on this connection; telling it again
    // rides on the same round trip.
    xcb_xfixes_query_version_cookie_t versionAsked{};
    if (selectionNotify_)
      versionAsked = xcb_xfixes_query_version(connection_, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection_, atomAsked, nullptr);
    const xcb_atom_t selection = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(atom);
    if (selectionNotify_) free(xcb_xfixes_query_version_reply(connection_, versionAsked, nullptr));
    if (selection == XCB_ATOM_NONE) return true;
    // Followed before it is asked: a change after the answer is reported behind it.
    if (selectionNotify_)
      xcb_xfixes_select_selection_input(connection_, RootOf(connection_, number), selection,
                                        XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                            XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                            XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, selection), nullptr);
    if (!owner) return true;
    const bool composited = owner->owner != XCB_NONE;
    free(owner);
    if (selectionNotify_) screens_.push_back({number, selection, composited});
    return composited;
  }

  // Reads the owner changes of the screens' selections as Qt receives them; Qt, which
  // follows selections too, still gets every event.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != selectionNotify_) return false;
    const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
    const bool owned = notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER && notify->owner != XCB_NONE;
    for (Screen& screen : screens_) {
      if (screen.selection != notify->selection || screen.composited == owned) continue;
      screen.composited = owned;
      emit Changed();
    }
    return false;
  }

 private:
  struct Screen {
    int number = 0;
    xcb_atom_t selection = XCB_ATOM_NONE;
    bool composited = true;
  };

  // The number of the screen the window stands on; 0 for the default screen. A window
  // stays on the screen it was made on.
  int ScreenOf(const QWidget* window) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    if (!window || xcb_setup_roots_length(setup) < 2 || !window->testAttribute(Qt::WA_WState_Created)) return 0;
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (id == lastWindow_) return lastScreen_;
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, id), nullptr);
    if (!geometry) return 0;
    int number = 0, index = 0;
    for (auto it = xcb_setup_roots_iterator(setup); it.rem; xcb_screen_next(&it), ++index)
      if (it.data->root == geometry->root) number = index;
    free(geometry);
    lastWindow_ = id;
    lastScreen_ = number;
    return number;
  }

  xcb_connection_t* connection_;
  // The event code of XFIXES' SelectionNotify; 0 when the server has no XFIXES.
  std::uint8_t selectionNotify_ = 0;
  // The screens asked about, with what the server said and has reported since.
  std::vector<Screen> screens_;
  // The window last asked about, and its screen.
  xcb_window_t lastWindow_ = XCB_WINDOW_NONE;
  int lastScreen_ = 0;
};

}  // namespace

std::unique_ptr<CompositingWatch> WatchCompositing() {
  if (xcb_connection_t* connection = Connection()) return std::make_unique<XCompositingWatch>(connection);
  return std::make_unique<CompositingWatch>();
}

void KeepOutOfTaskbar(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return;
  // Qt gives a tool window the utility type only, which taskbars, pagers and window
  // switchers may still list.
  StateAtoms atoms(connection);
  if (!atoms.Take()) return;
  const xcb_atom_t state = atoms[StateAtoms::kState];
  const xcb_atom_t wanted[] = {atoms[StateAtoms::kSkipTaskbar], atoms[StateAtoms::kSkipPager]};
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

void KeepOutOfTaskbarMapped(QWidget& window) {
  const auto id = static_cast<xcb_window_t>(window.internalWinId());
  xcb_connection_t* connection = Connection();
  if (!connection || id == XCB_WINDOW_NONE) return;
  // Asked together with the atoms: one wait for all the answers.
  StateAtoms atoms(connection);
  const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(connection, id);
  const bool named = atoms.Take();
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, geometryAsked, nullptr);
  const xcb_window_t root = geometry ? geometry->root : xcb_window_t{XCB_WINDOW_NONE};
  free(geometry);
  if (root == XCB_WINDOW_NONE || !named) return;
  // A mapped window's states are the manager's to change, asked of it by message
  // (_NET_WM_STATE_ADD, from an application).
  const auto ask = [&](xcb_atom_t first, xcb_atom_t second) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atoms[StateAtoms::kState];
    message.data.data32[0] = 1;
    message.data.data32[1] = first;
    message.data.data32[2] = second;
    message.data.data32[3] = 1;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
  };
  ask(atoms[StateAtoms::kSkipTaskbar], atoms[StateAtoms::kSkipPager]);
  if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) ask(atoms[StateAtoms::kAbove], XCB_ATOM_NONE);
  xcb_flush(connection);
}

bool Mapped(const void* event, std::uint32_t window) {
  const auto* map = static_cast<const xcb_map_notify_event_t*>(event);
  return map && (map->response_type & 0x7f) == XCB_MAP_NOTIFY && window != XCB_WINDOW_NONE && map->event == window &&
         map->window == window;
}

namespace {

// The top-level window that holds `window` on its screen: the window itself on the root
// window, or the frame a window manager put it in.
struct TopLevel {
  xcb_window_t top = XCB_WINDOW_NONE;
  xcb_window_t root = XCB_WINDOW_NONE;
  bool framed = false;
};
TopLevel TopLevelOf(xcb_connection_t* connection, xcb_window_t window) {
  xcb_window_t w = window;
  // Window managers frame a window two or three deep at most.
  for (int depth = 0; depth < 8; ++depth) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, w), nullptr);
    if (!tree) return {};
    const xcb_window_t parent = tree->parent;
    const xcb_window_t root = tree->root;
    free(tree);
    if (parent == root) return {w, root, w != window};
    w = parent;
  }
  return {};
}

// The root window's children from the bottom of the stack up.
std::vector<xcb_window_t> StackOf(xcb_connection_t* connection, xcb_window_t root) {
  std::vector<xcb_window_t> children;
  if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr)) {
    const xcb_window_t* first = xcb_query_tree_children(tree);
    children.assign(first, first + xcb_query_tree_children_length(tree));
    free(tree);
  }
  return children;
}

xcb_atom_t AtomNamed(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  free(reply);
  return atom;
}

// The window a window manager manages in the top-level window `top`: the one that holds
// WM_STATE, `top` itself or one a few levels into it; none where none does.
xcb_window_t ManagedIn(xcb_connection_t* connection, xcb_window_t top, xcb_atom_t wmState, int levels) {
  xcb_get_property_reply_t* state = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, top, wmState, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr);
  const bool held = state && state->type != XCB_ATOM_NONE;
  free(state);
  if (held) return top;
  if (levels == 0) return XCB_WINDOW_NONE;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, top), nullptr);
  if (!tree) return XCB_WINDOW_NONE;
  const xcb_window_t* first = xcb_query_tree_children(tree);
  const std::vector<xcb_window_t> children(first, first + xcb_query_tree_children_length(tree));
  free(tree);
  for (xcb_window_t child : children)
    if (const xcb_window_t managed = ManagedIn(connection, child, wmState, levels - 1); managed != XCB_WINDOW_NONE)
      return managed;
  return XCB_WINDOW_NONE;
}

}  // namespace

Stacking StackingOf(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return {};
  const TopLevel own = TopLevelOf(connection, static_cast<xcb_window_t>(window.winId()));
  if (own.top == XCB_WINDOW_NONE) return {};
  const std::vector<xcb_window_t> stack = StackOf(connection, own.root);
  const auto at = std::find(stack.begin(), stack.end(), own.top);
  if (at == stack.end()) return {};
  const xcb_atom_t wmState = own.framed ? AtomNamed(connection, "WM_STATE") : xcb_atom_t{XCB_ATOM_NONE};
  Stacking stacking;
  stacking.known = true;
  for (auto above = at + 1; above != stack.end(); ++above) {
    // A window manager stacks its frames by the windows it manages in them.
    const xcb_window_t named = own.framed ? ManagedIn(connection, *above, wmState, 3) : *above;
    if (named != XCB_WINDOW_NONE) stacking.above.push_back({*above, named});
  }
  return stacking;
}

void Restack(QWidget& window, const Stacking& stacking) {
  xcb_connection_t* connection = Connection();
  if (!connection || !stacking.known || stacking.above.empty() || !window.testAttribute(Qt::WA_WState_Created))
    return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const TopLevel own = TopLevelOf(connection, id);
  if (own.top == XCB_WINDOW_NONE) return;
  const std::vector<xcb_window_t> stack = StackOf(connection, own.root);
  const auto ownAt = std::find(stack.begin(), stack.end(), own.top);
  // The lowest of the windows that stood above this one and now stand below it.
  auto lowest = stack.end();
  const Stacking::Above* under = nullptr;
  for (const Stacking::Above& above : stacking.above) {
    const auto at = std::find(stack.begin(), ownAt, above.top);
    if (at != ownAt && (lowest == stack.end() || at < lowest)) {
      lowest = at;
      under = &above;
    }
  }
  if (!under) return;
  if (own.framed) {
    // The other window is no sibling of this one in its frame, which the server would
    // refuse: the request goes to the manager as the event it would have made of it.
    xcb_configure_request_event_t request{};
    request.response_type = XCB_CONFIGURE_REQUEST;
    request.stack_mode = XCB_STACK_MODE_BELOW;
    request.parent = own.root;
    request.window = id;
    request.sibling = under->named;
    request.value_mask = XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE;
    xcb_send_event(connection, 0, own.root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    return;
  }
  const std::uint32_t below[] = {under->named, XCB_STACK_MODE_BELOW};
  // Checked: a window that has gone meanwhile leaves this one where it stands, with no
  // error report.
  free(xcb_request_check(connection, xcb_configure_window_checked(
                                         connection, id, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, below)));
}

struct ManagerWatch::Asked {
  std::vector<xcb_intern_atom_cookie_t> selections;
  xcb_intern_atom_cookie_t supporting{};
  std::vector<xcb_window_t> roots;
  std::vector<xcb_get_window_attributes_cookie_t> rootMasks;
};

ManagerWatch::ManagerWatch() {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  asked_ = std::make_unique<Asked>();
  int number = 0;
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it), ++number) {
    const std::string name = "WM_S" + std::to_string(number);
    asked_->selections.push_back(
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()));
    asked_->roots.push_back(it.data->root);
    asked_->rootMasks.push_back(xcb_get_window_attributes(connection, it.data->root));
  }
  static constexpr char kSupporting[] = "_NET_SUPPORTING_WM_CHECK";
  asked_->supporting = xcb_intern_atom(connection, 0, sizeof kSupporting - 1, kSupporting);
}

ManagerWatch::~ManagerWatch() {
  xcb_connection_t* connection = Connection();
  if (!asked_ || !connection) return;
  // Answers never read would stay with the connection.
  for (const xcb_intern_atom_cookie_t& asked : asked_->selections) xcb_discard_reply(connection, asked.sequence);
  xcb_discard_reply(connection, asked_->supporting.sequence);
  for (const xcb_get_window_attributes_cookie_t& asked : asked_->rootMasks)
    xcb_discard_reply(connection, asked.sequence);
}

void ManagerWatch::Start() {
  xcb_connection_t* connection = Connection();
  if (!asked_ || !connection) return;
  const std::unique_ptr<Asked> asked = std::move(asked_);
  for (const xcb_intern_atom_cookie_t& cookie : asked->selections) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    selections_.push_back(reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE});
    free(reply);
  }
  if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, asked->supporting, nullptr)) {
    supporting_ = reply->atom;
    free(reply);
  }
  // The root window's properties, added to what Qt follows there: a window's mask of
  // events is the client's own, and this one's is Qt's.
  for (std::size_t i = 0; i < asked->roots.size(); ++i) {
    xcb_get_window_attributes_reply_t* root = xcb_get_window_attributes_reply(connection, asked->rootMasks[i], nullptr);
    if (root && !(root->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
      const std::uint32_t mask = root->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
      xcb_change_window_attributes(connection, asked->roots[i], XCB_CW_EVENT_MASK, &mask);
    }
    free(root);
  }
  // The server takes XFIXES requests from a client that has told it the version it
  // speaks, as Qt has on this connection.
  const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
  if (xfixes && xfixes->present) {
    selectionNotify_ = static_cast<std::uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
    for (std::size_t i = 0; i < asked->roots.size() && i < selections_.size(); ++i)
      if (selections_[i] != XCB_ATOM_NONE)
        xcb_xfixes_select_selection_input(connection, asked->roots[i], selections_[i],
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
  }
  xcb_flush(connection);
}

bool ManagerWatch::Changed(const void* event) const {
  const auto* generic = static_cast<const xcb_generic_event_t*>(event);
  if (!generic) return false;
  const std::uint8_t type = generic->response_type & 0x7f;
  if (type == XCB_PROPERTY_NOTIFY)
    return supporting_ != XCB_ATOM_NONE && static_cast<const xcb_property_notify_event_t*>(event)->atom == supporting_;
  if (selectionNotify_ == 0 || type != selectionNotify_) return false;
  const auto* notify = static_cast<const xcb_xfixes_selection_notify_event_t*>(event);
  return std::find(selections_.begin(), selections_.end(), notify->selection) != selections_.end();
}

void Move(QWidget& window, QPoint at) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return;
  const std::uint32_t place[] = {static_cast<std::uint32_t>(at.x()), static_cast<std::uint32_t>(at.y())};
  xcb_configure_window(connection, static_cast<xcb_window_t>(window.winId()),
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
  xcb_flush(connection);
}

bool MapAgain(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return false;
  const auto id = static_cast<xcb_window_t>(window.winId());
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
  const bool unmapped = attributes && attributes->map_state == XCB_MAP_STATE_UNMAPPED;
  free(attributes);
  if (!unmapped) return false;
  xcb_map_window(connection, id);
  xcb_flush(connection);
  return true;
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

Shape::~Shape() { Free(); }

void Shape::Free() {
  rects_.reset();
  // The holes outlive the shape they were cut into: a new one has them too.
  pixmapSize_ = QSize();
  if (pixmap_ == 0) return;
  // The pixmap went with the connection where Qt's is gone.
  if (xcb_connection_t* connection = Connection()) xcb_free_pixmap(connection, pixmap_);
  pixmap_ = 0;
}

namespace {

// The largest number of rects that go as a list: the list is shorter than the bitmap and
// one plain request holds it.
std::size_t MostRects(const xcb_setup_t* setup, const QImage& bits) {
  const std::size_t plain = (std::size_t{setup->maximum_request_length} * 4 - sizeof(xcb_shape_rectangles_request_t)) /
                            sizeof(xcb_rectangle_t);
  return std::min(plain, static_cast<std::size_t>(bits.sizeInBytes()) / sizeof(xcb_rectangle_t));
}

// The bitmap as the server takes it in one pass, with rows padded to 32 bits, as QImage
// pads them, and a row's first pixel at one end of its first byte; null where it cannot.
QImage AsTheServerTakesIt(const xcb_setup_t* setup, const QImage& bits) {
  if (setup->bitmap_format_scanline_pad != 32 ||
      (setup->bitmap_format_scanline_unit != 8 && setup->image_byte_order != setup->bitmap_format_bit_order))
    return {};
  return setup->bitmap_format_bit_order == XCB_IMAGE_ORDER_LSB_FIRST ? bits : bits.convertToFormat(QImage::Format_Mono);
}

// Puts rows top to bottom (inclusive) of `sent` into the pixmap, in strips a plain request
// holds.
void PutRows(xcb_connection_t* connection, xcb_pixmap_t pixmap, const QImage& sent, int top, int bottom) {
  const xcb_gcontext_t gc = xcb_generate_id(connection);
  const std::uint32_t inkAndPaper[] = {1, 0};  // a bitmap puts 1 bits in the foreground
  xcb_create_gc(connection, gc, pixmap, XCB_GC_FOREGROUND | XCB_GC_BACKGROUND, inkAndPaper);
  const int rowsAPut = std::max(1, 200000 / static_cast<int>(sent.bytesPerLine()));
  for (int y = top; y <= bottom; y += rowsAPut) {
    const int rows = std::min(rowsAPut, bottom + 1 - y);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_XY_BITMAP, pixmap, gc, static_cast<std::uint16_t>(sent.width()),
                  static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(y), 0, 1,
                  static_cast<std::uint32_t>(sent.bytesPerLine() * rows), sent.constScanLine(y));
  }
  xcb_free_gc(connection, gc);
}

}  // namespace

bool Shape::CutTo(QWidget& window, const QImage& bits) {
  xcb_connection_t* connection = ShapingConnection(window);
  if (!connection || bits.format() != QImage::Format_MonoLSB) return false;
  const xcb_setup_t* setup = xcb_get_setup(connection);
  // As a list when that is shorter than the bitmap and one plain request holds it: the
  // server takes either in one pass, but a list of a few lines' rects is a few hundred
  // bytes where a screen's bitmap is a megabyte.
  if (std::optional<std::vector<QRect>> rects = ShapeRects(bits, MostRects(setup, bits))) {
    Free();
    rects_ = std::move(rects);
    return CutAgain(window);
  }
  const QImage sent = AsTheServerTakesIt(setup, bits);
  if (sent.isNull()) return false;
  Free();
  pixmap_ = xcb_generate_id(connection);
  pixmapSize_ = sent.size();
  xcb_create_pixmap(connection, 1, pixmap_, static_cast<xcb_window_t>(window.winId()),
                    static_cast<std::uint16_t>(sent.width()), static_cast<std::uint16_t>(sent.height()));
  PutRows(connection, pixmap_, sent, 0, sent.height() - 1);
  return CutAgain(window);
}

bool Shape::CutToChanged(QWidget& window, const QImage& bits, const QRegion& changed) {
  xcb_connection_t* connection = ShapingConnection(window);
  if (!connection || pixmap_ == 0 || bits.format() != QImage::Format_MonoLSB || bits.size() != pixmapSize_)
    return CutTo(window, bits);
  const xcb_setup_t* setup = xcb_get_setup(connection);
  // A shape thinned to a few rects goes as their list.
  if (ShapeRects(bits, MostRects(setup, bits))) return CutTo(window, bits);
  const QImage sent = AsTheServerTakesIt(setup, bits);
  if (sent.isNull()) return CutTo(window, bits);
  // The rows changed, runs of them put together.
  std::vector<std::pair<int, int>> rows;
  for (const QRect& r : changed) {
    const QRect within = r & sent.rect();
    if (within.isEmpty()) continue;
    rows.emplace_back(within.top(), within.bottom());
  }
  std::sort(rows.begin(), rows.end());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    int bottom = rows[i].second;
    const int top = rows[i].first;
    while (i + 1 < rows.size() && rows[i + 1].first <= bottom + 1) bottom = std::max(bottom, rows[++i].second);
    PutRows(connection, pixmap_, sent, top, bottom);
  }
  return CutAgain(window);
}

bool Shape::CutAgain(QWidget& window) const {
  xcb_connection_t* connection = ShapingConnection(window);
  if (!connection || (pixmap_ == 0 && !rects_)) return false;
  const auto id = static_cast<xcb_window_t>(window.winId());
  // Emptied first: the server repaints what a change of shape uncovers one rect at a
  // time, each clipped by the windows above, and a shaped window cuts the root's clip into
  // as many rects as its shape has, so the work grows as the product of the two. Empty, the
  // window cuts nothing, and its new shape only covers.
  EmptyShape(window);
  if (rects_) {
    std::vector<xcb_rectangle_t> list;
    list.reserve(rects_->size());
    for (const QRect& r : *rects_)
      list.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                      static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height())});
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED, id, 0, 0,
                         static_cast<std::uint32_t>(list.size()), list.data());
  } else {
    xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, id, 0, 0, pixmap_);
  }
  for (const QRect& hole : holes_) {
    const xcb_rectangle_t taken = {static_cast<std::int16_t>(hole.x()), static_cast<std::int16_t>(hole.y()),
                                   static_cast<std::uint16_t>(hole.width()), static_cast<std::uint16_t>(hole.height())};
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SUBTRACT, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, id, 0, 0,
                         1, &taken);
  }
  xcb_flush(connection);
  return true;
}

bool Shape::Hole(QWidget& window, const QRect& area) {
  xcb_connection_t* connection = ShapingConnection(window);
  if (!connection || area.isEmpty()) return false;
  holes_.push_back(area);
  const xcb_rectangle_t taken = {static_cast<std::int16_t>(area.x()), static_cast<std::int16_t>(area.y()),
                                 static_cast<std::uint16_t>(area.width()), static_cast<std::uint16_t>(area.height())};
  xcb_shape_rectangles(connection, XCB_SHAPE_SO_SUBTRACT, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                       static_cast<xcb_window_t>(window.winId()), 0, 0, 1, &taken);
  xcb_flush(connection);
  return true;
}

bool Shape::Fill(QWidget& window, const QImage& bits, const QRect& area) {
  const auto hole = std::find(holes_.begin(), holes_.end(), area);
  if (hole == holes_.end()) return false;
  holes_.erase(hole);
  xcb_connection_t* connection = ShapingConnection(window);
  if (!connection || bits.format() != QImage::Format_MonoLSB) return false;
  // The shape's bits of the area, where no other hole stands.
  const QRect within = area & bits.rect();
  if (within.isEmpty()) return true;
  QImage part = bits.copy(within);
  for (const QRect& other : holes_)
    for (const QRect& r : QRegion(other.translated(-within.topLeft())) & QRegion(part.rect()))
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) part.setPixel(x, y, 0);
  const QImage sent = AsTheServerTakesIt(xcb_get_setup(connection), part);
  if (sent.isNull()) return false;
  const xcb_pixmap_t pixmap = xcb_generate_id(connection);
  const auto id = static_cast<xcb_window_t>(window.winId());
  xcb_create_pixmap(connection, 1, pixmap, id, static_cast<std::uint16_t>(sent.width()),
                    static_cast<std::uint16_t>(sent.height()));
  PutRows(connection, pixmap, sent, 0, sent.height() - 1);
  xcb_shape_mask(connection, XCB_SHAPE_SO_UNION, XCB_SHAPE_SK_BOUNDING, id, static_cast<std::int16_t>(within.x()),
                 static_cast<std::int16_t>(within.y()), pixmap);
  xcb_free_pixmap(connection, pixmap);
  xcb_flush(connection);
  return true;
}

bool EmptyShape(QWidget& window) {
  xcb_connection_t* connection = ShapingConnection(window);
  if (!connection) return false;
  xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                       static_cast<xcb_window_t>(window.winId()), 0, 0, 0, nullptr);
  return true;
}

bool RemoveShape(QWidget& window) {
  xcb_connection_t* connection = ShapingConnection(window);
  if (!connection) return false;
  xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, static_cast<xcb_window_t>(window.winId()), 0, 0,
                 XCB_PIXMAP_NONE);
  xcb_flush(connection);
  return true;
}

std::optional<WindowReport> ReportOf(const void* event, std::uint32_t window) {
  const auto* generic = static_cast<const xcb_generic_event_t*>(event);
  if (!generic) return std::nullopt;
  switch (generic->response_type & 0x7f) {
    case XCB_EXPOSE: {
      const auto* expose = static_cast<const xcb_expose_event_t*>(event);
      if (expose->window != window) return std::nullopt;
      return WindowReport{WindowReport::kExposure, QRect(expose->x, expose->y, expose->width, expose->height),
                          generic->full_sequence, expose->count == 0};
    }
    case XCB_CONFIGURE_NOTIFY: {
      const auto* configure = static_cast<const xcb_configure_notify_event_t*>(event);
      if (configure->window != window || configure->event != window) return std::nullopt;
      return WindowReport{WindowReport::kSize, QRect(0, 0, configure->width, configure->height),
                          generic->full_sequence};
    }
    case XCB_MAP_NOTIFY:
    case XCB_UNMAP_NOTIFY: {
      // Alike in the fields read here.
      const auto* map = static_cast<const xcb_map_notify_event_t*>(event);
      if (map->window != window || map->event != window) return std::nullopt;
      const bool mapped = (generic->response_type & 0x7f) == XCB_MAP_NOTIFY;
      return WindowReport{mapped ? WindowReport::kMapped : WindowReport::kUnmapped, QRect(), generic->full_sequence};
    }
    default:
      return std::nullopt;
  }
}

std::uint32_t MarkRequests() {
  xcb_connection_t* connection = Connection();
  return connection ? xcb_no_operation(connection).sequence : 0;
}

void Flush() {
  if (xcb_connection_t* connection = Connection()) xcb_flush(connection);
}

void Sync() {
  // A round trip: when the reply comes, the server has handled every request before it.
  if (xcb_connection_t* connection = Connection())
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

std::uint64_t Sent() {
  xcb_connection_t* connection = Connection();
  return connection ? xcb_total_written(connection) : 0;
}

bool SharesMemory() {
  xcb_connection_t* connection = Connection();
  if (!connection) return true;
  // Qt asked as it connected, and the connection keeps the answer: no round trip.
  const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
  return shm && shm->present;
}

#else
std::unique_ptr<CompositingWatch> WatchCompositing() { return std::make_unique<CompositingWatch>(); }
void KeepOutOfTaskbar(QWidget&) {}
void KeepOutOfTaskbarMapped(QWidget&) {}
bool Mapped(const void*, std::uint32_t) { return false; }
Stacking StackingOf(QWidget&) { return {}; }
void Restack(QWidget&, const Stacking&) {}
ManagerWatch::ManagerWatch() = default;
ManagerWatch::~ManagerWatch() = default;
void ManagerWatch::Start() {}
bool ManagerWatch::Changed(const void*) const { return false; }
void Move(QWidget&, QPoint) {}
bool MapAgain(QWidget&) { return false; }
bool PassClicksThrough(QWidget&, bool) { return false; }

Shape::~Shape() = default;
void Shape::Free() {}
bool Shape::CutTo(QWidget&, const QImage&) { return false; }
bool Shape::CutToChanged(QWidget&, const QImage&, const QRegion&) { return false; }
bool Shape::CutAgain(QWidget&) const { return false; }
bool Shape::Hole(QWidget&, const QRect&) { return false; }
bool Shape::Fill(QWidget&, const QImage&, const QRect&) { return false; }
bool EmptyShape(QWidget&) { return false; }
bool RemoveShape(QWidget&) { return false; }
std::optional<WindowReport> ReportOf(const void*, std::uint32_t) { return std::nullopt; }
std::uint32_t MarkRequests() { return 0; }
void Flush() {}
void Sync() {}
std::uint64_t Sent() { return 0; }
bool SharesMemory() { return true; }
#endif

}  // namespace NativeWindow
