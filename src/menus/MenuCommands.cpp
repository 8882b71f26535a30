#include "menus/MenuCommands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <array>

#include "menus/CWMenu.h"
#include "menus/CommandList.h"
#include "texts/LanguageFunctions.h"

namespace MenuCommands {
namespace {

// A language item calls its language's text function and does nothing around it.
template <void (*TextFunction)()>
void Language(const MenuEntry&) {
  TextFunction();
}

constexpr auto kBindings = std::to_array<Binding>({
    {"ImageSave", &ImageSave_Action},
    {"ImageCopy", &ImageCopy_Action},
    {"ImagePrint", &ImagePrint_Action},
    {"SettingsSave", &SettingsSave_Action},
    {"SettingsOpen", &SettingsOpen_Action},
    {"DefaultSave", &DefaultSave_Action},
    {"Reset", &Reset_Action},
    {"DefaultDelete", &DefaultDelete_Action},
    {"DataWindowOpen", &DataWindowOpen_Action},
    {"PaletteWindowOpen", &PaletteWindowOpen_Action},
    {"CWMinimize", &CWMinimize_Action},

    {"PhiGridPhi1Inwardby618", &Preset_Action},
    {"PhiGridPhiGrid1Outwardby1618", &Preset_Action},
    {"PhiCirclesCentered", &Preset_Action},
    {"PhiCirclesSides", &Preset_Action},
    {"PhiOvalsCentered", &Preset_Action},
    {"PhiOvalsSides", &Preset_Action},
    {"GoldenRectangleLandscape", &Preset_Action},
    {"GoldenRectanglePortrait", &Preset_Action},
    {"SpiralsUpperLeftL", &Preset_Action},
    {"SpiralsUpperRightL", &Preset_Action},
    {"SpiralsLowerLeftL", &Preset_Action},
    {"SpiralsLowerRightL", &Preset_Action},
    {"SpiralsUpperLeftP", &Preset_Action},
    {"SpiralsUpperRightP", &Preset_Action},
    {"SpiralsLowerLeftP", &Preset_Action},
    {"SpiralsLowerRightP", &Preset_Action},
    {"ViewTriangleInside", &Preset_Action},
    {"ViewTriangleOutside", &Preset_Action},
    {"ViewFibonacci", &Preset_Action},
    {"ViewSquares", &Preset_Action},
    {"ViewRectangles", &Preset_Action},
    {"ViewRuleofThirds", &Preset_Action},
    {"ViewFace", &Preset_Action},
    {"ViewPriceTime", &Preset_Action},
    {"Levin0LineLeft", &Preset_Action},
    {"Levin0LineRight", &Preset_Action},
    {"Levin0LineCenter", &Preset_Action},
    {"Levin1LineLeft", &Preset_Action},
    {"Levin1LineRight", &Preset_Action},
    {"Levin1LineCenter", &Preset_Action},
    {"Levin2LineLeft", &Preset_Action},
    {"Levin2LineRight", &Preset_Action},
    {"Levin2LineCenter", &Preset_Action},

    {"DiagonalsNone", &Diagonal_Action},
    {"DiagonalsCrosshair", &Diagonal_Action},
    {"DiagonalsCorners", &Diagonal_Action},
    {"DiagonalsAVVertical", &Diagonal_Action},
    {"DiagonalsAVHorizontal", &Diagonal_Action},
    {"DiagonalsCorner382", &Diagonal_Action},
    {"DiagonalsCorner382Rev", &Diagonal_Action},
    {"DiagonalsCorner618", &Diagonal_Action},
    {"DiagonalsCorner618Rev", &Diagonal_Action},
    {"Diagonals382382", &Diagonal_Action},
    {"Diagonals382382R", &Diagonal_Action},
    {"Diagonals382618", &Diagonal_Action},
    {"Diagonals618618", &Diagonal_Action},
    {"DiagonalsDiag382a", &Diagonal_Action},
    {"DiagonalsDiag382b", &Diagonal_Action},
    {"DiagonalsDiag382c", &Diagonal_Action},
    {"DiagonalsDiag382d", &Diagonal_Action},
    {"DiagonalsDiag618a", &Diagonal_Action},
    {"DiagonalsDiag618b", &Diagonal_Action},
    {"DiagonalsDiag618c", &Diagonal_Action},
    {"DiagonalsDiag618d", &Diagonal_Action},
    {"Diagonals03821000", &Diagonal_Action},
    {"Diagonals05001000", &Diagonal_Action},
    {"Diagonals0xxx1000v", &Diagonals0xxx1000v_Action},
    {"Diagonals0xxx10002", &Diagonals0xxx10002_Action},
    {"Diagonals0xxx10003", &Diagonals0xxx10003_Action},
    {"Diagonals0xxx10004", &Diagonals0xxx10004_Action},
    {"Diagonals0xxx10005", &Diagonals0xxx10005_Action},

    {"BorderPixels0", &BorderPixels0_Action},
    {"BorderPixels50", &BorderPixels50_Action},
    {"BorderPixels100", &BorderPixels100_Action},
    {"BorderPixels150", &BorderPixels150_Action},
    {"BorderPixelsPhiGrid", &BorderPixelsPhiGrid_Action},
    {"BorderPixelsPhiBorder", &BorderPixelsPhiBorder_Action},
    {"OrientationLandscape", &OrientationLandscape_Action},
    {"OrientationPortrait", &OrientationPortrait_Action},
    {"AspectVariable", &AspectVariable_Action},
    {"AspectRatioPhi", &AspectRatioPhi_Action},
    {"AspectRatio1", &AspectRatio1_Action},
    {"GridVisible", &GridVisible_Action},
    {"GridLock", &GridLock_Action},
    {"ViewZoom", &ViewZoom_Action},

    {"LanguageEnglish", &Language<&LanguageModule::LanguageEnglish>},
    {"LanguageGermanDeutsch", &Language<&LanguageModule::LanguageGerman>},
    {"LanguageSpanishEspanol", &Language<&LanguageModule::LanguageSpanish>},
    {"LanguageFrenchFrancais", &Language<&LanguageModule::LanguageFrench>},
    {"LanguageItalianItaliano", &Language<&LanguageModule::LanguageItalian>},
    {"LanguageHungarianMagyar", &Language<&LanguageModule::LanguageHungarian>},
    {"LanguagePolishPolski", &Language<&LanguageModule::LanguagePolish>},
    {"LanguagePortuguesePortugues", &Language<&LanguageModule::LanguagePortuguese>},

    {"HelpAbout", &HelpAbout_Action},
    {"HelpQuickStart", &HelpQuickStart_Action},
    {"HelpOnline", &HelpOnline_Action},
    {"HelpHomePage", &HelpHomePage_Action},
    {"ActSupportMenuItem", &ActSupportMenuItem_Action},
});

// The main window whose close the Quit item asks for.
QPointer<QWidget>& BoundWindow() {
  static QPointer<QWidget> window;
  return window;
}

}  // namespace

std::span<const Binding> Table() { return kBindings; }

Command Find(const QString& name) {
  for (const Binding& binding : kBindings)
    if (name == QLatin1String(binding.Name)) return binding.Run;
  return nullptr;
}

bool Run(const QString& name) {
  const MenuEntry* entry = MenuTable::Find(name);
  if (!entry) return false;
  if (entry->Kind == MenuKind::Quit) {
    // The framework's quit: through the main window's close events, which write the
    // last settings and end the program.
    if (QWidget* window = BoundWindow()) window->close();
    return true;
  }
  const Command command = Find(name);
  if (!command) return false;
  command(*entry);
  return true;
}

void AddMenuHandlers(QWidget* window) {
  if (!window) return;
  BoundWindow() = window;
  CWMenu& bar = CWMenu::Instance();
  // Entries are made as their menus first open: the bar tells which one was chosen.
  QObject::connect(&bar, &CWMenu::Chosen, window, [](const QString& name) { Run(name); });
  for (const MenuEntry& entry : MenuTable::Entries()) {
    if (entry.Kind != MenuKind::Menu && entry.Kind != MenuKind::Submenu) continue;
    QObject::connect(bar.Menu(QLatin1String(entry.Name)), &QMenu::aboutToShow, window,
                     [window] { EnableMenuItems(QApplication::activeWindow() == window); });
  }
}

void EnableMenuItems(bool mainWindowActive) {
  CWMenu::Instance().SetEnabling([mainWindowActive](const MenuEntry& entry) {
    switch (entry.Enabling) {
      case MenuEnabling::Never:
        return false;
      case MenuEnabling::ByEvent:
        // What carries a command enables itself; the main window's pass adds the rest.
        return mainWindowActive || entry.Kind == MenuKind::Quit || Find(QLatin1String(entry.Name)) != nullptr;
      case MenuEnabling::Always:
        break;
    }
    return true;
  });
}

}  // namespace MenuCommands
