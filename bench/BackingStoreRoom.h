#pragma once

#include <QBackingStore>
#include <QResizeEvent>
#include <QWidget>

// The common trick of a window that grows under a drag, which the program's overlay
// uses: when the window grows past the room its backing store has, the store is given
// a quarter more each way, so that the next sizes reuse it instead of each making a
// store of its own. Call it from resizeEvent; `room` is the area last given (0 for
// none), kept by the window.
inline void GiveBackingStoreRoom(QWidget& window, const QResizeEvent& event, long long& room) {
  QBackingStore* store = window.backingStore();
  const QSize size = event.size();
  const QSize before = event.oldSize();
  if (!store || !before.isValid() || size.isEmpty()) return;
  const long long area = static_cast<long long>(size.width()) * size.height();
  if (area * 2 <= room) room = 0;  // the store let the room go
  if (area <= room || area <= static_cast<long long>(before.width()) * before.height()) return;
  const QSize roomy(size.width() + size.width() / 4, size.height() + size.height() / 4);
  store->resize(roomy);
  room = static_cast<long long>(roomy.width()) * roomy.height();
}
