#pragma once

#include <QSize>
#include <functional>

// Size of the main screen in logical pixels. Tests may replace the source.
QSize MainScreenSize();
void SetMainScreenSizeSource(std::function<QSize()> source);  // empty restores the real screen
