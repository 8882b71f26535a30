#pragma once

#include <QWidget>
#include <functional>
#include <initializer_list>

// Before a capture of the screen: the windows' newest pictures painted and handed to
// the window system, and a few frames' time for a compositing manager to put them on
// the screen. Input is held back meanwhile, so no click runs a handler in between.
// Tests replace the wait.
void SettleScreen(std::initializer_list<QWidget*> windows);

// An empty function puts the real wait back.
void SetScreenSettle(std::function<void()> settle);
