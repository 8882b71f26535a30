/*
 * Holds the main window's controls as one constant array and makes the compiler check it. Rows
 * gives out a view of that array to be walked from first to last, and Made leads back from a row
 * to the control in a given window, through the member pointer the row carries. The checks ahead
 * of Rows run only in its static_asserts, so a row that breaks a rule stops the build and costs
 * nothing at run time. No control is made or changed here: the pointers Made reads belong to the
 * window passed in. The order of the rows carries meaning, so a row cannot be moved just for
 * tidiness.
 */
#include "controlwindow/ControlTable.h"

#include <string_view>

#include "controlwindow/ControlWindow.h"

namespace ControlTable {
namespace {

// The texts below are string literals put together by the compiler.
#define LX_MAKER_ADDRESS "lunavarex.example.com"
// The argument must itself be a string literal, because the pieces are joined only as neighbouring
// literals: "horizontal" gives "Type of Progression for horizontal gridlines:" and the rest. The
// result is one literal too, which is what lets some rows add further carriage returns straight
// after the macro.
#define LX_PROGRESSION_TAG(axis)                                                          \
  "Type of Progression for " axis " gridlines:\r\rInward: 1 to 0 by 0.618 or the chosen " \
  "Line Ratio\rOutward: 1 to \u221E by 1.618 or the chosen Line Ratio"

// Each of the tags from here to kDataWindowTag serves two rows, the icon in the top row and its
// twin in the icon column, so a change of wording reaches both. They have to be constants of
// static storage, since the constexpr rows keep only a pointer to the text.
constexpr char kSnapshotTag[] = "Save the image inside the border area to an image file";
constexpr char kCopyTag[] = "Copy image to clipboard";
constexpr char kResetTag[] = "Reset all controls to default values";
constexpr char kFileWriteTag[] = "Save program settings to disk";
constexpr char kFileReadTag[] = "Load saved program settings";
constexpr char kDataWindowTag[] = "Display XY coodinates of gridlines";
// The address is a macro and not a char array because only a literal can be spliced between two
// others. Two buttons of the Options page share this tag.
constexpr char kVisitTag[] =
    "Visit " LX_MAKER_ADDRESS " for quickstart guides, examples, tutorials and other documentation.";

// Lines end in a carriage return, as Row::Text asks for. The source breaks inside a sentence are
// not line ends: the neighbouring literals run together, so the space before a closing quote is
// what keeps two words apart, as in "Shift with " and "MouseWheel". The one row that shows this
// text is read-only.
constexpr char kKeysText[] =
    "Hold the Control Key while resizing the grid to lock the center in place.\r"
    "\r"
    "Use other keyboard controls by clicking on this tab and using the left, right, up and down cursor keys:\r"
    "\r"
    "\u00B7 Cursor keys change the number of horizontal and vertical lines.\r"
    "\u00B7 Shift with cursor keys moves the grid on the desktop.\r"
    "\u00B7 Space with cursor keys increases the size of the grid.\r"
    "\u00B7 Alt with cursor keys decreases the size of the grid.\r"
    "\r"
    "The MouseWheel changes the options by clicking on and/or hovering over the controls and icons.  Shift with "
    "MouseWheel on H Width and V Height moves the grid.\r";

// Stands for Face::None, which leaves a control the font it was made with. It suits the rows that
// show a picture, arrows or a drawing instead of text. The empty braces take the defaults of Font,
// so it follows them if they change.
constexpr Font kNoFont{};
constexpr Font kTahoma{Face::Tahoma, 11};
constexpr Font kTahomaBold{Face::Tahoma, 11, true};
// The values are positional: face, size, bold, underline. The two flags here therefore mean bold
// and underlined, while kTahomaBold stops after the first and stays without the line.
constexpr Font kHeader{Face::Tahoma, 11, true, true};
constexpr Font kArial{Face::Arial, 11};

// The enum counts these pages from 0 in the same order as the captions "Controls\nOptions\nKeys"
// in the tab panel's row, so a new page needs its place in both. Page::Window has no short name
// because only the panel's own row uses it.
constexpr Page kControls = Page::Controls;
constexpr Page kOptions = Page::Options;
constexpr Page kKeys = Page::Keys;

constexpr Qt::TextElideMode kMiddle = Qt::ElideMiddle;
// Bevels for rows that depart from the Normal default in Extras. The small one goes to the
// captioned buttons of the Options page and to the line ratio icon; kNoBevel goes to the four
// icons that lie over the descriptions and keep their distance to the right edge.
constexpr IconButton::Bevel kSmall = IconButton::Bevel::Small;
constexpr IconButton::Bevel kNoBevel = IconButton::Bevel::None;

// A row's first two cells: the control's name and the window's member of that name
// (w and the name), which must be of the kind given.
#define LX_CONTROL(Kind, name) #name, Member(std::in_place_type<Slot<Kind>>, &ControlWindow::w##name)

// Tells a row's kind from the type of member pointer its variant holds, not from any control, so
// it works at compile time when no window exists. W must be one of the kinds listed in Member;
// another type does not compile, so a new kind has to be added there first.
template <typename W>
constexpr bool IsKind(const Row& row) {
  return std::holds_alternative<Slot<W>>(row.Holder);
}

// The rows' handlers are bound by kind; a handler given to a kind that takes no such
// event would be dropped without a word.
constexpr bool HandlersFitKinds(std::span<const Row> rows) {
  for (const Row& row : rows) {
    const Handlers& on = row.Handles;
    // These flags sort the row into the groups that share an event. Labels, image wells and the
    // tab panel set none of them, so a single handler in such a row is enough to fail the check.
    const bool button = IsKind<IconButton>(row);
    const bool check = IsKind<QCheckBox>(row);
    const bool digits = IsKind<DigitField>(row);
    const bool slider = IsKind<QSlider>(row);
    const bool canvas = IsKind<PictureCanvas>(row);
    const bool arrows = IsKind<UpDownArrows>(row);
    // The widest group: five kinds report a changed text or value through the one Change handler.
    // A new kind that reports changes must be added here, or its rows are refused.
    const bool changes = digits || slider || IsKind<OptionBox>(row) || IsKind<TitleArea>(row) ||
                         IsKind<QLineEdit>(row);
    // Each clause reads as "a handler is given, but the kind has no such event". The slider
    // CWTransparency passes with Change and Move; give it a Wheel handler and the Wheel clause,
    // which admits only icon buttons and digit fields, turns the result false. The test works one
    // way only: a handler left null is accepted, as in CWLineCountH, a digit field without Key. A
    // new member of Handlers needs a clause of its own here, otherwise it goes unchecked.
    if ((on.Action && !(button || check)) || (on.Change && !changes) || ((on.Up || on.Down) && !arrows) ||
        (on.Wheel && !(button || digits)) || (on.Key && !digits) || ((on.Press || on.Paint) && !canvas) ||
        (on.Move && !(button || slider)) || (on.Enter && !button))
      return false;
  }
  return true;
}

// Compares each pair of names once, j starting behind i. The work grows with the square of the
// number of rows, but it is done while compiling.
constexpr bool NamesAreUnique(std::span<const Row> rows) {
  // One side is made a string_view so that the characters are compared; two bare const char
  // pointers would compare addresses instead. Whole names count, not beginnings, so CWClickText,
  // CWClickText1, CWClickText11 and CWClickText111 can stand side by side.
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i + 1; j < rows.size(); ++j)
      if (std::string_view(rows[i].Name) == rows[j].Name) return false;
  return true;
}

// The tab panel first and alone on the window, as every other control's parent.
constexpr bool PanelComesFirst(std::span<const Row> rows) {
  // The test for an empty table must come first: it keeps rows[0] from reading past the end, and
  // it guarantees the one row that subspan(1) below steps over.
  if (rows.empty() || !IsKind<TabPanelWidget>(rows[0]) || rows[0].On != Page::Window) return false;
  // Both halves are needed. The first refuses a second panel even if it sits on a page, the second
  // refuses any other control placed directly on the window, where it would have no page for a
  // parent.
  for (const Row& row : rows.subspan(1))
    if (IsKind<TabPanelWidget>(row) || row.On == Page::Window) return false;
  return true;
}

// Each place in the Tab key's order is held by exactly one control, from 1 without a gap.
constexpr bool TabStopsAreACount(std::span<const Row> rows) {
  // Counts the rows that take part in the Tab order; a TabStop of 0, the default, means the
  // control has no place in it. The count is also the highest number allowed, which the loop below
  // relies on.
  int stops = 0;
  for (const Row& row : rows) stops += row.With.TabStop > 0 ? 1 : 0;
  // If each number from 1 to the count has exactly one holder, all the counted rows are used up,
  // so none can carry a higher number and no separate test for that is needed. Stops 1, 2, 4 make
  // a count of 3 and fail because nobody holds 3; stops 1, 2, 2 fail because 2 has two holders.
  // The table now runs from 1, the tab panel, to 24, the text of the Keys page, so putting a
  // control in between means raising the number of every one behind it.
  for (int stop = 1; stop <= stops; ++stop) {
    int holders = 0;
    for (const Row& row : rows) holders += row.With.TabStop == stop ? 1 : 0;
    if (holders != 1) return false;
  }
  return true;
}

}  // namespace

// The array is a static constant, so the span stays valid for the whole run and every call returns
// the same rows. LX_CONTROL fills two cells at once: LX_CONTROL(QLabel, CWCopyText) becomes the
// name "CWCopyText" and a pointer to the member wCWCopyText, so a new row also needs a member of
// that name and kind in ControlWindow. In the last two cells the named fields must keep the order
// in which Extras and Handlers declare them, or the row does not compile.
std::span<const Row> Rows() {
  using CW = ControlWindow;
  // Most rows of the Controls page are 25 pixels apart, with the icon at 3, the field at 29 and
  // the description at 115. A digit field of 66, a gap of 1 and arrows of 13 add up to the 80 of
  // an option box, so both end at 109. Descriptions are 120 wide and reach 235, past the layout
  // width of 190. The icons at the right edge therefore overlap them: CWGridLockBttn covers 166 to
  // 184 across and 186 to 207 down, over the ends of "H Width" and "V Height". It must stay behind
  // those labels in the table to lie above them.
  static constexpr Row kRows[] = {
      {LX_CONTROL(TabPanelWidget, TabPanel), Page::Window, {0, 0, 190, 702}, kTahoma, "Controls\nOptions\nKeys",
       nullptr, nullptr, {.TabStop = 1}, {}},
      {LX_CONTROL(PictureCanvas, CWColor), kControls, {29, 223, 53, 24}, kNoFont, nullptr, "Color of the grid lines",
       nullptr, {}, {.Press = &CW::CWColor_MouseDown, .Paint = &CW::CWColor_Paint}},
      {LX_CONTROL(QLabel, CWBrushText), kControls, {115, 289, 120, 22}, kTahoma, "Line Width",
       "Width of the grid lines", nullptr, {}, {}},
      {LX_CONTROL(QLabel, CWTransparencyText), kControls, {115, 248, 120, 22}, kTahoma, "Transparency",
       "Transparency of the grid lines and border", nullptr, {}, {}},
      // Six pixels below its row's top.
      {LX_CONTROL(QSlider, CWTransparency), kControls, {29, 254, 80, 16}, kNoFont, "100",
       "Transparency of the grid lines and border", nullptr, {.TabStop = 9},
       {.Change = &CW::CWTransparency_ValueChanged, .Move = &CW::CWTransparency_MouseDrag}},
      {LX_CONTROL(QLabel, CWLineCountHText), kControls, {115, 72, 120, 22}, kTahoma, "H Lines",
       "Number of horizontal grid lines", nullptr, {.Elide = kMiddle}, {}},
      {LX_CONTROL(DigitField, CWLineCountH), kControls, {29, 73, 66, 24}, kTahoma, "1",
       "Number of horizontal grid lines", nullptr, {.Mask = "###", .TabStop = 3},
       {.Change = &CW::CWLineCountH_TextChange, .Wheel = &CW::CWLineCountH_MouseWheel}},
      {LX_CONTROL(UpDownArrows, CWLineArrowH), kControls, {96, 73, 13, 22}, kNoFont, nullptr,
       "Number of horizontal grid lines", nullptr, {}, {.Up = &CW::CWLineArrowH_Up, .Down = &CW::CWLineArrowH_Down}},
      {LX_CONTROL(QLabel, CWLineCountVText), kControls, {115, 97, 120, 22}, kTahoma, "V Lines",
       "Number of vertical grid lines", nullptr, {.Elide = kMiddle}, {}},
      {LX_CONTROL(DigitField, CWLineCountV), kControls, {29, 98, 66, 24}, kTahoma, "1",
       "Number of vertical grid lines", nullptr, {.Mask = "###", .TabStop = 4},
       {.Change = &CW::CWLineCountV_TextChange, .Wheel = &CW::CWLineCountV_MouseWheel}},
      {LX_CONTROL(UpDownArrows, CWLineArrowV), kControls, {96, 98, 13, 22}, kNoFont, nullptr,
       "Number of vertical grid lines", nullptr, {}, {.Up = &CW::CWLineArrowV_Up, .Down = &CW::CWLineArrowV_Down}},
      {LX_CONTROL(OptionBox, CWAxisH), kControls, {29, 123, 80, 24}, {Face::Tahoma, 10}, "Top",
       "Axis of the horizontal axis of the grid lines as top, bottom, top and bottom, center or none", nullptr,
       {.TabStop = 5}, {.Change = &CW::CWAxisH_TextChanged}},
      {LX_CONTROL(OptionBox, CWAxisV), kControls, {29, 148, 80, 24}, {Face::Tahoma, 10}, "Left",
       "Axis of the vertical axis of the grid lines as left, right, left & right, centered or none", nullptr,
       {.TabStop = 6}, {.Change = &CW::CWAxisV_TextChanged}},
      {LX_CONTROL(DigitField, CWGridWidth), kControls, {29, 173, 66, 24}, kTahoma, "324", "Width of the grid",
       nullptr, {.Mask = "#####", .TabStop = 7},
       {.Change = &CW::CWGridWidth_TextChange, .Wheel = &CW::CWGridWidth_MouseWheel, .Key = &CW::CWGridWidth_KeyDown}},
      {LX_CONTROL(UpDownArrows, CWGridWidthArrow), kControls, {96, 173, 13, 22}, kNoFont, nullptr,
       "Width of the grid.  Hold Control Key while resizing to lock grid center.", nullptr, {},
       {.Up = &CW::CWGridWidthArrow_Up, .Down = &CW::CWGridWidthArrow_Down}},
      {LX_CONTROL(DigitField, CWGridHeight), kControls, {29, 198, 66, 24}, kTahoma, "200", "Height of the grid",
       nullptr, {.Mask = "#####", .TabStop = 8},
       {.Change = &CW::CWGridHeight_TextChange,
        .Wheel = &CW::CWGridHeight_MouseWheel,
        .Key = &CW::CWGridHeight_KeyDown}},
      {LX_CONTROL(UpDownArrows, CWGridHeightArrow), kControls, {96, 198, 13, 22}, kNoFont, nullptr,
       "Height of the grid.Hold Control Key while resizing to lock grid center.", nullptr, {},
       {.Up = &CW::CWGridHeightArrow_Up, .Down = &CW::CWGridHeightArrow_Down}},
      {LX_CONTROL(DigitField, CWBrush), kControls, {29, 289, 66, 24}, kTahoma, "1", "Width of the grid lines",
       nullptr, {.Mask = "###", .TabStop = 10},
       {.Change = &CW::CWBrush_TextChange, .Wheel = &CW::CWBrush_MouseWheel}},
      {LX_CONTROL(UpDownArrows, CWBrushArrow), kControls, {96, 289, 13, 22}, kNoFont, nullptr,
       "Width of the grid lines", nullptr, {}, {.Up = &CW::CWBrushArrow_Up, .Down = &CW::CWBrushArrow_Down}},
      {LX_CONTROL(QLabel, CWGridHeightText), kControls, {115, 198, 120, 22}, kTahoma, "V Height",
       "Height of the grid", nullptr, {.Elide = kMiddle}, {}},
      {LX_CONTROL(QLabel, CWGridWidthText), kControls, {115, 173, 120, 22}, kTahoma, "H Width", "Width of the grid",
       nullptr, {.Elide = kMiddle}, {}},
      {LX_CONTROL(QLabel, CWAxisVText), kControls, {115, 148, 120, 22}, kTahoma, "V Axis",
       "Axis of the vertical axis of the grid lines as left, right, left & right, center or none", nullptr,
       {.Elide = kMiddle}, {}},
      {LX_CONTROL(QLabel, CWAxisHText), kControls, {115, 123, 120, 22}, kTahoma, "H Axis",
       "Axis of the horizontal axis of the grid lines as top, bottom, top and bottom, centered or none", nullptr,
       {.Elide = kMiddle}, {}},
      {LX_CONTROL(QLabel, CWColorText), kControls, {115, 223, 120, 22}, kTahoma, "Line Color",
       "Color of the grid lines", nullptr, {}, {}},

      // Row icons.
      {LX_CONTROL(IconButton, CWLineCountVBttn), kControls, {3, 98, 24, 24}, kNoFont, nullptr, "Vertical gridlines",
       "lxicon20linecountvertical", {},
       {.Action = &CW::CWLineCountVBttn_Action, .Wheel = &CW::CWLineCountVBttn_MouseWheel}},
      {LX_CONTROL(IconButton, CWAxisVBttn), kControls, {3, 148, 24, 24}, kNoFont, nullptr, "Vertical Axis",
       "lxicon20AxisV", {}, {.Action = &CW::CWAxisVBttn_Action, .Wheel = &CW::CWAxisVBttn_MouseWheel}},
      {LX_CONTROL(IconButton, CWAxisHBttn), kControls, {3, 123, 24, 24}, kNoFont, nullptr, "Horizontal Axis",
       "lxicon20AxisH", {}, {.Action = &CW::CWAxisHBttn_Action, .Wheel = &CW::CWAxisHBttn_MouseWheel}},
      {LX_CONTROL(IconButton, CWColorBttn), kControls, {3, 223, 24, 24}, kNoFont, nullptr, "Gridline Color",
       "lxicon20gridlinecolor", {}, {.Action = &CW::CWColorBttn_Action, .Wheel = &CW::CWColorBttn_MouseWheel}},
      {LX_CONTROL(IconButton, CWTransparencyBttn), kControls, {3, 248, 24, 24}, kNoFont, nullptr, "Transparency",
       "lxicon20transparency", {},
       {.Action = &CW::CWTransparencyBttn_Action, .Wheel = &CW::CWTransparencyBttn_MouseWheel}},
      {LX_CONTROL(IconButton, CWBrushBttn), kControls, {3, 289, 24, 24}, kNoFont, nullptr, "Gridine Width",
       "lxicon20gridlinewidth", {}, {.Action = &CW::CWBrushBttn_Action, .Wheel = &CW::CWBrushBttn_MouseWheel}},
      {LX_CONTROL(IconButton, CWGridWidthBttn), kControls, {3, 173, 24, 24}, kNoFont, nullptr,
       "Grid Width.  Use shift key with Mousewheel to move grid left or right.", "lxicon20width", {},
       {.Action = &CW::CWGridWidthBttn_Action, .Wheel = &CW::CWGridWidthBttn_MouseWheel}},
      {LX_CONTROL(IconButton, CWGridHeightBttn), kControls, {3, 198, 24, 24}, kNoFont, nullptr,
       "Grid Height.  Use shift key with Mousewheel to move grid up or down.", "lxicon20height", {},
       {.Action = &CW::CWGridHeightBttn_Action, .Wheel = &CW::CWGridHeightBttn_MouseWheel}},
      {LX_CONTROL(IconButton, CWLineCountHBttn), kControls, {3, 73, 24, 24}, kNoFont, nullptr,
       "Horizontal gridlines", "lxicon20linecounthorizontal", {},
       {.Action = &CW::CWLineCountHBttn_Action, .Wheel = &CW::CWLineCountHBttn_MouseWheel}},

      // Top command row and column headers.
      {LX_CONTROL(IconButton, CWSnapshotBttn), kControls, {29, 29, 24, 24}, kNoFont, nullptr, kSnapshotTag,
       "lxicon20camera", {.Background = Fill::White}, {.Action = &CW::CWSnapshotBttn_Action}},
      {LX_CONTROL(QLabel, CWClickText), kControls, {4, 52, 25, 20}, kHeader, "Click",
       "Click on the icons below to change the control values or cycle through the most common options.  The "
       "mousewheel can also be used to change values or options.",
       nullptr, {}, {}},
      {LX_CONTROL(QLabel, CWControlText), kControls, {32, 52, 77, 20}, kHeader, "       Control      ", nullptr,
       nullptr, {.Centred = true}, {}},
      {LX_CONTROL(IconButton, CWResetBttn), kControls, {81, 29, 24, 24}, kNoFont, nullptr, kResetTag,
       "lxicon20reset", {.Background = Fill::White}, {.Action = &CW::CWResetBttn_Action}},
      {LX_CONTROL(IconButton, CWAppWidthBttn), kControls, {3, 29, 24, 24}, kNoFont, nullptr,
       "Change Control Window from Basic to Advanced to Expert to Icon mode", "lxicon20windowsize",
       {.TakesFocus = true, .TabStop = 2}, {.Action = &CW::CWAppWidthBttn_Action}},
      {LX_CONTROL(IconButton, CWFileWriteBttn), kControls, {107, 29, 24, 24}, kNoFont, nullptr, kFileWriteTag,
       "lxicon20savefile", {.Background = Fill::White}, {.Action = &CW::CWFileWriteBttn_Action}},
      {LX_CONTROL(IconButton, CWFileReadBttn), kControls, {133, 29, 24, 24}, kNoFont, nullptr, kFileReadTag,
       "lxicon20getdata", {.Background = Fill::White}, {.Action = &CW::CWFileReadBttn_Action}},
      {LX_CONTROL(IconButton, CWCopyBttn), kControls, {55, 29, 24, 24}, kNoFont, nullptr, kCopyTag, "lxicon20copy",
       {.Background = Fill::White}, {.Action = &CW::CWCopyBttn_Action}},
      {LX_CONTROL(IconButton, CWDataWindowBttn), kControls, {159, 29, 24, 24}, kNoFont, nullptr, kDataWindowTag,
       "lxicon20xy", {.Background = Fill::White}, {.Action = &CW::CWDataWindowBttn_Action}},

      // Options page, first part.
      {LX_CONTROL(TitleArea, CWGridTitle), kOptions, {10, 49, 170, 30}, kArial, "", nullptr, nullptr,
       {.TabStop = 21}, {.Change = &CW::CWGridTitle_TextChange}},
      {LX_CONTROL(QLabel, GridTitleText), kOptions, {10, 32, 160, 16}, kTahoma, "Grid title",
       "To place title outside the perimeter of the grid, increase the border size in the Advanced controls.",
       nullptr, {}, {}},
      {LX_CONTROL(QLabel, GridFooterText), kOptions, {10, 81, 160, 16}, kTahoma, "Grid footer", nullptr, nullptr,
       {}, {}},
      {LX_CONTROL(QLineEdit, CWGridFooter), kOptions, {11, 98, 170, 30}, kArial, "", nullptr, nullptr,
       {.TabStop = 22}, {.Change = &CW::CWGridFooter_TextChange}},
      {LX_CONTROL(QCheckBox, CWIndicator), kOptions, {10, 148, 168, 22}, kTahoma, "Show grid setting indicators",
       "Enable Application Setting Indicators in when tool bar is 'Icon only' mode so choices for Aspect, Ratio and "
       "Progression Types will be displayed in the top of the border",
       nullptr, {.Ticked = true, .TabStop = 20}, {.Action = &CW::CWIndicator_Action}},
      {LX_CONTROL(IconButton, LunavarexBttn), kOptions, {10, 346, 168, 20}, kTahoma, LX_MAKER_ADDRESS, kVisitTag,
       nullptr, {.Bevel = kSmall}, {.Action = &CW::LunavarexBttn_Action}},
      {LX_CONTROL(IconButton, HollowbrightBttn), kOptions, {10, 368, 168, 20}, kTahoma, "More about Phi",
       "Visit our companion site hollowbright.example.com to learn more about Phi and the Fibonacci series in life, "
       "math, art, stock markets and other areas.",
       nullptr, {.Bevel = kSmall}, {.Action = &CW::HollowbrightBttn_Action}},
      {LX_CONTROL(ImageWell, ImageWell1), kOptions, {8, 217, 54, 54}, kNoFont, nullptr, nullptr, "lxlogo48", {}, {}},
      {LX_CONTROL(QLabel, StaticText3), kOptions, {60, 213, 125, 25}, kTahomaBold, "Lunavarex 1.618", nullptr,
       nullptr, {.Centred = true}, {}},
      {LX_CONTROL(QLabel, StaticText5), kOptions, {60, 244, 125, 25}, {Face::Arial, 9, true}, "Lunavarex Software",
       nullptr, nullptr, {.Centred = true}, {}},

      {LX_CONTROL(QLabel, CWDescriptionText), kControls, {115, 52, 66, 20}, kHeader, "  Description  ",
       "Display or hide the Descriptions with the 'Show Control Descriptions' checkbox on the Options tab.", nullptr,
       {.Centred = true}, {}},
      {LX_CONTROL(IconButton, QuickStartBttn), kOptions, {10, 324, 168, 20}, kTahoma, "Quick Start / Demo Video",
       kVisitTag, nullptr, {.Bevel = kSmall}, {.Action = &CW::QuickStartBttn_Action}},

      // Advanced and expert rows.
      {LX_CONTROL(QLabel, CWBorderSizeText), kControls, {115, 364, 120, 22}, kTahoma, "Border Size",
       "Size of border displayed around the grid for image area for saving to file or copying to clipboard.\r",
       nullptr, {}, {}},
      {LX_CONTROL(QLabel, CWBorderTypeText), kControls, {115, 389, 120, 22}, kTahoma, "Border Type",
       "Type of border around the grid", nullptr, {}, {}},
      {LX_CONTROL(IconButton, CWBorderTypeBttn), kControls, {3, 389, 24, 24}, kNoFont, nullptr, "Border Type",
       "lxicon20bordertype", {}, {.Action = &CW::CWBorderTypeBttn_Action}},
      {LX_CONTROL(OptionBox, CWBorderType), kControls, {29, 389, 80, 24}, kTahoma, "Line/Light",
       "Type of border displayed around the grid for image area for saving to file or copying to clipboard.",
       nullptr, {.TabStop = 14}, {.Change = &CW::CWBorderType_TextChanged}},
      {LX_CONTROL(IconButton, CWProgressionHBttn), kControls, {3, 480, 24, 24}, kNoFont, nullptr,
       "Horizontal Progression", "lxicon20ProgressionH", {}, {.Action = &CW::CWProgressionHBttn_Action}},
      {LX_CONTROL(IconButton, CWProgressionVBttn), kControls, {3, 505, 24, 24}, kNoFont, nullptr,
       "Vertical Progression", "lxicon20ProgressionV", {}, {.Action = &CW::CWProgressionVBttn_Action}},
      {LX_CONTROL(IconButton, CWBorderBttn), kControls, {3, 364, 24, 24}, kNoFont, nullptr, "Border size\r",
       "lxicon20border", {}, {.Action = &CW::CWBorderBttn_Action, .Wheel = &CW::CWBorderBttn_MouseWheel}},
      {LX_CONTROL(IconButton, CWRatioBttn), kControls, {3, 430, 24, 24}, kNoFont, nullptr, "Gridline Ratio",
       "lxicon20lineratio", {.Bevel = kSmall}, {.Action = &CW::CWRatioBttn_Action}},
      {LX_CONTROL(IconButton, CWAspectBttn), kControls, {3, 314, 24, 24}, kNoFont, nullptr, "Aspect Ratio",
       "lxicon20aspect", {}, {.Action = &CW::CWAspectBttn_Action}},
      {LX_CONTROL(IconButton, CWOrientationBttn), kControls, {3, 339, 24, 24}, kNoFont, nullptr, "Orientation",
       "lxicon20gridorientation", {.Background = Fill::Black}, {.Action = &CW::CWOrientationBttn_Action}},
      {LX_CONTROL(QLabel, CWProgressionHText), kControls, {115, 479, 120, 22}, kTahoma, "H Progression",
       LX_PROGRESSION_TAG("horizontal"), nullptr, {.Elide = kMiddle}, {}},
      {LX_CONTROL(QLabel, CWProgressionVText), kControls, {115, 503, 120, 22}, kTahoma, "V Progression",
       LX_PROGRESSION_TAG("vertical"), nullptr, {.Elide = kMiddle}, {}},
      {LX_CONTROL(OptionBox, CWProgressionV), kControls, {29, 505, 80, 24}, kTahoma, "Inward",
       LX_PROGRESSION_TAG("vertical") "\r\r", nullptr, {.TabStop = 18}, {.Change = &CW::CWProgressionV_TextChanged}},
      {LX_CONTROL(OptionBox, CWProgressionH), kControls, {29, 480, 80, 24}, kTahoma, "Inward",
       LX_PROGRESSION_TAG("horizontal") "\r", nullptr, {.TabStop = 17}, {.Change = &CW::CWProgressionH_TextChanged}},
      {LX_CONTROL(OptionBox, CWOrientation), kControls, {29, 339, 80, 24}, kTahoma, "Landscape",
       "Orientation of the grid as landscape or portrait when any Aspect ratio other than 'Variable' is chosen",
       nullptr, {.TabStop = 12}, {.Change = &CW::CWOrientation_TextChanged}},
      {LX_CONTROL(QLabel, CWOrientationText), kControls, {115, 339, 120, 22}, kTahoma, "Orientation",
       "Orientation of the grid as landscape or portrait when any Aspect ratio other than 'Variable' is chosen",
       nullptr, {}, {}},
      {LX_CONTROL(OptionBox, CWAspect), kControls, {29, 314, 80, 24}, kTahoma, "Variable",
       "Ratio of the width to the height of the grid", nullptr, {.TabStop = 11},
       {.Change = &CW::CWAspect_TextChanged}},
      {LX_CONTROL(QLabel, CWAspectText), kControls, {115, 314, 120, 22}, kTahoma, "Aspect",
       "Ratio of the width to the height of the grid", nullptr, {}, {}},
      // A typed number is a ratio of its own: no completion from the rows.
      {LX_CONTROL(OptionBox, CWRatio), kControls, {29, 430, 80, 24}, kTahoma, "Phi",
       "Ratio of each gridline to the next gridline", nullptr, {.Completes = false, .TabStop = 15},
       {.Change = &CW::CWRatio_TextChanged}},
      {LX_CONTROL(QLabel, CWRatioText), kControls, {115, 429, 120, 22}, kTahoma, "Line Ratio",
       "Ratio of each gridline to the next gridline", nullptr, {}, {}},
      {LX_CONTROL(UpDownArrows, CWBorderArrow), kControls, {96, 364, 13, 22}, kNoFont, nullptr,
       "Border of the application surrounding the grid\r", nullptr, {},
       {.Up = &CW::CWBorderArrow_Up, .Down = &CW::CWBorderArrow_Down}},
      // One pixel above its row.
      {LX_CONTROL(DigitField, CWBorder), kControls, {29, 363, 66, 24}, kTahoma, "0",
       "Border of the application surrounding the grid", nullptr, {.Mask = "####", .TabStop = 13},
       {.Change = &CW::CWBorder_TextChange, .Wheel = &CW::CWBorder_MouseWheel, .Key = &CW::CWBorder_KeyDown}},
      {LX_CONTROL(QLabel, StaticText14), kOptions, {10, 390, 168, 20}, kTahomaBold, LX_MAKER_ADDRESS, nullptr,
       nullptr, {.Centred = true}, {}},

      // Program-functions column: each label's top is 4 below its button's.
      {LX_CONTROL(IconButton, CWFileWriteBttn2), kControls, {3, 623, 24, 24}, kNoFont, nullptr, kFileWriteTag,
       "lxicon20savefile", {.Background = Fill::White}, {.Action = &CW::CWFileWriteBttn2_Action}},
      {LX_CONTROL(IconButton, CWFileReadBttn2), kControls, {3, 648, 24, 24}, kNoFont, nullptr, kFileReadTag,
       "lxicon20getdata", {.Background = Fill::White}, {.Action = &CW::CWFileReadBttn2_Action}},
      {LX_CONTROL(IconButton, CWCopyBttn2), kControls, {3, 573, 24, 24}, kNoFont, nullptr, kCopyTag, "lxicon20copy",
       {.Background = Fill::White}, {.Action = &CW::CWCopyBttn2_Action}},
      {LX_CONTROL(IconButton, CWDataWindowBttn2), kControls, {3, 673, 24, 24}, kNoFont, nullptr, kDataWindowTag,
       "lxicon20xy", {.Background = Fill::White}, {.Action = &CW::CWDataWindowBttn2_Action}},
      {LX_CONTROL(IconButton, CWResetBttn2), kControls, {3, 598, 24, 24}, kNoFont, nullptr, kResetTag,
       "lxicon20reset", {.Background = Fill::White}, {.Action = &CW::CWResetBttn2_Action}},
      {LX_CONTROL(QLabel, CWSnapshotText), kControls, {32, 552, 145, 14}, kTahoma, "Save Image", nullptr, nullptr,
       {}, {}},
      {LX_CONTROL(QLabel, CWCopyText), kControls, {32, 577, 145, 14}, kTahoma, "Copy Image", nullptr, nullptr, {},
       {}},
      {LX_CONTROL(QLabel, CWResetText), kControls, {32, 602, 145, 14}, kTahoma, "Reset Settings", nullptr, nullptr,
       {}, {}},
      {LX_CONTROL(QLabel, CWFileWriteText), kControls, {32, 627, 145, 14}, kTahoma, "Save Settings", nullptr,
       nullptr, {}, {}},
      {LX_CONTROL(QLabel, CWFileReadText), kControls, {32, 652, 145, 14}, kTahoma, "Open Settings", nullptr,
       nullptr, {}, {}},
      {LX_CONTROL(QLabel, CWDataWindowText), kControls, {32, 677, 145, 14}, kTahoma, "Data Window", nullptr,
       nullptr, {}, {}},
      {LX_CONTROL(IconButton, CWSnapshotBttn2), kControls, {3, 548, 24, 24}, kNoFont, nullptr, kSnapshotTag,
       "lxicon20camera", {.Background = Fill::White}, {.Action = &CW::CWSnapshotBttn2_Action}},

      // Section titles.
      {LX_CONTROL(QLabel, CWClickText111), kControls, {3, 529, 174, 20}, kTahomaBold, "Program Functions", nullptr,
       nullptr, {}, {}},
      {LX_CONTROL(QLabel, CWClickText11), kControls, {3, 413, 174, 20}, kTahomaBold, "Gridline Ratios and Shapes",
       nullptr, nullptr, {}, {}},
      {LX_CONTROL(QLabel, CWClickText1), kControls, {3, 272, 174, 20}, kTahomaBold, "Grid Properties", nullptr,
       nullptr, {}, {}},

      {LX_CONTROL(IconButton, CWGridLockBttn), kControls, {166, 186, 18, 21}, kNoFont, nullptr,
       "Lock / Unlock ability to drag and resize the grid with the mouse", "lxicon15lockopen",
       {.Bevel = kNoBevel, .Background = Fill::White, .KeepsRightEdge = true}, {.Action = &CW::CWGridLockBttn_Action}},
      {LX_CONTROL(IconButton, CWPaletteWindowBttn), kControls, {83, 223, 25, 25}, {Face::System, 14}, nullptr,
       "Lunavarex Color Palette Creator\r", "lxicon20palette", {}, {.Action = &CW::CWPaletteWindowBttn_Action}},
      {LX_CONTROL(IconButton, CWGridVisibleBttn), kControls, {165, 87, 23, 23}, kNoFont, nullptr,
       "Show or Hide the Grid", "lxicon16onoff", {.Bevel = kNoBevel, .KeepsRightEdge = true},
       {.Action = &CW::CWGridVisibleBttn_Action}},

      // Keys page.
      {LX_CONTROL(TitleArea, CWTabKeysText), kKeys, {8, 32, 170, 233}, {Face::Arial, 10}, kKeysText, nullptr,
       nullptr, {.ReadOnly = true, .TabStop = 24}, {}},

      {LX_CONTROL(IconButton, CWCrossBttn), kControls, {164, 138, 23, 23}, {Face::System, 0}, nullptr,
       "Apply a variety of crosshair or diagonal grids by clicking on this icon or using the mousewheel to make a "
       "selection",
       "lxicon15crosshorver", {.Bevel = kNoBevel, .TakesFocus = true, .KeepsRightEdge = true, .TabStop = 19},
       {.Action = &CW::CWCrossBttn_Action,
        .Wheel = &CW::CWCrossBttn_MouseWheel,
        .Move = &CW::CWCrossBttn_MouseMove,
        .Enter = &CW::CWCrossBttn_MouseEnter}},

      {LX_CONTROL(QCheckBox, CWSaveLast), kOptions, {10, 129, 168, 22}, kTahoma, "Open with last settings used",
       "Open the program with settings from the last time the program was used.", nullptr, {.TabStop = 23},
       {.Action = &CW::CWSaveLast_Action}},
      {LX_CONTROL(QCheckBox, CWWidthSetting), kOptions, {10, 643, 168, 22}, kTahoma, "Show Control Desciptions",
       "On the Control Window, display the control window in wide mode with descriptions of the controls or in "
       "narrow mode with no descriptions.",
       nullptr, {.Ticked = true, .Hidden = true}, {.Action = &CW::CWWidthSetting_Action}},

      // Shape row and the aspect lock.
      {LX_CONTROL(IconButton, CWShapeBttn), kControls, {3, 455, 24, 24}, kNoFont, nullptr, "Shape or template",
       "lxiconpatterns", {}, {.Action = &CW::CWShapeBttn_Action}},
      // A typed text names a figure as it stands: no completion from the rows.
      {LX_CONTROL(OptionBox, CWShape), kControls, {29, 455, 80, 24}, kTahoma, "Rectangle",
       "Geometric shape of the overlay", nullptr, {.Completes = false, .TabStop = 16},
       {.Change = &CW::CWShape_TextChanged}},
      {LX_CONTROL(QLabel, CWShapeText), kControls, {115, 454, 120, 22}, kTahoma, "Shape",
       "Geometric shape of the overlay", nullptr, {}, {}},
      {LX_CONTROL(IconButton, CWAspectLockBttn), kControls, {166, 327, 18, 21}, kNoFont, nullptr,
       "Lock / Unlock aspect ratio on current setting", "lxicon15lockopen",
       {.Bevel = kNoBevel, .Background = Fill::White, .KeepsRightEdge = true},
       {.Action = &CW::CWAspectLockBttn_Action}},
  };
  // The checks stand inside the function because kRows is local to it and can be named nowhere
  // else. They need the array to be constexpr, so every cell has to be a compile-time constant; a
  // text or picture name worked out at run time cannot go into a row.
  static_assert(PanelComesFirst(kRows));
  // Name and member come from the same word in LX_CONTROL, so unique names also mean that no two
  // rows share a member. Without this, a row copied and not renamed would have two controls
  // competing for one pointer, and Made would return the same control for both rows.
  static_assert(NamesAreUnique(kRows));
  // A failure here after adding or removing a focusable control usually means the numbers behind
  // it were not moved up or down.
  static_assert(TabStopsAreACount(kRows));
  // Binding the wrong kind of event would otherwise show only as a control that does not react,
  // since the types of the handlers alone do not give it away: Action, Change, Up, Down and Enter
  // all share one signature.
  static_assert(HandlersFitKinds(kRows));
  // The span takes its length from the array's type, so rows can be added or removed without a
  // count to keep in step.
  return kRows;
}

#undef LX_CONTROL
#undef LX_PROGRESSION_TAG
#undef LX_MAKER_ADDRESS

// Turns a row into the live control by applying its member pointer to the given window. The row
// itself belongs to no window, so the same table serves any ControlWindow. Before the control is
// made the result is the member's null pointer, which stays null in the conversion to QWidget, so
// callers that may come early have to test for it.
QWidget* Made(const ControlWindow& window, const Row& row) {
  // The lambda is compiled once per kind in Member, and the written return type is required:
  // without it each version would return its own pointer type, and std::visit demands a single
  // one. The conversion to QWidget needs the full definition of every kind, so the forward
  // declarations in the header are not enough here. The window is const, but only its pointer is
  // read; the control it leads to can still be changed through the result.
  return std::visit([&window](auto member) -> QWidget* { return window.*member; }, row.Holder);
}

}  // namespace ControlTable
