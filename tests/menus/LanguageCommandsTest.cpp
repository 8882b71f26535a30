// The eight language items of the Act menu, chosen one after another as a user
// chooses them, with the coordinates window open in the mode the user picked: each
// puts its texts on the labels, leaves the shape row's label to the four tables that
// write it, and moves the coordinates window's mode into its own words, so the lists
// stay filled in the unit the user picked.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "controlwindow/OptionControls.h"
#include "menus/MenuCommands.h"
#include "settings/SettingsFixture.h"
#include "windows/DataWindow.h"

namespace {

struct LanguageCase {
  const char* Item;           // the Act menu's item
  const char* Name;           // what the language records
  const char* LinesLabel;     // CWLineCountHText
  const char* ShapeLabel;     // CWShapeText; nullptr where the table writes the shape box instead
  const char* DisplayLabel;   // the coordinates window's DWDisplayText
  int Mode;                   // the display-mode button the user picked before choosing
  const char* ModeWord;       // that mode in the language's words
  const char* ListY;          // the vertical list in that unit
};

// The lists of a 324 x 200 grid with two lines inward from the top at phi, which every
// language's refill leaves: rows 76, 124 and the far edge 200; 38.0% and 62.0%; in
// user units of a project 8 high, 3.0 and 5.0. Each language's mode differs from the
// one before it in its word, so a mode left in the old words shows.
const char kPixels[] = "76  124  200  ";
const char kPercent[] = "38.0%  62.0%  100.0%  ";
const char kUser[] = "3.0  5.0  8.0  ";

// clang-format off
const LanguageCase kInTurn[] = {
    {"LanguageEnglish",             "English",    "Lines Hor",          "Shape", "Display Mode",                 1, "Percent",           kPercent},
    {"LanguageGermanDeutsch",       "German",     "H Linien",           "Form",  "Anzeigemodus",                 2, "Benutzerdefiniert", kUser},
    {"LanguageSpanishEspanol",      "Spanish",    "Líneas Hor",         "Forma", "Modo de visualización",        1, "Por ciento",        kPercent},
    {"LanguagePortuguesePortugues", "Portuguese", "Linhas Hor",         nullptr, "Montrar",                      2, "Usuário",           kUser},
    {"LanguageFrenchFrancais",      "French",     "Lignes Hor",         nullptr, "Mode d'affichage",             1, "Pour cent",         kPercent},
    {"LanguageGermanDeutsch",       "German",     "H Linien",           "Form",  "Anzeigemodus",                 0, "Pixel",             kPixels},
    {"LanguageItalianItaliano",     "Italian",    "Linee Oriz",         "Forma", "Modalità di visualizzazione",  1, "Percentuale",       kPercent},
    {"LanguageHungarianMagyar",     "Hungarian",  "Vizszintes vonalak", nullptr, "Kijelzőmód",                   2, "Egyéb",             kUser},
    {"LanguagePolishPolski",        "Polish",     "Linie poziomo",      nullptr, "Tryb wyświetlania",            1, "Procent",           kPercent},
};
// clang-format on

using LanguageCommandsTest = SettingsTest;

TEST_F(LanguageCommandsTest, EachLanguageTextsTheLabelsAndTheCoordinatesWindowsMode) {
  namespace OC = OptionControls;
  OC::Write(OC::Option::CWGridWidth, QStringLiteral("324"));
  OC::Write(OC::Option::CWGridHeight, QStringLiteral("200"));
  OC::Write(OC::Option::CWLineCountH, QStringLiteral("2"));
  CM::DataWindowOpenSub();
  DataWindow& dw = *DataWindow::Instance();
  ASSERT_TRUE(dw.isVisible());
  WriteKit::SetText(dw.DWUserHeight(), QStringLiteral("8"));

  // The shape label keeps the text the last table that writes it gave it.
  QString shapeLabel = Cw().CWShapeText()->text();
  ASSERT_EQ(shapeLabel, QStringLiteral("Shape"));
  for (const LanguageCase& c : kInTurn) {
    SCOPED_TRACE(c.Name);
    dw.DisplayModeBttn(c.Mode)->click();

    ASSERT_TRUE(MenuCommands::Run(QLatin1String(c.Item)));

    EXPECT_EQ(LM::Choice.LanguageSetting, QLatin1String(c.Name));
    EXPECT_EQ(Cw().CWLineCountHText()->text(), QString::fromUtf8(c.LinesLabel));
    if (c.ShapeLabel) shapeLabel = QString::fromUtf8(c.ShapeLabel);
    EXPECT_EQ(Cw().CWShapeText()->text(), shapeLabel);
    EXPECT_EQ(dw.DWDisplayText()->text(), QString::fromUtf8(c.DisplayLabel));
    EXPECT_TRUE(dw.DisplayModeBttn(c.Mode)->isChecked());
    EXPECT_EQ(dw.Lists().DisplayChoice, QString::fromUtf8(c.ModeWord));
    EXPECT_EQ(dw.DWCoordinatesY()->text(), QString::fromLatin1(c.ListY));
    EXPECT_TRUE(dw.isVisible());
  }
}

}  // namespace
