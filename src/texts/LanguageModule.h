#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The interface language and its option vocabulary. Every option of the main
// window's nine option boxes is held as one of these words of the language in
// force, and every place that acts on an option compares a box's text with the
// words' current values. Until a language is applied the words hold the start-up
// vocabulary below, which is close to English but not the same (it says
// "Top&Bottom", "Inward", "Pixel", "Prozent" ...).
namespace LanguageModule {

// English name of the language in force; empty until one is chosen or read from
// a settings file.
inline QString LanguageSetting;

// Horizontal axis box
inline QString WordTop = QStringLiteral("Top");
inline QString WordBottom = QStringLiteral("Bottom");
inline QString WordTopBottom = QStringLiteral("Top&Bottom");
inline QString WordCenter = QStringLiteral("Center");
inline QString WordNone = QStringLiteral("None");

// Vertical axis box (shares WordCenter and WordNone)
inline QString WordLeft = QStringLiteral("Left");
inline QString WordRight = QStringLiteral("Right");
inline QString WordLeftRight = QStringLiteral("Left&Right");

// Orientation box
inline QString WordLandscape = QStringLiteral("Landscape");
inline QString WordPortrait = QStringLiteral("Portrait");

// Aspect box (ends with WordUser)
inline QString WordVariable2 = QStringLiteral("Variable");
inline QString Word1Phi = QStringLiteral("1:Phi");
inline QString Word11 = QStringLiteral("1:1");
inline QString WordDigital4x3 = QStringLiteral("Digital 4:3");
inline QString WordDigital16x9 = QStringLiteral("Digital 16:9");
inline QString WordDigital16x10 = QStringLiteral("Digital 16:10");
inline QString WordPhoto4x6 = QStringLiteral("Photo 4x6");
inline QString WordPhoto5x7 = QStringLiteral("Photo 5x7");
inline QString WordPhoto8x10 = QStringLiteral("Photo 8x10");
inline QString WordPhoto11x14 = QStringLiteral("Photo 11x14");
inline QString WordPaper3x5 = QStringLiteral("Paper 3x5");
inline QString WordPaper85x11 = QStringLiteral("Paper 8.5x11");
inline QString WordPaper85x14 = QStringLiteral("Paper 8.5x14");
inline QString WordPaper11x17 = QStringLiteral("Paper 11x17");
inline QString WordPaperA4 = QStringLiteral("Paper A4");
inline QString WordUser = QStringLiteral("User");

// Border-type box; the border-type setting is itself one of these words
inline QString WordLineLight = QStringLiteral("Line/Light");
inline QString WordLightOnly = QStringLiteral("Light Only");
inline QString WordLineDark = QStringLiteral("Line/Dark");
inline QString WordDarkOnly = QStringLiteral("Dark Only");
inline QString WordLineOnly = QStringLiteral("Line Only");
inline QString WordNoBorder = QStringLiteral("No Border");

// Line-ratio box (ends with WordUser)
inline QString WordPhi = QStringLiteral("Phi");
inline QString WordSqRootPhi = QStringLiteral("Sq Root Phi");
inline QString WordMarquardtRatio = QStringLiteral("Marquardt Ratio");
inline QString WordFibonacciSeries = QStringLiteral("Fibonacci Series");
inline QString WordPhiSquared = QStringLiteral("Phi Squared");
inline QString Word1 = QStringLiteral("1");
inline QString Word2 = QStringLiteral("2");
inline QString Word3 = QStringLiteral("3");
inline QString WordSqRoot2 = QStringLiteral("Sq Root 2");
inline QString WordSqRoot3 = QStringLiteral("Sq Root 3");
inline QString WordSqRoot5 = QStringLiteral("Sq Root 5");

// Shape box
inline QString WordRectangle = QStringLiteral("Rectangle");
inline QString WordTriangleInside = QStringLiteral("Triangle Inside");
inline QString WordTriangleOutside = QStringLiteral("Triangle Outside");
inline QString WordOval = QStringLiteral("Oval");
inline QString WordSpiral = QStringLiteral("Spiral");
inline QString WordLevinDental = QStringLiteral("Levin Dental");
inline QString WordPriceTime = QStringLiteral("Price-Time");

// Progression boxes, horizontal and vertical alike
inline QString WordInward = QStringLiteral("Inward");
inline QString WordOutward = QStringLiteral("Outward");

// Display modes of the coordinates window (the third is WordUser)
inline QString WordPixels = QStringLiteral("Pixel");
inline QString WordPercent = QStringLiteral("Prozent");

// The face shape, listed only by the start-up shape list; and the figure key of
// the plain equal-division grid, never shown
inline QString WordFace = QStringLiteral("Face");
inline QString WordGrid = QStringLiteral("Grid");

// Menu titles, applied after a language refills the option lists
inline QString WordFile = QStringLiteral("File");
inline QString WordViewLX = QStringLiteral("View");
inline QString WordAct = QStringLiteral("Act");
inline QString WordHelp = QStringLiteral("Help");

// Texts of the grid-lock and always-on-top items
inline QString WordLockDeactivate = QStringLiteral("Lock and Deactivate Grid");
inline QString WordUnlockActivate = QStringLiteral("Unlock and Activate Grid");
inline QString WordAOTOn = QStringLiteral("Activate 'Always on Top'");
inline QString WordAOTOff = QStringLiteral("Deactivate 'Always on Top'");

// Palette picture and the colour message
inline QString WordLunavarexGoldenRatioColorPalette = QStringLiteral("LunavarexGoldenRatioColorPalette");
inline QString WordHue1 = QStringLiteral("Hue 1");
inline QString WordHue2 = QStringLiteral("Hue 2");
inline QString WordSaturation = QStringLiteral("Saturation");
inline QString WordValue = QStringLiteral("Value");
inline QString WordGridcolorsettoRGB = QStringLiteral("Grid color set to RGB / HSV:");

// Paragraphs of the palette instructions
inline QString WordPWHelp1 = QStringLiteral("LUNAVAREX 'GOLDEN RATIO' COLOR PALETTE INSTRUCTIONS");
inline QString WordPWHelp2 =
    QStringLiteral("The Color Palette can be used to generate rich, appealing color schemes.");
inline QString WordPWHelp3 = QStringLiteral("SELECT COLOR 1 AND COLOR 2 IN TWO WAYS:");
inline QString WordPWHelp4 = QStringLiteral("1) MOVE THE SLIDERS");
inline QString WordPWHelp5 = QStringLiteral("2) ENTER RGB VALUES AND CLICK UPDATE");
inline QString WordPWHelp6 = QStringLiteral(
    "CHANGE GRID COLOR / DISPLAY RGB VALUES - Click on any color on the palette to display its RGB "
    "color values.");
inline QString WordPWHelp7 = QStringLiteral("COPY PALETTE TO CLIPBOARD");
inline QString WordPWHelp8 = QStringLiteral("SAVE PALETTE TO DISK");

// Assigned by every language and read by nothing
inline QString WordAlwaysOnTopOn = QStringLiteral("'Always On Top' Activated");
inline QString WordAlwaysOnTopOff = QStringLiteral("'Always On Top' deactivated");
inline QString WordBorderImageArea = QStringLiteral("Border/Image Area =");
inline QString WordLunavarexColorPalette = QStringLiteral("Lunavarex Color Palette");
inline QString WordTriangle = QStringLiteral("Triangle");
inline QString WordUserProjectDimensions = QStringLiteral("User Project Dimensions");

// Rows of the option boxes in the order a language refill lists them, built from
// the words in force at the call; row 1 is the row the refill selects.
QStringList AxisHRows();         // CWAxisH
QStringList AxisVRows();         // CWAxisV
QStringList OrientationRows();   // CWOrientation
QStringList AspectRows();        // CWAspect
QStringList BorderTypeRows();    // CWBorderType
QStringList RatioRows();         // CWRatio
QStringList ShapeRows();         // CWShape, seven rows
QStringList ProgressionRows();   // CWProgressionH and CWProgressionV alike
// The shape list as the main window first fills it: the refill's rows with
// WordFace between WordSpiral and WordLevinDental.
QStringList ShapeStartUpRows();

// Every Word text by its name, for text tables that assign Words by name. Stable
// addresses: the entries point at the variables above.
struct WordSlot {
  const char* Name;
  QString* Text;
};
const std::vector<WordSlot>& WordSlots();
// The Word text of that exact name, or nullptr.
QString* WordNamed(const QString& name);

}  // namespace LanguageModule
