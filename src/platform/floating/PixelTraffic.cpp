#include "platform/floating/PixelTraffic.h"

bool PixelTraffic::Travel() {
  constexpr long long kTelling = 1 << 20;
  const std::uint64_t sent = NativeWindow::Sent();
  // A bitmap of the shape, or the other windows' paints, send far less than two bytes
  // a pixel of a large paint where memory is shared.
  if (painted_ >= kTelling) travel_ = sent - sent_ >= 2 * static_cast<std::uint64_t>(painted_);
  sent_ = sent;
  painted_ = 0;
  return travel_;
}
