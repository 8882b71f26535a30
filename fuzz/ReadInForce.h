#pragma once

// What a settings file puts in force, worked from the file as stored (StoredFields.h)
// and compared with what the program holds once it has read the file: the controls'
// texts and values, the grid colour and the module's names, the overlay's size and
// place, the main window's size and place and the coordinates window's place. A
// fault that reads a value one way and writes it back the other way (red and blue
// exchanged when the file is applied and again when the settings are captured) shows
// here and nowhere else. Nothing here asks the program's reader or writer; where
// reading takes a value otherwise than stored, the rule is stated once, in
// `rules` below, and the check goes by it. The words the shape's presets write are
// those of the language in force, and a fixed aspect is the one the aspect box's
// handler took from the box's text: the languages' and the handlers' own tests hold
// those.

#include <QList>
#include <QRegion>
#include <QPlainTextEdit>
#include <QRect>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "StoredFields.h"
#include "controlwindow/ControlWindow.h"
#include "controlwindow/OptionControls.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/base/Numbers.h"
#include "platform/desktop/ScreenAreas.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

namespace read_in_force {

// The main window's sizes that its place is worked out with: its frame with the title
// bar a desktop draws (which the offscreen platform does not: its frame geometry then
// leaves the title bar out), the height of its title and menu bars, and its content
// below them.
struct WindowSizes {
  QSize Frame;
  QSize FrameGeometry;
  int Bars = 0;
  QSize Content;
};

inline WindowSizes MainWindowSizes() {
  const ControlWindow& w = ControlWindow::Instance();
  const QRect frame = w.frameGeometry();
  const int belowContent = frame.bottom() - w.geometry().bottom();
  return {QSize(frame.width(), TitleBarHeight(&w) + w.height() + belowContent), frame.size(),
          TitleBarHeight(&w) + w.height() - w.Height(), QSize(w.Width(), w.Height())};
}

// What the program holds before the read that the read keeps, or starts from, where
// the file gives nothing usable; and the screens it reads on.
struct Before {
  int Transparency = 0;
  QString Border;           // the border field's text
  QPoint WindowPlace;       // the main window's
  WindowSizes Window;
  QPoint DataWindowPlace;   // the coordinates window's remembered place
  QList<QRect> Screens;     // the screens' areas, the main screen first
  QList<QRect> Rooms;       // the part of each that the desktop leaves to windows
};

inline Before Remember() {
  Before b;
  b.Transparency = OptionControls::Transparency();
  b.Border = OptionControls::Text(OptionControls::Option::CWBorder);
  b.WindowPlace = ControlWindow::Instance().pos();
  b.Window = MainWindowSizes();
  b.DataWindowPlace = QPoint(ControlModule::Places.PositionDWLeft, ControlModule::Places.PositionDWTop);
  b.Screens = ScreenAreas();
  b.Rooms = AvailableAreas();
  return b;
}

// --- The rules by which reading takes a value otherwise than stored ------------------
namespace rules {

// A stored coordinate is a number no further from 0 than a number field reaches (2^20),
// and a transparency one from 0 to 100; anything else, a single that is no number
// included, is no value and leaves what was there. A value is taken as its whole part
// (toward 0).
inline std::optional<int> Coordinate(double stored) {
  if (!std::isfinite(stored) || std::fabs(stored) > kFieldLimit) return std::nullopt;
  return static_cast<int>(std::trunc(stored));
}
inline std::optional<int> Transparency(double stored) {
  if (!std::isfinite(stored) || stored < 0 || stored > 100) return std::nullopt;
  return static_cast<int>(std::trunc(stored));
}

// The title area holds its lines apart by line feeds, whatever parted them in the file
// (carriage returns, CR LF, line feeds, line and paragraph separators), and gives a
// non-breaking space as a plain space (QPlainTextEdit::toPlainText).
inline QString TitleHeld(QString stored) {
  stored.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  for (QChar& c : stored) {
    const char16_t u = c.unicode();
    if (u == u'\r' || u == 0x2028 || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1) c = u'\n';
    if (u == 0x00A0) c = u' ';
  }
  return stored;
}

// The overlay's size limits (Limits: at most Side pixels a side and Area pixels in
// all): a side is raised to a pixel and cut to the side limit; past the area limit the
// width stays and the height is the largest that fits.
inline QSize Limited(long long w, long long h) {
  const OverlaySizeLimits& l = ControlModule::Limits;
  w = std::clamp<long long>(w, 1, l.Side);
  h = std::clamp<long long>(h, 1, l.Side);
  if (w * h > l.Area) h = std::max<long long>(1, l.Area / w);
  return {static_cast<int>(w), static_cast<int>(h)};
}

// The widest ring a grid of w x h (a pixel or more each way) can have inside those
// limits: (w + 2b) x (h + 2b) within both.
inline int Widest(long long w, long long h) {
  const OverlaySizeLimits& l = ControlModule::Limits;
  const auto fits = [&](long long b) {
    return w + 2 * b <= l.Side && h + 2 * b <= l.Side && (w + 2 * b) * (h + 2 * b) <= l.Area;
  };
  if (!fits(0)) return 0;
  // The side limit, and the root of (w + 2b)(h + 2b) = Area, bound it; the root is
  // only near, so the last steps are counted.
  const double root = (std::sqrt(static_cast<double>(w - h) * (w - h) + 4.0 * static_cast<double>(l.Area)) - w - h) / 4;
  long long b = std::min<long long>((l.Side - std::max(w, h)) / 2, static_cast<long long>(root));
  while (b > 0 && !fits(b)) --b;
  while (fits(b + 1)) ++b;
  return static_cast<int>(b);
}

// The border held for the end of the read: the stored one, or where it lies below 0 the
// border in force; no wider than the file's grid (within the limits) carries, as typing
// it would narrow it.
inline int BorderHeld(const QString& stored, QSize fileGrid, const QString& before) {
  const int border = FieldNumber(stored);
  return std::min(border < 0 ? FieldNumber(before) : border, Widest(fileGrid.width(), fileGrid.height()));
}

// The grid in force: the stored width within the limits; under a fixed aspect (one the
// aspect box's text gives, other than 0) the height that aspect gives that width (the
// width times the aspect in landscape, divided by it in portrait, rounded half away
// from zero), else the stored height; the height within the limits with that width.
inline QSize Grid(const stored_fields::StoredFile& f, double aspect, bool portrait) {
  namespace SF = stored_fields;
  const int width = Limited(FieldNumber(f[SF::kGridWidth].AsText()), 1).width();
  long long height = FieldNumber(f[SF::kGridHeight].AsText());
  if (aspect != 0 && std::isfinite(aspect)) height = Int(Round(width * (portrait ? 1 / aspect : aspect)));
  return Limited(width, height);
}

// Where the overlay starts, and stands when a file's place cannot be used: a 348 x 224
// overlay centred on the main screen, moved 309 pixels right.
inline QPoint OverlayLaunchPlace(const Before& b) {
  const QSize screen = b.Screens.isEmpty() ? QSize() : b.Screens.front().size();
  return {Int((screen.width() - 348) / 2.0) + 309, Int((screen.height() - 224) / 2.0)};
}

// The overlay stands where the file stores it when one screen shows enough of it there
// to take hold of with the mouse: 40 pixels each way, or the whole of a shorter side.
inline bool OverlayUsable(const QRect& overlay, const Before& b) {
  const QSize needed(std::min(40, overlay.width()), std::min(40, overlay.height()));
  for (const QRect& screen : b.Screens) {
    const QRect shown = screen.intersected(overlay);
    if (!shown.isEmpty() && shown.width() >= needed.width() && shown.height() >= needed.height()) return true;
  }
  return false;
}

// Whether the screens together show all of the rectangle, across their joins too.
inline bool WhollyOn(const QList<QRect>& areas, const QRect& r) {
  QRegion all;
  for (const QRect& a : areas) all += a;
  return (QRegion(r) - all).isEmpty();
}

// The main window's sizes in each size mode, its content below the menu bar; another
// name leaves it as it is.
inline std::optional<QSize> SizeModeContent(const QString& mode) {
  if (mode == QLatin1String("Basic")) return QSize(190, 277);
  if (mode == QLatin1String("Advanced")) return QSize(190, 418);
  if (mode == QLatin1String("Expert")) return QSize(190, 534);
  if (mode == QLatin1String("Icons")) return QSize(28, 702);
  return std::nullopt;
}

// The main window: its size mode sizes it first. Fields 30 and 31 then move it unless
// they hold their placeholders 1.0 and 2.0; where its title bar and menu bar would not
// lie whole on the screens at its new size, it is centred on the main screen instead.
// Last it moves up and left to stand whole in the room the screen that shows most of it
// leaves to windows, never past that room's top or left edge.
inline QPoint MainWindowPlace(const stored_fields::StoredFile& f, const Before& b, const WindowSizes& after) {
  namespace SF = stored_fields;
  QPoint place = b.WindowPlace;
  if (f[SF::kWindowLeft].AsSingle() != 1.0)
    if (const auto x = Coordinate(f[SF::kWindowLeft].AsSingle())) place.setX(*x);
  if (f[SF::kWindowTop].AsSingle() != 2.0)
    if (const auto y = Coordinate(f[SF::kWindowTop].AsSingle())) place.setY(*y);
  if (!WhollyOn(b.Screens, QRect(place, QSize(after.Frame.width(), after.Bars)))) {
    const QSize screen = b.Screens.isEmpty() ? QSize() : b.Screens.front().size();
    place = QPoint(Int((screen.width() - after.Content.width()) / 2.0),
                   Int((screen.height() - after.Content.height()) / 2.0));
  }
  const QRect frame(place, after.Frame);
  if (WhollyOn(b.Rooms, frame)) return place;
  long long most = 0;
  qsizetype screen = -1;
  for (qsizetype i = 0; i < b.Screens.size() && i < b.Rooms.size(); ++i) {
    const QRect shown = b.Screens[i].intersected(frame);
    if (const long long area = static_cast<long long>(shown.width()) * shown.height(); area > most) {
      most = area;
      screen = i;
    }
  }
  if (screen < 0) return place;
  const QRect room = b.Rooms[screen];
  return {std::min(place.x(), std::max(room.left(), room.right() + 1 - frame.width())),
          std::min(place.y(), std::max(room.top(), room.bottom() + 1 - frame.height()))};
}

// The coordinates window's remembered place takes fields 32 and 33 (their placeholders
// 3.0 and 4.0 too); one whose title bar would not lie whole on the screens is (100, 100),
// where the window opens when no place was ever stored.
inline QPoint DataWindowPlace(const stored_fields::StoredFile& f, const Before& b) {
  namespace SF = stored_fields;
  QPoint place = b.DataWindowPlace;
  if (const auto x = Coordinate(f[SF::kDataWindowLeft].AsSingle())) place.setX(*x);
  if (const auto y = Coordinate(f[SF::kDataWindowTop].AsSingle())) place.setY(*y);
  if (!WhollyOn(b.Screens, QRect(place, QSize(DataWindow::kWidth, TitleBarHeight(nullptr))))) return {100, 100};
  return place;
}

}  // namespace rules

// --- The check ---------------------------------------------------------------------

// How what is in force differs from what the file puts in force, one line a value;
// empty when nothing does. `b` is what the program held before it read the file.
inline std::vector<std::string> Faults(const stored_fields::StoredFile& f, const Before& b) {
  namespace SF = stored_fields;
  namespace CM = ControlModule;
  namespace OC = OptionControls;
  namespace LM = LanguageModule;
  using OC::Option;
  std::vector<std::string> faults;
  const auto text = [](const QString& t) { return "\"" + t.toStdString() + "\""; };
  const auto number = [](long long n) { return std::to_string(n); };
  const auto place = [](QPoint p) { return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")"; };
  const auto size = [](QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); };
  const auto expect = [&faults](int field, const char* what, const std::string& wanted, const std::string& held) {
    if (wanted != held)
      faults.push_back(SF::Name(field) + " puts " + wanted + " in force as " + what + ", which holds " + held);
  };
  const MyOverlay* o = CM::Pictures.o.get();
  if (!o) return {"the overlay is gone"};

  // The option boxes: the stored words, the old rectangle placeholder as the word for
  // it, then the presets of the shape (each set by its word in force).
  std::array<QString, OC::kOptionCount> words;
  const auto word = [&words](Option id) -> QString& { return words[static_cast<std::size_t>(OC::IndexOf(id))]; };
  for (const OC::OptionControl& c : OC::Table()) word(c.Id) = f[c.Field].AsText();
  if (word(Option::CWShape) == QLatin1String("ExtraPString4")) word(Option::CWShape) = LM::Text(LM::WordRectangle);
  const QString& shape = word(Option::CWShape);
  if (shape == LM::Text(LM::WordLevinDental)) {
    word(Option::CWRatio) = LM::Text(LM::WordPhi);
    if (Val(word(Option::CWLineCountH)) > 2) word(Option::CWLineCountH) = LM::Text(LM::Word2);
    word(Option::CWAxisH) = LM::Text(LM::WordBottom);
    if (word(Option::CWAxisV) == LM::Text(LM::WordLeftRight)) word(Option::CWAxisV) = LM::Text(LM::WordCenter);
  } else if (shape == LM::Text(LM::WordOval)) {
    word(Option::CWBorderType) = LM::Text(LM::WordLightOnly);
  } else if (shape == LM::Text(LM::WordSpiral) || shape == LM::Text(LM::WordFace)) {
    word(Option::CWRatio) = LM::Text(LM::WordPhi);
  }

  // The grid, its ring and the overlay they make.
  const bool portrait = word(Option::CWOrientation) == LM::Text(LM::WordPortrait);
  const QSize grid = rules::Grid(f, CM::Grid.Aspect, portrait);
  const QSize fileGrid =
      rules::Limited(FieldNumber(f[SF::kGridWidth].AsText()), FieldNumber(f[SF::kGridHeight].AsText()));
  const int border =
      std::min(rules::BorderHeld(f[SF::kBorder].AsText(), fileGrid, b.Border), rules::Widest(grid.width(), grid.height()));
  word(Option::CWBorder) = QString::number(border);
  word(Option::CWGridWidth) = QString::number(grid.width());
  word(Option::CWGridHeight) = QString::number(grid.height());
  for (const OC::OptionControl& c : OC::Table()) expect(c.Field, c.Name, text(word(c.Id)), text(OC::Text(c.Id)));
  expect(SF::kBorder, "the border", number(border), number(CM::Grid.Border));
  expect(SF::kGridWidth, "the grid", size(grid), size(QSize(CM::Grid.GridWidth, CM::Grid.GridHeight)));
  const QSize overlay = grid + QSize(2 * border, 2 * border);
  expect(SF::kGridWidth, "the overlay's size", size(overlay), size(QSize(o->Width(), o->Height())));

  // The overlay stands where the file stores it, or where it starts; a coordinate that
  // is no value leaves the overlay where the read's resizes took it, which this does
  // not work out.
  const auto left = rules::Coordinate(f[SF::kOverlayLeft].AsSingle());
  const auto top = rules::Coordinate(f[SF::kOverlayTop].AsSingle());
  if (left && top) {
    const QPoint stored(*left, *top);
    expect(SF::kOverlayLeft, "the overlay's place",
           place(rules::OverlayUsable(QRect(stored, overlay), b) ? stored : rules::OverlayLaunchPlace(b)),
           place(QPoint(o->Left(), o->Top())));
  }

  const ControlWindow& cw = ControlWindow::Instance();
  expect(SF::kTransparency, "the transparency", number(rules::Transparency(f[SF::kTransparency].AsSingle()).value_or(b.Transparency)),
         number(OC::Transparency()));
  expect(SF::kTitle, "the title", text(rules::TitleHeld(f[SF::kTitle].AsText())), text(cw.CWGridTitle()->toPlainText()));
  expect(SF::kFooter, "the footer", text(f[SF::kFooter].AsText()), text(OC::Footer()));
  expect(SF::kIndicator, "the indicators' box", number(f[SF::kIndicator].AsBoolean()), number(OC::Indicator()));
  const Color colour = CM::Figure.GridColor;
  expect(SF::kRed, "the grid colour's red", number(f[SF::kRed].Byte), number(colour.Red));
  expect(SF::kGreen, "the grid colour's green", number(f[SF::kGreen].Byte), number(colour.Green));
  expect(SF::kBlue, "the grid colour's blue", number(f[SF::kBlue].Byte), number(colour.Blue));
  expect(SF::kSizeMode, "the size mode", text(f[SF::kSizeMode].AsText()), text(CM::Figure.CWHeight));
  expect(SF::kLanguage, "the language", text(f[SF::kLanguage].AsText()), text(LM::Choice.LanguageSetting));
  expect(SF::kCrossHair, "the cross-hair mode", text(f[SF::kCrossHair].AsText()), text(CM::Figure.CWCrossHair));
  expect(SF::kSizeMode, "the main window's size",
         size(rules::SizeModeContent(f[SF::kSizeMode].AsText()).value_or(b.Window.Content)),
         size(QSize(cw.Width(), cw.Height())));
  expect(SF::kWindowLeft, "the main window's place", place(rules::MainWindowPlace(f, b, MainWindowSizes())),
         place(cw.pos()));
  expect(SF::kDataWindowLeft, "the coordinates window's place", place(rules::DataWindowPlace(f, b)),
         place(QPoint(CM::Places.PositionDWLeft, CM::Places.PositionDWTop)));
  expect(SF::kSaveLast, "the last-settings box", number(f[SF::kSaveLast].AsBoolean()), number(OC::SaveLast()));
  // No window is ever kept on top, whatever field 37 holds.
  expect(SF::kTopmost, "the main window's place on top", number(0), number(OC::WindowTopmost()));
  return faults;
}

}  // namespace read_in_force
