#pragma once

#include <QList>
#include <QRect>
#include <functional>

// The areas of all screens, in logical pixels, with the main screen's top left at
// (0, 0). Tests may replace the source.
QList<QRect> ScreenAreas();
void SetScreenAreasSource(std::function<QList<QRect>()> source);  // empty restores the real screens

// Whether any part of the rectangle lies on some screen.
bool OnSomeScreen(const QRect& area);
