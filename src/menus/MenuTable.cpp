/*
 * Builds the program's menu table at compile time and supplies the functions its entries run.
 * Small constexpr helpers write the rows; Table then copies them into an array of entries and a
 * second array of preset values, and makes the preset entries point into the second. A pick
 * reaches this code through MenuCommands::Run, which looks the entry up by name and hands it to
 * its own command, so names have to be unique and an assertion checks that. The commands work on
 * shared state: the overlay in CM::Pictures.o, the grid values in CM::Grid and the option controls
 * written through OC. The overlay may be absent, so the commands test the pointer before they use
 * it.
 */
#include "menus/MenuTable.h"

#include <QAction>
#include <array>
#include <cmath>
#include <optional>

#include "controlwindow/ControlWindow.h"
#include "controlwindow/OptionControls.h"
#include "menus/CWMenu.h"
#include "menus/GoldenMatte.h"
#include "menus/ViewPresets.h"
#include "overlay/OverlayPictures.h"
#include "settings/CrossHairModes.h"
#include "overlay/MyOverlay.h"
#include "palette/PaletteWindow.h"
#include "platform/files/FileStore.h"
#include "platform/desktop/Links.h"
#include "platform/desktop/Messages.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"
#include "controlwindow/FactoryReset.h"
#include "settings/SettingsFiles.h"
#include "texts/LanguageFunctions.h"
#include "texts/LanguageModule.h"
#include "windows/AboutBox.h"
#include "windows/DataWindow.h"
#include "windows/SupportWindow.h"
#include "windows/ZoomWindow.h"

namespace {

namespace CM = ControlModule;
namespace LM = LanguageModule;
namespace OC = OptionControls;
using OC::Option;

// ---------------------------------------------------------------------------------
// The commands. Each runs on the entry chosen; those that several entries share
// read what sets them apart from the entry's row or from their template arguments.

void Redraw() {
  // With no overlay this does nothing, so commands can end with it without a test of their own.
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

// A step that needs nothing but to be called: the settings files, the coordinates
// window, a language's texts (which do nothing around them).
template <void (*Step)()>
void Call(const MenuEntry&) {
  // The step is a template argument, so each use gives a function with the signature a row stores,
  // and the row needs no extra field to say what to call.
  Step();
}

// --- File menu

// The screen area under the overlay: saved, copied or printed.
template <void (MyOverlay::*Output)()>
void OverlayImage(const MenuEntry&) {
  // The raw pointer is taken first because the standard smart pointers offer no ->* for calling
  // through a pointer to member.
  if (CM::Pictures.o) (CM::Pictures.o.get()->*Output)();
}

// Both end in a redraw of their own.
void ResetSettings(const MenuEntry&) {
  // The flag decides what "default" means for this pick. RestoreOriginalSettings clears it, so a
  // reset after that goes to ResetAllSub until something sets the flag again.
  if (CM::Files.DefaultSettings)
    CM::OpenDefaultSub();
  else
    CM::ResetAllSub();
}

// A missing file is skipped quietly; one that stays says so, and why.
void DeleteIfPresent(const QString& path) {
  // An empty path counts as a missing file and returns before the disk is asked.
  if (path.isEmpty() || !FileStore::Exists(path)) return;
  // Filled by RemoveFile when it fails, and used only for the message. Nothing is returned to the
  // caller, so RestoreOriginalSettings carries on with its remaining steps even when a file stays.
  QString error;
  if (!FileStore::RemoveFile(path, &error))
    Messages::Show(
        QStringLiteral("The settings file %1 could not be deleted: %2.").arg(FileStore::Readable(path), error));
}

// The stored files go first, then the two settings that concern them, and the reset comes after
// both. Unlike ResetSettings, this never opens the saved default.
void RestoreOriginalSettings(const MenuEntry&) {
  DeleteIfPresent(CM::DefaultFilePath());
  DeleteIfPresent(CM::LastFilePath());
  OC::WriteSaveLast(false);
  // Left set, this flag would send the next Reset to OpenDefaultSub although the default file has
  // just been removed here.
  CM::Files.DefaultSettings = false;
  CM::ResetAllSub();
  Redraw();
}

// Ends with the palette shown and the grid hidden, whatever stood before; the
// palette's shown flag is the palette's own business.
void ShowPalette(const MenuEntry&) {
  // The palette is fetched through SingleWindow, so a second pick brings the same window forward
  // again instead of adding another.
  PaletteWindow* palette = SingleWindow<PaletteWindow>::Instance();
  palette->show();
  palette->raise();
  // Hides outright and does not toggle, so picking the entry twice ends the same way.
  // ToggleGridVisible asks the overlay whether it shows, so its next pick after this one brings
  // the grid back.
  if (CM::Pictures.o) CM::Pictures.o->SetVisible(false);
}

// The window's minimise event carries the other windows along.
void MinimizeMainWindow(const MenuEntry&) { ControlWindow::Instance().showMinimized(); }

// --- View menu

void RunPreset(const MenuEntry& entry) { ViewPresets::Run(*entry.Preset); }

// Stores the entry's mode and lets the cross-hair button show the mode after it.
void StoreCrossHairMode(const MenuEntry& entry) {
  // The row keeps the mode by name and the position is looked up at the pick, so the table does
  // not depend on the order of the mode list.
  ChooseCrossHairMode(CrossHairPosition(QLatin1String(entry.CrossHair)));
  // Has to follow the choice, since what the button shows is derived from the mode now stored.
  OC::ShowCrossHairMode();
}

// The command a Diagonal row gets when it names no other. The redraw comes last, so that the grid
// is painted with the new mode.
void CrossHair(const MenuEntry& entry) {
  StoreCrossHairMode(entry);
  Redraw();
}

// The same as CrossHair with one more write, the indicator set to false, made before the redraw so
// that the painting comes after both changes.
void CrossHairVariable(const MenuEntry& entry) {
  StoreCrossHairMode(entry);
  OC::WriteIndicator(false);
  Redraw();
}

// A root-n rectangle cut into n strips of equal width.
template <int n>
void RootRectangle(const MenuEntry& entry) {
  // A rectangle with sides 1 and root n, cut into n strips, gives strips of 1 by root n / n, which
  // is 1 by 1 / root n: the shape of the whole again. For n = 2 the whole is 1 by 1.414 and a
  // strip 0.707 by 1. The entries for n from 2 to 5 share one cross-hair mode and differ only in
  // n.
  StoreCrossHairMode(entry);
  // The line-ratio list's "1" reads the same in every language.
  OC::Write(Option::CWRatio, QStringLiteral("1"));
  // The template argument serves twice: as the line count here and as the root in the aspect
  // below, so the two cannot drift apart.
  OC::Write(Option::CWLineCountV, QString::number(n));
  // The aspect is written as short side over long side, with a pattern of five decimals: about
  // 0.70711 for n = 2, 0.57735 for 3, 0.5 for 4 and 0.44721 for 5. The cast makes the root a
  // floating-point calculation.
  OC::Write(Option::CWAspect, Format(1.0 / std::sqrt(static_cast<double>(n)), QStringLiteral("0.00000")));
  OC::WriteIndicator(false);
  Redraw();
}

// The width is part of the function's type, so the rows for 0, 50, 100 and 150 pixels each get a
// command of their own without a width field in the entry.
template <int Pixels>
void FixedBorder(const MenuEntry&) {
  if (CM::Pictures.o) CM::Pictures.o->BorderSize(Pixels);
}

// Sizes the border from the grid alone and leaves the grid as it is; MatteInFromBorder is the
// counterpart that keeps the outer edge and changes the grid. When OutFromGrid gives no value, the
// border stays as it was.
void MatteOutFromGrid(const MenuEntry&) {
  if (!CM::Pictures.o) return;
  if (const std::optional<int> border = GoldenMatte::OutFromGrid(CM::Grid.GridWidth, CM::Grid.GridHeight))
    CM::Pictures.o->BorderSize(*border);
}

// Turns the present outer edge, grid plus border on both sides, into a new split between grid and
// border. With a grid of 324 by 200 and a border of 50 the outer edge is 424 by 300; if the border
// chosen were 30, the grid would become 364 by 240, and 364 + 60 and 240 + 60 give 424 and 300
// again.
void MatteInFromBorder(const MenuEntry&) {
  // This test and the two returns further down all stand before the overlay is hidden, so a pick
  // that cannot be carried out changes nothing.
  if (!CM::Pictures.o) return;
  MyOverlay& o = *CM::Pictures.o;
  // Held as long long so that doubling the border and adding it to the grid size is worked out in
  // the wider type, ahead of the limit test.
  const long long b0 = CM::Grid.Border;
  const long long outerH = CM::Grid.GridHeight + 2 * b0;
  const long long outerW = CM::Grid.GridWidth + 2 * b0;
  // Bounds both outer sizes from above before they are narrowed to int for InFromBorder.
  if (outerH > kFieldLimit || outerW > kFieldLimit) return;
  const std::optional<int> chosen = GoldenMatte::InFromBorder(static_cast<int>(outerW), static_cast<int>(outerH));
  // No value means that no border was found for this outer size, and the grid keeps its present
  // one.
  if (!chosen) return;
  const long long bc = *chosen;
  const QString pattern = QStringLiteral("#####");
  // Hidden while the three fields are written and the overlay is moved, so the sizes and places in
  // between are not seen.
  o.SetVisible(false);
  // The grid shrinks first, so that the new ring always fits around it: an outer edge at
  // the largest area allowed carries the new ring around the new grid, not around the
  // old one, which the size rule would narrow it for. The border field moves the overlay
  // by the border's change so that the grid stays; the move is undone below, and the
  // outer edge is where and what it was.
  OC::Write(Option::CWGridHeight, Format(static_cast<double>(outerH - 2 * bc), pattern));
  // Both grid sizes are taken from the outer sizes saved at the start, not from CM::Grid, which
  // the writes may already have changed.
  OC::Write(Option::CWGridWidth, Format(static_cast<double>(outerW - 2 * bc), pattern));
  // Comes after both grid sizes; this is the write that moves the overlay and makes the correction
  // below necessary.
  OC::Write(Option::CWBorder, Format(static_cast<double>(bc), pattern));
  // The border's change, positive when the border gets narrower: from 50 to 30 it is 20. Keeping
  // the grid in place then moved the overlay 20 to the right and down, and taking 20 off both
  // coordinates brings the outer edge back. A wider border gives a negative shift and a move the
  // other way.
  const int shift = static_cast<int>(b0 - bc);
  // Left and Top are read here, after the writes, because the move to undo is already contained in
  // them.
  o.Move(o.Left() - shift, o.Top() - shift);
  // Shows the overlay without asking whether it was visible at the start, so this command ends
  // with the grid on screen.
  o.SetVisible(true);
  // Runs after the sizes, the border and the place are final, so the grid is built once from the
  // finished values.
  o.RecreateGrid();
}

// The number and the word are two forms of the same orientation and must agree: the table pairs 0
// with landscape and 1 with portrait. A new row has to keep that pairing, as nothing here checks
// it.
template <int Orientation, LM::Word Word>
void Orient(const MenuEntry&) {
  // Stored directly as well as written to the control, because the state holds a number while the
  // control holds a word in the current language. Both are in place before the overlay is asked to
  // resize.
  CM::Grid.Orientation = Orientation;
  OC::Write(Option::CWOrientation, LM::Text(Word));
  if (CM::Pictures.o) CM::Pictures.o->ResizeGrid(0, 0);
}

// The row carries the word's identifier, not its text, so the text is looked up at the pick and is
// in the language then in use. The command only writes the control and asks for no redraw itself.
template <LM::Word Word>
void Aspect(const MenuEntry&) {
  OC::Write(Option::CWAspect, LM::Text(Word));
}

// Items are made as their menus first open, so a command run by its shortcut may find no item yet.
// In that case there is nothing to relabel and the call is skipped.
void SetItemText(const MenuEntry& entry, const QString& text) {
  if (QAction* item = CWMenu::Instance().Item(QLatin1String(entry.Name))) item->setText(text);
}

// Decides from whether the grid shows now, not from the last pick, so that a grid
// hidden or shown by anything else still follows the first pick.
void ToggleGridVisible(const MenuEntry& entry) {
  // Without an overlay the grid counts as not shown. The value is read once, before anything
  // changes, and the status, the text and the branch below all follow from it.
  const bool shown = CM::Pictures.o && CM::Pictures.o->Visible();
  // Records the state this pick leads to, not the one it found.
  CM::Counters.GridVisibleStatus = !shown;
  // The text offers the next pick: a grid that shows now is about to be hidden, so the entry then
  // reads as the one that shows it.
  SetItemText(entry, QLatin1String(shown ? MenuTable::kShowGridText : MenuTable::kHideGridText));
  if (!CM::Pictures.o) return;
  if (shown) {
    CM::Pictures.o->SetVisible(false);
  } else {
    CM::Pictures.o->SetVisible(true);
    // Needed only on this side, after the overlay is visible again; a grid being hidden has
    // nothing to paint.
    CM::Pictures.o->RedrawGrid();
  }
}

// Flips the stored flag, unlike ToggleGridVisible, which asks the overlay. The item's text, the
// button's picture and the overlay's handling of clicks are all set from the new value, so they
// have to change together here.
void ToggleGridLock(const MenuEntry& entry) {
  CM::Mouse.GridLockStatus = !CM::Mouse.GridLockStatus;
  const bool locked = CM::Mouse.GridLockStatus;
  // The text names what the next pick will do, so a locked grid gets the word for unlocking.
  SetItemText(entry, LM::Text(locked ? LM::WordUnlockActivate : LM::WordLockDeactivate));
  // The picture shows the state itself, the reverse of the item's text: a closed lock while the
  // grid is locked.
  ControlWindow::Instance().CWGridLockBttn()->SetPictureNamed(locked ? QStringLiteral("lxicon15lockclosed")
                                                                     : QStringLiteral("lxicon15lockopen"));
  // Locked means that the overlay ignores mouse clicks. The flag, text and picture are set even
  // when there is no overlay to tell.
  if (CM::Pictures.o) CM::Pictures.o->SetIgnoreMouseClicks(locked);
}

// The zoom dialog and the problem-report form: made when none exists, then shown.
template <class Window>
void ShowWindow(const MenuEntry&) {
  Window* window = SingleWindow<Window>::Instance();
  window->show();
  // Showing a window that is already open does not bring it in front of the others, so it is
  // raised as well.
  window->raise();
}

// --- Help menu

void ShowAbout(const MenuEntry&) {
  AboutBox* about = SingleWindow<AboutBox>::Instance();
  about->repaint();
  about->show();
  about->raise();
  // Set by the command here, whereas ShowPalette leaves the palette to keep its own flag.
  CM::Places.VisibleStatusAW = true;
}

// A QUrl cannot be a constant in a table made by the compiler, so the row carries the function
// that makes the address, and it is called only when the entry is picked.
template <QUrl (*Page)()>
void OpenPage(const MenuEntry&) {
  Links::Open(Page());
}

// ---------------------------------------------------------------------------------
// The table.

// A row as the table writes it: the entry, and for a preset item its preset's values.
struct Row {
  // Deliberately not explicit: the helpers below and the rows written out in the table return or
  // list plain braces, which turn into a Row through this constructor. Rows without preset values
  // leave the second argument out.
  constexpr Row(const MenuEntry& entry, std::optional<ViewPreset> preset = std::nullopt)
      : Entry(entry), Preset(preset) {}

  // Its Preset pointer is not set by the helpers; Table fills it in once the values have their
  // final place.
  MenuEntry Entry;
  // Held by value, so a row can be written as one expression without a separate named constant for
  // its preset.
  std::optional<ViewPreset> Preset;
};

using K = MenuKind;
// Short for the table. EnableMenuItems enables such an entry when it carries a command or is the
// Quit item, and otherwise only while the main window is active.
constexpr MenuEnabling E = MenuEnabling::ByEvent;
// EnableMenuItems answers false for this value before it looks at the window or the command.
constexpr MenuEnabling Never = MenuEnabling::Never;

// A title in the bar, so it names no parent. Here and in the helpers below, members left out of
// the braces keep the defaults of MenuEntry, and those named must stand in the order MenuEntry
// declares them.
constexpr Row Menu(const char* name, const char* title) { return {{.Name = name, .Kind = K::Menu, .Text = title}}; }
// The cross-hair mode is given only for a submenu that takes its picture from a mode, as IconName
// works it out; other submenus pass an icon or nothing.
constexpr Row Sub(const char* name, const char* parent, const char* text, const char* icon = nullptr,
                  const char* crossHair = nullptr) {
  return {{.Name = name, .Parent = parent, .Kind = K::Submenu, .Text = text, .Icon = icon, .CrossHair = crossHair}};
}
// Items are enabled at all times unless the row says otherwise. The key comes before the icon, so
// a row that has an icon but no shortcut passes 0 for the key, as the language rows do.
constexpr Row Item(const char* name, const char* parent, const char* text, MenuCommand run, char key = 0,
                   const char* icon = nullptr, MenuEnabling enabling = MenuEnabling::Always) {
  return {{.Name = name,
           .Parent = parent,
           .Kind = K::Item,
           .Text = text,
           .Key = key,
           .Icon = icon,
           .Enabling = enabling,
           .Run = run}};
}
// An item that is never enabled carries no command.
constexpr Row DisabledItem(const char* name, const char* parent, const char* text, char key, const char* icon) {
  // With no command, MenuCommands::Run also returns false for it, so it stays without effect even
  // if it is asked for by name.
  return {{.Name = name, .Parent = parent, .Kind = K::Item, .Text = text, .Key = key, .Icon = icon, .Enabling = Never}};
}
// An entry of the Diagonals submenus: its cross-hair mode also names its picture.
constexpr Row Diagonal(const char* name, const char* parent, const char* text, const char* mode,
                       MenuCommand run = CrossHair) {
  // The mode is stored in the entry, where StoreCrossHairMode reads it at the pick. Rows that
  // share a mode pass a different command to set themselves apart.
  return {{.Name = name, .Parent = parent, .Kind = K::Item, .Text = text, .CrossHair = mode, .Run = run}};
}
// The one helper that uses RunPreset, and it always supplies the values. RunPreset follows the
// entry's Preset pointer without a test, so a row with that command has to be made here.
constexpr Row Preset(const char* name, const char* parent, const char* text, const char* icon,
                     const ViewPreset& values) {
  return {{.Name = name, .Parent = parent, .Kind = K::Item, .Text = text, .Icon = icon, .Run = RunPreset}, values};
}
// Separators need a name too, and a different one each, since the uniqueness check below covers
// all rows.
constexpr Row Separator(const char* name, const char* parent) {
  return {{.Name = name, .Parent = parent, .Kind = K::Separator, .Text = "-"}};
}
// A line of text without a command. With E it is therefore enabled only while the main window is
// active; with Never it stays disabled.
constexpr Row Note(const char* name, const char* parent, const char* text, MenuEnabling enabling) {
  return {{.Name = name, .Parent = parent, .Kind = K::Note, .Text = text, .Enabling = enabling}};
}

// The Help menu's invitation to the maker's home page names its host.
constexpr char kHomePageInvitation[] = "Visit lunavarex.example.com";

constexpr const char* F = MenuTable::kFileMenu;
constexpr const char* V = MenuTable::kViewMenu;
constexpr const char* Act = MenuTable::kActMenu;
constexpr const char* H = MenuTable::kHelpMenu;
// The submenu's own name, used as the parent of its entries. IconName compares parents with this
// same constant, so rows written with Diag qualify for a picture taken from their mode.
constexpr const char* Diag = MenuTable::kDiagonalsMenu;
// The name of a submenu inside Diagonals. Its entries have this as their parent, not Diag, and so
// get no picture from IconName.
constexpr char Diag3[] = "Diagonals0xxx1000";
// The mode shared by that submenu and its five entries, which differ in their commands and not in
// their mode.
constexpr char Xxx[] = "0-xxx-1000";

using ViewPresets::kCloses;
using ViewPresets::kFromBox;
using ViewPresets::kKeepsOpen;
using ViewPresets::kPhi;
using ViewPresets::kSkip;
using ViewPresets::N;
using ViewPresets::W;

// clang-format off
// A preset's values: the overlay's (and the grid's) width and height, the orientation
// and the ratio stored directly, whether it closes the coordinates window, then what
// it writes into the option controls, in ViewPresets::kWriteOrder: aspect, horizontal
// axis, vertical axis, border, line width, horizontal and vertical progression, grid
// width and height, horizontal and vertical line count, orientation, line ratio,
// shape, frame style.
constexpr auto kRows = std::to_array<Row>({
    Menu(F, "&File"),
    Item("ImageSave", F, "Save Image", OverlayImage<&MyOverlay::ImageSave>, 'I', "lxicon20camera", E),
    Item("ImageCopy", F, "Copy Image", OverlayImage<&MyOverlay::ImageCopy>, 'C', "lxicon20copy", E),
    Item("ImagePrint", F, "Print Image", OverlayImage<&MyOverlay::ImagePrint>, 'P', "lxicon20print", E),
    Separator("UntitledSeparator", F),
    Item("SettingsSave", F, "Save Current Settings", Call<&CM::SaveSettingsSub>, 'S', "lxicon20savefile", E),
    Item("SettingsOpen", F, "Open Saved Settings", Call<&CM::OpenSettingsSub>, 'O', "lxicon20getdata", E),
    Item("DefaultSave", F, "Save Settings as Default", Call<&CM::SaveDefaultSub>, 'A', "lxicon20savedefault", E),
    Item("Reset", F, "Reset to Default Settings", ResetSettings, 'R', "lxicon20reset", E),
    Item("DefaultDelete", F, "Restore Original Settings", RestoreOriginalSettings, 'X', "lxlogo20"),
    Separator("UntitledSeparator0", F),
    Item("DataWindowOpen", F, "Data Window", Call<&CM::DataWindowOpenSub>, 'D', "lxicon20xy", E),
    Item("PaletteWindowOpen", F, "Color Palette Generator", ShowPalette, 'G', "lxicon20palette"),
    Item("CWMinimize", F, "Minimize", MinimizeMainWindow, 'M', nullptr, E),
    // No command of its own: the framework's quit closes the main window.
    {{.Name = "FileQuit", .Parent = F, .Kind = K::Quit, .Text = "&Quit", .Key = 'Q', .Enabling = E}},

    Menu(V, "View"),
    Sub("ViewPhiGrid", V, "Phi Grid"),
    Preset("PhiGridPhi1Inwardby618", "ViewPhiGrid", "1 Inward by 0.618 (Default)", "vGridInward",
        {324, 200, 0, kPhi, kCloses,
         {W(LM::WordVariable2), W(LM::WordTop), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(324), N(200), N(2), N(2), W(LM::WordLandscape), W(LM::WordPhi), W(LM::WordRectangle), kSkip}}),
    Preset("PhiGridPhiGrid1Outwardby1618", "ViewPhiGrid", "1 Outward by 1.618", "vGridOutward",
        {324, 200, 0, kPhi, kCloses,
         {W(LM::WordVariable2), W(LM::WordTop), W(LM::WordLeft), N(0), N(1), W(LM::WordOutward), W(LM::WordOutward),
          N(324), N(200), N(2), N(2), W(LM::WordLandscape), W(LM::WordPhi), W(LM::WordRectangle), kSkip}}),
    Sub("ViewPhiCircles", V, "Phi Circles"),
    Preset("PhiCirclesCentered", "ViewPhiCircles", "Centered", "vCircleCenter",
        {324, 324, 0, kPhi, kCloses,
         {W(LM::Word11), W(LM::WordCenter), W(LM::WordNone), kSkip, kSkip, W(LM::WordInward), W(LM::WordInward),
          N(324), N(324), N(10), N(10), W(LM::WordLandscape), kSkip, W(LM::WordOval), W(LM::WordLightOnly)}}),
    Preset("PhiCirclesSides", "ViewPhiCircles", "Sides", "vCircleSide",
        {324, 324, 0, kPhi, kCloses,
         {W(LM::Word11), W(LM::WordTopBottom), W(LM::WordLeftRight), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(324), N(324), N(10), N(10), W(LM::WordLandscape), kSkip, W(LM::WordOval), W(LM::WordLightOnly)}}),
    Sub("ViewPhiOvals", V, "Phi Ovals"),
    Preset("PhiOvalsCentered", "ViewPhiOvals", "Centered", "vOvalCenter",
        {324, 200, 0, kPhi, kCloses,
         {W(LM::WordVariable2), W(LM::WordCenter), W(LM::WordNone), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(324), N(200), N(10), N(10), W(LM::WordLandscape), kSkip, W(LM::WordOval), W(LM::WordLightOnly)}}),
    Preset("PhiOvalsSides", "ViewPhiOvals", "Sides", "vOvalSide",
        {324, 200, 0, kPhi, kCloses,
         {W(LM::WordVariable2), W(LM::WordTopBottom), W(LM::WordLeftRight), N(0), N(1), W(LM::WordInward),
          W(LM::WordInward), N(324), N(200), N(10), N(10), W(LM::WordLandscape), kSkip, W(LM::WordOval),
          W(LM::WordLightOnly)}}),
    Sub("ViewGoldenRectangle", V, "Golden Rectangle"),
    Preset("GoldenRectangleLandscape", "ViewGoldenRectangle", "Landscape", "vGoldenRectLand",
        {324, 200, kFromBox, kPhi, kCloses,
         {W(LM::Word1Phi), kSkip, kSkip, kSkip, kSkip, kSkip, kSkip,
          N(324), N(200), N(0), N(0), W(LM::WordLandscape), W(LM::WordPhi), W(LM::WordRectangle), W(LM::WordLineLight)}}),
    Preset("GoldenRectanglePortrait", "ViewGoldenRectangle", "Portrait", "vGoldenRectPort",
        {200, 324, kFromBox, kPhi, kCloses,
         {W(LM::Word1Phi), kSkip, kSkip, kSkip, kSkip, kSkip, kSkip,
          N(200), N(324), N(0), N(0), W(LM::WordPortrait), W(LM::WordPhi), W(LM::WordRectangle), W(LM::WordLineLight)}}),
    Sub("ViewSpirals", V, "Golden Spirals"),
    Preset("SpiralsUpperLeftL", "ViewSpirals", "Landscape Upper Left", "vGoldSpiralLUL",
        {324, 200, 0, kPhi, kCloses,
         {W(LM::Word1Phi), W(LM::WordNone), W(LM::WordRight), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(324), N(200), N(10), N(10), W(LM::WordLandscape), kSkip, W(LM::WordSpiral), kSkip}}),
    Preset("SpiralsUpperRightL", "ViewSpirals", "Landscape Upper Right", "vGoldSpiralLUR",
        {324, 200, 0, kPhi, kCloses,
         {W(LM::Word1Phi), W(LM::WordTop), W(LM::WordNone), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(324), N(200), N(10), N(10), W(LM::WordLandscape), kSkip, W(LM::WordSpiral), kSkip}}),
    Preset("SpiralsLowerLeftL", "ViewSpirals", "Landscape Lower Left", "vGoldSpiralLLL",
        {324, 200, 0, kPhi, kCloses,
         {W(LM::Word1Phi), W(LM::WordBottom), W(LM::WordNone), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(324), N(200), N(10), N(10), W(LM::WordLandscape), kSkip, W(LM::WordSpiral), kSkip}}),
    Preset("SpiralsLowerRightL", "ViewSpirals", "Landscape Lower Right", "vGoldSpiralLLR",
        {324, 200, 0, kPhi, kCloses,
         {W(LM::Word1Phi), W(LM::WordNone), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(324), N(200), N(10), N(10), W(LM::WordLandscape), kSkip, W(LM::WordSpiral), kSkip}}),
    Preset("SpiralsUpperLeftP", "ViewSpirals", "Portrait Upper Left", "vGoldSpiralPUL",
        {200, 324, 1, kPhi, kCloses,
         {W(LM::Word1Phi), W(LM::WordNone), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(200), N(324), N(10), N(10), W(LM::WordPortrait), kSkip, W(LM::WordSpiral), kSkip}}),
    Preset("SpiralsUpperRightP", "ViewSpirals", "Portrait Upper Right", "vGoldSpiralPUR",
        {200, 324, 1, kPhi, kCloses,
         {W(LM::Word1Phi), W(LM::WordTop), W(LM::WordNone), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(200), N(324), N(10), N(10), W(LM::WordPortrait), kSkip, W(LM::WordSpiral), kSkip}}),
    Preset("SpiralsLowerLeftP", "ViewSpirals", "Portrait Lower Left", "vGoldSpiralPLL",
        {200, 324, 1, kPhi, kCloses,
         {W(LM::Word1Phi), W(LM::WordBottom), W(LM::WordNone), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(200), N(324), N(10), N(10), W(LM::WordPortrait), kSkip, W(LM::WordSpiral), kSkip}}),
    Preset("SpiralsLowerRightP", "ViewSpirals", "Portrait Lower Right", "vGoldSpiralPLR",
        {200, 324, 1, kPhi, kCloses,
         {W(LM::Word1Phi), W(LM::WordNone), W(LM::WordRight), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(200), N(324), N(10), N(10), W(LM::WordPortrait), kSkip, W(LM::WordSpiral), kSkip}}),
    Sub("ViewTriangles", V, "Triangles"),
    Preset("ViewTriangleInside", "ViewTriangles", "Triangles-Inside", "lxicon19trianglein",
        {324, 200, 0, kPhi, kCloses,
         {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(324), N(200), N(3), N(0), W(LM::WordLandscape), kSkip, W(LM::WordTriangleInside), kSkip}}),
    Preset("ViewTriangleOutside", "ViewTriangles", "Triangles-Outside", "lxicon19triangleout",
        {324, 200, 0, kPhi, kCloses,
         {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(324), N(200), N(3), N(0), W(LM::WordLandscape), kSkip, W(LM::WordTriangleOutside), kSkip}}),
    Sub(Diag, V, "Diagonals"),
    Diagonal("DiagonalsNone", Diag, "None", kNoCrossHair),
    Diagonal("DiagonalsCrosshair", Diag, "+", "HorVer"),
    Diagonal("DiagonalsCorners", Diag, "X", "Diagonal"),
    Diagonal("DiagonalsAVVertical", Diag, "AV", "AVVer"),
    Diagonal("DiagonalsAVHorizontal", Diag, "<>", "AVHor"),
    Diagonal("DiagonalsCorner382", Diag, "[ - 0.382a", "Corner382"),
    Diagonal("DiagonalsCorner382Rev", Diag, "[ - 0.382b", "Corner382r"),
    Diagonal("DiagonalsCorner618", Diag, "[ - 0.618a", "Corner618"),
    Diagonal("DiagonalsCorner618Rev", Diag, "[ - 0.618b", "Corner618r"),
    Diagonal("Diagonals382382", Diag, "0.382-0.382", "382-382"),
    Diagonal("Diagonals382382R", Diag, "0.382-0.382b", "382-382r"),
    Diagonal("Diagonals382618", Diag, "0.382-0.618", "382-618"),
    Diagonal("Diagonals618618", Diag, "0.618-0.618", "618-618"),
    Diagonal("DiagonalsDiag382a", Diag, "/ - 0.382a", "Diag-382a"),
    Diagonal("DiagonalsDiag382b", Diag, "\\ - 0.382b", "Diag-382b"),
    Diagonal("DiagonalsDiag382c", Diag, "/ - 0.382c", "Diag-382c"),
    Diagonal("DiagonalsDiag382d", Diag, "\\ - 0.382d", "Diag-382d"),
    Diagonal("DiagonalsDiag618a", Diag, "/ - 0.618a", "Diag-618a"),
    Diagonal("DiagonalsDiag618b", Diag, "\\ - 0.618b", "Diag-618b"),
    Diagonal("DiagonalsDiag618c", Diag, "/ - 0.618c", "Diag-618c"),
    Diagonal("DiagonalsDiag618d", Diag, "\\ - 0.618d", "Diag-618d"),
    Diagonal("Diagonals03821000", Diag, "0-0.382-1.000", "0-382-1000"),
    Diagonal("Diagonals05001000", Diag, "0-0.500-1.000", "0-500-1000"),
    Sub(Diag3, Diag, "0-0.xxx-1.000", nullptr, Xxx),
    Diagonal("Diagonals0xxx1000v", Diag3, "Variable", Xxx, CrossHairVariable),
    Diagonal("Diagonals0xxx10002", Diag3, "Root 2", Xxx, RootRectangle<2>),
    Diagonal("Diagonals0xxx10003", Diag3, "Root 3", Xxx, RootRectangle<3>),
    Diagonal("Diagonals0xxx10004", Diag3, "Root 4", Xxx, RootRectangle<4>),
    Diagonal("Diagonals0xxx10005", Diag3, "Root 5", Xxx, RootRectangle<5>),
    Preset("ViewFibonacci", V, "Fibonacci Grid", "vFibonacci",
        {324, 200, 0, 1.0, kCloses,
         {W(LM::WordVariable2), W(LM::WordTop), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(324), N(200), N(5), N(5), W(LM::WordLandscape), W(LM::WordFibonacciSeries), W(LM::WordRectangle), kSkip}}),
    Preset("ViewSquares", V, "Squares", "vSquares",
        {320, 320, 0, 1.0, kCloses,
         {W(LM::Word11), W(LM::WordBottom), W(LM::WordCenter), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(320), N(320), N(10), N(10), W(LM::WordLandscape), W(LM::Word1), W(LM::WordRectangle), W(LM::WordLineLight)}}),
    Preset("ViewRectangles", V, "Rectangles", "vRectangles",
        {320, 200, 0, 1.0, kCloses,
         {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordCenter), kSkip, N(1), W(LM::WordInward), W(LM::WordInward),
          N(320), N(200), N(10), N(8), W(LM::WordLandscape), W(LM::Word1), W(LM::WordRectangle), W(LM::WordLineLight)}}),
    Preset("ViewRuleofThirds", V, "Rule of Thirds", "vRuleOf3rds",
        {324, 200, 0, 1.0, kCloses,
         {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordCenter), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(324), N(200), N(3), N(3), W(LM::WordLandscape), W(LM::Word1), W(LM::WordRectangle), W(LM::WordLineLight)}}),
    Preset("ViewFace", V, "Face", "vHumanFace",
        {200, 324, 0, kPhi, kCloses,
         {W(LM::WordVariable2), W(LM::WordTop), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(200), N(324), N(20), N(20), W(LM::WordPortrait), kSkip, W(LM::WordFace), W(LM::WordLightOnly)}}),
    Preset("ViewPriceTime", V, "Market Price andTime", nullptr,
        {324, 200, 0, kPhi, kCloses,
         {W(LM::WordVariable2), W(LM::WordCenter), W(LM::WordCenter), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(324), N(200), N(3), N(2), W(LM::WordLandscape), W(LM::WordPhi), W(LM::WordPriceTime), W(LM::WordLineLight)}}),
    Sub("ViewLevinDentalGrid", V, "Levin Dental Grid"),
    Preset("Levin0LineLeft", "ViewLevinDentalGrid", "Teeth - Left", nullptr,
        {300, 100, 0, kPhi, kKeepsOpen,
         {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(300), N(100), N(0), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}}),
    Preset("Levin0LineRight", "ViewLevinDentalGrid", "Teeth - Right", nullptr,
        {300, 100, 0, kPhi, kKeepsOpen,
         {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordRight), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(300), N(100), N(0), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}}),
    Preset("Levin0LineCenter", "ViewLevinDentalGrid", "Teeth - Center", nullptr,
        {600, 100, 0, kPhi, kKeepsOpen,
         {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordCenter), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(600), N(100), N(0), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}}),
    Preset("Levin1LineLeft", "ViewLevinDentalGrid", "Teeth/Lip - Left", nullptr,
        {300, 162, 0, kPhi, kKeepsOpen,
         {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(300), N(162), N(1), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}}),
    Preset("Levin1LineRight", "ViewLevinDentalGrid", "Teeth/Lip - Right", nullptr,
        {300, 162, 0, kPhi, kKeepsOpen,
         {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordRight), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(300), N(162), N(1), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}}),
    Preset("Levin1LineCenter", "ViewLevinDentalGrid", "Teeth/Lip - Center", nullptr,
        {600, 162, 0, kPhi, kKeepsOpen,
         {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordCenter), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(600), N(162), N(1), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}}),
    Preset("Levin2LineLeft", "ViewLevinDentalGrid", "Teeth/Lip/Nose - Left", nullptr,
        {300, 262, 0, kPhi, kKeepsOpen,
         {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordLeft), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(300), N(262), N(2), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}}),
    Preset("Levin2LineRight", "ViewLevinDentalGrid", "Teeth/Lip/Nose - Right", nullptr,
        {300, 262, 0, kPhi, kKeepsOpen,
         {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordRight), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(300), N(262), N(2), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}}),
    Preset("Levin2LineCenter", "ViewLevinDentalGrid", "Teeth/Lip/Nose - Center", nullptr,
        {600, 262, 0, kPhi, kKeepsOpen,
         {W(LM::WordVariable2), W(LM::WordBottom), W(LM::WordCenter), N(0), N(1), W(LM::WordInward), W(LM::WordInward),
          N(600), N(262), N(2), N(2), W(LM::WordLandscape), kSkip, W(LM::WordLevinDental), kSkip}}),
    Separator("ViewMenuSeparator1", V),
    Sub("ViewBorder", V, "Border Size", "lxicon20border"),
    Item("BorderPixels0", "ViewBorder", "0 Pixels", FixedBorder<0>),
    Item("BorderPixels50", "ViewBorder", "50 Pixels", FixedBorder<50>),
    Item("BorderPixels100", "ViewBorder", "100 Pixels", FixedBorder<100>),
    Item("BorderPixels150", "ViewBorder", "150 Pixels", FixedBorder<150>),
    Item("BorderPixelsPhiGrid", "ViewBorder", "Golden Matte out from Grid", MatteOutFromGrid),
    Item("BorderPixelsPhiBorder", "ViewBorder", "Golden Matte in from Border", MatteInFromBorder),
    Note("BorderSizeAdvanced", "ViewBorder", "More: See Advanced Mode", Never),
    Sub("ViewOrientation", V, "Orientation", "lxicon20gridorientation"),
    Item("OrientationLandscape", "ViewOrientation", "Landscape", Orient<0, LM::WordLandscape>),
    Item("OrientationPortrait", "ViewOrientation", "Portrait", Orient<1, LM::WordPortrait>),
    Sub("AspectRatioMenu", V, "Aspect Ratio", "lxicon20aspect"),
    Item("AspectVariable", "AspectRatioMenu", "Variable", Aspect<LM::WordVariable2>),
    Item("AspectRatioPhi", "AspectRatioMenu", "1:Phi", Aspect<LM::Word1Phi>),
    Item("AspectRatio1", "AspectRatioMenu", "1:1", Aspect<LM::Word11>),
    Note("AspectRatioAdvanced", "AspectRatioMenu", "More: See Advanced Mode", Never),
    Separator("ViewMenuSeparator2", V),
    DisabledItem("AlwaysOnTop", V, "Activate 'Always on Top'", 'T', "lxicon20AOTOn"),
    Item("GridVisible", V, MenuTable::kHideGridText, ToggleGridVisible, 'H', "lxicon16onoff"),
    Item("GridLock", V, "Lock and Deactivate Grid", ToggleGridLock, 'L', "lxicon20lock"),
    Item("ViewZoom", V, "Zoom Grid to New Size", ShowWindow<ZoomWindow>, 'Z', "lxicon20zoom"),

    Menu(Act, "Act"),
    Separator("ActMenuSeparator2", Act),
    Item("LanguageEnglish", Act, "English", Call<&LM::LanguageEnglish>, 0, "zen", E),
    Item("LanguageGermanDeutsch", Act, "Deutsch (German)", Call<&LM::LanguageGerman>, 0, "zde", E),
    Item("LanguageSpanishEspanol", Act, "Español (Spanish)", Call<&LM::LanguageSpanish>, 0, "zes"),
    Item("LanguageFrenchFrancais", Act, "Français (French)", Call<&LM::LanguageFrench>, 0, "zfr", E),
    Item("LanguageItalianItaliano", Act, "Italiano (Italian)", Call<&LM::LanguageItalian>, 0, "zit", E),
    Item("LanguageHungarianMagyar", Act, "Magyar (Hungarian)", Call<&LM::LanguageHungarian>, 0, "zhu", E),
    Item("LanguagePolishPolski", Act, "Polski (Polish)", Call<&LM::LanguagePolish>, 0, "zpo", E),
    Item("LanguagePortuguesePortugues", Act, "Portugues (Portuguese)", Call<&LM::LanguagePortuguese>, 0, "zpt", E),
    Note("ActLanguage", Act, "Other Languages Available For Free Upon Request.", E),

    Menu(H, "Help"),
    {{.Name = "HelpAbout", .Parent = H, .Kind = K::About, .Text = "About Lunavarex", .Enabling = E, .Run = ShowAbout}},
    Item("HelpQuickStart", H, "QuickStart (Online)", OpenPage<&Links::QuickStart>, 0, nullptr, E),
    Item("HelpOnline", H, "Help (Online)", OpenPage<&Links::OnlineHelp>, 0, nullptr, E),
    Item("HelpHomePage", H, kHomePageInvitation, OpenPage<&Links::MakerHome>, 0, nullptr, E),
    Item("ActSupportMenuItem", H, "Report a Problem / Ask for Help", ShowWindow<SupportWindow>, 0, nullptr, E),
});
// clang-format on

constexpr std::size_t CountPresets() {
  // Worked out by the compiler because the result is the size of an array in Table.
  std::size_t count = 0;
  // has_value adds 1 for a row with preset values and 0 for any other.
  for (const Row& row : kRows) count += row.Preset.has_value();
  return count;
}

// The rows made into the entries the program reads, each preset item pointing at its
// preset's values, which are kept beside the entries. Made once, by the compiler.
struct Table {
  // Exactly as long as the number of preset rows, and in their order. Adding a preset row to the
  // table makes it longer without any edit here.
  std::array<ViewPreset, CountPresets()> Presets{};
  // One entry for each row, in the order of the rows, so the menus keep the order in which the
  // table is written.
  std::array<MenuEntry, kRows.size()> Entries{};

  // Walks the rows with two indexes: k moves on with each row, preset only with rows that have
  // values. Row 17 is the first preset, so it takes Presets[0], and row 18 takes Presets[1]; row
  // 19 is a submenu and takes none, so row 20 gets Presets[2].
  constexpr Table() {
    std::size_t preset = 0;
    for (std::size_t k = 0; k < kRows.size(); ++k) {
      Entries[k] = kRows[k].Entry;
      // Submenus, separators and plain items are finished once their entry is copied.
      if (!kRows[k].Preset) continue;
      Presets[preset] = *kRows[k].Preset;
      // Points into this same object, so a copy of a Table would still point at the values of the
      // one it was copied from. Use kTable in place and do not copy it.
      Entries[k].Preset = &Presets[preset];
      ++preset;
    }
  }
};
// Being at namespace scope gives the object a fixed address, which a compile-time constant holding
// pointers into itself requires. It also keeps the entries and presets alive for as long as the
// program runs.
constexpr Table kTable;

// Entries are found by name, so no two may share one.
constexpr bool SameName(const char* a, const char* b) {
  // Stops at the first difference or at the end of a. "UntitledSeparator" and "UntitledSeparator0"
  // stop with the end of one against "0" in the other, so they differ; only two names that end
  // together are equal. Both pointers are followed without a test, so every row needs a name.
  // Written out because strcmp cannot be relied on in a constant expression.
  for (; *a && *a == *b; ++a) ++b;
  return *a == *b;
}
constexpr bool NamesAreUnique() {
  // The inner loop starts one past the outer, so a pair is compared once and no name is compared
  // with itself.
  for (std::size_t a = 0; a < kTable.Entries.size(); ++a)
    for (std::size_t b = a + 1; b < kTable.Entries.size(); ++b)
      if (SameName(kTable.Entries[a].Name, kTable.Entries[b].Name)) return false;
  return true;
}
// A repeated name stops the build. Without this, Find would return the first of the two, and
// picking the second would run the first one's command.
static_assert(NamesAreUnique());

}  // namespace

namespace MenuTable {

// A view of the static table, not a copy, so it stays valid and the addresses of its entries do
// not change. In the rows as written, a parent comes before the entries that name it.
std::span<const MenuEntry> Entries() { return kTable.Entries; }

// Goes through the rows in order and compares with case. The result points into the static table:
// the caller must not delete it and may keep it. An unknown name gives null, which
// MenuCommands::Run tests for.
const MenuEntry* Find(const QString& name) {
  for (const MenuEntry& entry : kTable.Entries)
    if (name == QLatin1String(entry.Name)) return &entry;
  return nullptr;
}

// The entry's own icon wins. Failing that, an entry directly under Diagonals borrows the picture
// of its cross-hair mode, and anything else gets an empty name.
QString IconName(const MenuEntry& entry) {
  if (entry.Icon) return QLatin1String(entry.Icon);
  // Parents are compared by their characters, so it does not matter which copy of the name a row
  // points at. The nested submenu passes this test, being a child of Diagonals itself, while the
  // entries inside it do not.
  if (entry.CrossHair && entry.Parent && qstrcmp(entry.Parent, kDiagonalsMenu) == 0) {
    const int position = CrossHairPosition(QLatin1String(entry.CrossHair));
    // Position 0 is left without a picture and falls through to the empty name.
    if (position != 0) return QLatin1String(CrossHairModeAt(position).IconName);
  }
  return {};
}

}  // namespace MenuTable
