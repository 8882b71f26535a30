#include "controlwindow/SettingsApply.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "controlwindow/OptionControls.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "overlay/RedrawHold.h"
#include "overlay/SizeLimits.h"
#include "platform/base/Numbers.h"
#include "platform/desktop/Screen.h"
#include "platform/desktop/ScreenAreas.h"
#include "settings/ControlModule.h"
#include "settings/SizeModes.h"
#include "texts/LanguageFunctions.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

namespace ControlModule {
namespace {

namespace OC = OptionControls;
using OC::Option;

const QString kExtra4 = QStringLiteral("ExtraPString4");

// Stored coordinates beyond this are no screen position at all.
constexpr double kPositionLimit = kFieldLimit;

// A stored coordinate, or nothing when it is no usable number.
std::optional<int> StoredPosition(double value) {
  if (!std::isfinite(value) || std::fabs(value) > kPositionLimit) return std::nullopt;
  return Int(value);
}

// Writes a stored option text into its control.
void WriteStored(Option id, const QString& text) {
  OC::Write(id, text);
  // Old files name the rectangle shape by a placeholder.
  if (id == Option::CWShape && OC::Text(id) == kExtra4)
    OC::Write(id, LanguageModule::Text(LanguageModule::WordRectangle));
}

// The stored option words once more, in file order, after the language has been
// re-applied: the re-application refills the boxes, and the file's words must stand.
void WriteOptionWordsAgain(const SettingsRecord& r) {
  for (const OC::OptionControl& c : OC::Table())
    if (c.Rows) WriteStored(c.Id, r.Option(c.Id));
}

// The border a file is read with: the stored one, narrowed to the widest ring the
// file's grid can carry within the size limits, as typing it around that grid narrows
// it (a ring the limits would cut, with the grid inside it, is none an overlay can
// have). A stored border below 0 is no ring at all: the field is ignored and the
// border in force before the read stays, narrowed the same way (the fields written
// before it may have narrowed the ring on the way, around a grid of before).
QString BorderToRead(const SettingsRecord& r, int inForce) {
  // The file's grid as the limits leave it, at least a pixel each way.
  const QSize grid = LimitedSize(FieldNumber(r.Option(Option::CWGridWidth)), FieldNumber(r.Option(Option::CWGridHeight)));
  const int stored = FieldNumber(r.Option(Option::CWBorder));
  const int border = stored < 0 ? inForce : stored;
  return Format(std::min(border, WidestBorder(grid.width(), grid.height())), QStringLiteral("####"));
}

// The overlay's place is where it stood when the file was written, with the border the
// file stores; it is judged at the size the whole file gives it.
void PlaceOverlay(const SettingsRecord& r) {
  const int left = StoredPosition(r.OverlayLeft).value_or(Pictures.o->Left());
  const int top = StoredPosition(r.OverlayTop).value_or(Pictures.o->Top());
  const QRect stored(left, top, std::max(1, Pictures.o->Width()), std::max(1, Pictures.o->Height()));
  if (OverlayPlaceUsable(stored)) {
    Pictures.o->Move(left, top);
  } else {
    const QPoint launch = OverlayLaunchPosition();
    Pictures.o->Move(launch.x(), launch.y());
  }
}

// 1.0 and 2.0 are placeholders: the window then stays where it is. A window that
// has no place yet (the file is read at launch, before the window first shows) stands
// where the factory reset would centre it. Placed once it has the size the file's mode
// gives it, and only then judged and kept whole: so the place depends on the file
// alone, not on the size the window had before (a window in the icon mode already
// would not grow, and one 190 wide would find less room to its right than the icon
// column needs).
void PlaceMainWindow(const SettingsRecord& r) {
  QPoint place = OC::WindowPlaced() ? OC::WindowPlace() : MainWindowCentredPosition();
  // Stored as singles: these compare exactly.
  if (r.WindowLeft != 1.0)
    if (auto v = StoredPosition(r.WindowLeft)) place.setX(*v);
  if (r.WindowTop != 2.0)
    if (auto v = StoredPosition(r.WindowTop)) place.setY(*v);
  if (!MainWindowPlaceUsable(place)) place = MainWindowCentredPosition();
  OC::PlaceWindow(place);
  OC::StandWindowWhole();
}

// The main window's coordinate as stored. Stored as itself, a window at x = 1 or y = 2
// would read back as the placeholder, which leaves the window where it is: the next
// single above it reads back as the same pixel.
double StoredWindowCoordinate(int value, double placeholder) {
  if (value != placeholder) return value;
  return std::nextafter(static_cast<float>(placeholder), std::numeric_limits<float>::infinity());
}

// 3.0 and 4.0 are placeholders for the window's place, but its remembered place
// takes them all the same.
void PlaceDataWindow(const SettingsRecord& r) {
  int left = Places.PositionDWLeft;
  int top = Places.PositionDWTop;
  if (auto v = StoredPosition(r.DataWindowLeft)) left = *v;
  if (auto v = StoredPosition(r.DataWindowTop)) top = *v;
  if (!DataWindowPlaceUsable(QPoint(left, top))) {
    // Where the window opens when no place was ever stored.
    left = 100;
    top = 100;
  }
  Places.PositionDWLeft = left;
  Places.PositionDWTop = top;
}

}  // namespace

// How much of the overlay a screen must show, each way, for the mouse to take hold of
// it: a pixel or two that happen to overlap a screen leave nothing to drag.
constexpr int kOverlayGrip = 40;

bool OverlayPlaceUsable(const QRect& overlay) { return GrippableOnSomeScreen(overlay, kOverlayGrip); }

// Without its title bar the window cannot be moved, and without its menu bar its menus
// cannot be reached.
bool MainWindowPlaceUsable(QPoint topLeft) { return WhollyOnScreens(OC::WindowTitleAndMenuBar(topLeft)); }

bool DataWindowPlaceUsable(QPoint topLeft) {
  return WhollyOnScreens(QRect(topLeft, QSize(DataWindow::kWidth, TitleBarHeight(nullptr))));
}

QPoint MainWindowCentredPosition() { return CentredOnMainScreen(OC::WindowContentSize()); }

SettingsRecord ReadSettingsFromWindows() {
  SettingsRecord r;
  for (const OC::OptionControl& c : OC::Table()) r.Option(c.Id) = OC::Text(c.Id);
  r.CWTransparency = OC::Transparency();
  r.CWGridTitle = OC::Title();
  r.CWGridFooter = OC::Footer();
  r.CWIndicator = OC::Indicator();
  if (Pictures.o) {
    r.OverlayLeft = Pictures.o->Left();
    r.OverlayTop = Pictures.o->Top();
  }
  r.Red = Figure.GridColor.Red;
  r.Green = Figure.GridColor.Green;
  r.Blue = Figure.GridColor.Blue;
  r.CWHeight = Figure.CWHeight;
  r.LanguageSetting = LanguageModule::Choice.LanguageSetting;
  r.CWCrossHair = Figure.CWCrossHair;
  r.WindowLeft = StoredWindowCoordinate(OC::WindowPlace().x(), 1.0);
  r.WindowTop = StoredWindowCoordinate(OC::WindowPlace().y(), 2.0);
  // The coordinates window keeps its place in the module while it is not shown.
  r.DataWindowLeft = Places.PositionDWLeft;
  r.DataWindowTop = Places.PositionDWTop;
  r.CWSaveLast = OC::SaveLast();
  // Always false: the window extensions never keep a window on top.
  r.Topmost = OC::WindowTopmost();
  return r;
}

void WriteSettingsIntoWindows(const SettingsRecord& r) {
  const QString languageBefore = LanguageModule::Choice.LanguageSetting;
  const int borderBefore = Grid.Border;
  // Each write runs the control's handler before the next field: the size fields'
  // handlers size the overlay from the border just set. Later handlers may widen the
  // border; the closing steps restore its text as written.
  QString heldBorder;
  // The file-order writes redraw at each handler, held back by nothing: a redraw of an
  // oval on an axis it cannot place keeps the place the redraw before it left, and
  // before the shape is written that redraw drew another figure. Every redraw up to
  // the held border's is sketched, each leaving the next what it would have left: the
  // border's handler always ends with a redraw, and that one draws the grid whole.
  std::optional<RedrawSketch> sketch(std::in_place, Pictures.o);
  for (const OC::OptionControl& c : OC::Table()) {
    if (c.Field > OC::kLeadingOptionFields) continue;
    if (c.Id != Option::CWBorder) {
      OC::Write(c.Id, r.Option(c.Id));
      continue;
    }
    // Held as chosen: the handler narrows it to what the grid of before can carry, and
    // the file's grid, written after it, may carry more.
    heldBorder = BorderToRead(r, borderBefore);
    OC::Write(c.Id, heldBorder);
  }
  if (std::isfinite(r.CWTransparency) && r.CWTransparency >= 0 && r.CWTransparency <= 100)
    OC::WriteTransparency(Int(r.CWTransparency));
  OC::WriteTitle(r.CWGridTitle);
  OC::WriteFooter(r.CWGridFooter);
  OC::WriteIndicator(r.CWIndicator);
  // The overlay's place (fields 19 and 20) is taken last, below.
  Figure.CWHeight = r.CWHeight;
  LanguageModule::Choice.LanguageSetting = r.LanguageSetting;
  Figure.CWCrossHair = r.CWCrossHair;
  // The shape comes after the boxes its presets touch, so its presets win.
  WriteStored(Option::CWShape, r.Option(Option::CWShape));
  // The main window's place (fields 30 and 31) is taken with its size mode, below.
  PlaceDataWindow(r);
  OC::WriteSaveLast(r.CWSaveLast);
  // Field 37 changes nothing: the window extensions never keep a window on top.
  OC::SetWindowTopmost(r.Topmost);

  // Closing steps.
  if (LanguageModule::Choice.LanguageSetting != QLatin1String("English") ||
      LanguageModule::Choice.LanguageSetting != languageBefore) {
    // The refill and the words written again redraw at each box, every option but the
    // words already in force; drawn once after them.
    const RedrawHold refill(Pictures.o);
    ReapplyStoredLanguage();
    WriteOptionWordsAgain(r);
  }
  Figure.GridColor = Color::FromRgb(r.Red, r.Green, r.Blue);
  OC::RepaintSwatch();
  if (Pictures.o) Pictures.o->RedrawGrid();
  OC::ApplySizeMode(true);
  PlaceMainWindow(r);
  // The grid's size as stored, not as the size fields show it now: the orientation
  // comes after the sizes in the file, and its handler swaps a size that disagrees
  // with it, while the aspect lock has sized the height for the orientation of
  // before. A portrait grid would come back turned or shrunk.
  Grid.GridWidth = FieldNumber(r.Option(Option::CWGridWidth));
  Grid.GridHeight = FieldNumber(r.Option(Option::CWGridHeight));
  if (Pictures.o) {
    // The grid within the limits around the ring in force, the module's sizes with it;
    // under the aspect lock the height then follows the width. Each size field's
    // handler redraws, the figure and options as they will stand; drawn once after them.
    const RedrawHold sizes(Pictures.o);
    Pictures.o->ApplySize(2LL * Grid.Border + Grid.GridWidth, 2LL * Grid.Border + Grid.GridHeight);
    Pictures.o->ResizeGrid(0, 0);
  }
  sketch.reset();
  // The held border once the grid it rings is in force: its handler takes as much of it
  // as that grid carries (a grid the aspect lock has made taller than the file says may
  // carry less), whatever the handlers before did to the border.
  {
    // Its handler's chain redraws at each size it passes; drawn once at its end.
    const RedrawHold border(Pictures.o);
    OC::Write(Option::CWBorder, heldBorder);
  }
  if (!Pictures.o) return;
  // A border handler that drew nothing (none bound) leaves the pictures as the sketches
  // found them: drawn here, from what the last sketch left.
  if (Pictures.o->Holds().PicturesBehind()) Pictures.o->RedrawGrid();
  // The overlay takes its place once nothing moves it any more: writing the held
  // border back moves it by the ring's change, and a line wider than twice that
  // border has widened the ring on the way (a line 5000 wide to 2500 on each side).
  // Its centre is recorded at that place, so that a redraw while Control is held
  // keeps it there.
  PlaceOverlay(r);
  Pictures.o->GridCenter();
}

}  // namespace ControlModule
