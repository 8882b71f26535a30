#include "platform/x11/NativeWindow.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>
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

void KeepOutOfTaskbarOnMap(QWidget& window, const void* event) {
  if (!event || (static_cast<const xcb_generic_event_t*>(event)->response_type & 0x7f) != XCB_MAP_NOTIFY) return;
  const auto id = static_cast<xcb_window_t>(window.internalWinId());
  const auto* map = static_cast<const xcb_map_notify_event_t*>(event);
  xcb_connection_t* connection = Connection();
  if (!connection || id == XCB_WINDOW_NONE || map->event != id || map->window != id) return;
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

StackedOn StackedOnOf(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return {};
  const auto id = static_cast<xcb_window_t>(window.winId());
  xcb_query_tree_reply_t* own = xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr);
  const bool onRoot = own && own->parent == own->root;
  const xcb_window_t root = own ? own->root : xcb_window_t{XCB_WINDOW_NONE};
  free(own);
  if (!onRoot) return {};
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
  if (!tree) return {};
  // The root's children from the bottom of the stack up.
  const xcb_window_t* children = xcb_query_tree_children(tree);
  const int count = xcb_query_tree_children_length(tree);
  StackedOn stacked;
  for (int i = 0; i < count; ++i)
    if (children[i] == id) stacked = {true, i > 0 ? children[i - 1] : xcb_window_t{XCB_WINDOW_NONE}};
  free(tree);
  return stacked;
}

void StackOn(QWidget& window, const StackedOn& stacked) {
  xcb_connection_t* connection = Connection();
  if (!connection || !stacked.known || !window.testAttribute(Qt::WA_WState_Created)) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const std::uint32_t above[] = {stacked.below, XCB_STACK_MODE_ABOVE};
  const std::uint32_t bottom[] = {XCB_STACK_MODE_BELOW};
  // Checked: a window below that has gone meanwhile leaves this one where it stands,
  // with no error report.
  const xcb_void_cookie_t asked =
      stacked.below != XCB_WINDOW_NONE
          ? xcb_configure_window_checked(connection, id, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, above)
          : xcb_configure_window_checked(connection, id, XCB_CONFIG_WINDOW_STACK_MODE, bottom);
  free(xcb_request_check(connection, asked));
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
  if (pixmap_ == 0) return;
  // The pixmap went with the connection where Qt's is gone.
  if (xcb_connection_t* connection = Connection()) xcb_free_pixmap(connection, pixmap_);
  pixmap_ = 0;
}

bool Shape::CutTo(QWidget& window, const QImage& bits) {
  xcb_connection_t* connection = ShapingConnection(window);
  if (!connection || bits.format() != QImage::Format_MonoLSB) return false;
  const xcb_setup_t* setup = xcb_get_setup(connection);
  // As a list when that is shorter than the bitmap and one plain request holds it: the
  // server takes either in one pass, but a list of a few lines' rects is a few hundred
  // bytes where a screen's bitmap is a megabyte.
  const std::size_t plain = (std::size_t{setup->maximum_request_length} * 4 - sizeof(xcb_shape_rectangles_request_t)) /
                            sizeof(xcb_rectangle_t);
  const std::size_t bitmap = static_cast<std::size_t>(bits.sizeInBytes()) / sizeof(xcb_rectangle_t);
  if (std::optional<std::vector<QRect>> rects = ShapeRects(bits, std::min(plain, bitmap))) {
    Free();
    rects_ = std::move(rects);
    return CutAgain(window);
  }
  // As a bitmap the server turns into its region in one pass, with rows padded to 32
  // bits, as QImage pads them, and a row's first pixel at one end of its first byte.
  if (setup->bitmap_format_scanline_pad != 32 ||
      (setup->bitmap_format_scanline_unit != 8 && setup->image_byte_order != setup->bitmap_format_bit_order))
    return false;
  const QImage sent =
      setup->bitmap_format_bit_order == XCB_IMAGE_ORDER_LSB_FIRST ? bits : bits.convertToFormat(QImage::Format_Mono);
  Free();
  pixmap_ = xcb_generate_id(connection);
  const xcb_gcontext_t gc = xcb_generate_id(connection);
  xcb_create_pixmap(connection, 1, pixmap_, static_cast<xcb_window_t>(window.winId()),
                    static_cast<std::uint16_t>(sent.width()), static_cast<std::uint16_t>(sent.height()));
  const std::uint32_t inkAndPaper[] = {1, 0};  // a bitmap puts 1 bits in the foreground
  xcb_create_gc(connection, gc, pixmap_, XCB_GC_FOREGROUND | XCB_GC_BACKGROUND, inkAndPaper);
  // In strips of rows that a plain request holds.
  const int rowsAPut = std::max(1, 200000 / static_cast<int>(sent.bytesPerLine()));
  for (int top = 0; top < sent.height(); top += rowsAPut) {
    const int rows = std::min(rowsAPut, sent.height() - top);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_XY_BITMAP, pixmap_, gc, static_cast<std::uint16_t>(sent.width()),
                  static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(top), 0, 1,
                  static_cast<std::uint32_t>(sent.bytesPerLine() * rows), sent.constScanLine(top));
  }
  xcb_free_gc(connection, gc);
  return CutAgain(window);
}

bool Shape::CutAgain(QWidget& window) const {
  xcb_connection_t* connection = ShapingConnection(window);
  if (!connection || (pixmap_ == 0 && !rects_)) return false;
  const auto id = static_cast<xcb_window_t>(window.winId());
  // Emptied first: the server repaints what a change of shape uncovers one rect at a
  // time, each clipped by the windows above, and a shaped window cuts the root's clip into
  // as many rects as its shape has. Empty, the window cuts nothing, and its new shape only
  // covers (a line every 3rd column of 1200 x 600 made every 2nd: 86 ms, not 20 s).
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
      return WindowReport{true, QRect(expose->x, expose->y, expose->width, expose->height), generic->full_sequence};
    }
    case XCB_CONFIGURE_NOTIFY: {
      const auto* configure = static_cast<const xcb_configure_notify_event_t*>(event);
      if (configure->window != window || configure->event != window) return std::nullopt;
      return WindowReport{false, QRect(0, 0, configure->width, configure->height), generic->full_sequence};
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
void KeepOutOfTaskbarOnMap(QWidget&, const void*) {}
StackedOn StackedOnOf(QWidget&) { return {}; }
void StackOn(QWidget&, const StackedOn&) {}
bool PassClicksThrough(QWidget&, bool) { return false; }

Shape::~Shape() = default;
void Shape::Free() {}
bool Shape::CutTo(QWidget&, const QImage&) { return false; }
bool Shape::CutAgain(QWidget&) const { return false; }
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
