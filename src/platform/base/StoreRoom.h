#pragma once

#include <QSize>
#include <optional>

// The room a window's backing store keeps, so that a window that grows step by step (an
// edge dragged outward) paints into memory already touched.
//
// Qt's X11 backing store keeps its shared memory while the window's area is at most what
// it holds and more than half of that, and takes new memory of exactly the window's size
// otherwise;
// fresh memory is slow to touch, page by page at the first paint. So a window that grows
// past what the store holds asks the store once for a quarter more each way, and the
// steps after paint into memory already touched; a size the store holds (a step back,
// then forth) asks for nothing. Untouched room costs nothing. A store in the heap is made
// anew at every resize whatever it held: room there would only be one more image, and
// one more pixmap in the server, at each growth.
class StoreRoom {
 public:
  explicit StoreRoom(bool inHeap) : inHeap_(inHeap) {}

  // The window takes `size` while its store is `store` large (empty before it has any):
  // the size to ask the store for, where the window needs room.
  std::optional<QSize> Resized(QSize size, QSize store);
  // The store takes memory for a window of `size` (made, or resized to it).
  void Takes(QSize size);
  // The largest area the store's memory holds now; 0 before it has any.
  long long Holds() const { return holds_; }
  // A new native window: its store holds nothing yet.
  void Forget() { holds_ = 0; }

 private:
  const bool inHeap_;
  long long holds_ = 0;
};
