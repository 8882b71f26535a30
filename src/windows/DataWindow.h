#pragma once

#include <QString>

// The coordinates window: the two coordinate lists of the grid lines, the display
// mode and the user's own project size. One instance, made (hidden) on first use.
//
// For now it holds the state that the overlay's redraw and figure drawers reach;
// the window itself is not built yet and is never shown.
class DataWindow {
 public:
  // The single instance, made when none exists. It is registered before its open
  // event runs, so an open event that reaches the window again finds it.
  static DataWindow* Instance();
  static bool Exists();
  // Drops the single instance; the next Instance() makes a new one.
  static void Discard();

  // Coordinate lists of the vertical (X) and horizontal (Y) grid lines.
  QString DWCoordinatesX;
  QString DWCoordinatesY;
  // Word of the chosen display mode (pixels, percent or user units).
  QString DisplayChoice;
  // Height and width of the user's own project, as typed.
  QString DWUserHeight;
  QString DWUserWidth;

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  void Event_Open();

 private:
  DataWindow() = default;
  bool visible_ = false;
};

namespace ControlModule {
// Shows the coordinates window when it is hidden and hides it when it is shown.
void DataWindowOpenSub();
}  // namespace ControlModule
