#pragma once

// The texts that do not show whole in each language, whatever face with the asked
// family's widths sets them: the ones the layout leaves no room for, with the reason.
// The main window is 190 wide, where the descriptions end at the window's edge or at
// the small icons that stand over their ends; each of these texts shows elided. The
// unit tests measure them in the faces the program asks for, the end-to-end tests on a
// real display with its own fonts; both must find exactly these.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

namespace remaining_cut_texts {

// A text that does not show whole, in the languages named, and why its control has
// no room for it. Sizes are pixels; "Arial widths" is what any of the faces standing
// in for "Tahoma" and "Arial" sets, and what the real faces would.
struct Remaining {
  const char* Window;
  const char* Control;
  const char* Languages;
  const char* Why;
  int Times = 1;  // controls of that name at once
};

inline const Remaining kRemaining[] = {
    // Main window: the headings and the descriptions beside the rows
    {"Main", "CWClickText", "English German Italian Portuguese French Hungarian Polish",
     "heading of the icon column, 25 wide: \"Click\" itself takes 27 in bold 11, the other words more"},
    {"Main", "CWLineCountHText", "Spanish Portuguese French Hungarian Polish",
     "description under the grid-visibility icon, which leaves 50 of it: \"H Lines\" takes 38, these 51 and more"},
    {"Main", "CWLineCountVText", "Spanish Portuguese French Hungarian Polish", "as CWLineCountHText"},
    {"Main", "CWAxisHText", "Hungarian Polish",
     "description under the cross-hair icon, which leaves 49 of it: \"H Axis\" takes 32, these 50 and more"},
    {"Main", "CWAxisVText", "Hungarian Polish", "as CWAxisHText"},
    {"Main", "CWGridWidthText", "Spanish Italian Portuguese French Hungarian Polish",
     "description under the grid-lock icon, which leaves 51 of it: \"H Width\" takes 40, these 52 and more"},
    {"Main", "CWGridHeightText", "English Spanish Portuguese French Hungarian Polish",
     "as CWGridWidthText: \"Height Vert\" takes 55"},
    {"Main", "CWOrientationText", "English German Spanish Italian Portuguese French",
     "description under the aspect lock, which leaves 51 of it: \"Orientation\" takes 54"},
    {"Main", "CWBrushText", "Italian Hungarian", "description, 75 of it inside the window: \"Line Width\" takes 52"},
    {"Main", "CWBorderSizeText", "Portuguese", "as CWBrushText"},
    {"Main", "CWBorderTypeText", "French Polish", "as CWBrushText"},
    {"Main", "CWRatioText", "German Portuguese Polish", "as CWBrushText"},
    {"Main", "CWProgressionHText", "Italian Portuguese French Hungarian Polish",
     "as CWBrushText: \"H Progression\" takes 70"},
    {"Main", "CWProgressionVText", "Italian Portuguese French Hungarian Polish", "as CWProgressionHText"},
    {"Main", "CWResetText", "French", "label 145 wide: \"Reset Settings\" takes 72, this 151"},
    {"Main", "CWFileReadText", "Hungarian", "label 145 wide: \"Open Settings\" takes 70, this 152"},
    {"Main", "TabPanelBar[2]", "Hungarian",
     "three captions share the 190-wide bar; \"Gyorsbillentyűk\" alone asks for 88 of the 69 left to it"},
    // Main window, Options page
    {"Main", "CWSaveLast", "German Spanish Portuguese French Hungarian Polish",
     "check box 168 wide, 148 of them for its caption: \"Open with last settings used\" takes 138"},
    {"Main", "CWIndicator", "Spanish Italian Portuguese French Polish",
     "check box 168 wide, 148 of them for its caption: \"Show grid setting indicators\" takes 135"},
    {"Main", "QuickStartBttn", "Spanish French",
     "caption button 168 wide, 166 inside its outline: \"Quick Start / Demo Video\" takes 124, these 172 and more"},
    // Palette window
    {"Palette", "PWHue1Text", "German Hungarian Polish",
     "heading 37 wide, its read-out at 48: \"Hue 1\" takes 30 in bold 11, \"Odcień 1\" 47, \"Farbton 1\" 51"},
    {"Palette", "PWHue2Text", "German Hungarian Polish", "as PWHue1Text"},
    {"Palette", "PWHue0382Text", "Hungarian",
     "heading 96 wide, under the slider that begins at 87: \"Hue at 0.382\" takes 65 in bold 11, "
     "\"Színárnyalat 0,382-ként\" 122"},
    {"Palette", "PWHue0618Text", "Hungarian", "as PWHue0382Text: the slider above reaches its line"},
    {"Palette", "PWHue1618Text", "Hungarian", "heading 96 wide, above its slider: as PWHue0382Text"},
    {"Palette", "PWHue2618Text", "Hungarian", "as PWHue1618Text"},
    {"Palette", "PWCanvasHue", "German Italian Hungarian Polish",
     "heading 27 wide over the one-swatch hue column: \"Hue\" takes 17 in bold 9, these 29 and more"},
    {"Palette", "RGB1G", "English German Spanish Italian Portuguese French Hungarian Polish",
     "letter label 7 wide; a bold \"G\" at 10 takes 8: one letter is never elided, an ellipsis would only replace it"},
    {"Palette", "RGB1G2", "English German Spanish Italian Portuguese French Hungarian Polish", "as RGB1G"},
    {"Palette", "UpdateColorBttn", "Polish", "button 62 wide, 60 inside its frame: \"Update\" takes 36 at 10"},
    {"Palette", "CopyPaletteBttn", "Polish", "button 80 wide, 78 inside its frame: \"Copy Palette\" takes 58 at 10"},
    {"Palette", "SavePaletteBttn", "French Polish", "as CopyPaletteBttn: \"Save Palette\" takes 57"},
    // Coordinates window
    {"Data", "DWDisplayText", "German Spanish Italian French Polish",
     "label 67 wide, just wide enough for \"Display Mode\" (67)"},
    {"Data", "DWHeightText", "Italian French Hungarian Polish", "label 32 wide, just wide enough for \"Height\" (32)"},
    {"Data", "DWWidthText", "Italian Portuguese French Hungarian Polish", "label 32 wide: \"Width\" takes 29"},
    {"Data", "DWXVerticalText", "Hungarian Polish", "label 55 wide: \"X-Width\" takes 40"},
    {"Data", "DWYHorizontalText", "Hungarian Polish", "label 55 wide: \"Y-Height\" takes 42"},
    // Zoom and about boxes
    {"Zoom", "ZoomFactorText", "Italian Hungarian",
     "label 132 wide, its field over the last 2: \"Enter the Zoom Factor %\" takes 121"},
    {"About", "AWEmailBttn", "Spanish", "button 80 wide, 78 inside its frame: \"Email\" takes 28, \"Correo electrónico\" 90"},

};

// "<window> <control>" for each text cut in the language, sorted; only the window's
// when one is named.
inline std::vector<std::string> Expected(const QString& language, const char* window = nullptr) {
  std::vector<std::string> names;
  for (const Remaining& row : kRemaining) {
    if (!QString::fromUtf8(row.Languages).split(QLatin1Char(' ')).contains(language)) continue;
    if (window && std::string(row.Window) != window) continue;
    for (int i = 0; i < row.Times; ++i) names.push_back(std::string(row.Window) + ' ' + row.Control);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace remaining_cut_texts
