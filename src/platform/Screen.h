#pragma once

#include <QPoint>
#include <QSize>
#include <functional>

// Size of the main screen in logical pixels. Tests may replace the source.
QSize MainScreenSize();
void SetMainScreenSizeSource(std::function<QSize()> source);  // empty restores the real screen

// The top-left corner that centres something of `size` on the main screen, each
// coordinate worked as int(real(screen side - side) / 2).
QPoint CentredOnMainScreen(QSize size);
