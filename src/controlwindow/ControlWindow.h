/*
 * Builds the program's one main window on demand and keeps it and its controls in step. Instance
 * constructs it, lays out the frame, makes the controls, fills their lists, adds the menu handlers
 * and starts following held keys, in that order, because each control needs the central widget and
 * the lists need their boxes. Making a control stores it in one of the private pointers and then
 * binds it to the handlers that its table row names. A new size, whether from SetSize or from the
 * user's hand, ends in FollowContentSize, which fits the tab panel to it. Once the window is
 * deleted, the next call of Instance builds another.
 */
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSlider>
#include <QString>

#include "controlwindow/ControlTable.h"
#include "platform/drawing/Surface.h"
#include "platform/widgets/DigitField.h"
#include "platform/widgets/HelpTag.h"
#include "platform/widgets/IconButton.h"
#include "platform/widgets/ImageWell.h"
#include "platform/widgets/OptionBox.h"
#include "platform/widgets/PictureCanvas.h"
#include "platform/widgets/TabPanel.h"
#include "platform/widgets/TitleArea.h"
#include "platform/widgets/UpDownArrows.h"

// The main window: a narrow window whose tab panel carries every grid option as a
// control. Its state is its controls; every part of the program reaches them through
// the accessors below. Geometry is in content coordinates (below the menu bar).
class ControlWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The one main window, made with all its controls on the first call.
  static ControlWindow& Instance();
  // True once the first call has made the window.
  static bool Exists();

  // The content area (below the menu bar).
  int Width() const;
  // The window's height less the menu bar's at the present width, and never below 0. A window 500
  // high with a bar of 22 gives 478; one shorter than its bar gives 0.
  int Height() const;
  // Takes a content size and adds the menu bar's height, worked out for the new width since a
  // narrower bar may need more rows. The limits get the same addition, so they hold for the
  // content: with a bar of 22, a call with 240 by 702 asks for a window of 240 by 724, which is
  // also the largest one allowed. The limits are set again on each call, so they keep up with a
  // bar whose height has changed.
  void SetSize(int w, int h);

  // A control's help tag, shown as its tooltip (carriage returns shown as line breaks).
  static void SetHelpTag(QWidget* control, const QString& tag) { ::HelpTag::Set(control, tag); }
  // Within the class this method's name hides the global HelpTag, so the leading colons here and
  // in SetHelpTag are needed to reach it.
  static QString HelpTag(const QWidget* control) { return ::HelpTag::Of(control); }

  // The window's own open event: the splash goes once the main window shows.
  void Event_Open();
  // The window's close event, also reached by Quit: the coordinates window goes, and
  // Closed tells the application, which writes the last settings and ends.
  void Event_Close();
  // The close's first step, also for Quit: marks the program as closing and lets the
  // close go ahead (false).
  bool Event_CancelClose(bool appQuitting);
  // Keys the focused control leaves: the arrows re-count the lines or move and size
  // the overlay; never claimed (false).
  bool Event_KeyDown(const QString& key);
  void Event_KeyUp(const QString& key);
  // Minimising hides the overlay and the secondary windows; restoring shows those
  // whose shown flag is set, then the main window and the overlay.
  void Event_Minimize();
  void Event_Restore();
  void Event_Maximize();

  // Controls, in creation order: the order of ControlTable::Rows(), which makes them.
  TabPanelWidget* TabPanel() const { return wTabPanel; }
  PictureCanvas* CWColor() const { return wCWColor; }
  // The labels are really made as FitLabel, which elides a text too long for its room at the place
  // the row chooses. They show plain text, take no focus and have no events bound.
  QLabel* CWBrushText() const { return wCWBrushText; }
  QLabel* CWTransparencyText() const { return wCWTransparencyText; }
  // Runs from 0 to 100 in steps of 1, or 20 for a page. The range is set before the start-up
  // value, because a slider clamps to the range it has: under Qt's default maximum of 99, a start
  // of 100 would become 99. A row text that is not a number starts it at 0.
  QSlider* CWTransparency() const { return wCWTransparency; }
  QLabel* CWLineCountHText() const { return wCWLineCountHText; }
  DigitField* CWLineCountH() const { return wCWLineCountH; }
  UpDownArrows* CWLineArrowH() const { return wCWLineArrowH; }
  QLabel* CWLineCountVText() const { return wCWLineCountVText; }
  DigitField* CWLineCountV() const { return wCWLineCountV; }
  UpDownArrows* CWLineArrowV() const { return wCWLineArrowV; }
  // Between CreateControls and FillLists an option box holds a single entry, the start-up word of
  // its row, so its choices cannot be relied on before Instance has finished.
  OptionBox* CWAxisH() const { return wCWAxisH; }
  OptionBox* CWAxisV() const { return wCWAxisV; }
  DigitField* CWGridWidth() const { return wCWGridWidth; }
  UpDownArrows* CWGridWidthArrow() const { return wCWGridWidthArrow; }
  DigitField* CWGridHeight() const { return wCWGridHeight; }
  UpDownArrows* CWGridHeightArrow() const { return wCWGridHeightArrow; }
  DigitField* CWBrush() const { return wCWBrush; }
  UpDownArrows* CWBrushArrow() const { return wCWBrushArrow; }
  QLabel* CWGridHeightText() const { return wCWGridHeightText; }
  QLabel* CWGridWidthText() const { return wCWGridWidthText; }
  QLabel* CWAxisVText() const { return wCWAxisVText; }
  QLabel* CWAxisHText() const { return wCWAxisHText; }
  QLabel* CWColorText() const { return wCWColorText; }
  // An icon button takes the keyboard focus only where its row says so. It has no use for the
  // arrow keys itself, so they are passed on to the window, which lets the user work the grid with
  // the arrows after clicking a button.
  IconButton* CWLineCountVBttn() const { return wCWLineCountVBttn; }
  IconButton* CWAxisVBttn() const { return wCWAxisVBttn; }
  IconButton* CWAxisHBttn() const { return wCWAxisHBttn; }
  IconButton* CWColorBttn() const { return wCWColorBttn; }
  IconButton* CWTransparencyBttn() const { return wCWTransparencyBttn; }
  IconButton* CWBrushBttn() const { return wCWBrushBttn; }
  IconButton* CWGridWidthBttn() const { return wCWGridWidthBttn; }
  IconButton* CWGridHeightBttn() const { return wCWGridHeightBttn; }
  IconButton* CWLineCountHBttn() const { return wCWLineCountHBttn; }
  IconButton* CWSnapshotBttn() const { return wCWSnapshotBttn; }
  QLabel* CWClickText() const { return wCWClickText; }
  QLabel* CWControlText() const { return wCWControlText; }
  IconButton* CWResetBttn() const { return wCWResetBttn; }
  IconButton* CWAppWidthBttn() const { return wCWAppWidthBttn; }
  IconButton* CWFileWriteBttn() const { return wCWFileWriteBttn; }
  IconButton* CWFileReadBttn() const { return wCWFileReadBttn; }
  IconButton* CWCopyBttn() const { return wCWCopyBttn; }
  IconButton* CWDataWindowBttn() const { return wCWDataWindowBttn; }
  // Text areas get their start-up text with carriage returns converted, and their row decides
  // whether the user can edit them.
  TitleArea* CWGridTitle() const { return wCWGridTitle; }
  QLabel* GridTitleText() const { return wGridTitleText; }
  QLabel* GridFooterText() const { return wGridFooterText; }
  QLineEdit* CWGridFooter() const { return wCWGridFooter; }
  // Made as a FitCheckBox, which elides a long caption, though callers see only the plain Qt type.
  // Like the icon buttons, check boxes leave the arrow keys to the window.
  QCheckBox* CWIndicator() const { return wCWIndicator; }
  IconButton* LunavarexBttn() const { return wLunavarexBttn; }
  IconButton* HollowbrightBttn() const { return wHollowbrightBttn; }
  ImageWell* ImageWell1() const { return wImageWell1; }
  QLabel* StaticText3() const { return wStaticText3; }
  QLabel* StaticText5() const { return wStaticText5; }
  QLabel* CWDescriptionText() const { return wCWDescriptionText; }
  IconButton* QuickStartBttn() const { return wQuickStartBttn; }
  QLabel* CWBorderSizeText() const { return wCWBorderSizeText; }
  QLabel* CWBorderTypeText() const { return wCWBorderTypeText; }
  IconButton* CWBorderTypeBttn() const { return wCWBorderTypeBttn; }
  OptionBox* CWBorderType() const { return wCWBorderType; }
  IconButton* CWProgressionHBttn() const { return wCWProgressionHBttn; }
  IconButton* CWProgressionVBttn() const { return wCWProgressionVBttn; }
  IconButton* CWBorderBttn() const { return wCWBorderBttn; }
  IconButton* CWRatioBttn() const { return wCWRatioBttn; }
  IconButton* CWAspectBttn() const { return wCWAspectBttn; }
  IconButton* CWOrientationBttn() const { return wCWOrientationBttn; }
  QLabel* CWProgressionHText() const { return wCWProgressionHText; }
  QLabel* CWProgressionVText() const { return wCWProgressionVText; }
  OptionBox* CWProgressionV() const { return wCWProgressionV; }
  OptionBox* CWProgressionH() const { return wCWProgressionH; }
  OptionBox* CWOrientation() const { return wCWOrientation; }
  QLabel* CWOrientationText() const { return wCWOrientationText; }
  OptionBox* CWAspect() const { return wCWAspect; }
  QLabel* CWAspectText() const { return wCWAspectText; }
  OptionBox* CWRatio() const { return wCWRatio; }
  QLabel* CWRatioText() const { return wCWRatioText; }
  UpDownArrows* CWBorderArrow() const { return wCWBorderArrow; }
  DigitField* CWBorder() const { return wCWBorder; }
  QLabel* StaticText14() const { return wStaticText14; }
  IconButton* CWFileWriteBttn2() const { return wCWFileWriteBttn2; }
  IconButton* CWFileReadBttn2() const { return wCWFileReadBttn2; }
  IconButton* CWCopyBttn2() const { return wCWCopyBttn2; }
  IconButton* CWDataWindowBttn2() const { return wCWDataWindowBttn2; }
  IconButton* CWResetBttn2() const { return wCWResetBttn2; }
  QLabel* CWSnapshotText() const { return wCWSnapshotText; }
  QLabel* CWCopyText() const { return wCWCopyText; }
  QLabel* CWResetText() const { return wCWResetText; }
  QLabel* CWFileWriteText() const { return wCWFileWriteText; }
  QLabel* CWFileReadText() const { return wCWFileReadText; }
  QLabel* CWDataWindowText() const { return wCWDataWindowText; }
  IconButton* CWSnapshotBttn2() const { return wCWSnapshotBttn2; }
  QLabel* CWClickText111() const { return wCWClickText111; }
  QLabel* CWClickText11() const { return wCWClickText11; }
  QLabel* CWClickText1() const { return wCWClickText1; }
  IconButton* CWGridLockBttn() const { return wCWGridLockBttn; }
  IconButton* CWPaletteWindowBttn() const { return wCWPaletteWindowBttn; }
  IconButton* CWGridVisibleBttn() const { return wCWGridVisibleBttn; }
  TitleArea* CWTabKeysText() const { return wCWTabKeysText; }
  IconButton* CWCrossBttn() const { return wCWCrossBttn; }
  QCheckBox* CWSaveLast() const { return wCWSaveLast; }
  QCheckBox* CWWidthSetting() const { return wCWWidthSetting; }
  IconButton* CWShapeBttn() const { return wCWShapeBttn; }
  OptionBox* CWShape() const { return wCWShape; }
  QLabel* CWShapeText() const { return wCWShapeText; }
  IconButton* CWAspectLockBttn() const { return wCWAspectLockBttn; }

  // Handlers, in the creation order of their controls.
  bool CWColor_MouseDown(int x, int y);
  void CWColor_Paint(Surface& g);
  void CWTransparency_ValueChanged();
  // Called while the user drags the slider's handle, not when keys or code change the value. The
  // coordinates are the mouse position at that moment, mapped into the slider's own space, so they
  // can lie outside its bounds when the pointer strays during a drag.
  void CWTransparency_MouseDrag(int x, int y);
  // Change handlers run for typing and for writes through the write kit alike, so a handler that
  // writes to another control can set off that control's handler too. They are bound after the
  // start-up text is written; otherwise the first fields would run handlers that may reach for
  // controls whose pointers are still null.
  void CWLineCountH_TextChange();
  // The result of a wheel handler is handed back unchanged to the control's wheel hook.
  bool CWLineCountH_MouseWheel(int x, int y, int dx, int dy);
  void CWLineArrowH_Down();
  void CWLineArrowH_Up();
  void CWLineCountV_TextChange();
  bool CWLineCountV_MouseWheel(int x, int y, int dx, int dy);
  void CWLineArrowV_Up();
  void CWLineArrowV_Down();
  // An option box has only its change handler bound when it is made, so the Open handlers need a
  // call of their own to run.
  void CWAxisH_Open();
  void CWAxisH_TextChanged();
  void CWAxisV_TextChanged();
  void CWAxisV_Open();
  void CWGridWidth_TextChange();
  bool CWGridWidth_KeyDown(const QString& key);
  bool CWGridWidth_MouseWheel(int x, int y, int dx, int dy);
  void CWGridWidthArrow_Down();
  void CWGridWidthArrow_Up();
  void CWGridHeight_TextChange();
  bool CWGridHeight_KeyDown(const QString& key);
  bool CWGridHeight_MouseWheel(int x, int y, int dx, int dy);
  void CWGridHeightArrow_Down();
  void CWGridHeightArrow_Up();
  void CWBrush_TextChange();
  bool CWBrush_MouseWheel(int x, int y, int dx, int dy);
  void CWBrushArrow_Down();
  void CWBrushArrow_Up();
  // Bound to the button's clicked signal, which Qt also emits when code calls click().
  void CWLineCountVBttn_Action();
  bool CWLineCountVBttn_MouseWheel(int x, int y, int dx, int dy);
  void CWAxisVBttn_Action();
  bool CWAxisVBttn_MouseWheel(int x, int y, int dx, int dy);
  void CWAxisHBttn_Action();
  bool CWAxisHBttn_MouseWheel(int x, int y, int dx, int dy);
  void CWColorBttn_Action();
  bool CWColorBttn_MouseWheel(int x, int y, int dx, int dy);
  void CWTransparencyBttn_Action();
  bool CWTransparencyBttn_MouseWheel(int x, int y, int dx, int dy);
  void CWBrushBttn_Action();
  bool CWBrushBttn_MouseWheel(int x, int y, int dx, int dy);
  void CWGridWidthBttn_Action();
  bool CWGridWidthBttn_MouseWheel(int x, int y, int dx, int dy);
  void CWGridHeightBttn_Action();
  bool CWGridHeightBttn_MouseWheel(int x, int y, int dx, int dy);
  void CWLineCountHBttn_Action();
  bool CWLineCountHBttn_MouseWheel(int x, int y, int dx, int dy);
  void CWSnapshotBttn_Action();
  void CWResetBttn_Action();
  void CWAppWidthBttn_Action();
  void CWFileWriteBttn_Action();
  void CWFileReadBttn_Action();
  void CWCopyBttn_Action();
  void CWDataWindowBttn_Action();
  void CWGridTitle_TextChange();
  void CWGridFooter_TextChange();
  // A check box's action is bound as a change, not to the clicked signal, so ticking the box
  // through the write kit runs it just as a click does.
  void CWIndicator_Action();
  void LunavarexBttn_Action();
  void HollowbrightBttn_Action();
  void QuickStartBttn_Action();
  void CWBorderTypeBttn_Action();
  void CWBorderType_Open();
  void CWBorderType_TextChanged();
  void CWProgressionHBttn_Action();
  void CWProgressionVBttn_Action();
  void CWBorderBttn_Action();
  bool CWBorderBttn_MouseWheel(int x, int y, int dx, int dy);
  void CWRatioBttn_Action();
  void CWAspectBttn_Action();
  void CWOrientationBttn_Action();
  void CWProgressionV_Open();
  void CWProgressionV_TextChanged();
  void CWProgressionH_Open();
  void CWProgressionH_TextChanged();
  void CWOrientation_Open();
  void CWOrientation_TextChanged();
  void CWAspect_Open();
  void CWAspect_TextChanged();
  void CWRatio_Open();
  void CWRatio_TextChanged();
  void CWBorderArrow_Down();
  void CWBorderArrow_Up();
  void CWBorder_TextChange();
  bool CWBorder_KeyDown(const QString& key);
  bool CWBorder_MouseWheel(int x, int y, int dx, int dy);
  void CWFileWriteBttn2_Action();
  void CWFileReadBttn2_Action();
  void CWCopyBttn2_Action();
  void CWDataWindowBttn2_Action();
  void CWResetBttn2_Action();
  void CWSnapshotBttn2_Action();
  void CWGridLockBttn_Action();
  void CWPaletteWindowBttn_Action();
  void CWGridVisibleBttn_Action();
  void CWCrossBttn_Action();
  bool CWCrossBttn_MouseWheel(int x, int y, int dx, int dy);
  void CWCrossBttn_MouseEnter();
  void CWCrossBttn_MouseMove(int x, int y);
  void CWSaveLast_Action();
  void CWWidthSetting_Action();
  void CWShapeBttn_Action();
  void CWShape_Open();
  void CWShape_TextChanged();
  void CWAspectLockBttn_Action();

 signals:
  // Emitted as the last step of Event_Close, so a directly connected slot finds the closing flag
  // set and the coordinates window already hidden.
  void Closed();

 protected:
  // The tab panel is placed by hand and not by a Qt layout, so each resize has to refit it. Icons
  // that keep to the right edge move too: in rows laid out for a width of 200, an icon at 180 goes
  // to 220 when the content is 240 wide. A resize that comes before the controls exist changes
  // nothing further.
  void resizeEvent(QResizeEvent* event) override;
  // Centres the window on the primary screen's free area, at the first showing only and only if
  // nothing has moved it before.
  void showEvent(QShowEvent* event) override;
  // Goes through the same two steps as Quit and then accepts the event in every case; the answer
  // of Event_CancelClose is not consulted.
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The table names the members that hold the controls it makes.
  friend std::span<const ControlTable::Row> ControlTable::Rows();

  // Private, so that the window is made through Instance. It registers a lookup that reads the
  // shared pointer instead of capturing this, so the lookup yields null once the window is
  // deleted.
  ControlWindow();
  // Has to run before CreateControls, since it makes the central widget that serves as parent to
  // the controls outside the tab pages. The menu bar goes in before the size is set, so that its
  // height is counted.
  void Layout();
  // Makes the controls in row order, so the tab panel's row must come before any row placed on one
  // of its pages. Rows with a tab stop above 0 are then sorted by that number and chained in
  // pairs: stops 1, 2 and 3 link 1 to 2 and 2 to 3. The sort does not keep the order of equal
  // numbers, so each stop should be unique.
  void CreateControls();
  // Needs the option boxes to exist, so it follows CreateControls.
  void FillLists();
  // Keeps the tab panel at the content size and the right-edge icons at the distance
  // from the right edge that their table rows give.
  void FollowContentSize();
  // Gives 0 without a bar or with a native one, which takes no room in the window. Otherwise it
  // asks the bar for its height at the given width, but at no less than the bar's minimum: with a
  // minimum of 60, a width of 28 is asked as 60. A negative answer means the bar has no height for
  // width, and its size hint is used.
  int MenuBarHeight(int width) const;

  // Set at the first showing even when the window was not centred, so that hiding and showing it
  // later leaves it where the user put it.
  bool centred_ = false;
  // Set while Event_Restore runs: un-minimising from there raises a second restore.
  bool restoring_ = false;

  // Null until its row is made, which FollowContentSize takes as the sign that there is nothing to
  // fit yet. Its row must sit on the window itself, because a page would be looked up through this
  // same pointer.
  TabPanelWidget* wTabPanel = nullptr;
  // The control pointers do not own anything: each control belongs to its Qt parent and goes with
  // it. A pointer is filled before the control's handlers are bound, so a handler can count on its
  // own control. A new control needs a member here and a table row that names it.
  PictureCanvas* wCWColor = nullptr;
  QLabel* wCWBrushText = nullptr;
  QLabel* wCWTransparencyText = nullptr;
  QSlider* wCWTransparency = nullptr;
  QLabel* wCWLineCountHText = nullptr;
  DigitField* wCWLineCountH = nullptr;
  UpDownArrows* wCWLineArrowH = nullptr;
  QLabel* wCWLineCountVText = nullptr;
  DigitField* wCWLineCountV = nullptr;
  UpDownArrows* wCWLineArrowV = nullptr;
  OptionBox* wCWAxisH = nullptr;
  OptionBox* wCWAxisV = nullptr;
  DigitField* wCWGridWidth = nullptr;
  UpDownArrows* wCWGridWidthArrow = nullptr;
  DigitField* wCWGridHeight = nullptr;
  UpDownArrows* wCWGridHeightArrow = nullptr;
  DigitField* wCWBrush = nullptr;
  UpDownArrows* wCWBrushArrow = nullptr;
  QLabel* wCWGridHeightText = nullptr;
  QLabel* wCWGridWidthText = nullptr;
  QLabel* wCWAxisVText = nullptr;
  QLabel* wCWAxisHText = nullptr;
  QLabel* wCWColorText = nullptr;
  IconButton* wCWLineCountVBttn = nullptr;
  IconButton* wCWAxisVBttn = nullptr;
  IconButton* wCWAxisHBttn = nullptr;
  IconButton* wCWColorBttn = nullptr;
  IconButton* wCWTransparencyBttn = nullptr;
  IconButton* wCWBrushBttn = nullptr;
  IconButton* wCWGridWidthBttn = nullptr;
  IconButton* wCWGridHeightBttn = nullptr;
  IconButton* wCWLineCountHBttn = nullptr;
  IconButton* wCWSnapshotBttn = nullptr;
  QLabel* wCWClickText = nullptr;
  QLabel* wCWControlText = nullptr;
  IconButton* wCWResetBttn = nullptr;
  IconButton* wCWAppWidthBttn = nullptr;
  IconButton* wCWFileWriteBttn = nullptr;
  IconButton* wCWFileReadBttn = nullptr;
  IconButton* wCWCopyBttn = nullptr;
  IconButton* wCWDataWindowBttn = nullptr;
  TitleArea* wCWGridTitle = nullptr;
  QLabel* wGridTitleText = nullptr;
  QLabel* wGridFooterText = nullptr;
  QLineEdit* wCWGridFooter = nullptr;
  QCheckBox* wCWIndicator = nullptr;
  IconButton* wLunavarexBttn = nullptr;
  IconButton* wHollowbrightBttn = nullptr;
  ImageWell* wImageWell1 = nullptr;
  QLabel* wStaticText3 = nullptr;
  QLabel* wStaticText5 = nullptr;
  QLabel* wCWDescriptionText = nullptr;
  IconButton* wQuickStartBttn = nullptr;
  QLabel* wCWBorderSizeText = nullptr;
  QLabel* wCWBorderTypeText = nullptr;
  IconButton* wCWBorderTypeBttn = nullptr;
  OptionBox* wCWBorderType = nullptr;
  IconButton* wCWProgressionHBttn = nullptr;
  IconButton* wCWProgressionVBttn = nullptr;
  IconButton* wCWBorderBttn = nullptr;
  IconButton* wCWRatioBttn = nullptr;
  IconButton* wCWAspectBttn = nullptr;
  IconButton* wCWOrientationBttn = nullptr;
  QLabel* wCWProgressionHText = nullptr;
  QLabel* wCWProgressionVText = nullptr;
  OptionBox* wCWProgressionV = nullptr;
  OptionBox* wCWProgressionH = nullptr;
  OptionBox* wCWOrientation = nullptr;
  QLabel* wCWOrientationText = nullptr;
  OptionBox* wCWAspect = nullptr;
  QLabel* wCWAspectText = nullptr;
  OptionBox* wCWRatio = nullptr;
  QLabel* wCWRatioText = nullptr;
  UpDownArrows* wCWBorderArrow = nullptr;
  DigitField* wCWBorder = nullptr;
  QLabel* wStaticText14 = nullptr;
  IconButton* wCWFileWriteBttn2 = nullptr;
  IconButton* wCWFileReadBttn2 = nullptr;
  IconButton* wCWCopyBttn2 = nullptr;
  IconButton* wCWDataWindowBttn2 = nullptr;
  IconButton* wCWResetBttn2 = nullptr;
  QLabel* wCWSnapshotText = nullptr;
  QLabel* wCWCopyText = nullptr;
  QLabel* wCWResetText = nullptr;
  QLabel* wCWFileWriteText = nullptr;
  QLabel* wCWFileReadText = nullptr;
  QLabel* wCWDataWindowText = nullptr;
  IconButton* wCWSnapshotBttn2 = nullptr;
  QLabel* wCWClickText111 = nullptr;
  QLabel* wCWClickText11 = nullptr;
  QLabel* wCWClickText1 = nullptr;
  IconButton* wCWGridLockBttn = nullptr;
  IconButton* wCWPaletteWindowBttn = nullptr;
  IconButton* wCWGridVisibleBttn = nullptr;
  TitleArea* wCWTabKeysText = nullptr;
  IconButton* wCWCrossBttn = nullptr;
  QCheckBox* wCWSaveLast = nullptr;
  QCheckBox* wCWWidthSetting = nullptr;
  IconButton* wCWShapeBttn = nullptr;
  OptionBox* wCWShape = nullptr;
  QLabel* wCWShapeText = nullptr;
  IconButton* wCWAspectLockBttn = nullptr;
};
