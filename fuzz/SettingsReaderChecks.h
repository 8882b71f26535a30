#pragma once

// What the settings reader's fuzz target checks, shared with the unit tests that replay
// the seed corpus (tests/settings/SettingsCorpusTest.cpp).
//
// The fuzz loop (Session) keeps one program, launched once, and puts it back at its
// start before each input by reading the start's own settings file: about as cheap as
// the input itself, where a program launched anew costs a thousand times more. The
// start is what the reset gives (the launch, then its settings read as a file), and a
// reset that does not give it back whole is followed by a launch anew, so a finding
// reproduces from its file alone. There are two starts, and each input is read over
// both: the factory settings, and the same with a ring round the grid (StartPoint), so
// that what a file stores is seen to stand over settings other than the ones it may
// match. Each input is read as a settings file, the way an open from the File menu
// reads it, and then:
// - the reader has taken every field as the file stores it (StoredFields.h reads the
//   bytes from the documented layout, not through the program), and takes the bytes
//   as a settings file exactly when they hold one;
// - bytes that are no settings file change nothing;
// - every value in force lies within its limits, and every window stands where the
//   program's own usable-place rule lets a window stand (InForceFaults);
// - what is in force is what the file puts in force: each field against the control,
//   the colour, the names, the overlay's size and place and the windows' places it
//   goes to, worked from the bytes and the reading rules stated in ReadInForce.h;
// - a file the program could have written (NotWritable) is written back byte for byte;
// - what the program writes, read into the program at its start, is written again as
//   the very same bytes.
//
// The whole-program checks (CheckInput) give each input a program fresh from its
// start-up on the platform's own screens and read what it writes into another fresh
// program; the unit tests replay the corpus through them.

#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QRect>
#include <QString>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ReadInForce.h"
#include "StoredFields.h"
#include "TestDesktop.h"
#include "app/ModuleState.h"
#include "app/Wiring.h"
#include "controlwindow/ControlWindow.h"
#include "controlwindow/FactoryReset.h"
#include "controlwindow/OptionControls.h"
#include "controlwindow/SettingsApply.h"
#include "overlay/CoordinateLists.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayLaunch.h"
#include "overlay/OverlayPictures.h"
#include "overlay/SizeLimits.h"
#include "platform/base/Numbers.h"
#include "platform/desktop/ScreenAreas.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "texts/LanguageFunctions.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

namespace settings_reader_checks {

inline std::string Text(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at (" + std::to_string(r.x()) + ", " +
         std::to_string(r.y()) + ")";
}

inline QRect OverlayPlace() {
  const MyOverlay& o = *ControlModule::Pictures.o;
  return QRect(o.Left(), o.Top(), o.Width(), o.Height());
}

// What is out of its limits in the settings in force, or stands where a window cannot be
// used; empty when nothing. The places are judged by the program's own rule, the one
// that replaces a stored place.
inline std::vector<std::string> InForceFaults() {
  namespace CM = ControlModule;
  namespace OC = OptionControls;
  std::vector<std::string> faults;
  const auto fault = [&faults](const std::string& text) { faults.push_back(text); };
  const MyOverlay* o = CM::Pictures.o.get();
  if (!o) return {"the overlay is gone"};

  const QRect overlay = OverlayPlace();
  const long long side = SizeLimits().Side;
  const long long area = SizeLimits().Area;
  if (o->Width() < 1 || o->Height() < 1 || o->Width() > side || o->Height() > side ||
      static_cast<long long>(o->Width()) * o->Height() > area)
    fault("the overlay is " + Text(overlay) + ", past its size limits");
  for (const auto& [name, picture] : {std::pair{"picture", o->Pict()}, std::pair{"mask", o->Mask()}})
    if (picture && (picture->Width() != o->Width() || picture->Height() != o->Height()))
      fault(std::string("the overlay's ") + name + " is " + std::to_string(picture->Width()) + "x" +
            std::to_string(picture->Height()) + " on an overlay of " + Text(overlay));
  if (CM::Grid.OverlayWidth != o->Width() || CM::Grid.OverlayHeight != o->Height())
    fault("the overlay's size is held as " + std::to_string(CM::Grid.OverlayWidth) + "x" +
          std::to_string(CM::Grid.OverlayHeight) + " where it is " + Text(overlay));

  const int border = CM::Grid.Border;
  const std::string grid = std::to_string(CM::Grid.GridWidth) + "x" + std::to_string(CM::Grid.GridHeight);
  if (border < 0 || border > WidestBorder(CM::Grid.GridWidth, CM::Grid.GridHeight))
    fault("the border is " + std::to_string(border) + " around a grid of " + grid +
          ", more than the size limits let it carry or below none");
  if (static_cast<long long>(CM::Grid.GridWidth) + 2LL * border != o->Width() ||
      static_cast<long long>(CM::Grid.GridHeight) + 2LL * border != o->Height())
    fault("the overlay is " + Text(overlay) + " around a grid of " + grid + " with a border of " +
          std::to_string(border));
  if (const QString shown = OC::Text(OC::Option::CWBorder); FieldNumber(shown) != border)
    fault("the border field shows \"" + shown.toStdString() + "\" where the border is " + std::to_string(border));

  const int transparency = OC::Transparency();
  if (transparency < 0 || transparency > 100) fault("the transparency is " + std::to_string(transparency));
  if (o->Alpha() != transparency / 100.0)
    fault("the overlay's opacity is " + std::to_string(o->Alpha()) + " at a transparency of " +
          std::to_string(transparency));
  if (!std::isfinite(CM::Figure.Ratio) || CM::Figure.Ratio < 1)
    fault("the line ratio is " + std::to_string(CM::Figure.Ratio));
  if (!std::isfinite(CM::Grid.Aspect)) fault("the aspect is " + std::to_string(CM::Grid.Aspect));

  if (!CM::OverlayPlaceUsable(overlay)) fault("the overlay stands where it cannot be used, " + Text(overlay));
  if (const QPoint at = OC::WindowPlace(); !CM::MainWindowPlaceUsable(at))
    fault("the main window stands where it cannot be used, at (" + std::to_string(at.x()) + ", " +
          std::to_string(at.y()) + ")");
  if (!CM::DataWindowPlaceUsable(QPoint(CM::Places.PositionDWLeft, CM::Places.PositionDWTop)))
    fault("the coordinates window's place cannot be used, (" + std::to_string(CM::Places.PositionDWLeft) + ", " +
          std::to_string(CM::Places.PositionDWTop) + ")");
  return faults;
}

// --- Files the program could have written ---------------------------------------------
//
// A file the program could have written, and which reading must therefore give back
// byte for byte, is judged from the file as stored and the settings in force once it is
// read (the words of the language it names, the aspect its aspect box gives), with the
// program's own limits and usable-place rule:
// - the 41 fields and nothing after them, each in the encoding the writer gives it:
//   texts well-formed UTF-8, booleans 00 or 01, field 37 false (no window is kept on
//   top), the transparency a whole number from 0 to 100 and the places whole numbers
//   (no -0) within the coordinates a place can have;
// - the grid's width and height and the border as plain decimal numbers (no sign, no
//   leading zero), as the size fields show them: a grid of at least a pixel each way,
//   its sides ordered as its orientation asks (portrait: not wider than high;
//   otherwise not higher than wide), under a fixed aspect the height it gives the width
//   (the width times the aspect in landscape, divided by it in portrait, rounded half
//   away from zero); a border from half the line width up to the widest the grid
//   carries (WidestBorder), and the overlay they make within the size limits;
// - what the shape's presets set already set (Levin Dental: Phi, a horizontal line
//   count of at most 2, Bottom, a vertical axis other than Left&Right; Oval: Light
//   Only; Spiral and Face: Phi), and not the old rectangle placeholder;
// - the title with carriage returns between its lines, as the writer stores them;
// - the main window's place not the placeholder (1, 2) of either coordinate, and each
//   window's place usable by the program's rule, the overlay at the size it has; the
//   main window, at the size its size mode gives it, whole in the room for windows.
// Every other text, number and name is stored as read and written as held.
// Returns why the file is none, or an empty text when it is one.
inline std::string NotWritable(const QByteArray& bytes, const stored_fields::StoredFile& f) {
  namespace CM = ControlModule;
  namespace LM = LanguageModule;
  namespace SF = stored_fields;
  if (bytes.size() != f.End) return "bytes after field 41";
  for (int field = 1; field <= SF::kFieldCount; ++field) {
    const SF::Stored& s = f[field];
    if (SF::Layout(field).Kind == SF::Encoding::Text && s.AsText().toUtf8() != s.Text)
      return SF::Name(field) + " is no UTF-8";
    if (SF::Layout(field).Kind == SF::Encoding::Boolean && s.Byte > 1) return SF::Name(field) + " is no 00 or 01";
  }
  if (f[SF::kTopmost].Byte != 0) return "a window kept on top";
  const auto whole = [&f](int field, double low, double high) {
    const double v = f[field].AsSingle();
    return v == std::floor(v) && v >= low && v <= high && !std::signbit(v);
  };
  const auto wholePlace = [&f](int field) {
    const double v = f[field].AsSingle();
    return v == std::floor(v) && std::fabs(v) <= kFieldLimit && !(v == 0 && std::signbit(v));
  };
  if (!whole(SF::kTransparency, 0, 100)) return "a transparency the slider cannot have";
  for (int field : {SF::kOverlayLeft, SF::kOverlayTop, SF::kWindowLeft, SF::kWindowTop, SF::kDataWindowLeft,
                    SF::kDataWindowTop})
    if (!wholePlace(field)) return SF::Name(field) + " is no place";

  // The grid and its ring.
  const auto plain = [&f](int field) -> std::optional<long long> {
    const QString text = f[field].AsText();
    bool ok = false;
    const long long n = text.toLongLong(&ok);
    if (!ok || n < 0 || text != QString::number(n) || n > kFieldLimit) return std::nullopt;
    return n;
  };
  const auto width = plain(SF::kGridWidth);
  const auto height = plain(SF::kGridHeight);
  const auto border = plain(SF::kBorder);
  if (!width || !height || !border) return "a grid size or border that the fields do not show so";
  const long long w = *width, h = *height, b = *border;
  if (w < 1 || h < 1) return "a grid below a pixel";
  const bool portrait = f[SF::kOrientation].AsText() == LM::Text(LM::WordPortrait);
  if (portrait ? w > h : h > w) return "sides the orientation turns";
  const double aspect = CM::Grid.Aspect;
  if (aspect != 0 && std::isfinite(aspect) && h != Int(Round(w * (portrait ? 1 / aspect : aspect))))
    return "a height the aspect does not give";
  const int brush = FieldNumber(f[SF::kBrush].AsText());
  if (b < std::floor(brush / 2.0)) return "a border narrower than half the line";
  if (b > WidestBorder(w, h)) return "a border wider than the grid carries";
  const long long ow = w + 2 * b, oh = h + 2 * b;
  if (LimitedSize(ow, oh) != QSize(static_cast<int>(ow), static_cast<int>(oh))) return "an overlay past the limits";

  // The shape's presets.
  const QString shape = f[SF::kShape].AsText();
  const QString ratio = f[SF::kRatio].AsText();
  if (shape == QLatin1String("ExtraPString4")) return "the old rectangle placeholder";
  if (shape == LM::Text(LM::WordLevinDental) &&
      (ratio != LM::Text(LM::WordPhi) || Val(f[SF::kLineCountH].AsText()) > 2 ||
       f[SF::kAxisH].AsText() != LM::Text(LM::WordBottom) || f[SF::kAxisV].AsText() == LM::Text(LM::WordLeftRight)))
    return "a shape whose presets change the file";
  if (shape == LM::Text(LM::WordOval) && f[SF::kBorderType].AsText() != LM::Text(LM::WordLightOnly))
    return "a shape whose presets change the file";
  if ((shape == LM::Text(LM::WordSpiral) || shape == LM::Text(LM::WordFace)) && ratio != LM::Text(LM::WordPhi))
    return "a shape whose presets change the file";

  if (f[SF::kTitle].AsText().contains(QLatin1Char('\n'))) return "a title with line feeds";

  // The places.
  const auto at = [&f](int x, int y) {
    return QPoint(static_cast<int>(f[x].AsSingle()), static_cast<int>(f[y].AsSingle()));
  };
  if (f[SF::kWindowLeft].AsSingle() == 1.0 || f[SF::kWindowTop].AsSingle() == 2.0) return "the placeholder place";
  if (!CM::MainWindowPlaceUsable(at(SF::kWindowLeft, SF::kWindowTop))) return "a main window place out of use";
  // A read moves the main window up or left until it stands whole in the room its screen
  // leaves to windows: a place where the window in force does not stand whole comes back
  // moved.
  if (const QPoint place = at(SF::kWindowLeft, SF::kWindowTop);
      KeptWholeOnScreen(QRect(place, OptionControls::WindowFrameSize())) != place)
    return "a main window that its size mode moves to stand whole";
  if (!CM::DataWindowPlaceUsable(at(SF::kDataWindowLeft, SF::kDataWindowTop)))
    return "a coordinates window place out of use";
  if (!CM::OverlayPlaceUsable(QRect(at(SF::kOverlayLeft, SF::kOverlayTop), QSize(ow, oh))))
    return "an overlay place out of use";
  return {};
}

// --- The whole program, fresh for every input --------------------------------------------

// The program as the start-up leaves it: every module state object new, the main
// window made and shown, the overlay launched. The desktop is the tests' quiet one,
// its messages going nowhere, so nothing waits for a person.
// Screens, when given, stand in for the platform's, with the rooms they leave to
// windows (the whole screens when none are given).
inline void LaunchFresh(const QList<QRect>& screens = {}, const QList<QRect>& rooms = {}) {
  ResetModuleState();
  TestDesktop& desk = UseQuietDesktop();
  desk.OnMessage = [](const QString&, Messages::Kind) {};
  if (!screens.isEmpty()) {
    desk.OnMainScreenSize = [screens] { return screens.front().size(); };
    desk.OnScreenAreas = [screens] { return screens; };
    if (!rooms.isEmpty()) desk.OnAvailableAreas = [rooms] { return rooms; };
    desk.OnControlKey = desk.OnShiftKey = desk.OnOptionKey = desk.OnSpaceBar = [] { return false; };
  }
  WireModules();  // the main window is made through the views it binds
  ControlWindow::Instance().show();
  WireModules();
  ControlModule::LaunchOverlay();
}

// Reads the bytes into a fresh program and checks it; then writes its settings, reads
// them into another fresh program, checks that one and writes again. Returns what is
// wrong, each fault with the stage it was found at. The program is let go of at the
// end: no window outlives the input.
inline std::vector<std::string> CheckInput(const QByteArray& bytes) {
  namespace CM = ControlModule;
  std::vector<std::string> faults;
  const auto collect = [&faults](const char* stage) {
    for (const std::string& fault : InForceFaults()) faults.push_back(std::string(stage) + ": " + fault);
  };
  LaunchFresh();
  CM::ReadSettingsBytes(bytes);
  collect("after the input");
  const QByteArray written = CM::EncodeSettings(CM::CaptureSettings());

  LaunchFresh();
  if (!CM::ReadSettingsBytes(written)) faults.push_back("the file written after the input is not read back");
  collect("after the file written from it");
  const QByteArray again = CM::EncodeSettings(CM::CaptureSettings());
  if (again != written)
    faults.push_back("the file written after reading it back differs from the one read, " +
                     stored_fields::FirstDifference(written, again));
  ResetModuleState();
  return faults;
}

// --- One program for every input ------------------------------------------------------

// The program state that a settings file can reach, or that decides what reading one
// does, item by item: visit(name, value) with an int, a double or a QString. Equal
// states read the next file alike. The option boxes' rows follow the language in force,
// which is visited; they are visited themselves only when `rows` is true.
template <typename Visit>
void VisitState(Visit&& visit, bool rows) {
  namespace CM = ControlModule;
  namespace OC = OptionControls;
  for (const OC::OptionControl& c : OC::Table()) {
    visit(c.Name, OC::Text(c.Id));
    // The row a typed text leaves current is read by nothing.
    if (const auto* box = qobject_cast<const QComboBox*>(c.Control()); box && rows) {
      QStringList texts;
      for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
      visit(c.Name, texts.join(QLatin1Char('|')));
    }
  }
  visit("CWTransparency", OC::Transparency());
  visit("CWGridTitle", OC::Title());
  visit("CWGridFooter", OC::Footer());
  visit("CWIndicator", int{OC::Indicator()});
  visit("CWSaveLast", int{OC::SaveLast()});
  visit("Topmost", int{OC::WindowTopmost()});
  const ControlWindow& cw = ControlWindow::Instance();
  visit("cw.Left", cw.x());
  visit("cw.Top", cw.y());
  visit("cw.Width", cw.Width());
  visit("cw.Height", cw.Height());
  visit("cw.Visible", int{cw.isVisible()});
  visit("cw.Moved", int{OC::WindowPlaced()});

  const CM::GridGeometry& g = CM::Grid;
  visit("GridWidth", g.GridWidth);
  visit("GridHeight", g.GridHeight);
  visit("OverlayWidth", g.OverlayWidth);
  visit("OverlayHeight", g.OverlayHeight);
  visit("Border", g.Border);
  visit("GridXYOrigin", g.GridXYOrigin);
  visit("Brush", g.Brush);
  visit("Handle", g.Handle);
  visit("Aspect", g.Aspect);
  visit("AspectLockStatus", int{g.AspectLockStatus});
  visit("Orientation", g.Orientation);
  visit("GridCenterX", g.GridCenterX);
  visit("GridCenterY", g.GridCenterY);
  const CM::FigureOptions& f = CM::Figure;
  visit("AxisH", f.AxisH);
  visit("AxisV", f.AxisV);
  visit("SymmetryH", f.SymmetryH);
  visit("SymmetryV", f.SymmetryV);
  visit("ProgressionH", f.ProgressionH);
  visit("ProgressionV", f.ProgressionV);
  visit("LineCountH", f.LineCountH);
  visit("LineCountV", f.LineCountV);
  visit("LineCountHHold", f.LineCountHHold);
  visit("LineCountVHold", f.LineCountVHold);
  visit("Ratio", f.Ratio);
  visit("BorderType", f.BorderType);
  visit("GridColor", static_cast<int>(f.GridColor.Hex()));
  visit("GridColorHold", static_cast<int>(f.GridColorHold.Hex()));
  visit("CWCrossHair", f.CWCrossHair);
  visit("CWHeight", f.CWHeight);
  visit("CWWidth", f.CWWidth);
  const CM::MouseState& m = CM::Mouse;
  visit("BorderSelect", m.BorderSelect);
  visit("LastX", m.LastX);
  visit("LastY", m.LastY);
  visit("GridLockStatus", int{m.GridLockStatus});
  visit("ImageX", m.ImageX);
  visit("ImageY", m.ImageY);
  visit("ImageW", m.ImageW);
  visit("ImageH", m.ImageH);
  visit("FileActive", CM::Files.FileActive);
  visit("DefaultSettings", int{CM::Files.DefaultSettings});
  visit("SaveLastSettings", int{CM::Files.SaveLastSettings});
  const CM::WindowPlaces& p = CM::Places;
  visit("PositionDWLeft", p.PositionDWLeft);
  visit("PositionDWTop", p.PositionDWTop);
  visit("PositionAWLeft", p.PositionAWLeft);
  visit("PositionAWTop", p.PositionAWTop);
  visit("PositionPWLeft", p.PositionPWLeft);
  visit("PositionPWTop", p.PositionPWTop);
  visit("PositionPHLeft", p.PositionPHLeft);
  visit("PositionPHTop", p.PositionPHTop);
  visit("VisibleStatusDW", int{p.VisibleStatusDW});
  visit("VisibleStatusAW", int{p.VisibleStatusAW});
  visit("VisibleStatusPW", int{p.VisibleStatusPW});
  visit("VisibleStatusPH", int{p.VisibleStatusPH});
  const CM::MainWindowCounters& c = CM::Counters;
  visit("ClosingFlag", int{c.ClosingFlag});
  visit("BorderHold", c.BorderHold);
  visit("GridVisibleStatus", int{c.GridVisibleStatus});
  visit("AxisHNow", c.AxisHNow);
  visit("AxisVNow", c.AxisVNow);
  visit("GridColorNow", c.GridColorNow);
  visit("DiagonalNow", c.DiagonalNow);
  visit("Limits.Side", CM::Limits.Side);
  visit("Limits.Area", static_cast<double>(CM::Limits.Area));
  const LanguageModule::LanguageChoice& language = LanguageModule::Choice;
  visit("LanguageSetting", language.LanguageSetting);
  visit("WordsInForce", static_cast<double>(reinterpret_cast<std::uintptr_t>(language.WordsInForce)));
  visit("TextsInForce", language.TextsInForce);
  visit("DataWindow", int{DataWindow::Exists()});
  const CoordinateLists& lists = CoordinateLists::Instance();
  visit("ListX", lists.ListX);
  visit("ListY", lists.ListY);
  visit("DisplayChoice", lists.DisplayChoice);
  if (const MyOverlay* o = CM::Pictures.o.get()) {
    visit("o.Left", o->Left());
    visit("o.Top", o->Top());
    visit("o.Width", o->Width());
    visit("o.Height", o->Height());
    visit("o.Alpha", o->Alpha());
    visit("o.Visible", int{o->Visible()});
    visit("o.IgnoreMouseClicks", int{o->IgnoreMouseClicks()});
    visit("o.Pict", int{o->Pict() == CM::Pictures.p});
    visit("o.Mask", int{o->Mask() == CM::Pictures.m});
    // What the last redraw drew, by its count of calls.
    visit("p.Calls", CM::Pictures.p ? static_cast<int>(CM::Pictures.p->Drawn()->Calls.size()) : -1);
    visit("m.Calls", CM::Pictures.m ? static_cast<int>(CM::Pictures.m->Drawn()->Calls.size()) : -1);
  }
}

// The state as bytes to compare, quick to make.
inline QByteArray StateBytes() {
  QByteArray bytes;
  bytes.reserve(4096);
  struct Append {
    QByteArray& To;
    void operator()(const char*, int v) { To.append(reinterpret_cast<const char*>(&v), sizeof v); }
    void operator()(const char*, double v) { To.append(reinterpret_cast<const char*>(&v), sizeof v); }
    void operator()(const char*, const QString& v) {
      (*this)("", static_cast<int>(v.size()));
      To.append(reinterpret_cast<const char*>(v.constData()), v.size() * qsizetype{sizeof(QChar)});
    }
  };
  VisitState(Append{bytes}, false);
  return bytes;
}

// The state one "name=value" line an item, rows included, so that a difference names itself.
inline std::vector<std::string> StateLines() {
  std::vector<std::string> lines;
  struct Line {
    std::vector<std::string>& To;
    void operator()(const char* name, const QString& v) { To.push_back(std::string(name) + "=" + v.toStdString()); }
    void operator()(const char* name, double v) { (*this)(name, QString::number(v, 'g', 17)); }
    void operator()(const char* name, int v) { (*this)(name, QString::number(v)); }
  };
  VisitState(Line{lines}, true);
  return lines;
}

// The lines of two states that differ, for a fault's description.
inline std::string StateDifference(const std::vector<std::string>& was, const std::vector<std::string>& now) {
  std::string text;
  for (std::size_t i = 0; i < std::max(was.size(), now.size()); ++i) {
    const std::string a = i < was.size() ? was[i] : "(none)";
    const std::string b = i < now.size() ? now[i] : "(none)";
    if (a != b) text += "\n  " + a + " became " + b;
  }
  return text;
}

// The screens of the fuzz loop's program: a main screen and a second one beside it, a
// little higher, so that places across the join and above the main screen are tried.
inline QList<QRect> SessionScreens() { return {QRect(0, 0, 1440, 900), QRect(1440, -200, 1280, 1024)}; }
// The part of each that the desktop leaves to windows: the main screen has a panel of
// 40 pixels along its foot, so that a window kept whole on its screen stands above it.
inline QList<QRect> SessionRooms() { return {QRect(0, 0, 1440, 860), QRect(1440, -200, 1280, 1024)}; }

// The starts each input is read over, in the order it is read over them: the factory
// settings, with no ring round the grid, and the same with a ring of kRing pixels. A
// file's own border must stand over either: a reader that kept the ring in force where
// a file stores none would pass over the factory start alone.
enum class StartPoint : std::size_t { Factory, Ringed };
inline constexpr std::size_t kStartPoints = 2;
inline constexpr int kRing = 20;

class Session {
 public:
  Session() { Launch(); }

  // Every fault the input shows, read over each start; empty when none.
  std::vector<std::string> Check(const QByteArray& bytes) {
    namespace CM = ControlModule;
    namespace SF = stored_fields;
    std::vector<std::string> faults;
    const std::optional<SF::StoredFile> stored = SF::Walk(bytes);
    const std::optional<CM::SettingsRecord> record = CM::DecodeSettings(bytes);
    const bool settingsFile = SF::IsSettingsFile(bytes, stored);
    if (record.has_value() != settingsFile)
      faults.push_back(settingsFile ? "a settings file is not taken as one"
                                    : "bytes that are no settings file are taken as one");
    if (record && stored)
      for (int field = 1; field <= SF::kFieldCount; ++field)
        if (!SF::ReadAsStored(field, (*stored)[field], *record))
          faults.push_back("the reader takes " + SF::Name(field) + " as " +
                           SF::Describe(field, SF::FromRecord(*record, field)) + " where the file stores " +
                           SF::Describe(field, (*stored)[field]));

    ++counts_.Inputs;
    bool read = false;
    bool writtenAsRead = true;
    for (const StartPoint from : {StartPoint::Factory, StartPoint::Ringed}) {
      // Bytes the reader does not take as a settings file are checked to change
      // nothing over the factory start; the ring would only cost a reset more.
      if (from != StartPoint::Factory && !record) break;
      Reset(from);
      const std::string over = from == StartPoint::Ringed ? "over a ring of " + std::to_string(kRing) + ", " : "";
      for (const std::string& fault : CheckOverStart(bytes, stored, settingsFile, read, writtenAsRead))
        faults.push_back(over + fault);
    }
    if (read) ++counts_.Read;
    if (read && writtenAsRead) ++counts_.WrittenAsRead;
    return faults;
  }

  // The program at the factory start, after anything (see Reset(StartPoint)).
  void Reset() { Reset(StartPoint::Factory); }

 private:
  // The input read over the start in force; `read` and `writtenAsRead` tell whether it
  // was read as a settings file, and whether the settings were then written as the very
  // bytes read (left false once they were not).
  std::vector<std::string> CheckOverStart(const QByteArray& bytes, const std::optional<stored_fields::StoredFile>& stored,
                                          bool settingsFile, bool& read, bool& writtenAsRead) {
    namespace CM = ControlModule;
    namespace SF = stored_fields;
    std::vector<std::string> faults;
    if (!CM::ReadSettingsBytes(bytes)) {
      if (StateBytes() != start().Bytes)
        faults.push_back("bytes that are no settings file changed the settings:" +
                         StateDifference(start().Lines, StateLines()));
      return faults;
    }
    changed_ = true;
    read = true;
    for (const std::string& fault : InForceFaults()) faults.push_back("after the input: " + fault);
    for (const std::string& fault : AgainstFile(bytes)) faults.push_back("after the input: " + fault);
    const QByteArray written = CM::EncodeSettings(CM::CaptureSettings());
    // Read at the start and written as the very bytes read, it reads alike once more.
    if (written == bytes) return faults;
    writtenAsRead = false;
    if (settingsFile && NotWritable(bytes, *stored).empty())
      faults.push_back("a file the program could have written is written back changed, " +
                       SF::FirstDifference(bytes, written));

    // Written, read at the start and written again: the same bytes.
    Reset(current_);
    changed_ = true;
    if (!CM::ReadSettingsBytes(written)) {
      faults.push_back("the file written after the input is not read back");
      return faults;
    }
    for (const std::string& fault : InForceFaults()) faults.push_back("after the file written from it: " + fault);
    for (const std::string& fault : AgainstFile(written)) faults.push_back("after the file written from it: " + fault);
    const QByteArray again = CM::EncodeSettings(CM::CaptureSettings());
    if (again != written)
      faults.push_back("the file written after reading it back differs from the one read, " +
                       SF::FirstDifference(written, again));
    return faults;
  }

 public:
  // The program at the start given, after anything: the start's language brought back
  // if another came in force, the start's state put back into the controls, the module
  // state and the windows without running a handler, and the overlay redrawn once. When
  // that does not give the start, the start's settings are read as a file; and when
  // that does not either, the program is launched anew.
  void Reset(StartPoint to) {
    // Every so many resets, what the program's event loop would have delivered in the
    // meantime, as none runs here. Posted events pile up otherwise: a queued call of
    // the title area's text box at each of its changes, and the main window's layout's
    // animations of its content to each new size, finished in no time, each asking to
    // be deleted later; thousands of them slowed every post and every walk of the
    // windows' controls. Deletes asked for outside any event need asking for by name.
    if (++resets_ % kResetsPerDelivery == 0) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (to != current_) changed_ = true;
    current_ = to;
    if (!changed_) return;
    changed_ = false;
    if (PutBackOrRead()) return;
    ++relaunches_;
    lastRelaunch_ = StateDifference(start().Lines, StateLines());
    Launch();
    // The launch leaves the program at the factory start.
    current_ = to;
    if (to != StartPoint::Factory) PutBackOrRead();
  }

  // Why the bytes, read at the factory start, are no file the program could have
  // written; empty when they are one.
  std::string WhyNotWritable(const QByteArray& bytes) {
    Reset();
    const std::optional<stored_fields::StoredFile> stored = stored_fields::Walk(bytes);
    if (!stored || !ControlModule::ReadSettingsBytes(bytes)) return "no settings file";
    changed_ = true;
    return NotWritable(bytes, *stored);
  }

  // How what is in force differs from what the bytes, read at the last start reset to,
  // put in force (ReadInForce.h); empty when it does not, or when the bytes hold no 41
  // fields.
  std::vector<std::string> AgainstFile(const QByteArray& bytes) const {
    const std::optional<stored_fields::StoredFile> stored = stored_fields::Walk(bytes);
    return stored ? read_in_force::Faults(*stored, start().Before) : std::vector<std::string>();
  }

  // How the program differs from the last start reset to, rows of the option boxes
  // included: one line an item, none when it stands at that start.
  std::string DifferenceFromStart() const { return StateDifference(start().Lines, StateLines()); }

  // The inputs so far, those read as settings files, and those written back as read
  // over every start.
  struct Counts {
    long long Inputs = 0, Read = 0, WrittenAsRead = 0;
  };
  const Counts& Tally() const { return counts_; }
  // How often a reset had to read the start's file, and how often to launch anew.
  long long ReadResets() const { return readResets_; }
  long long Relaunches() const { return relaunches_; }
  // What the start's settings did not bring back, the last time they did not.
  const std::string& LastRelaunch() const { return lastRelaunch_; }

 private:
  // The program launched, English applied (the start-up words cannot come back once a
  // language has been applied, so the start has one) and the factory settings put back
  // in its words; then, for each start, its settings read as a file twice: the second
  // read changes nothing the first left, and that is the start. The ringed start is the
  // factory's with the ring typed into the border field; the program is left at the
  // factory start.
  void Launch() {
    namespace CM = ControlModule;
    LaunchFresh(SessionScreens(), SessionRooms());
    CM::SettingsRecord english = CM::CaptureSettings();
    english.LanguageSetting = QStringLiteral("English");
    CM::ReadSettingsBytes(CM::EncodeSettings(english));
    CM::ResetAllSub();
    const QByteArray factory = CM::EncodeSettings(CM::CaptureSettings());
    OptionControls::Write(OptionControls::Option::CWBorder, QString::number(kRing));
    for (const StartPoint at : {StartPoint::Ringed, StartPoint::Factory}) {
      current_ = at;
      start().File = at == StartPoint::Factory ? factory : CM::EncodeSettings(CM::CaptureSettings());
      CM::ReadSettingsBytes(start().File);
      CM::ReadSettingsBytes(start().File);
      Remember();
    }
    changed_ = false;
  }

  // The start in force put back, or where that does not give it, read from its file;
  // whether the program then stands at it.
  bool PutBackOrRead() {
    PutBack();
    if (StateBytes() == start().Bytes) return true;
    ++readResets_;
    ControlModule::ReadSettingsBytes(start().File);
    return StateBytes() == start().Bytes;
  }

  // What PutBack writes back.
  struct Start {
    QByteArray File;
    QByteArray Bytes;
    std::vector<std::string> Lines;
    std::array<QString, OptionControls::kOptionCount> Options;
    int Transparency = 0;
    QString Title, Footer;
    bool Indicator = false, SaveLast = false;
    QPoint WindowPlace;
    QSize WindowSize;
    ControlModule::GridGeometry Grid;
    ControlModule::FigureOptions Figure;
    ControlModule::MouseState Mouse;
    ControlModule::SettingsFileFlags Files;
    ControlModule::WindowPlaces Places;
    ControlModule::MainWindowCounters Counters;
    OverlaySizeLimits Limits;
    LanguageModule::LanguageChoice Language;
    QString ListX, ListY, DisplayChoice;
    QRect Overlay;
    double Alpha = 1;
    bool Visible = true;
    PicturePtr P, M;
    read_in_force::Before Before;
  };

  void Remember() {
    namespace CM = ControlModule;
    namespace OC = OptionControls;
    for (const OC::OptionControl& c : OC::Table()) start().Options[static_cast<std::size_t>(OC::IndexOf(c.Id))] = OC::Text(c.Id);
    start().Transparency = OC::Transparency();
    start().Title = ControlWindow::Instance().CWGridTitle()->toPlainText();
    start().Footer = OC::Footer();
    start().Indicator = OC::Indicator();
    start().SaveLast = OC::SaveLast();
    start().WindowPlace = OC::WindowPlace();
    start().WindowSize = OC::WindowContentSize();
    start().Grid = CM::Grid;
    start().Figure = CM::Figure;
    start().Mouse = CM::Mouse;
    start().Files = CM::Files;
    start().Places = CM::Places;
    start().Counters = CM::Counters;
    start().Limits = CM::Limits;
    start().Language = LanguageModule::Choice;
    const CoordinateLists& lists = CoordinateLists::Instance();
    start().ListX = lists.ListX;
    start().ListY = lists.ListY;
    start().DisplayChoice = lists.DisplayChoice;
    start().Overlay = OverlayPlace();
    start().Alpha = CM::Pictures.o->Alpha();
    start().Visible = CM::Pictures.o->Visible();
    start().P = CM::Pictures.p;
    start().M = CM::Pictures.m;
    start().Bytes = StateBytes();
    start().Lines = StateLines();
    start().Before = read_in_force::Remember();
  }

  void PutBack() {
    namespace CM = ControlModule;
    namespace OC = OptionControls;
    // Another language in force: the start's again, its texts and the rows of its words,
    // as a file naming it brings it back.
    LanguageModule::LanguageChoice& language = LanguageModule::Choice;
    const bool otherLanguage =
        language.WordsInForce != start().Language.WordsInForce || language.TextsInForce != start().Language.TextsInForce;
    language.LanguageSetting = start().Language.LanguageSetting;
    if (otherLanguage) LanguageModule::Language1SetWindow();
    for (const OC::OptionControl& c : OC::Table()) {
      const QString& text = start().Options[static_cast<std::size_t>(OC::IndexOf(c.Id))];
      if (auto* box = qobject_cast<QComboBox*>(c.Control()))
        WriteKit::SetQuietly(box, text);
      else
        WriteKit::SetQuietly(qobject_cast<QLineEdit*>(c.Control()), text);
    }
    ControlWindow& cw = ControlWindow::Instance();
    WriteKit::SetQuietly(cw.CWTransparency(), start().Transparency);
    WriteKit::SetQuietly(cw.CWGridTitle(), start().Title);
    WriteKit::SetQuietly(cw.CWGridFooter(), start().Footer);
    WriteKit::SetQuietly(cw.CWIndicator(), start().Indicator);
    WriteKit::SetQuietly(cw.CWSaveLast(), start().SaveLast);
    OC::PlaceWindow(start().WindowPlace);
    if (OC::WindowContentSize() != start().WindowSize) cw.SetSize(start().WindowSize.width(), start().WindowSize.height());
    CM::Grid = start().Grid;
    CM::Figure = start().Figure;
    CM::Mouse = start().Mouse;
    CM::Files = start().Files;
    CM::Places = start().Places;
    CM::Counters = start().Counters;
    CM::Limits = start().Limits;
    CoordinateLists& lists = CoordinateLists::Instance();
    lists.ListX = start().ListX;
    lists.ListY = start().ListY;
    lists.DisplayChoice = start().DisplayChoice;
    MyOverlay& o = *CM::Pictures.o;
    o.Move(start().Overlay.x(), start().Overlay.y());
    o.SetSize(start().Overlay.width(), start().Overlay.height());
    o.SetAlpha(start().Alpha);
    if (o.Visible() != start().Visible) o.SetVisible(start().Visible);
    CM::Pictures.p = start().P;
    CM::Pictures.m = start().M;
    o.SetPict(start().P);
    o.SetMask(start().M);
    o.RedrawGrid();
  }

  Start& start() { return starts_[static_cast<std::size_t>(current_)]; }
  const Start& start() const { return starts_[static_cast<std::size_t>(current_)]; }

  static constexpr long long kResetsPerDelivery = 64;

  std::array<Start, kStartPoints> starts_;
  StartPoint current_ = StartPoint::Factory;
  Counts counts_;
  long long resets_ = 0;  // asked for, needed or not
  bool changed_ = false;
  long long readResets_ = 0;
  long long relaunches_ = 0;
  std::string lastRelaunch_;
};

}  // namespace settings_reader_checks
