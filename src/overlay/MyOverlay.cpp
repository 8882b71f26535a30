#include "overlay/MyOverlay.h"

MyOverlay::MyOverlay(int left, int top, int width, int height, bool noActivate, bool topMost)
    : OverlayWindow(left, top, width, height, noActivate, topMost) {}

// The component delivers its mouse events here; the overlay's own handlers decide.
bool MyOverlay::MouseDown(int x, int y) { return Event_MouseDown(x, y); }
void MyOverlay::MouseDragged(int x, int y) { Event_MouseDragged(x, y); }
void MyOverlay::MouseMoved(int x, int y) { Event_MouseMoved(x, y); }
void MyOverlay::MouseUp(int x, int y) { Event_MouseUp(x, y); }

void MyOverlay::Trace(const QString& step) {
  if (RedrawTrace) RedrawTrace->push_back(step);
}
