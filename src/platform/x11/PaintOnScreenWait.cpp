#include "platform/x11/PaintOnScreenWait.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/x11/CompositedPaint.h"

#if QT_CONFIG(xcb)
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdlib>

// Xlib's one call that names the display a connection was opened to. Its header is not
// included: its macros (Expose, None, Bool) would take over Qt's names in this file.
extern "C" char* XDisplayString(Display* display);
#endif

namespace {

// How long a capture waits at most for a compositing manager to put the window's new
// pixels on the screen (one that draws elsewhere than on the root window, which tells
// nothing). The capture is taken then anyway.
constexpr int kMostCompositeWaitMs = 500;

#if QT_CONFIG(xcb)

// Follows, on a connection of its own, what the X server reports of the drawing on a
// window and on its screen's root window (see CompositedPaint).
class XPaintOnScreenWait final : public PaintOnScreenWait {
 public:
  static std::unique_ptr<PaintOnScreenWait> Of(QWidget& widget) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !widget.testAttribute(Qt::WA_WState_Created))
      return nullptr;
    const QByteArray display = ProgramsDisplay();
    if (display.isEmpty()) return nullptr;
    auto watch =
        std::unique_ptr<XPaintOnScreenWait>(new XPaintOnScreenWait(display, static_cast<xcb_window_t>(widget.winId())));
    return watch->Start() ? std::move(watch) : nullptr;
  }
  ~XPaintOnScreenWait() override { xcb_disconnect(connection_); }
  XPaintOnScreenWait(const XPaintOnScreenWait&) = delete;
  XPaintOnScreenWait& operator=(const XPaintOnScreenWait&) = delete;

  void WaitUntilComposited() override {
    const QDeadlineTimer deadline(kMostCompositeWaitMs);
    // Every report of the window's paints comes before this answer.
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    const QRegion area = Area();
    if (area.isEmpty()) return;
    for (;;) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        paint_->Read(event);
        free(event);
      }
      if (paint_->Shown(area) || xcb_connection_has_error(connection_)) return;
      const qint64 left = deadline.remainingTime();
      if (left <= 0) return;
      pollfd ready{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&ready, 1, static_cast<int>(left));
    }
  }

 private:
  XPaintOnScreenWait(const QByteArray& display, xcb_window_t window)
      : connection_(xcb_connect(display.constData(), nullptr)), window_(window) {}

  // The name of the display the program's windows are on, as Qt's own connection was
  // opened to it: the one `-display` names when given, which DISPLAY need not name, or
  // name at all. Empty when Qt keeps no Xlib display to ask.
  static QByteArray ProgramsDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    const char* name = display ? XDisplayString(display) : nullptr;
    return name ? QByteArray(name) : QByteArray();
  }

  bool Start() {
    if (xcb_connection_has_error(connection_)) return false;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present) return false;
    free(xcb_damage_query_version_reply(
        connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_), nullptr);
    if (!geometry) return false;
    root_ = geometry->root;
    free(geometry);
    const xcb_damage_damage_t windowDamage = xcb_generate_id(connection_);
    const xcb_damage_damage_t rootDamage = xcb_generate_id(connection_);
    xcb_damage_create(connection_, windowDamage, window_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // In force, once answered, before the window is painted.
    xcb_generic_error_t* error = xcb_request_check(
        connection_,
        xcb_damage_create_checked(connection_, rootDamage, root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES));
    free(error);
    if (error) return false;
    paint_.emplace(static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY), windowDamage, rootDamage);
    return true;
  }

  // The part of the screen the window covers, in the root window's coordinates.
  QRegion Area() {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_), nullptr);
    xcb_get_geometry_reply_t* screen = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root_), nullptr);
    xcb_translate_coordinates_reply_t* corner = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window_, root_, 0, 0), nullptr);
    QRegion area;
    if (geometry && screen && corner)
      area = QRegion(QRect(corner->dst_x, corner->dst_y, geometry->width, geometry->height) &
                     QRect(0, 0, screen->width, screen->height));
    free(geometry);
    free(screen);
    free(corner);
    return area;
  }

  xcb_connection_t* connection_;
  xcb_window_t window_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  // What the server has reported so far; made with the damage objects, which Start()
  // puts in force.
  std::optional<CompositedPaint> paint_;
};

#endif

}  // namespace

std::unique_ptr<PaintOnScreenWait> PaintOnScreenWait::Of(QWidget& widget) {
#if QT_CONFIG(xcb)
  return XPaintOnScreenWait::Of(widget);
#else
  (void)widget;
  return nullptr;
#endif
}
