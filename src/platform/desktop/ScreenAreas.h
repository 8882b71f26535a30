#pragma once

#include <QList>
#include <QRect>

class QWidget;

// The areas of all screens, in logical pixels, with the main screen's top left at
// (0, 0), as the desktop in place tells them (platform/desktop/Desktop.h).
QList<QRect> ScreenAreas();

// The part of each screen that the desktop's panels and docks leave to windows, in
// the order of ScreenAreas.
QList<QRect> AvailableAreas();

// Where a window whose frame is `frame` stands whole on the screens' available parts:
// where it stands when they show all of it; else on the available part of the
// screen that shows most of it: moved up by what lies below that part and left by
// what lies right of it, never so far as to take its top or left edge out of it.
// A window is never moved down or right, and one on no screen stays where it is.
QPoint KeptWholeOnScreen(const QRect& frame);

// Moves the top-level window to where it stands whole (KeptWholeOnScreen of its frame).
// A window that no window manager has put in a frame yet is taken as it is: when one
// first frames it, it is moved once more, as far as that frame needs, so that it ends
// where it would have stood had its frame been known from the start.
void StandWhole(QWidget& window);

// Whether any part of the rectangle lies on some screen.
bool OnSomeScreen(const QRect& area);
// Whether the screens show all of the rectangle (across the join of two screens too).
bool WhollyOnScreens(const QRect& area);
// Whether one screen shows enough of the rectangle to take hold of it with the mouse:
// `grip` pixels each way, or the whole of a side shorter than that.
bool GrippableOnSomeScreen(const QRect& area, int grip);

// The height of a window's title bar: its frame's, once the window has a frame on the
// screen; else, and for a window not made yet (nullptr), the style's height for one.
int TitleBarHeight(const QWidget* window);
