#pragma once

#include <QPoint>
#include <QSize>

// Size of the main screen in logical pixels, as the desktop in place tells it
// (platform/desktop/Desktop.h).
QSize MainScreenSize();

// The top-left corner that centres something of `size` on the main screen, each
// coordinate worked as int(real(screen side - side) / 2).
QPoint CentredOnMainScreen(QSize size);
