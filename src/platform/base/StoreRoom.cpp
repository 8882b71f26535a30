#include "platform/base/StoreRoom.h"

namespace {

long long AreaOf(QSize size) { return static_cast<long long>(size.width()) * size.height(); }

}  // namespace

std::optional<QSize> StoreRoom::Resized(QSize size, QSize store) {
  if (size.isEmpty()) return std::nullopt;
  // A store not told of room holds the size it was last painted at.
  if (holds_ == 0 && !store.isEmpty()) holds_ = AreaOf(store);
  if (holds_ == 0 || AreaOf(size) <= holds_ || inHeap_) {
    Takes(size);
    return std::nullopt;
  }
  const QSize room(size.width() + size.width() / 4, size.height() + size.height() / 4);
  holds_ = AreaOf(room);
  return room;
}

void StoreRoom::Takes(QSize size) {
  const long long area = AreaOf(size);
  if (inHeap_ || holds_ == 0 || area > holds_ || area * 2 <= holds_) holds_ = area;
}
