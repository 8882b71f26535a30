#include "platform/x11/WindowPlace.h"

#include <QGuiApplication>
#include <algorithm>
#include <limits>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

bool WindowPlace::Follow(void* message, std::uint32_t window, std::span<const std::uint32_t> roots) {
#if QT_CONFIG(xcb)
  if (!message || window == 0) return false;
  auto* event = static_cast<xcb_generic_event_t*>(message);
  const bool synthetic = (event->response_type & 0x80) != 0;
  const auto isRoot = [&roots](xcb_window_t w) { return std::find(roots.begin(), roots.end(), w) != roots.end(); };
  if (window != window_) {
    // A window made anew starts as a child of the root window, where its maker put it.
    window_ = window;
    framed_ = false;
  }
  // A place reported while the window is being taken on: a window manager's own report
  // (synthetic), or any once the window is mapped, says where its manager put it.
  const auto reported = [&](QPoint at) {
    Reported(at);
    if (mapping_ == TakenOn::kNo || (!synthetic && mapping_ == TakenOn::kAsked)) return false;
    mapping_ = TakenOn::kNo;
    return At() != Asked();
  };
  switch (event->response_type & 0x7f) {
    case XCB_MAP_NOTIFY: {
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
      if (map->event != window || map->window != window || mapping_ == TakenOn::kNo) return false;
      if (At() != Asked()) {
        mapping_ = TakenOn::kNo;
        return true;
      }
      mapping_ = TakenOn::kMapped;
      return false;
    }
    case XCB_REPARENT_NOTIFY: {
      const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
      if (reparent->event != window || reparent->window != window) return false;
      framed_ = !isRoot(reparent->parent);
      // Back on the root window (a window manager lets go of a hidden window) at the place
      // given, in screen coordinates.
      return !framed_ && reported(QPoint(reparent->x, reparent->y));
    }
    case XCB_CONFIGURE_NOTIFY: {
      auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
      if (configure->event != window || configure->window != window) return false;
      const bool elsewhere = (synthetic || !framed_) && reported(QPoint(configure->x, configure->y));
      constexpr int kLow = std::numeric_limits<std::int16_t>::min();
      constexpr int kHigh = std::numeric_limits<std::int16_t>::max();
      configure->x = static_cast<std::int16_t>(std::clamp(At().x(), kLow, kHigh));
      configure->y = static_cast<std::int16_t>(std::clamp(At().y(), kLow, kHigh));
      configure->response_type |= 0x80;
      return elsewhere;
    }
    default:
      return false;
  }
#else
  (void)message;
  (void)window;
  (void)roots;
  return false;
#endif
}

void WindowPlace::Mapping() { mapping_ = TakenOn::kAsked; }

std::vector<std::uint32_t> WindowPlace::DisplayRoots() {
  std::vector<std::uint32_t> roots;
#if QT_CONFIG(xcb)
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return roots;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return roots;
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it))
    roots.push_back(it.data->root);
#endif
  return roots;
}
