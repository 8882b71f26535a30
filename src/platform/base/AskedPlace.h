#pragma once

#include <QPoint>
#include <cstddef>
#include <deque>

// Where a window stands as the program asked for it and the window system reported it
// (see WindowPlace): the requests still due, in the order made, against the places
// reported, so that a late report of an earlier request sets nothing back.
class AskedPlace {
 public:
  explicit AskedPlace(QPoint at) : at_(at), asked_(at) {}

  // Where the window stands, or will stand once the window system has carried out what
  // the program asked for.
  QPoint At() const { return at_; }
  // Where the program last asked for the window, wherever the window system put it since.
  QPoint Asked() const { return asked_; }

  // The program asks the window system to put the window's corner at `at`.
  void Ask(QPoint at);

 protected:
  // The window system reports the window standing at `at`: a request carried out (with
  // those before it) where one was due there, else a move the program did not make.
  void Reported(QPoint at);

 private:
  QPoint at_;
  QPoint asked_;
  // Places asked for whose report has not come yet, oldest first. A window system that
  // never reports some of them leaves no more than this many behind.
  std::deque<QPoint> due_;
  static constexpr std::size_t kMostDue = 64;
};
