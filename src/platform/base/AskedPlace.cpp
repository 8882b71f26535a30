#include "platform/base/AskedPlace.h"

#include <algorithm>

void AskedPlace::Ask(QPoint at) {
  asked_ = at;
  // A place the window already has is no request: nothing will report it.
  if (at == at_) return;
  at_ = at;
  due_.push_back(at);
  if (due_.size() > kMostDue) due_.pop_front();
}

void AskedPlace::Reported(QPoint at) {
  // The window system carries out requests in the order they were made.
  const auto asked = std::find(due_.begin(), due_.end(), at);
  if (asked != due_.end()) {
    due_.erase(due_.begin(), asked + 1);
    return;
  }
  at_ = at;
  due_.clear();
}
