#pragma once

#include <QString>
#include <QWidget>

#include "overlay/CoordinateLists.h"
#include "platform/base/SingleWindow.h"

class IconButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

// The coordinates window: where the grid lines lie, as two lists (Y down the grid's
// height, X across its width) in pixels, percent of the grid or the units of the
// user's own project, and a button that copies both lists as one text.
//
// The window computes nothing itself: it shows the overlay's CoordinateLists, which
// it binds to when it is made. Every render of the overlay empties the lists and the
// figure drawers append to them; the two list fields take them once the render ends.
// What the user types into a list field comes back into its list.
//
// One instance, made hidden on first use through SingleWindow<DataWindow>.
class DataWindow : public QWidget {
  Q_OBJECT
  friend class SingleWindow<DataWindow>;

 public:
  // The single instance, made hidden (with its opening steps run) when none exists.
  static DataWindow* Instance() { return SingleWindow<DataWindow>::Instance(); }
  static DataWindow* Existing() { return SingleWindow<DataWindow>::Existing(); }
  static bool Exists() { return SingleWindow<DataWindow>::Exists(); }
  static void Discard() { SingleWindow<DataWindow>::Discard(); }

  // The window's size, which it keeps: a stored place of it is judged by this size.
  static constexpr int kWidth = 619;
  static constexpr int kHeight = 68;

  ~DataWindow() override;

  // The lists the window shows, bound to it while it exists.
  CoordinateLists& Lists() const { return CoordinateLists::Instance(); }

  // Puts the coordinate lists into their fields; the overlay's render calls it when
  // it ends. The display choice of the lists is empty until the window opens or is
  // shown.
  void ShowLists();

  // Keeps the display mode on the checked button after a language has changed the
  // words, so the lists do not go empty.
  void FollowCheckedMode();

  bool Visible() const { return isVisible(); }
  void SetVisible(bool visible) { setVisible(visible); }

  // Controls. Reaching a list field first lets a render the overlay holds pending
  // fill it.
  QLineEdit* DWCoordinatesY() const;
  QLabel* DWDisplayText() const { return wDWDisplayText; }
  QLabel* DWYHorizontalText() const { return wDWYHorizontalText; }
  QRadioButton* DisplayModeBttn(int index) const;
  QLineEdit* DWUserWidth() const { return wDWUserWidth; }
  QLineEdit* DWUserHeight() const { return wDWUserHeight; }
  QLabel* DWHeightText() const { return wDWHeightText; }
  QLabel* DWWidthText() const { return wDWWidthText; }
  QLabel* DWXVerticalText() const { return wDWXVerticalText; }
  QLineEdit* DWCoordinatesX() const;
  IconButton* CWCopyBttn() const { return wCWCopyBttn; }

  // Handlers
  void DisplayModeBttn_Action(int index);
  void DWUserWidth_TextChange();
  void DWUserHeight_TextChange();
  void CWCopyBttn_Action();
  // The text the copy button puts on the clipboard, with the lists as the render
  // pending, if any, leaves them.
  QString CopyText() const;

  // Window events
  void Event_Open();
  void Event_Close();
  void Event_MouseMove();
  void Event_Maximize();
  void Event_Minimize();
  void Event_Restore();

  // Brings the window back from the minimised state, if it is minimised.
  void RestoreFromMinimized();
  // Checks the button of that display mode without running its handler.
  void CheckMode(int index);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  DataWindow();
  void CreateControls();

  QLineEdit* wDWCoordinatesY = nullptr;
  QLabel* wDWDisplayText = nullptr;
  QLabel* wDWYHorizontalText = nullptr;
  QRadioButton* wDisplayModeBttn[3] = {nullptr, nullptr, nullptr};
  QButtonGroup* displayModes_ = nullptr;
  QLineEdit* wDWUserWidth = nullptr;
  QLineEdit* wDWUserHeight = nullptr;
  QLabel* wDWHeightText = nullptr;
  QLabel* wDWWidthText = nullptr;
  QLabel* wDWXVerticalText = nullptr;
  QLineEdit* wDWCoordinatesX = nullptr;
  IconButton* wCWCopyBttn = nullptr;
  bool restoring_ = false;
};

namespace ControlModule {
// Shows the coordinates window when it is hidden (or not made yet) and hides it when
// it is shown. Showing widens a border narrower than 28 pixels to 28 and remembers
// the border in force in BorderHold; hiding gives that border back. Idle while the
// main window closes.
void DataWindowOpenSub();
}  // namespace ControlModule
