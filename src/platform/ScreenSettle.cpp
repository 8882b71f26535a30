#include "platform/ScreenSettle.h"

#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <cstdlib>
#include <string>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace {

// A compositing manager repaints the screen after it hears of the damage; Xvfb with
// xcompmgr takes a few milliseconds, a desktop one frame or two.
constexpr int kCompositorSettleMs = 60;

#if QT_CONFIG(xcb)
xcb_connection_t* XcbConnection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// A round trip: when the reply comes, the server has handled every request before it.
void Sync(xcb_connection_t* connection) {
  free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

bool Composited(xcb_connection_t* connection) {
  // The default screen's manager announces itself by owning _NET_WM_CM_S0.
  static const std::string name = "_NET_WM_CM_S0";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
  if (!atom) return false;
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
  free(atom);
  if (!owner) return false;
  const bool composited = owner->owner != XCB_NONE;
  free(owner);
  return composited;
}
#endif

}  // namespace

void PresentNow(QWidget& window) {
  if (!window.isVisible()) return;
  window.repaint();
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = XcbConnection();
  if (!connection) return;
  Sync(connection);
  if (!Composited(connection)) return;
  // The manager is another process: nothing here can tell when it is done, and no
  // event of ours has to run meanwhile.
  QThread::msleep(kCompositorSettleMs);
#endif
}
