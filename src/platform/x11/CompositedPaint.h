#pragma once

#include <QRegion>
#include <cstdint>

// Whether a window's last paint is on the screen, told from what the X server's DAMAGE
// extension reports of the drawing on the window and on its screen's root window, where
// a compositing manager draws the screen. The server reports each drawing as it handles
// it, in order, and a manager draws the screen anew as it hears of a window's paint: the
// root window drawn all over the window's place, reported after the window's last paint,
// is that paint put on the screen. Drawing reported before that paint showed an earlier
// one.
class CompositedPaint {
 public:
  // The code of the DamageNotify event on the connection the reports come by, and the
  // damage objects that follow the window and the root window.
  CompositedPaint(std::uint8_t damageNotify, std::uint32_t windowDamage, std::uint32_t rootDamage)
      : damageNotify_(damageNotify), windowDamage_(windowDamage), rootDamage_(rootDamage) {}

  // Reads one event of the X server (an xcb_generic_event_t); others than the two
  // damage objects' reports change nothing.
  void Read(const void* event);

  // Whether the screen shows the window's last paint all over `area` (the part of the
  // screen the window covers, in the root window's coordinates); true when no paint of
  // the window has been reported, which leaves the manager nothing new to show.
  bool Shown(const QRegion& area) const { return !painted_ || area.subtracted(drawn_).isEmpty(); }

 private:
  std::uint8_t damageNotify_;
  std::uint32_t windowDamage_;
  std::uint32_t rootDamage_;
  // Whether the window has been painted, and what of the root window was drawn since.
  bool painted_ = false;
  QRegion drawn_;
};
