// The main window as it stands right after it is made: every control's kind, page,
// place, start-up text or value and help tag; the nine lists; creation order; focus.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCompleter>
#include <QLabel>
#include <QSlider>
#include <QTabBar>
#include <cstring>
#include <vector>

#include "FreshStateFixture.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/OverlayPictures.h"
#include "settings/ControlModule.h"

namespace {

// IsKind and StartText both branch on this value. A new kind needs a case in IsKind, or its rows
// fail there, and a case in StartText if its rows give start-up text, because the default there
// yields an empty string.
enum class Kind { Panel, Label, DigitField, TextField, Box, Arrows, Icon, Slider, Canvas, Check, Area, Well };
// Stands for a parent that is none of the panel's pages. It is negative so that it can never equal
// a page index, which counts from 0.
constexpr int kWindow = -1;
// The page constants are the indices passed to the panel's Page(), and the stacking test loops
// from kControls to kKeys, so they must stay consecutive and in the panel's order.
constexpr int kControls = 0;
constexpr int kOptions = 1;
constexpr int kKeys = 2;

// The table fills this struct by position, not by field name, so moving or inserting a field
// shifts the meaning of the values in the rows below.
struct Row {
  // The Qt object name, which Control() uses to find the widget. It must match in spelling and
  // case.
  const char* name;
  Kind kind;
  int page;
  // Measured from the top left corner of the control's parent, which is its page, or the central
  // widget for a kWindow row.
  int left, top, width, height;
  // Label text, field or box text, check box caption, icon picture name or caption;
  // the slider's value as digits; nullptr where there is nothing to compare.
  const char* start;
  // The help text before line ends are converted, so it may hold carriage returns. An empty string
  // demands an empty tag, while nullptr skips the check for that row.
  const char* tag;
};

// Rows that the tables spell with repeated text.
const char* const kProgressionH =
    "Type of Progression for horizontal gridlines:\r\rInward: 1 to 0 by 0.618 or the chosen Line Ratio\r"
    "Outward: 1 to \u221E by 1.618 or the chosen Line Ratio";
// Used by the label's row only. The box of the same name adds returns at the end, so its row holds
// nullptr and a separate test builds the box's tag from this text.
const char* const kProgressionV =
    "Type of Progression for vertical gridlines:\r\rInward: 1 to 0 by 0.618 or the chosen Line Ratio\r"
    "Outward: 1 to \u221E by 1.618 or the chosen Line Ratio";
// Each of these texts serves two buttons, the one in the icon row at the top and its twin in the
// list at the bottom of the Controls page. Changing the text changes what is expected of both.
const char* const kSnapTag = "Save the image inside the border area to an image file";
const char* const kCopyTag = "Copy image to clipboard";
const char* const kResetTag = "Reset all controls to default values";
const char* const kWriteTag = "Save program settings to disk";
const char* const kReadTag = "Load saved program settings";
const char* const kDataTag = "Display XY coodinates of gridlines";

// The whole inventory, in creation order.
const std::vector<Row>& Inventory() {
  // Row order matters here: the stacking test takes each page's rows in this order and compares
  // them with the page's children. A new control belongs at the point where the window creates it,
  // not beside the rows it resembles. The vector is built on the first call and then reused by the
  // tests that loop over it.
  static const std::vector<Row> rows = {
      {"TabPanel", Kind::Panel, kWindow, 0, 0, 190, 702, nullptr, ""},
      {"CWColor", Kind::Canvas, kControls, 29, 223, 53, 24, nullptr, "Color of the grid lines"},
      {"CWBrushText", Kind::Label, kControls, 115, 289, 120, 22, "Line Width", "Width of the grid lines"},
      {"CWTransparencyText", Kind::Label, kControls, 115, 248, 120, 22, "Transparency",
       "Transparency of the grid lines and border"},
      {"CWTransparency", Kind::Slider, kControls, 29, 254, 80, 16, "100", "Transparency of the grid lines and border"},
      {"CWLineCountHText", Kind::Label, kControls, 115, 72, 120, 22, "H Lines", "Number of horizontal grid lines"},
      {"CWLineCountH", Kind::DigitField, kControls, 29, 73, 66, 24, "1", "Number of horizontal grid lines"},
      {"CWLineArrowH", Kind::Arrows, kControls, 96, 73, 13, 22, nullptr, "Number of horizontal grid lines"},
      {"CWLineCountVText", Kind::Label, kControls, 115, 97, 120, 22, "V Lines", "Number of vertical grid lines"},
      {"CWLineCountV", Kind::DigitField, kControls, 29, 98, 66, 24, "1", "Number of vertical grid lines"},
      {"CWLineArrowV", Kind::Arrows, kControls, 96, 98, 13, 22, nullptr, "Number of vertical grid lines"},
      {"CWAxisH", Kind::Box, kControls, 29, 123, 80, 24, "Top",
       "Axis of the horizontal axis of the grid lines as top, bottom, top and bottom, center or none"},
      {"CWAxisV", Kind::Box, kControls, 29, 148, 80, 24, "Left",
       "Axis of the vertical axis of the grid lines as left, right, left & right, centered or none"},
      {"CWGridWidth", Kind::DigitField, kControls, 29, 173, 66, 24, "324", "Width of the grid"},
      {"CWGridWidthArrow", Kind::Arrows, kControls, 96, 173, 13, 22, nullptr,
       "Width of the grid.  Hold Control Key while resizing to lock grid center."},
      {"CWGridHeight", Kind::DigitField, kControls, 29, 198, 66, 24, "200", "Height of the grid"},
      {"CWGridHeightArrow", Kind::Arrows, kControls, 96, 198, 13, 22, nullptr,
       "Height of the grid.Hold Control Key while resizing to lock grid center."},
      {"CWBrush", Kind::DigitField, kControls, 29, 289, 66, 24, "1", "Width of the grid lines"},
      {"CWBrushArrow", Kind::Arrows, kControls, 96, 289, 13, 22, nullptr, "Width of the grid lines"},
      {"CWGridHeightText", Kind::Label, kControls, 115, 198, 120, 22, "V Height", "Height of the grid"},
      {"CWGridWidthText", Kind::Label, kControls, 115, 173, 120, 22, "H Width", "Width of the grid"},
      {"CWAxisVText", Kind::Label, kControls, 115, 148, 120, 22, "V Axis",
       "Axis of the vertical axis of the grid lines as left, right, left & right, center or none"},
      {"CWAxisHText", Kind::Label, kControls, 115, 123, 120, 22, "H Axis",
       "Axis of the horizontal axis of the grid lines as top, bottom, top and bottom, centered or none"},
      {"CWColorText", Kind::Label, kControls, 115, 223, 120, 22, "Line Color", "Color of the grid lines"},
      {"CWLineCountVBttn", Kind::Icon, kControls, 3, 98, 24, 24, "lxicon20linecountvertical", "Vertical gridlines"},
      {"CWAxisVBttn", Kind::Icon, kControls, 3, 148, 24, 24, "lxicon20AxisV", "Vertical Axis"},
      {"CWAxisHBttn", Kind::Icon, kControls, 3, 123, 24, 24, "lxicon20AxisH", "Horizontal Axis"},
      {"CWColorBttn", Kind::Icon, kControls, 3, 223, 24, 24, "lxicon20gridlinecolor", "Gridline Color"},
      {"CWTransparencyBttn", Kind::Icon, kControls, 3, 248, 24, 24, "lxicon20transparency", "Transparency"},
      {"CWBrushBttn", Kind::Icon, kControls, 3, 289, 24, 24, "lxicon20gridlinewidth", "Gridine Width"},
      {"CWGridWidthBttn", Kind::Icon, kControls, 3, 173, 24, 24, "lxicon20width",
       "Grid Width.  Use shift key with Mousewheel to move grid left or right."},
      {"CWGridHeightBttn", Kind::Icon, kControls, 3, 198, 24, 24, "lxicon20height",
       "Grid Height.  Use shift key with Mousewheel to move grid up or down."},
      {"CWLineCountHBttn", Kind::Icon, kControls, 3, 73, 24, 24, "lxicon20linecounthorizontal",
       "Horizontal gridlines"},
      {"CWSnapshotBttn", Kind::Icon, kControls, 29, 29, 24, 24, "lxicon20camera", kSnapTag},
      {"CWClickText", Kind::Label, kControls, 4, 52, 25, 20, "Click",
       "Click on the icons below to change the control values or cycle through the most common options.  The "
       "mousewheel can also be used to change values or options."},
      {"CWControlText", Kind::Label, kControls, 32, 52, 77, 20, "       Control      ", ""},
      {"CWResetBttn", Kind::Icon, kControls, 81, 29, 24, 24, "lxicon20reset", kResetTag},
      {"CWAppWidthBttn", Kind::Icon, kControls, 3, 29, 24, 24, "lxicon20windowsize",
       "Change Control Window from Basic to Advanced to Expert to Icon mode"},
      {"CWFileWriteBttn", Kind::Icon, kControls, 107, 29, 24, 24, "lxicon20savefile", kWriteTag},
      {"CWFileReadBttn", Kind::Icon, kControls, 133, 29, 24, 24, "lxicon20getdata", kReadTag},
      {"CWCopyBttn", Kind::Icon, kControls, 55, 29, 24, 24, "lxicon20copy", kCopyTag},
      {"CWDataWindowBttn", Kind::Icon, kControls, 159, 29, 24, 24, "lxicon20xy", kDataTag},
      {"CWGridTitle", Kind::Area, kOptions, 10, 49, 170, 30, "", ""},
      {"GridTitleText", Kind::Label, kOptions, 10, 32, 160, 16, "Grid title",
       "To place title outside the perimeter of the grid, increase the border size in the Advanced controls."},
      {"GridFooterText", Kind::Label, kOptions, 10, 81, 160, 16, "Grid footer", ""},
      {"CWGridFooter", Kind::TextField, kOptions, 11, 98, 170, 30, "", ""},
      {"CWIndicator", Kind::Check, kOptions, 10, 148, 168, 22, "Show grid setting indicators",
       "Enable Application Setting Indicators in when tool bar is 'Icon only' mode so choices for Aspect, Ratio "
       "and Progression Types will be displayed in the top of the border"},
      {"LunavarexBttn", Kind::Icon, kOptions, 10, 346, 168, 20, nullptr, nullptr},
      {"HollowbrightBttn", Kind::Icon, kOptions, 10, 368, 168, 20, "More about Phi", nullptr},
      {"ImageWell1", Kind::Well, kOptions, 8, 217, 54, 54, nullptr, ""},
      {"StaticText3", Kind::Label, kOptions, 60, 213, 125, 25, "Lunavarex 1.618", ""},
      {"StaticText5", Kind::Label, kOptions, 60, 244, 125, 25, nullptr, ""},
      {"CWDescriptionText", Kind::Label, kControls, 115, 52, 66, 20, "  Description  ",
       "Display or hide the Descriptions with the 'Show Control Descriptions' checkbox on the Options tab."},
      {"QuickStartBttn", Kind::Icon, kOptions, 10, 324, 168, 20, "Quick Start / Demo Video", nullptr},
      {"CWBorderSizeText", Kind::Label, kControls, 115, 364, 120, 22, "Border Size",
       "Size of border displayed around the grid for image area for saving to file or copying to clipboard.\r"},
      {"CWBorderTypeText", Kind::Label, kControls, 115, 389, 120, 22, "Border Type", "Type of border around the grid"},
      {"CWBorderTypeBttn", Kind::Icon, kControls, 3, 389, 24, 24, "lxicon20bordertype", "Border Type"},
      {"CWBorderType", Kind::Box, kControls, 29, 389, 80, 24, "Line/Light",
       "Type of border displayed around the grid for image area for saving to file or copying to clipboard."},
      {"CWProgressionHBttn", Kind::Icon, kControls, 3, 480, 24, 24, "lxicon20ProgressionH", "Horizontal Progression"},
      {"CWProgressionVBttn", Kind::Icon, kControls, 3, 505, 24, 24, "lxicon20ProgressionV", "Vertical Progression"},
      {"CWBorderBttn", Kind::Icon, kControls, 3, 364, 24, 24, "lxicon20border", "Border size\r"},
      {"CWRatioBttn", Kind::Icon, kControls, 3, 430, 24, 24, "lxicon20lineratio", "Gridline Ratio"},
      {"CWAspectBttn", Kind::Icon, kControls, 3, 314, 24, 24, "lxicon20aspect", "Aspect Ratio"},
      {"CWOrientationBttn", Kind::Icon, kControls, 3, 339, 24, 24, "lxicon20gridorientation", "Orientation"},
      {"CWProgressionHText", Kind::Label, kControls, 115, 479, 120, 22, "H Progression", kProgressionH},
      {"CWProgressionVText", Kind::Label, kControls, 115, 503, 120, 22, "V Progression", kProgressionV},
      {"CWProgressionV", Kind::Box, kControls, 29, 505, 80, 24, "Inward", nullptr},
      {"CWProgressionH", Kind::Box, kControls, 29, 480, 80, 24, "Inward", nullptr},
      {"CWOrientation", Kind::Box, kControls, 29, 339, 80, 24, "Landscape",
       "Orientation of the grid as landscape or portrait when any Aspect ratio other than 'Variable' is chosen"},
      {"CWOrientationText", Kind::Label, kControls, 115, 339, 120, 22, "Orientation",
       "Orientation of the grid as landscape or portrait when any Aspect ratio other than 'Variable' is chosen"},
      {"CWAspect", Kind::Box, kControls, 29, 314, 80, 24, "Variable", "Ratio of the width to the height of the grid"},
      {"CWAspectText", Kind::Label, kControls, 115, 314, 120, 22, "Aspect",
       "Ratio of the width to the height of the grid"},
      {"CWRatio", Kind::Box, kControls, 29, 430, 80, 24, "Phi", "Ratio of each gridline to the next gridline"},
      {"CWRatioText", Kind::Label, kControls, 115, 429, 120, 22, "Line Ratio",
       "Ratio of each gridline to the next gridline"},
      {"CWBorderArrow", Kind::Arrows, kControls, 96, 364, 13, 22, nullptr,
       "Border of the application surrounding the grid\r"},
      {"CWBorder", Kind::DigitField, kControls, 29, 363, 66, 24, "0",
       "Border of the application surrounding the grid"},
      {"StaticText14", Kind::Label, kOptions, 10, 390, 168, 20, nullptr, ""},
      {"CWFileWriteBttn2", Kind::Icon, kControls, 3, 623, 24, 24, "lxicon20savefile", kWriteTag},
      {"CWFileReadBttn2", Kind::Icon, kControls, 3, 648, 24, 24, "lxicon20getdata", kReadTag},
      {"CWCopyBttn2", Kind::Icon, kControls, 3, 573, 24, 24, "lxicon20copy", kCopyTag},
      {"CWDataWindowBttn2", Kind::Icon, kControls, 3, 673, 24, 24, "lxicon20xy", kDataTag},
      {"CWResetBttn2", Kind::Icon, kControls, 3, 598, 24, 24, "lxicon20reset", kResetTag},
      {"CWSnapshotText", Kind::Label, kControls, 32, 552, 145, 14, "Save Image", ""},
      {"CWCopyText", Kind::Label, kControls, 32, 577, 145, 14, "Copy Image", ""},
      {"CWResetText", Kind::Label, kControls, 32, 602, 145, 14, "Reset Settings", ""},
      {"CWFileWriteText", Kind::Label, kControls, 32, 627, 145, 14, "Save Settings", ""},
      {"CWFileReadText", Kind::Label, kControls, 32, 652, 145, 14, "Open Settings", ""},
      {"CWDataWindowText", Kind::Label, kControls, 32, 677, 145, 14, "Data Window", ""},
      {"CWSnapshotBttn2", Kind::Icon, kControls, 3, 548, 24, 24, "lxicon20camera", kSnapTag},
      {"CWClickText111", Kind::Label, kControls, 3, 529, 174, 20, "Program Functions", ""},
      {"CWClickText11", Kind::Label, kControls, 3, 413, 174, 20, "Gridline Ratios and Shapes", ""},
      {"CWClickText1", Kind::Label, kControls, 3, 272, 174, 20, "Grid Properties", ""},
      {"CWGridLockBttn", Kind::Icon, kControls, 166, 186, 18, 21, "lxicon15lockopen",
       "Lock / Unlock ability to drag and resize the grid with the mouse"},
      {"CWPaletteWindowBttn", Kind::Icon, kControls, 83, 223, 25, 25, "lxicon20palette",
       "Lunavarex Color Palette Creator\r"},
      {"CWGridVisibleBttn", Kind::Icon, kControls, 165, 87, 23, 23, "lxicon16onoff", "Show or Hide the Grid"},
      {"CWTabKeysText", Kind::Area, kKeys, 8, 32, 170, 233, nullptr, ""},
      {"CWCrossBttn", Kind::Icon, kControls, 164, 138, 23, 23, "lxicon15crosshorver",
       "Apply a variety of crosshair or diagonal grids by clicking on this icon or using the mousewheel to make a "
       "selection"},
      {"CWSaveLast", Kind::Check, kOptions, 10, 129, 168, 22, "Open with last settings used",
       "Open the program with settings from the last time the program was used."},
      {"CWWidthSetting", Kind::Check, kOptions, 10, 643, 168, 22, "Show Control Desciptions",
       "On the Control Window, display the control window in wide mode with descriptions of the controls or in "
       "narrow mode with no descriptions."},
      {"CWShapeBttn", Kind::Icon, kControls, 3, 455, 24, 24, "lxiconpatterns", "Shape or template"},
      {"CWShape", Kind::Box, kControls, 29, 455, 80, 24, "Rectangle", "Geometric shape of the overlay"},
      {"CWShapeText", Kind::Label, kControls, 115, 454, 120, 22, "Shape", "Geometric shape of the overlay"},
      {"CWAspectLockBttn", Kind::Icon, kControls, 166, 327, 18, 21, "lxicon15lockopen",
       "Lock / Unlock aspect ratio on current setting"},
  };
  // The reference stays valid until the program ends, because the vector is a static local.
  return rows;
}

// The test is made with dynamic_cast, so a subclass passes as its base kind and a null pointer
// matches no kind. Where two kinds could share a base class, the case also rules out the more
// special one.
bool IsKind(QWidget* w, Kind kind) {
  switch (kind) {
    case Kind::Panel: return dynamic_cast<TabPanelWidget*>(w) != nullptr;
    // An image well that derives from QLabel would pass the first cast too, so it is excluded here
    // and can only count as a Well.
    case Kind::Label: return dynamic_cast<QLabel*>(w) != nullptr && dynamic_cast<ImageWell*>(w) == nullptr;
    case Kind::DigitField: return dynamic_cast<DigitField*>(w) != nullptr;
    // Digit fields are read as QLineEdit in StartText, so a plain text field has to be told apart
    // by not being a DigitField.
    case Kind::TextField: return dynamic_cast<QLineEdit*>(w) != nullptr && dynamic_cast<DigitField*>(w) == nullptr;
    case Kind::Box: return dynamic_cast<OptionBox*>(w) != nullptr;
    case Kind::Arrows: return dynamic_cast<UpDownArrows*>(w) != nullptr;
    case Kind::Icon: return dynamic_cast<IconButton*>(w) != nullptr;
    case Kind::Slider: return dynamic_cast<QSlider*>(w) != nullptr;
    case Kind::Canvas: return dynamic_cast<PictureCanvas*>(w) != nullptr;
    case Kind::Check: return dynamic_cast<QCheckBox*>(w) != nullptr;
    case Kind::Area: return dynamic_cast<TitleArea*>(w) != nullptr;
    case Kind::Well: return dynamic_cast<ImageWell*>(w) != nullptr;
  }
  // Reached only by a value outside the enum, since each named kind returns above.
  return false;
}

// What a control shows as its start-up text, by kind.
QString StartText(QWidget* w, Kind kind) {
  // The static casts do no checking, so the kind passed in must be the widget's real one.
  switch (kind) {
    case Kind::Label: return static_cast<QLabel*>(w)->text();
    case Kind::DigitField:
    case Kind::TextField: return static_cast<QLineEdit*>(w)->text();
    case Kind::Box: return static_cast<QComboBox*>(w)->currentText();
    case Kind::Check: return static_cast<QCheckBox*>(w)->text();
    // The number is turned into digits so that it can be compared with the table's text: a value
    // of 100 becomes "100".
    case Kind::Slider: return QString::number(static_cast<QSlider*>(w)->value());
    case Kind::Area: return static_cast<QPlainTextEdit*>(w)->toPlainText();
    case Kind::Icon: {
      auto* icon = static_cast<IconButton*>(w);
      // A caption wins over a picture. QuickStartBttn gives "Quick Start / Demo Video", while
      // CWColorBttn has no caption and gives the picture name "lxicon20gridlinecolor".
      return icon->text().isEmpty() ? icon->PictureName() : icon->text();
    }
    // Panels, arrows, canvases and wells have no text to compare. Their rows hold nullptr as the
    // start, so the inventory test does not ask for it.
    default: return QString();
  }
}

// Only the direct parent is compared. A control nested in another widget on a page gives kWindow
// as well, which is why the inventory test also checks the parent of such rows.
int PageIndex(QWidget* w) {
  auto* panel = ControlWindow::Instance().TabPanel();
  for (int i = 0; i < panel->PageCount(); ++i)
    if (w->parentWidget() == panel->Page(i)) return i;
  return kWindow;
}

// The search goes through the whole tree below the window, so the page need not be known. It
// returns nullptr when no widget has that name. Going through Instance() means that the first call
// also makes the window if there is none yet.
QWidget* Control(const char* name) {
  return ControlWindow::Instance().findChild<QWidget*>(QString::fromLatin1(name));
}

// Every test meets the window as it is made.
using ControlWindowInventory = FreshStateTest;

}  // namespace

TEST_F(ControlWindowInventory, CreationRunsNoHandlerAndTouchesNoSetting) {
  // The fresh start has discarded any window an earlier test made.
  ASSERT_FALSE(ControlWindow::Exists());
  // The reference is dropped on purpose: the call is made for its side effect of building the
  // window.
  ControlWindow::Instance();
  EXPECT_TRUE(ControlWindow::Exists());
  // The settings the change handlers would write keep their start-up values.
  EXPECT_EQ(ControlModule::Figure.AxisH, 0);
  // The box already shows "Left" at this point, so filling a list and selecting its first row must
  // leave the setting at 0.
  EXPECT_EQ(ControlModule::Figure.AxisV, 0);
  EXPECT_EQ(ControlModule::Figure.SymmetryH, 1);
  EXPECT_EQ(ControlModule::Figure.LineCountH, 1);
  // The same number as the start text of CWGridWidth in the table, so field and setting agree from
  // the start without either having been edited.
  EXPECT_EQ(ControlModule::Grid.GridWidth, 324);
  EXPECT_EQ(ControlModule::Grid.Brush, 1);
  EXPECT_EQ(ControlModule::Grid.Border, 0);
  EXPECT_DOUBLE_EQ(ControlModule::Figure.Ratio, 1.61803398874989);
  // The border type box shows "Line/Light" from the start while the setting is still empty. A
  // handler that copied the box's text during creation would be caught here.
  EXPECT_TRUE(ControlModule::Figure.BorderType.isEmpty());
  EXPECT_FALSE(ControlModule::Files.SaveLastSettings);
  EXPECT_EQ(ControlModule::Pictures.o, nullptr);
}

TEST_F(ControlWindowInventory, EveryControlHasItsKindPagePlaceTextAndHelpTag) {
  // The window is made once before the loop, and the reference is needed for the central widget
  // check on kWindow rows.
  ControlWindow& window = ControlWindow::Instance();
  for (const Row& row : Inventory()) {
    // Adds the control's name to any failure inside this pass of the loop, which would otherwise
    // show only values.
    SCOPED_TRACE(row.name);
    QWidget* w = Control(row.name);
    // A missing control ends the whole test, since the checks below would use a null pointer. Rows
    // after it are then not examined. The other checks let the loop go on, so one run can report
    // several wrong controls.
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(IsKind(w, row.kind));
    EXPECT_EQ(PageIndex(w), row.page);
    // PageIndex gives kWindow for any parent that is not a page, so this narrows it down to the
    // central widget. In the table only TabPanel takes this path.
    if (row.page == kWindow) {
      EXPECT_EQ(w->parentWidget(), window.centralWidget());
    }
    EXPECT_EQ(w->geometry(), QRect(row.left, row.top, row.width, row.height));
    // An empty start is still compared: CWGridTitle and CWGridFooter have "" and must really be
    // empty. Only nullptr skips the check.
    if (row.start) {
      EXPECT_EQ(StartText(w, row.kind), QString::fromUtf8(row.start));
    }
    if (row.tag) {
      // Read as UTF-8 because the progression tags contain the infinity sign, which is outside
      // Latin-1.
      const QString tag = QString::fromUtf8(row.tag);
      EXPECT_EQ(ControlWindow::HelpTag(w), tag);
      // The tooltip is the tag with each carriage return turned into a line feed, so "Border
      // size\r" must show as "Border size\n". The replacement works on a temporary copy and leaves
      // tag unchanged.
      EXPECT_EQ(w->toolTip(), QString(tag).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }
  }
}

TEST_F(ControlWindowInventory, AccessorsReturnTheNamedControls) {
  ControlWindow& w = ControlWindow::Instance();
  // The accessors return different widget types, which convert to QWidget* here so that one loop
  // can compare them. The list is a selection of controls, not the full inventory.
  const std::vector<std::pair<const char*, QWidget*>> pairs = {
      {"TabPanel", w.TabPanel()},           {"CWColor", w.CWColor()},
      {"CWTransparency", w.CWTransparency()}, {"CWLineCountH", w.CWLineCountH()},
      {"CWAxisH", w.CWAxisH()},             {"CWGridWidth", w.CWGridWidth()},
      {"CWGridTitle", w.CWGridTitle()},     {"CWGridFooter", w.CWGridFooter()},
      {"CWSaveLast", w.CWSaveLast()},       {"CWCrossBttn", w.CWCrossBttn()},
      {"CWTabKeysText", w.CWTabKeysText()}, {"ImageWell1", w.ImageWell1()},
      {"CWAspectLockBttn", w.CWAspectLockBttn()}, {"CWShape", w.CWShape()},
      {"CWLineArrowH", w.CWLineArrowH()},   {"StaticText14", w.StaticText14()},
  };
  for (const auto& [name, control] : pairs) {
    // Comparing addresses shows that the accessor and the name lead to the same object, which
    // catches two accessors that have been swapped even when their types agree.
    EXPECT_EQ(Control(name), control) << name;
  }
  // A further call must hand back the same window, not build a second one.
  EXPECT_EQ(&ControlWindow::Instance(), &w);
}

// Qt keeps sibling widgets in stacking order, with later children drawn above earlier ones, and
// the topmost gets the mouse. This matters where controls overlap: CWGridLockBttn covers x 166 to
// 184 and y 186 to 207, while the label CWGridWidthText spans x 115 to 235 and y 173 to 195. The
// button has to come later to stay visible and clickable.
TEST_F(ControlWindowInventory, LaterControlsLieAboveEarlierOnes) {
  ControlWindow::Instance();
  for (int page = kControls; page <= kKeys; ++page) {
    QStringList expected;
    for (const Row& row : Inventory())
      if (row.page == page) expected << QString::fromLatin1(row.name);
    QStringList stacked;
    QWidget* pageWidget = ControlWindow::Instance().TabPanel()->Page(page);
    // The page may own objects that the table does not list, so children are filtered by name.
    // What remains must have the same order as the table and lack nothing.
    for (QObject* child : pageWidget->children())
      if (child->isWidgetType() && expected.contains(child->objectName())) stacked << child->objectName();
    EXPECT_EQ(stacked, expected) << "page " << page;
  }
}

TEST_F(ControlWindowInventory, NineListsHoldTheirStartUpRowsWithTheFirstSelected) {
  ControlWindow& w = ControlWindow::Instance();
  struct List {
    OptionBox* box;
    QStringList rows;
  };
  // The order of the entries is part of the check, because the rows are compared as whole lists
  // and the first one must be selected.
  const List lists[] = {
      {w.CWAxisH(), {"Top", "Bottom", "Top&Bottom", "Center", "None"}},
      {w.CWAxisV(), {"Left", "Right", "Left&Right", "Center", "None"}},
      {w.CWOrientation(), {"Landscape", "Portrait"}},
      {w.CWAspect(),
       {"Variable", "1:Phi", "1:1", "Digital 4:3", "Digital 16:9", "Digital 16:10", "Photo 4x6", "Photo 5x7",
        "Photo 8x10", "Photo 11x14", "Paper 3x5", "Paper 8.5x11", "Paper 8.5x14", "Paper 11x17", "Paper A4",
        "User"}},
      {w.CWBorderType(), {"Line/Light", "Light Only", "Line/Dark", "Dark Only", "Line Only", "No Border"}},
      {w.CWRatio(),
       {"Phi", "Sq Root Phi", "Marquardt Ratio", "Fibonacci Series", "Phi Squared", "1", "2", "3", "Sq Root 2",
        "Sq Root 3", "Sq Root 5", "User"}},
      {w.CWShape(),
       {"Rectangle", "Triangle Inside", "Triangle Outside", "Oval", "Spiral", "Face", "Levin Dental",
        "Price-Time"}},
      {w.CWProgressionH(), {"Inward", "Outward"}},
      {w.CWProgressionV(), {"Inward", "Outward"}},
  };
  for (const List& list : lists) {
    // The box's own name marks the failures, since the struct carries no label.
    SCOPED_TRACE(list.box->objectName().toStdString());
    EXPECT_EQ(list.box->Rows(), list.rows);
    EXPECT_EQ(list.box->currentIndex(), 0);
    EXPECT_EQ(list.box->currentText(), list.rows.first());
    // An editable box can show text that is not in its list, so the checks above compare the index
    // and the text separately.
    EXPECT_TRUE(list.box->isEditable());
    // Without this policy Qt's default would append typed text to the list when Return is pressed,
    // and the rows would no longer be the fixed set above.
    EXPECT_EQ(list.box->insertPolicy(), QComboBox::NoInsert);
    // The ratio and shape boxes must have no completer. Qt gives an editable combo box one by
    // itself, so it has to be taken away from these two.
    const bool completes = list.box != w.CWRatio() && list.box != w.CWShape();
    EXPECT_EQ(list.box->completer() != nullptr, completes);
    if (completes) {
      // Qt's automatic completer ignores case, so case sensitivity has to be set explicitly on
      // each of the other seven boxes.
      EXPECT_EQ(list.box->completer()->caseSensitivity(), Qt::CaseSensitive);
    }
  }
}

TEST_F(ControlWindowInventory, ProgressionBoxesAddTrailingReturnsToTheLabelText) {
  ControlWindow& w = ControlWindow::Instance();
  // One return after the label's text for the horizontal box, but two for the vertical one below.
  // The two boxes differ, so the tags cannot be built by one shared rule.
  EXPECT_EQ(ControlWindow::HelpTag(w.CWProgressionH()), QString::fromUtf8(kProgressionH) + "\r");
  EXPECT_EQ(ControlWindow::HelpTag(w.CWProgressionV()), QString::fromUtf8(kProgressionV) + "\r\r");
}

TEST_F(ControlWindowInventory, StatesStylesAndWindowProperties) {
  ControlWindow& w = ControlWindow::Instance();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Lunavarex"));
  // Equal to the width of TabPanel in the table, so the panel, placed at x 0, fills the window
  // from side to side.
  EXPECT_EQ(w.Width(), 190);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
  // menuWidget() only reports what is there and gives null if no menu bar was made. Asking
  // menuBar() instead would create one, and the check could not fail.
  EXPECT_NE(w.menuWidget(), nullptr);

  auto* panel = w.TabPanel();
  // Fatal on failure, because the lines below read the pages by index.
  ASSERT_EQ(panel->PageCount(), 3);
  EXPECT_EQ(panel->Caption(0), QStringLiteral("Controls"));
  EXPECT_EQ(panel->Caption(1), QStringLiteral("Options"));
  EXPECT_EQ(panel->Caption(2), QStringLiteral("Keys"));
  EXPECT_EQ(panel->Value(), 0);
  // isHidden() tells whether the widget itself was hidden, whatever the state of its parents.
  // isVisible() would also depend on the window being on screen.
  EXPECT_FALSE(panel->Page(0)->isHidden());
  EXPECT_TRUE(panel->Page(1)->isHidden());

  // Check boxes and the hidden width switch.
  EXPECT_FALSE(w.CWSaveLast()->isChecked());
  EXPECT_TRUE(w.CWIndicator()->isChecked());
  EXPECT_TRUE(w.CWWidthSetting()->isChecked());
  EXPECT_TRUE(w.CWWidthSetting()->isHidden());
  for (const Row& row : Inventory())
    if (std::strcmp(row.name, "CWWidthSetting") != 0) {
      // Controls on the two pages not in front pass as well: hiding a page does not mark its
      // children as hidden themselves.
      EXPECT_FALSE(Control(row.name)->isHidden()) << row.name;
    }

  // The slider's range and steps.
  EXPECT_EQ(w.CWTransparency()->minimum(), 0);
  // A new QSlider runs from 0 to 99 and clamps what it is given. The maximum must therefore be
  // raised before the start value of 100 is set, or the slider would stay at 99.
  EXPECT_EQ(w.CWTransparency()->maximum(), 100);
  EXPECT_EQ(w.CWTransparency()->singleStep(), 1);
  // Qt's default page step is 10, so this has to be set. With 20, five page steps cross the whole
  // range.
  EXPECT_EQ(w.CWTransparency()->pageStep(), 20);
  EXPECT_EQ(w.CWTransparency()->tickPosition(), QSlider::NoTicks);

  // Masks and alignment of the digit fields.
  const std::pair<DigitField*, int> masks[] = {{w.CWLineCountH(), 3}, {w.CWLineCountV(), 3}, {w.CWGridWidth(), 5},
                                               {w.CWGridHeight(), 5}, {w.CWBrush(), 3},      {w.CWBorder(), 4}};
  for (const auto& [field, digits] : masks) {
    EXPECT_EQ(field->MaxDigits(), digits) << field->objectName().toStdString();
    // Tested as a bit, because the alignment value may also carry a vertical flag.
    EXPECT_TRUE(field->alignment() & Qt::AlignRight);
  }

  // Text sizes that differ from the common 11.
  EXPECT_EQ(w.CWAxisH()->font().pixelSize(), 10);
  // pixelSize() gives -1 for a font sized in points, so these checks also require the sizes to be
  // set in pixels.
  EXPECT_EQ(w.CWAxisV()->font().pixelSize(), 10);
  EXPECT_EQ(w.CWTabKeysText()->font().pixelSize(), 10);
  EXPECT_EQ(w.CWPaletteWindowBttn()->font().pixelSize(), 14);
  EXPECT_EQ(w.StaticText5()->font().pixelSize(), 9);
  EXPECT_EQ(w.CWLineCountHText()->font().pixelSize(), 11);
  EXPECT_EQ(w.CWAspect()->font().pixelSize(), 11);
  EXPECT_EQ(w.TabPanel()->font().pixelSize(), 11);

  // Bold and underlined headers, bold section titles, plain column labels.
  EXPECT_TRUE(w.CWClickText()->font().bold() && w.CWClickText()->font().underline());
  EXPECT_TRUE(w.CWDescriptionText()->font().bold() && w.CWDescriptionText()->font().underline());
  // Section titles must be bold without an underline, which sets them apart from the column
  // headers checked above.
  EXPECT_TRUE(w.CWClickText1()->font().bold() && !w.CWClickText1()->font().underline());
  EXPECT_FALSE(w.CWSnapshotText()->font().bold());
  EXPECT_TRUE(w.CWControlText()->alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(w.StaticText3()->font().bold());

  // Bevels and fills.
  EXPECT_EQ(w.CWRatioBttn()->BevelStyle(), IconButton::Bevel::Small);
  EXPECT_EQ(w.CWAspectBttn()->BevelStyle(), IconButton::Bevel::Normal);
  EXPECT_EQ(w.QuickStartBttn()->BevelStyle(), IconButton::Bevel::Small);
  // These four small buttons sit at the right edge of the Controls page, over the description
  // labels, and carry no bevel, unlike the icons in the left column checked above.
  for (IconButton* edge : {w.CWGridVisibleBttn(), w.CWCrossBttn(), w.CWGridLockBttn(), w.CWAspectLockBttn()})
    EXPECT_EQ(edge->BevelStyle(), IconButton::Bevel::None);
  EXPECT_EQ(w.CWOrientationBttn()->Background(), QColor(Qt::black));
  EXPECT_EQ(w.CWSnapshotBttn()->Background(), QColor(Qt::white));
  // A default QColor is invalid, so this tells a button with no background colour from one that
  // was given white or black.
  EXPECT_FALSE(w.CWAppWidthBttn()->Background().isValid());
  EXPECT_FALSE(w.CWGridVisibleBttn()->Background().isValid());
  EXPECT_EQ(w.CWGridLockBttn()->Background(), QColor(Qt::white));

  // Every picture the controls name exists; the logo too.
  for (const Row& row : Inventory()) {
    auto* icon = dynamic_cast<IconButton*>(Control(row.name));
    // Buttons with a caption are passed over, as StartText treats them as text and not as a
    // picture. Widgets that are not icon buttons give null from the cast and are skipped too.
    if (icon && icon->text().isEmpty()) {
      // A picture name that cannot be loaded would leave a null picture, which the comparison of
      // names in the inventory test would not notice.
      EXPECT_FALSE(icon->Picture().isNull()) << row.name;
    }
  }
  EXPECT_FALSE(w.ImageWell1()->pixmap().isNull());

  // The text areas.
  EXPECT_TRUE(w.CWTabKeysText()->isReadOnly());
  EXPECT_FALSE(w.CWGridTitle()->isReadOnly());
  // Otherwise Tab would type a tab character into the title, and the keyboard could not move on to
  // CWGridFooter, the next stop in the Options order. The focus chain test cannot see this, as it
  // follows links and presses no keys.
  EXPECT_TRUE(w.CWGridTitle()->tabChangesFocus());
  EXPECT_EQ(w.CWGridTitle()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(ControlWindowInventory, KeysPageExplainsTheKeyboardLineByLine) {
  // split() keeps empty parts, so blank lines count and the indices below are true line numbers,
  // starting at 0.
  const QStringList lines = ControlWindow::Instance().CWTabKeysText()->toPlainText().split(QLatin1Char('\n'));
  // A text that ends with a line break yields one more, empty part: "a\nb\n" splits into three.
  // Ten lines therefore give 11. The check is fatal because the lines are then read by index.
  ASSERT_EQ(lines.size(), 11);  // ten lines, each ended by a line break
  EXPECT_EQ(lines[0], "Hold the Control Key while resizing the grid to lock the center in place.");
  EXPECT_TRUE(lines[1].isEmpty());
  EXPECT_TRUE(lines[3].isEmpty());
  // The middle dot is not ASCII, so the expected text is converted from UTF-8 explicitly.
  EXPECT_EQ(lines[4], QString::fromUtf8("\u00B7 Cursor keys change the number of horizontal and vertical lines."));
  EXPECT_EQ(lines[7], QString::fromUtf8("\u00B7 Alt with cursor keys decreases the size of the grid."));
  EXPECT_TRUE(lines[8].isEmpty());
  // A single line of the page: the compiler joins the two string pieces, and there is no break
  // between them.
  EXPECT_EQ(lines[9],
            "The MouseWheel changes the options by clicking on and/or hovering over the controls and icons.  Shift "
            "with MouseWheel on H Width and V Height moves the grid.");
  EXPECT_TRUE(lines[10].isEmpty());
}

TEST_F(ControlWindowInventory, FocusTakersAndTabOrder) {
  ControlWindow& w = ControlWindow::Instance();
  // This is not creation order. CWTransparency is created before CWLineCountH but comes eighth
  // here, and CWAppWidthBttn comes first although many controls are made before it. Qt links
  // widgets in the order they are made, so the window must set this order itself, and a new focus
  // taker needs a place in it.
  const QStringList controlsOrder = {"CWAppWidthBttn", "CWLineCountH",   "CWLineCountV",   "CWAxisH",
                                     "CWAxisV",        "CWGridWidth",    "CWGridHeight",   "CWTransparency",
                                     "CWBrush",        "CWAspect",       "CWOrientation",  "CWBorder",
                                     "CWBorderType",   "CWRatio",        "CWShape",        "CWProgressionH",
                                     "CWProgressionV", "CWCrossBttn"};
  // Here too the order differs from creation: CWIndicator leads, though CWGridTitle is made before
  // it.
  const QStringList optionsOrder = {"CWIndicator", "CWGridTitle", "CWGridFooter", "CWSaveLast"};

  // Exactly these controls (and the panel, the keys text and the hidden width switch) take the focus.
  QStringList takers = controlsOrder + optionsOrder;
  // These take the focus but belong to neither Tab list: the panel is not on a page, the keys text
  // is on the third page, and the width switch is hidden.
  takers << "TabPanel" << "CWTabKeysText" << "CWWidthSetting";
  // Both sides are compared as booleans, so a listed control that refuses the focus fails, and so
  // does an unlisted one that accepts it.
  for (const Row& row : Inventory())
    EXPECT_EQ(Control(row.name)->focusPolicy() != Qt::NoFocus, takers.contains(QString::fromLatin1(row.name)))
        << row.name;

  // The Tab key's order on each page: the focus chain, as far as it visits the page's focus takers.
  auto chainOn = [&](QWidget* start, QWidget* page) {
    // Names are gathered in the order met, with start first if it qualifies.
    QStringList visited;
    QWidget* at = start;
    // Qt's focus chain is a ring through the widgets of the window, so the walk ends when it is
    // back at start. The test comes after the step, as a check at the top would end the loop at
    // once.
    do {
      // The parent check drops other pages and inner parts such as the line edit inside an
      // editable box. The TabFocus bit drops widgets that take the focus by click only, and the
      // last condition drops CWWidthSetting, which is hidden.
      if (at->parentWidget() == page && (at->focusPolicy() & Qt::TabFocus) && !at->isHidden())
        visited << at->objectName();
      at = at->nextInFocusChain();
    } while (at != start);
    return visited;
  };
  // The start must be the first name of the expected list. From any other widget the ring would
  // give the same names rotated, and the comparison would fail.
  EXPECT_EQ(chainOn(w.CWAppWidthBttn(), w.TabPanel()->Page(kControls)), controlsOrder);
  EXPECT_EQ(chainOn(w.CWIndicator(), w.TabPanel()->Page(kOptions)), optionsOrder);
}
