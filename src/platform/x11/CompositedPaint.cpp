/*
 * Sorts the X server's damage reports by damage object, passing the window's and the root window's
 * on to the base class.
 */
#include "platform/x11/CompositedPaint.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <xcb/damage.h>
#endif

void CompositedPaint::Read(const void* message) {
#if QT_CONFIG(xcb)
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit only marks an event sent by a client, so it is masked off.
  if (!event || damageNotify_ == 0 || (event->response_type & 0x7f) != damageNotify_) return;
  const auto* notify = static_cast<const xcb_damage_notify_event_t*>(message);
  if (notify->damage == windowDamage_)
    WindowPainted();
  else if (notify->damage == rootDamage_)
    RootDrawn(QRect(notify->area.x, notify->area.y, notify->area.width, notify->area.height));
#else
  (void)message;
#endif
}
