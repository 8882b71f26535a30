// The whole menu bar as built, entry by entry, against the bar the program is meant
// to have: order, names, kinds, texts, shortcuts, pictures, roles and enabled states.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <set>
#include <vector>

#include "FreshStateFixture.h"
#include "menus/CWMenu.h"

namespace {

using MenuBarTable = FreshStateTest;

// m menu, s submenu, i item, - separator, n note, a About item, q Quit item.
struct Row {
  // Empty for the four menus on the bar itself, which also makes the parent check below skip them;
  // otherwise the name of the menu or submenu that must list the entry directly.
  const char* parent;
  // Both the action's object name and the key that CWMenu::Item looks it up by, so it has to be
  // unique across the whole table.
  const char* name;
  // Decides which checks apply: '-' skips the text, 'm' and 's' must carry a menu and the rest
  // must not, 'a' and 'q' pick the role.
  char kind;
  // UTF-8, with any & kept, since it is compared with the action's raw text. A nullptr leaves the
  // text out of the row-by-row comparison; a separator's "-" is never compared either.
  const char* text;
  const char* shortcut;  // as Ctrl+letter; "" for none
  // The name CWMenu::IconName must return for the action, not a path. A name here also means the
  // action must hold a loaded picture once its menu has opened.
  const char* icon;      // "" for none
};

// In the order each parent lists its entries.
const std::vector<Row>& Expected() {
  // Built on the first call and kept, so the returned reference stays good for the tests that
  // share it. The order must be the one Walk produces, because rows and actions are paired by
  // index: a menu's own entries come first, then the entries of its submenus in the order they are
  // listed. The five Diagonals0xxx1000 rows therefore follow directly after those of ViewDiagonals
  // and before those of ViewLevinDentalGrid.
  static const std::vector<Row> rows = {
      {"", "FileMenu", 'm', "&File", "", ""},
      {"FileMenu", "ImageSave", 'i', "Save Image", "Ctrl+I", "lxicon20camera"},
      {"FileMenu", "ImageCopy", 'i', "Copy Image", "Ctrl+C", "lxicon20copy"},
      {"FileMenu", "ImagePrint", 'i', "Print Image", "Ctrl+P", "lxicon20print"},
      {"FileMenu", "UntitledSeparator", '-', "-", "", ""},
      {"FileMenu", "SettingsSave", 'i', "Save Current Settings", "Ctrl+S", "lxicon20savefile"},
      {"FileMenu", "SettingsOpen", 'i', "Open Saved Settings", "Ctrl+O", "lxicon20getdata"},
      {"FileMenu", "DefaultSave", 'i', "Save Settings as Default", "Ctrl+A", "lxicon20savedefault"},
      {"FileMenu", "Reset", 'i', "Reset to Default Settings", "Ctrl+R", "lxicon20reset"},
      {"FileMenu", "DefaultDelete", 'i', "Restore Original Settings", "Ctrl+X", "lxlogo20"},
      {"FileMenu", "UntitledSeparator0", '-', "-", "", ""},
      {"FileMenu", "DataWindowOpen", 'i', "Data Window", "Ctrl+D", "lxicon20xy"},
      {"FileMenu", "PaletteWindowOpen", 'i', "Color Palette Generator", "Ctrl+G", "lxicon20palette"},
      {"FileMenu", "CWMinimize", 'i', "Minimize", "Ctrl+M", ""},
      {"FileMenu", "FileQuit", 'q', "&Quit", "Ctrl+Q", ""},

      {"", "ViewMenu", 'm', "View", "", ""},
      {"ViewMenu", "ViewPhiGrid", 's', "Phi Grid", "", ""},
      {"ViewMenu", "ViewPhiCircles", 's', "Phi Circles", "", ""},
      {"ViewMenu", "ViewPhiOvals", 's', "Phi Ovals", "", ""},
      {"ViewMenu", "ViewGoldenRectangle", 's', "Golden Rectangle", "", ""},
      {"ViewMenu", "ViewSpirals", 's', "Golden Spirals", "", ""},
      {"ViewMenu", "ViewTriangles", 's', "Triangles", "", ""},
      {"ViewMenu", "ViewDiagonals", 's', "Diagonals", "", ""},
      {"ViewMenu", "ViewFibonacci", 'i', "Fibonacci Grid", "", "vFibonacci"},
      {"ViewMenu", "ViewSquares", 'i', "Squares", "", "vSquares"},
      {"ViewMenu", "ViewRectangles", 'i', "Rectangles", "", "vRectangles"},
      {"ViewMenu", "ViewRuleofThirds", 'i', "Rule of Thirds", "", "vRuleOf3rds"},
      {"ViewMenu", "ViewFace", 'i', "Face", "", "vHumanFace"},
      {"ViewMenu", "ViewPriceTime", 'i', "Market Price andTime", "", ""},
      {"ViewMenu", "ViewLevinDentalGrid", 's', "Levin Dental Grid", "", ""},
      {"ViewMenu", "ViewMenuSeparator1", '-', "-", "", ""},
      {"ViewMenu", "ViewBorder", 's', "Border Size", "", "lxicon20border"},
      {"ViewMenu", "ViewOrientation", 's', "Orientation", "", "lxicon20gridorientation"},
      {"ViewMenu", "AspectRatioMenu", 's', "Aspect Ratio", "", "lxicon20aspect"},
      {"ViewMenu", "ViewMenuSeparator2", '-', "-", "", ""},
      {"ViewMenu", "AlwaysOnTop", 'i', "Activate 'Always on Top'", "Ctrl+T", "lxicon20AOTOn"},
      {"ViewMenu", "GridVisible", 'i', "Hide the Grid", "Ctrl+H", "lxicon16onoff"},
      {"ViewMenu", "GridLock", 'i', "Lock and Deactivate Grid", "Ctrl+L", "lxicon20lock"},
      {"ViewMenu", "ViewZoom", 'i', "Zoom Grid to New Size", "Ctrl+Z", "lxicon20zoom"},

      {"ViewPhiGrid", "PhiGridPhi1Inwardby618", 'i', "1 Inward by 0.618 (Default)", "", "vGridInward"},
      {"ViewPhiGrid", "PhiGridPhiGrid1Outwardby1618", 'i', "1 Outward by 1.618", "", "vGridOutward"},
      {"ViewPhiCircles", "PhiCirclesCentered", 'i', "Centered", "", "vCircleCenter"},
      {"ViewPhiCircles", "PhiCirclesSides", 'i', "Sides", "", "vCircleSide"},
      {"ViewPhiOvals", "PhiOvalsCentered", 'i', "Centered", "", "vOvalCenter"},
      {"ViewPhiOvals", "PhiOvalsSides", 'i', "Sides", "", "vOvalSide"},
      {"ViewGoldenRectangle", "GoldenRectangleLandscape", 'i', "Landscape", "", "vGoldenRectLand"},
      {"ViewGoldenRectangle", "GoldenRectanglePortrait", 'i', "Portrait", "", "vGoldenRectPort"},
      {"ViewSpirals", "SpiralsUpperLeftL", 'i', "Landscape Upper Left", "", "vGoldSpiralLUL"},
      {"ViewSpirals", "SpiralsUpperRightL", 'i', "Landscape Upper Right", "", "vGoldSpiralLUR"},
      {"ViewSpirals", "SpiralsLowerLeftL", 'i', "Landscape Lower Left", "", "vGoldSpiralLLL"},
      {"ViewSpirals", "SpiralsLowerRightL", 'i', "Landscape Lower Right", "", "vGoldSpiralLLR"},
      {"ViewSpirals", "SpiralsUpperLeftP", 'i', "Portrait Upper Left", "", "vGoldSpiralPUL"},
      {"ViewSpirals", "SpiralsUpperRightP", 'i', "Portrait Upper Right", "", "vGoldSpiralPUR"},
      {"ViewSpirals", "SpiralsLowerLeftP", 'i', "Portrait Lower Left", "", "vGoldSpiralPLL"},
      {"ViewSpirals", "SpiralsLowerRightP", 'i', "Portrait Lower Right", "", "vGoldSpiralPLR"},
      {"ViewTriangles", "ViewTriangleInside", 'i', "Triangles-Inside", "", "lxicon19trianglein"},
      {"ViewTriangles", "ViewTriangleOutside", 'i', "Triangles-Outside", "", "lxicon19triangleout"},

      {"ViewDiagonals", "DiagonalsNone", 'i', "None", "", "lxicon15crossnone"},
      {"ViewDiagonals", "DiagonalsCrosshair", 'i', "+", "", "lxicon15crosshorver"},
      {"ViewDiagonals", "DiagonalsCorners", 'i', "X", "", "lxicon15crossdiag"},
      {"ViewDiagonals", "DiagonalsAVVertical", 'i', "AV", "", "lxicon15diagavver"},
      {"ViewDiagonals", "DiagonalsAVHorizontal", 'i', "<>", "", "lxicon15diagavhor"},
      {"ViewDiagonals", "DiagonalsCorner382", 'i', "[ - 0.382a", "", "lxicon15corner382"},
      {"ViewDiagonals", "DiagonalsCorner382Rev", 'i', "[ - 0.382b", "", "lxicon15corner382r"},
      {"ViewDiagonals", "DiagonalsCorner618", 'i', "[ - 0.618a", "", "lxicon15corner618"},
      {"ViewDiagonals", "DiagonalsCorner618Rev", 'i', "[ - 0.618b", "", "lxicon15corner618r"},
      {"ViewDiagonals", "Diagonals382382", 'i', "0.382-0.382", "", "lxicon15382382"},
      {"ViewDiagonals", "Diagonals382382R", 'i', "0.382-0.382b", "", "lxicon15382382r"},
      {"ViewDiagonals", "Diagonals382618", 'i', "0.382-0.618", "", "lxicon15382618"},
      {"ViewDiagonals", "Diagonals618618", 'i', "0.618-0.618", "", "lxicon15618618"},
      {"ViewDiagonals", "DiagonalsDiag382a", 'i', "/ - 0.382a", "", "lxicon15diag382a"},
      {"ViewDiagonals", "DiagonalsDiag382b", 'i', "\\ - 0.382b", "", "lxicon15diag382b"},
      {"ViewDiagonals", "DiagonalsDiag382c", 'i', "/ - 0.382c", "", "lxicon15diag382c"},
      {"ViewDiagonals", "DiagonalsDiag382d", 'i', "\\ - 0.382d", "", "lxicon15diag382d"},
      {"ViewDiagonals", "DiagonalsDiag618a", 'i', "/ - 0.618a", "", "lxicon15diag618a"},
      {"ViewDiagonals", "DiagonalsDiag618b", 'i', "\\ - 0.618b", "", "lxicon15diag618b"},
      {"ViewDiagonals", "DiagonalsDiag618c", 'i', "/ - 0.618c", "", "lxicon15diag618c"},
      {"ViewDiagonals", "DiagonalsDiag618d", 'i', "\\ - 0.618d", "", "lxicon15diag618d"},
      {"ViewDiagonals", "Diagonals03821000", 'i', "0-0.382-1.000", "", "lxicon1503821000"},
      {"ViewDiagonals", "Diagonals05001000", 'i', "0-0.500-1.000", "", "lxicon1505001000"},
      {"ViewDiagonals", "Diagonals0xxx1000", 's', "0-0.xxx-1.000", "", "lxicon150xxx1000"},
      {"Diagonals0xxx1000", "Diagonals0xxx1000v", 'i', "Variable", "", ""},
      {"Diagonals0xxx1000", "Diagonals0xxx10002", 'i', "Root 2", "", ""},
      {"Diagonals0xxx1000", "Diagonals0xxx10003", 'i', "Root 3", "", ""},
      {"Diagonals0xxx1000", "Diagonals0xxx10004", 'i', "Root 4", "", ""},
      {"Diagonals0xxx1000", "Diagonals0xxx10005", 'i', "Root 5", "", ""},

      {"ViewLevinDentalGrid", "Levin0LineLeft", 'i', "Teeth - Left", "", ""},
      {"ViewLevinDentalGrid", "Levin0LineRight", 'i', "Teeth - Right", "", ""},
      {"ViewLevinDentalGrid", "Levin0LineCenter", 'i', "Teeth - Center", "", ""},
      {"ViewLevinDentalGrid", "Levin1LineLeft", 'i', "Teeth/Lip - Left", "", ""},
      {"ViewLevinDentalGrid", "Levin1LineRight", 'i', "Teeth/Lip - Right", "", ""},
      {"ViewLevinDentalGrid", "Levin1LineCenter", 'i', "Teeth/Lip - Center", "", ""},
      {"ViewLevinDentalGrid", "Levin2LineLeft", 'i', "Teeth/Lip/Nose - Left", "", ""},
      {"ViewLevinDentalGrid", "Levin2LineRight", 'i', "Teeth/Lip/Nose - Right", "", ""},
      {"ViewLevinDentalGrid", "Levin2LineCenter", 'i', "Teeth/Lip/Nose - Center", "", ""},

      {"ViewBorder", "BorderPixels0", 'i', "0 Pixels", "", ""},
      {"ViewBorder", "BorderPixels50", 'i', "50 Pixels", "", ""},
      {"ViewBorder", "BorderPixels100", 'i', "100 Pixels", "", ""},
      {"ViewBorder", "BorderPixels150", 'i', "150 Pixels", "", ""},
      {"ViewBorder", "BorderPixelsPhiGrid", 'i', "Golden Matte out from Grid", "", ""},
      {"ViewBorder", "BorderPixelsPhiBorder", 'i', "Golden Matte in from Border", "", ""},
      {"ViewBorder", "BorderSizeAdvanced", 'n', "More: See Advanced Mode", "", ""},
      {"ViewOrientation", "OrientationLandscape", 'i', "Landscape", "", ""},
      {"ViewOrientation", "OrientationPortrait", 'i', "Portrait", "", ""},
      {"AspectRatioMenu", "AspectVariable", 'i', "Variable", "", ""},
      {"AspectRatioMenu", "AspectRatioPhi", 'i', "1:Phi", "", ""},
      {"AspectRatioMenu", "AspectRatio1", 'i', "1:1", "", ""},
      {"AspectRatioMenu", "AspectRatioAdvanced", 'n', "More: See Advanced Mode", "", ""},

      {"", "ActMenu", 'm', "Act", "", ""},
      {"ActMenu", "ActMenuSeparator2", '-', "-", "", ""},
      {"ActMenu", "LanguageEnglish", 'i', "English", "", "zen"},
      {"ActMenu", "LanguageGermanDeutsch", 'i', "Deutsch (German)", "", "zde"},
      {"ActMenu", "LanguageSpanishEspanol", 'i', "Español (Spanish)", "", "zes"},
      {"ActMenu", "LanguageFrenchFrancais", 'i', "Français (French)", "", "zfr"},
      {"ActMenu", "LanguageItalianItaliano", 'i', "Italiano (Italian)", "", "zit"},
      {"ActMenu", "LanguageHungarianMagyar", 'i', "Magyar (Hungarian)", "", "zhu"},
      {"ActMenu", "LanguagePolishPolski", 'i', "Polski (Polish)", "", "zpo"},
      {"ActMenu", "LanguagePortuguesePortugues", 'i', "Portugues (Portuguese)", "", "zpt"},
      {"ActMenu", "ActLanguage", 'n', "Other Languages Available For Free Upon Request.", "", ""},

      {"", "HelpMenu", 'm', "Help", "", ""},
      {"HelpMenu", "HelpAbout", 'a', "About Lunavarex", "", ""},
      {"HelpMenu", "HelpQuickStart", 'i', "QuickStart (Online)", "", ""},
      {"HelpMenu", "HelpOnline", 'i', "Help (Online)", "", ""},
      {"HelpMenu", "HelpHomePage", 'i', nullptr, "", ""},  // names the maker's host
      {"HelpMenu", "ActSupportMenuItem", 'i', "Report a Problem / Ask for Help", "", ""},
  };
  return rows;
}

// Every entry of a menu, its submenus' entries after them, as the rows list them.
void Walk(QMenu* menu, std::vector<QAction*>& out) {
  // Submenus are held back until the menu's own entries are out. For the View menu, all 23 direct
  // entries land in the list before PhiGridPhi1Inwardby618, the first entry of its first submenu;
  // descending at once would break the pairing with the rows.
  std::vector<QMenu*> subs;
  for (QAction* action : menu->actions()) {
    out.push_back(action);
    // A plain item, note or separator has no menu and ends the descent here.
    if (action->menu()) subs.push_back(action->menu());
  }
  // Appends to the same list, so a submenu is finished, with its own submenus, before its next
  // sibling starts.
  for (QMenu* sub : subs) Walk(sub, out);
}

// Flattens the built bar into one list in the order of the rows, then compares the two by
// position. An entry that is moved, missing or added therefore shows up even if each action on its
// own is well formed.
TEST_F(MenuBarTable, EveryEntryStandsInItsPlaceWithItsTextShortcutPictureAndRole) {
  CWMenu& bar = CWMenu::Instance();
  // Opening every menu gives its entries their pictures.
  for (QMenu* menu : bar.MenuBar()->findChildren<QMenu*>()) emit menu->aboutToShow();

  std::vector<QAction*> built;
  for (QAction* top : bar.MenuBar()->actions()) {
    built.push_back(top);
    // Walk uses the menu at once, so this relies on the bar holding nothing but menus. The menu's
    // own action goes in first, as its 'm' row precedes its entries.
    Walk(top->menu(), built);
  }
  const std::vector<Row>& rows = Expected();
  // Has to stop the test on a mismatch, because the loop below indexes the built list by row
  // number and a shorter list would be read past its end.
  ASSERT_EQ(built.size(), rows.size());
  // Four menus on the bar and 121 entries beneath them. The equality above would still hold if a
  // row and its entry were removed together; this fixed count would not.
  EXPECT_EQ(rows.size(), 4u + 121u);

  int shortcuts = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Row& row = rows[k];
    QAction* action = built[k];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(action->objectName(), QLatin1String(row.name));
    // The lookup by name must lead to this very action, not merely to one with the same name. A
    // second action under the same name would fail here for one of the two.
    EXPECT_EQ(bar.Item(QLatin1String(row.name)), action);
    // A separator is a line; its "-" is not drawn.
    if (row.text && row.kind != '-') {
      EXPECT_EQ(action->text(), QString::fromUtf8(row.text));
    }
    // The parent: the menu the entry sits in.
    if (*row.parent) {
      // The next check dereferences the menu, so a parent that cannot be found ends the test.
      ASSERT_NE(bar.Menu(QLatin1String(row.parent)), nullptr);
      // Looks at direct entries only: Diagonals0xxx1000v has to be in Diagonals0xxx1000, and being
      // somewhere below ViewDiagonals is not enough. Its place among its siblings is already
      // settled by the index k.
      EXPECT_TRUE(bar.Menu(QLatin1String(row.parent))->actions().contains(action));
    }
    EXPECT_EQ(action->isSeparator(), row.kind == '-');
    EXPECT_EQ(action->menu() != nullptr, row.kind == 'm' || row.kind == 's');
    // An empty string makes an empty key sequence, which equals the shortcut of an action that has
    // none, so rows without a shortcut are checked too.
    EXPECT_EQ(action->shortcut(), QKeySequence(QLatin1String(row.shortcut)));
    if (*row.shortcut) ++shortcuts;
    EXPECT_EQ(CWMenu::IconName(action), QLatin1String(row.icon));
    if (*row.icon) {
      // The name matching does not prove that a picture was loaded under it. This can hold only
      // because aboutToShow was emitted for the menus before the loop.
      EXPECT_FALSE(action->icon().isNull());
    }
    // Qt's default role lets macOS move an entry to the application menu on the strength of its
    // text, so ordinary entries must carry NoRole explicitly. Only the About and Quit rows expect
    // a role that moves them.
    const QAction::MenuRole role = row.kind == 'a'   ? QAction::AboutRole
                                   : row.kind == 'q' ? QAction::QuitRole
                                                     : QAction::NoRole;
    // The actions of the four bar menus are left out; their role is not part of what the table
    // fixes.
    if (row.kind != 'm') {
      EXPECT_EQ(action->menuRole(), role);
    }
    EXPECT_FALSE(action->isCheckable());
  }
  // Twelve in the File menu and four in the View menu: T, H, L and Z. The count is of table rows,
  // but each row's shortcut has just been compared with its action's.
  EXPECT_EQ(shortcuts, 16);
  // The loop skipped this entry's text because its row holds nullptr, so the host is looked for
  // here, whatever words stand around it.
  EXPECT_TRUE(bar.Item(QStringLiteral("HelpHomePage"))->text().contains(QLatin1String("example.com")));
}

// The one entry never enabled, and the two notes outside the enabling pass, show
// disabled; every other entry can be chosen.
TEST_F(MenuBarTable, OnlyAlwaysOnTopAndTheTwoAdvancedNotesStandDisabled) {
  CWMenu& bar = CWMenu::Instance();
  // The third note, ActLanguage, is deliberately absent: in the state this test starts from it is
  // expected to be enabled like the ordinary entries.
  const std::set<QString> disabled = {QStringLiteral("AlwaysOnTop"), QStringLiteral("BorderSizeAdvanced"),
                                      QStringLiteral("AspectRatioAdvanced")};
  for (const Row& row : Expected()) {
    SCOPED_TRACE(row.name);
    const QString name = QLatin1String(row.name);
    // A separator cannot be chosen, so its enabled state is not checked.
    if (row.kind == '-') continue;
    EXPECT_EQ(bar.Item(name)->isEnabled(), !disabled.count(name));
  }
}

// Every separator of the table takes its line in its menu, the Act menu's first entry
// too: a menu does not drop a separator that stands at its edge.
TEST_F(MenuBarTable, EverySeparatorIsDrawnTheActMenusFirstToo) {
  CWMenu& bar = CWMenu::Instance();
  int separators = 0;
  for (const Row& row : Expected()) {
    if (row.kind != '-') continue;
    SCOPED_TRACE(row.name);
    ++separators;
    // No separator row has an empty parent, so this lookup always has a menu name to go by.
    QMenu* menu = bar.Menu(QLatin1String(row.parent));
    QAction* line = bar.Item(QLatin1String(row.name));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(line, nullptr);
    // Qt collapses separators by default, hiding those at the start or end of a menu and merging
    // neighbours. With that on, the Act menu's first entry would vanish.
    EXPECT_FALSE(menu->separatorsCollapsible());
    // A separator that the menu has dropped gets an empty rectangle of height 0, so any height
    // above that means it has room in the layout.
    EXPECT_GT(menu->actionGeometry(line).height(), 0);
  }
  // Two in File, two in View and one in Act; the count keeps the loop from passing on a table that
  // has lost its separators.
  EXPECT_EQ(separators, 5);

  // The Act menu opens with its line, clear of the menu's frame where a menu's first
  // entry starts, and the languages below it.
  QMenu* act = bar.ActMenu();
  QAction* line = bar.Item(QStringLiteral("ActMenuSeparator2"));
  QAction* english = bar.Item(QStringLiteral("LanguageEnglish"));
  // value(0) gives a null pointer for an empty menu, so that case fails the comparison instead of
  // reading out of range.
  ASSERT_EQ(act->actions().value(0), line);
  QMenu* file = bar.FileMenu();
  // The File menu starts with an ordinary item, so its top marks where the frame ends and entries
  // begin.
  const int firstEntryTop = file->actionGeometry(file->actions().value(0)).top();
  const QRect lineRect = act->actionGeometry(line);
  // Also secures the pixel read below, which takes the row just above the line. If entries start
  // at 4, the line must start at 6 or lower, so that row is at least 5 and lies inside the frame.
  ASSERT_GT(lineRect.top(), firstEntryTop + 1);
  EXPECT_LE(lineRect.bottom(), act->actionGeometry(english).top());
  // Painted: within the line's rows the menu shows something other than the blank
  // menu just above them.
  const QImage drawn = act->grab().toImage();
  // The middle column keeps clear of the menu's side frames, where a differing pixel would prove
  // nothing about the line.
  const int middle = drawn.width() / 2;
  const QRgb blank = drawn.pixel(middle, lineRect.top() - 1);
  bool painted = false;
  // The line may be thinner than its rectangle, so one differing row is enough. bottom() is the
  // last row inside a QRect, hence the inclusive bound.
  for (int y = lineRect.top(); y <= lineRect.bottom(); ++y) painted = painted || drawn.pixel(middle, y) != blank;
  EXPECT_TRUE(painted);
}

// Each entry's picture is read when its menu first opens, not when the bar is made.
TEST_F(MenuBarTable, PicturesWaitForTheirMenuToOpen) {
  CWMenu& bar = CWMenu::Instance();
  // The two entries sit in different menus, File and ViewDiagonals, so that opening one can be
  // shown to leave the other's picture unread.
  QAction* camera = bar.Item(QStringLiteral("ImageSave"));
  QAction* crossNone = bar.Item(QStringLiteral("DiagonalsNone"));
  // Holds only as long as nothing has emitted aboutToShow for the File menu on this bar, so it
  // must come before the emit below.
  EXPECT_TRUE(camera->icon().isNull());
  // Emitting the signal by hand runs whatever is connected to a menu's opening without putting a
  // popup on the screen.
  emit bar.FileMenu()->aboutToShow();
  EXPECT_FALSE(camera->icon().isNull());
  EXPECT_TRUE(crossNone->icon().isNull());
  // A submenu reads its pictures on its own signal; the View menu that contains it is never opened
  // here.
  emit bar.Menu(QStringLiteral("ViewDiagonals"))->aboutToShow();
  EXPECT_FALSE(crossNone->icon().isNull());
}

}  // namespace
