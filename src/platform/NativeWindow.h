#pragma once

class QWidget;

// What the program asks of the X window system beyond Qt: each does nothing, or
// answers as a desktop without these features would, on any other platform.
namespace NativeWindow {

// Whether a compositing manager shows per-pixel translucency on the screen of the
// window (the default screen without one).
bool Composited(const QWidget* window = nullptr);

// Keeps a window out of taskbars, pagers and window switchers. Only before the window
// is mapped: the window manager drops these states whenever it is hidden.
void KeepOutOfTaskbar(QWidget& window);

// Lets clicks on the window pass to the windows below, or takes them again, without
// hiding the window; false where the window system cannot (Qt's flag must do).
bool PassClicksThrough(QWidget& window, bool pass);

// Waits until the window system has handled every request sent so far.
void Sync();

}  // namespace NativeWindow
