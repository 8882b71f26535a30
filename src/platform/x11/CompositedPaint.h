#pragma once

#include <cstdint>

#include "platform/base/PaintOnScreen.h"

// Whether a window's last paint is on the screen (PaintOnScreen), told from what the X
// server's DAMAGE extension reports of the drawing on the window and on its screen's root
// window, where a compositing manager draws the screen. The server reports each drawing
// as it handles it, in order.
class CompositedPaint : public PaintOnScreen {
 public:
  // The code of the DamageNotify event on the connection the reports come by, and the
  // damage objects that follow the window and the root window.
  CompositedPaint(std::uint8_t damageNotify, std::uint32_t windowDamage, std::uint32_t rootDamage)
      : damageNotify_(damageNotify), windowDamage_(windowDamage), rootDamage_(rootDamage) {}

  // Reads one event of the X server (an xcb_generic_event_t); others than the two
  // damage objects' reports change nothing.
  void Read(const void* event);

 private:
  std::uint8_t damageNotify_;
  std::uint32_t windowDamage_;
  std::uint32_t rootDamage_;
};
