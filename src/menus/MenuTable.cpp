#include "menus/MenuTable.h"

#include <array>

#include "overlay/CrossHairModes.h"

namespace {

// The Help menu's invitation to the maker's home page names its host.
constexpr char kHomePageInvitation[] = "Visit lunavarex.example.com";

using K = MenuKind;
constexpr MenuEnabling A = MenuEnabling::Always;
constexpr MenuEnabling E = MenuEnabling::ByEvent;
constexpr MenuEnabling N = MenuEnabling::Never;

constexpr MenuEntry Menu(const char* name, const char* title) { return {name, nullptr, K::Menu, title, 0, nullptr, A, nullptr}; }
constexpr MenuEntry Sub(const char* name, const char* parent, const char* text, const char* icon = nullptr,
                        const char* crossHair = nullptr) {
  return {name, parent, K::Submenu, text, 0, icon, A, crossHair};
}
constexpr MenuEntry Item(const char* name, const char* parent, const char* text, char key = 0,
                         const char* icon = nullptr, MenuEnabling enabling = A) {
  return {name, parent, K::Item, text, key, icon, enabling, nullptr};
}
// An entry of the Diagonals submenus: its cross-hair mode also names its picture.
constexpr MenuEntry Diagonal(const char* name, const char* parent, const char* text, const char* mode) {
  return {name, parent, K::Item, text, 0, nullptr, A, mode};
}
constexpr MenuEntry Separator(const char* name, const char* parent) { return {name, parent, K::Separator, "-", 0, nullptr, A, nullptr}; }
constexpr MenuEntry Note(const char* name, const char* parent, const char* text, MenuEnabling enabling) {
  return {name, parent, K::Note, text, 0, nullptr, enabling, nullptr};
}

constexpr char F[] = "FileMenu";
constexpr char V[] = "ViewMenu";
constexpr char Act[] = "ActMenu";
constexpr char H[] = "HelpMenu";
constexpr char Diag[] = "ViewDiagonals";
constexpr char Diag3[] = "Diagonals0xxx1000";
constexpr char Xxx[] = "0-xxx-1000";

constexpr auto kEntries = std::to_array<MenuEntry>({
    Menu(F, "&File"),
    Item("ImageSave", F, "Save Image", 'I', "lxicon20camera", E),
    Item("ImageCopy", F, "Copy Image", 'C', "lxicon20copy", E),
    Item("ImagePrint", F, "Print Image", 'P', "lxicon20print", E),
    Separator("UntitledSeparator", F),
    Item("SettingsSave", F, "Save Current Settings", 'S', "lxicon20savefile", E),
    Item("SettingsOpen", F, "Open Saved Settings", 'O', "lxicon20getdata", E),
    Item("DefaultSave", F, "Save Settings as Default", 'A', "lxicon20savedefault", E),
    Item("Reset", F, "Reset to Default Settings", 'R', "lxicon20reset", E),
    Item("DefaultDelete", F, "Restore Original Settings", 'X', "lxlogo20"),
    Separator("UntitledSeparator0", F),
    Item("DataWindowOpen", F, "Data Window", 'D', "lxicon20xy", E),
    Item("PaletteWindowOpen", F, "Color Palette Generator", 'G', "lxicon20palette"),
    Item("CWMinimize", F, "Minimize", 'M', nullptr, E),
    {"FileQuit", F, K::Quit, "&Quit", 'Q', nullptr, E, nullptr},

    Menu(V, "View"),
    Sub("ViewPhiGrid", V, "Phi Grid"),
    Item("PhiGridPhi1Inwardby618", "ViewPhiGrid", "1 Inward by 0.618 (Default)", 0, "vGridInward"),
    Item("PhiGridPhiGrid1Outwardby1618", "ViewPhiGrid", "1 Outward by 1.618", 0, "vGridOutward"),
    Sub("ViewPhiCircles", V, "Phi Circles"),
    Item("PhiCirclesCentered", "ViewPhiCircles", "Centered", 0, "vCircleCenter"),
    Item("PhiCirclesSides", "ViewPhiCircles", "Sides", 0, "vCircleSide"),
    Sub("ViewPhiOvals", V, "Phi Ovals"),
    Item("PhiOvalsCentered", "ViewPhiOvals", "Centered", 0, "vOvalCenter"),
    Item("PhiOvalsSides", "ViewPhiOvals", "Sides", 0, "vOvalSide"),
    Sub("ViewGoldenRectangle", V, "Golden Rectangle"),
    Item("GoldenRectangleLandscape", "ViewGoldenRectangle", "Landscape", 0, "vGoldenRectLand"),
    Item("GoldenRectanglePortrait", "ViewGoldenRectangle", "Portrait", 0, "vGoldenRectPort"),
    Sub("ViewSpirals", V, "Golden Spirals"),
    Item("SpiralsUpperLeftL", "ViewSpirals", "Landscape Upper Left", 0, "vGoldSpiralLUL"),
    Item("SpiralsUpperRightL", "ViewSpirals", "Landscape Upper Right", 0, "vGoldSpiralLUR"),
    Item("SpiralsLowerLeftL", "ViewSpirals", "Landscape Lower Left", 0, "vGoldSpiralLLL"),
    Item("SpiralsLowerRightL", "ViewSpirals", "Landscape Lower Right", 0, "vGoldSpiralLLR"),
    Item("SpiralsUpperLeftP", "ViewSpirals", "Portrait Upper Left", 0, "vGoldSpiralPUL"),
    Item("SpiralsUpperRightP", "ViewSpirals", "Portrait Upper Right", 0, "vGoldSpiralPUR"),
    Item("SpiralsLowerLeftP", "ViewSpirals", "Portrait Lower Left", 0, "vGoldSpiralPLL"),
    Item("SpiralsLowerRightP", "ViewSpirals", "Portrait Lower Right", 0, "vGoldSpiralPLR"),
    Sub("ViewTriangles", V, "Triangles"),
    Item("ViewTriangleInside", "ViewTriangles", "Triangles-Inside", 0, "lxicon19trianglein"),
    Item("ViewTriangleOutside", "ViewTriangles", "Triangles-Outside", 0, "lxicon19triangleout"),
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
    Diagonal("Diagonals0xxx1000v", Diag3, "Variable", Xxx),
    Diagonal("Diagonals0xxx10002", Diag3, "Root 2", Xxx),
    Diagonal("Diagonals0xxx10003", Diag3, "Root 3", Xxx),
    Diagonal("Diagonals0xxx10004", Diag3, "Root 4", Xxx),
    Diagonal("Diagonals0xxx10005", Diag3, "Root 5", Xxx),
    Item("ViewFibonacci", V, "Fibonacci Grid", 0, "vFibonacci"),
    Item("ViewSquares", V, "Squares", 0, "vSquares"),
    Item("ViewRectangles", V, "Rectangles", 0, "vRectangles"),
    Item("ViewRuleofThirds", V, "Rule of Thirds", 0, "vRuleOf3rds"),
    Item("ViewFace", V, "Face", 0, "vHumanFace"),
    Item("ViewPriceTime", V, "Market Price andTime"),
    Sub("ViewLevinDentalGrid", V, "Levin Dental Grid"),
    Item("Levin0LineLeft", "ViewLevinDentalGrid", "Teeth - Left"),
    Item("Levin0LineRight", "ViewLevinDentalGrid", "Teeth - Right"),
    Item("Levin0LineCenter", "ViewLevinDentalGrid", "Teeth - Center"),
    Item("Levin1LineLeft", "ViewLevinDentalGrid", "Teeth/Lip - Left"),
    Item("Levin1LineRight", "ViewLevinDentalGrid", "Teeth/Lip - Right"),
    Item("Levin1LineCenter", "ViewLevinDentalGrid", "Teeth/Lip - Center"),
    Item("Levin2LineLeft", "ViewLevinDentalGrid", "Teeth/Lip/Nose - Left"),
    Item("Levin2LineRight", "ViewLevinDentalGrid", "Teeth/Lip/Nose - Right"),
    Item("Levin2LineCenter", "ViewLevinDentalGrid", "Teeth/Lip/Nose - Center"),
    Separator("ViewMenuSeparator1", V),
    Sub("ViewBorder", V, "Border Size", "lxicon20border"),
    Item("BorderPixels0", "ViewBorder", "0 Pixels"),
    Item("BorderPixels50", "ViewBorder", "50 Pixels"),
    Item("BorderPixels100", "ViewBorder", "100 Pixels"),
    Item("BorderPixels150", "ViewBorder", "150 Pixels"),
    Item("BorderPixelsPhiGrid", "ViewBorder", "Golden Matte out from Grid"),
    Item("BorderPixelsPhiBorder", "ViewBorder", "Golden Matte in from Border"),
    Note("BorderSizeAdvanced", "ViewBorder", "More: See Advanced Mode", N),
    Sub("ViewOrientation", V, "Orientation", "lxicon20gridorientation"),
    Item("OrientationLandscape", "ViewOrientation", "Landscape"),
    Item("OrientationPortrait", "ViewOrientation", "Portrait"),
    Sub("AspectRatioMenu", V, "Aspect Ratio", "lxicon20aspect"),
    Item("AspectVariable", "AspectRatioMenu", "Variable"),
    Item("AspectRatioPhi", "AspectRatioMenu", "1:Phi"),
    Item("AspectRatio1", "AspectRatioMenu", "1:1"),
    Note("AspectRatioAdvanced", "AspectRatioMenu", "More: See Advanced Mode", N),
    Separator("ViewMenuSeparator2", V),
    Item("AlwaysOnTop", V, "Activate 'Always on Top'", 'T', "lxicon20AOTOn", N),
    Item("GridVisible", V, MenuTable::kHideGridText, 'H', "lxicon16onoff"),
    Item("GridLock", V, "Lock and Deactivate Grid", 'L', "lxicon20lock"),
    Item("ViewZoom", V, "Zoom Grid to New Size", 'Z', "lxicon20zoom"),

    Menu(Act, "Act"),
    Separator("ActMenuSeparator2", Act),
    Item("LanguageEnglish", Act, "English", 0, "zen", E),
    Item("LanguageGermanDeutsch", Act, "Deutsch (German)", 0, "zde", E),
    Item("LanguageSpanishEspanol", Act, "Español (Spanish)", 0, "zes"),
    Item("LanguageFrenchFrancais", Act, "Français (French)", 0, "zfr", E),
    Item("LanguageItalianItaliano", Act, "Italiano (Italian)", 0, "zit", E),
    Item("LanguageHungarianMagyar", Act, "Magyar (Hungarian)", 0, "zhu", E),
    Item("LanguagePolishPolski", Act, "Polski (Polish)", 0, "zpo", E),
    Item("LanguagePortuguesePortugues", Act, "Portugues (Portuguese)", 0, "zpt", E),
    Note("ActLanguage", Act, "Other Languages Available For Free Upon Request.", E),

    Menu(H, "Help"),
    {"HelpAbout", H, K::About, "About Lunavarex", 0, nullptr, E, nullptr},
    Item("HelpQuickStart", H, "QuickStart (Online)", 0, nullptr, E),
    Item("HelpOnline", H, "Help (Online)", 0, nullptr, E),
    Item("HelpHomePage", H, kHomePageInvitation, 0, nullptr, E),
    Item("ActSupportMenuItem", H, "Report a Problem / Ask for Help", 0, nullptr, E),
});

}  // namespace

namespace MenuTable {

std::span<const MenuEntry> Entries() { return kEntries; }

const MenuEntry* Find(const QString& name) {
  for (const MenuEntry& entry : kEntries)
    if (name == QLatin1String(entry.Name)) return &entry;
  return nullptr;
}

QString IconName(const MenuEntry& entry) {
  if (entry.Icon) return QLatin1String(entry.Icon);
  if (entry.CrossHair && entry.Parent && qstrcmp(entry.Parent, kDiagonalsMenu) == 0) {
    const int position = CrossHairPosition(QLatin1String(entry.CrossHair));
    if (position != 0) return QLatin1String(CrossHairModeAt(position).IconName);
  }
  return {};
}

}  // namespace MenuTable
