// The German, Spanish and Italian text tables: their shape (numbers, form of the
// texts), the option words the refill lists in each language, the menu titles and
// tab captions, and the texts whose exact bytes are easy to get wrong.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "texts/TextTable.h"

namespace {

// The numbers the English table assigns: 1 to 398 but for these gaps. The refill,
// 399, has no text.
const std::set<int>& EnglishNumbers() {
  static const std::set<int> numbers = [] {
    const std::set<int> gaps = {80, 81, 82, 83, 84, 85, 251, 252, 253, 254, 330, 336, 337, 377};
    std::set<int> all;
    for (int n = 1; n <= 398; ++n)
      if (!gaps.count(n)) all.insert(n);
    return all;
  }();
  return numbers;
}

// The option words that no language table changes, with their start-up texts.
constexpr const char* kWord11 = "1:1";
constexpr const char* kWordDigital16x10 = "Digital 16:10";
constexpr const char* kWordPriceTime = "Price-Time";
// The other four Word texts without a table step.
const std::vector<std::string> kUnassignedWords = {"Face", "Grid", "Activate 'Always on Top'",
                                                   "Deactivate 'Always on Top'"};

// A row of a refilled list: a Word text by its number, or (number 0) a fixed word.
struct ListRow {
  int Number;
  const char* Fixed = nullptr;
};

struct OptionList {
  const char* Box;
  std::vector<ListRow> Rows;
};

// The refilled lists in their row order, by the Word texts' numbers; both
// progression boxes list the same two words, so one entry serves them.
const std::vector<OptionList>& OptionLists() {
  static const std::vector<OptionList> lists = {
      {"CWAxisH", {{386}, {334}, {387}, {335}, {358}}},
      {"CWAxisV", {{347}, {379}, {348}, {335}, {358}}},
      {"CWOrientation", {{346}, {376}}},
      {"CWAspect",
       {{394},
        {327},
        {0, kWord11},
        {340},
        {339},
        {0, kWordDigital16x10},
        {372},
        {373},
        {374},
        {371},
        {362},
        {364},
        {363},
        {361},
        {365},
        {391}}},
      {"CWBorderType", {{352}, {350}, {351}, {338}, {353}, {357}}},
      {"CWRatio", {{367}, {385}, {356}, {341}, {370}, {326}, {328}, {329}, {382}, {383}, {384}, {391}}},
      {"CWShape", {{378}, {389}, {390}, {360}, {381}, {349}, {0, kWordPriceTime}}},
      {"CWProgression", {{345}, {359}}},
  };
  return lists;
}

struct LanguageCase {
  const char* Name;
  const TextTable* Table;
  // The refilled lists, in the order of OptionLists().
  std::vector<std::vector<std::string>> Lists;
  // File, View, Act and Help menu titles.
  std::vector<std::string> MenuTitles;
  std::vector<std::string> TabCaptions;
  // The coordinates window's three display modes: pixels, percent, user.
  std::vector<std::string> DisplayModes;
  // The grid-lock item's texts: unlocked (lock and deactivate), locked.
  std::vector<std::string> GridLockTexts;
  // Texts over 60 characters; every other text has at most 60.
  std::set<int> LongTexts;
  // Groups of numbers that carry one text, and pairs whose texts differ.
  std::vector<std::vector<int>> Twins;
  std::vector<std::pair<int, int>> Distinct;
  // Word texts allowed to read alike.
  std::set<std::pair<int, int>> SharedWords;
  // Characters outside ASCII that the language's texts may hold.
  std::u16string Letters;
  // Texts that may begin or end with a blank.
  std::set<int> EdgeBlanks;
};

std::set<int> Range(std::initializer_list<std::pair<int, int>> spans) {
  std::set<int> out;
  for (auto [from, to] : spans)
    for (int n = from; n <= to; ++n) out.insert(n);
  return out;
}

const std::vector<LanguageCase>& Languages() {
  static const std::vector<LanguageCase> languages = {
      {"German",
       &TextTables::German,
       {{"Oben", "Unten", "Oben/Unten", "Zentriert", "Keine"},
        {"Links", "Rechts", "Links/Rechts", "Zentriert", "Keine"},
        {"Querformat", "Hochformat"},
        {"Variabel", "1:Phi", "1:1", "Digital 4:3", "Digital 16:9", "Digital 16:10", "Foto 4x6", "Foto 5x7",
         "Foto 8x10", "Foto 11x14", "Papier 3x5", "Papier 8,5x11", "Papier 8,5x14", "Papier 11x17", "Papier A4",
         "Benutzerdefiniert"},
        {"Linie/hell", "Nur hell", "Linie/dunkel", "Nur dunkel", "Nur Linie", "Kein Rahmen"},
        {"Phi", "Sq Wurzel Phi", "Marquardt Verhältnis", "Fibonacci Serie", "Phi Quadrat", "1", "2", "3",
         "Sq Wurzel 2", "Sq Wurzel 3", "Sq Wurzel 5", "Benutzerdefiniert"},
        {"Rechteck", "Dreiecke innen", "Dreiecke außen", "Oval", "Spirale", "Levin Dental", "Price-Time"},
        {"Einwärts", "Auswärts"}},
       {"Datei", "Ansicht", "Akt.", "Hilfe"},
       {"Steuerung", "Optionen", "Tasten"},
       {"Pixel", "Prozent", "Benutzerdefiniert"},
       {"Raster fixieren und deaktivieren", "Raster freistellen und aktivieren"},
       Range({{175, 175}, {188, 189}, {196, 197}, {214, 215}, {222, 222}, {225, 226}, {229, 230}, {233, 234},
              {241, 242}, {245, 246}, {257, 263}, {270, 271}, {301, 311}, {314, 318}, {322, 322}}),
       {{214, 233}, {215, 234}, {226, 242}, {229, 245}, {230, 246}, {260, 261}, {314, 315, 316, 317}, {76, 355},
        {77, 354}},
       {{225, 241}, {6, 171}, {192, 212}, {198, 216}},
       {{391, 392}},
       u"äöüÄÖÜß∞",
       {}},
      {"Spanish",
       &TextTables::Spanish,
       {{"Superior", "Inferior", "Sup. / inf.", "Centro", "Ninguno"},
        {"Izquierda", "Derecho", "Izq. / Der.", "Centro", "Ninguno"},
        {"Paisaje", "Retrato"},
        {"Variable", "1: Phi", "1:1", "Digital 04:03", "Digital 16:09", "Digital 16:10", "Foto 4x6", "Foto 5x7",
         "Foto 8x10", "Foto 11x14", "Libro 3x5", "Libro 8.5x11", "Libro 8.5x14", "Papel 11x17", "Papel A4",
         "Usuario"},
        {"Línea/Luz", "Sólo luz", "Línea/Oscuro", "Sólo Dark", "Sólo Línea", "Sin Fronteras"},
        {"Fi", "Raíz cuadrada de Fi ", "Proporción de Marquardt", "Serie de Fibonacci", "Phi Cuadrado", "1", "2",
         "3", "Raíz Cuad 2", "Raíz Cuad 3", "Raíz Cuad 5", "Usuario"},
        {"Rectángulo", "Triángulos dentro", "Triángulos fuera", "Oval", "Espiral", "Levin Dental", "Price-Time"},
        {"Dentro", "Fuera"}},
       {"Exped.", "Vista", "Act", "Ayuda"},
       {"Controles", "Opciones", "Claves"},
       {"Pixeles", "Por ciento", "Usuario"},
       {"Bloquear y desactivar la cuadrícula", "Desbloquear y activar la cuadrícula"},
       Range({{175, 176}, {182, 182}, {188, 189}, {196, 197}, {214, 215}, {222, 222}, {225, 226}, {228, 230},
              {233, 234}, {241, 242}, {244, 246}, {257, 263}, {270, 271}, {301, 301}, {303, 307}, {309, 310},
              {313, 318}, {322, 322}}),
       {{225, 241}, {37, 388}, {38, 389}, {39, 390}, {58, 206, 207}, {69, 204}, {163, 209}, {76, 355}, {77, 354}},
       {{58, 161}},
       {},
       u"áéíóúñÁÓ\u00A0∞«»",
       {125, 211, 385}},
      {"Italian",
       &TextTables::Italian,
       {{"Superiore", "Fondo", "Sup. / Inf.", "Centro", "Nessuno"},
        {"Sinistra", "Diritto", "Sin. / Des.", "Centro", "Nessuno"},
        {"Paesaggio", "Ritratto"},
        {"Variabile", "1: Phi", "1:1", "Digital 04:03", "Digital 16:09", "Digital 16:10", "Foto 4x6", "Foto 5x7",
         "Foto 8x10", "Foto 11x14", "Libro 3x5", "Paper 8.5x11", "Paper 8.5x14", "Carta 11x17",
         "Carta di formato A4", "Utente"},
        {"Linea/Luce", "Unica luce", "Linea/Buio", "Solo Buio", "Solo Line", "No Border"},
        {"Phi", "Square Root Phi", "Marquardt Ratio", "Serie di Fibonacci", "Phi Squared", "1", "2", "3",
         "Radice Quad 2", "Radice Quad 3", "Radice Quad 5", "Utente"},
        {"Rettangoli", "Triangoli interno", "Triangoli fuori", "Ovale", "Spirale", "Levin Dental", "Price-Time"},
        {"Dentro", "Fuori"}},
       {"File", "Vista", "Atto", "Aiuto"},
       {"Controlli", "Opzioni", "Tasti"},
       {"Pixel", "Percentuale", "Utente"},
       {"Lock e Disattivare Griglia", "Sblocca, Attiva Grid"},
       Range({{175, 176}, {182, 182}, {188, 189}, {196, 197}, {214, 215}, {222, 222}, {225, 226}, {228, 230},
              {233, 234}, {241, 242}, {244, 246}, {257, 263}, {270, 271}, {301, 301}, {303, 311}, {313, 318},
              {322, 322}}),
       {{176, 182},
        {214, 233},
        {215, 234},
        {226, 242},
        {228, 244},
        {229, 245},
        {230, 246},
        {260, 261},
        {314, 315, 316, 317},
        {37, 388},
        {38, 389},
        {39, 390},
        {41, 378},
        {220, 273},
        {76, 355}},
       {{225, 241}, {77, 354}, {92, 334}, {97, 379}},
       {},
       u"àèìòùÈ∞",
       {}},
  };
  return languages;
}

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.Name; }

const char* Find(const TextTable& table, int number) {
  auto it = std::lower_bound(table.begin(), table.end(), number,
                             [](const TextRow& row, int n) { return row.Number < n; });
  return it != table.end() && it->Number == number ? it->Text : nullptr;
}

std::string TextOf(const TextTable& table, int number) {
  const char* text = Find(table, number);
  return text ? std::string(text) : std::string("<no row ") + std::to_string(number) + ">";
}

std::vector<std::string> Refilled(const TextTable& table, const OptionList& list) {
  std::vector<std::string> words;
  for (const ListRow& row : list.Rows) words.push_back(row.Fixed ? std::string(row.Fixed) : TextOf(table, row.Number));
  return words;
}

// The key under which two option words count as the same: letter case and a
// final blank do not tell words apart.
QString SameKey(const std::string& word) { return QString::fromUtf8(word.c_str()).trimmed().toCaseFolded(); }

class TranslationTableTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(TranslationTableTest, RowsRiseOverExactlyTheEnglishNumbers) {
  const TextTable& table = *GetParam().Table;
  std::vector<int> numbers;
  for (const TextRow& row : table) {
    EXPECT_TRUE(EnglishNumbers().count(row.Number)) << "text " << row.Number << " is not one the English table has";
    EXPECT_TRUE(row.Text != nullptr && row.Text[0] != '\0') << "text " << row.Number << " is empty";
    numbers.push_back(row.Number);
  }
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end()) << "a number repeats";
  EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()), EnglishNumbers()) << "a text is missing";
  EXPECT_EQ(TextOf(table, 1), GetParam().Name) << "text 1 is the language's English name";
}

TEST_P(TranslationTableTest, RefilledListsHoldTheLanguagesWordsInRowOrder) {
  const LanguageCase& c = GetParam();
  ASSERT_EQ(c.Lists.size(), OptionLists().size());
  for (size_t i = 0; i < OptionLists().size(); ++i)
    EXPECT_EQ(Refilled(*c.Table, OptionLists()[i]), c.Lists[i]) << OptionLists()[i].Box;
  EXPECT_EQ((std::vector<std::string>{TextOf(*c.Table, 375), TextOf(*c.Table, 366), TextOf(*c.Table, 391)}),
            c.DisplayModes);
  EXPECT_EQ((std::vector<std::string>{TextOf(*c.Table, 354), TextOf(*c.Table, 355)}), c.GridLockTexts);
}

TEST_P(TranslationTableTest, OptionWordsDifferWithinEachList) {
  const LanguageCase& c = GetParam();
  for (const OptionList& list : OptionLists()) {
    std::set<QString> seen;
    for (const std::string& word : Refilled(*c.Table, list))
      EXPECT_TRUE(seen.insert(SameKey(word)).second) << list.Box << ": \"" << word << "\" stands twice";
  }
  std::set<QString> modes;
  for (int n : {375, 366, 391}) EXPECT_TRUE(modes.insert(SameKey(TextOf(*c.Table, n))).second) << n;
  EXPECT_NE(SameKey(TextOf(*c.Table, 354)), SameKey(TextOf(*c.Table, 355)));
}

// Beyond the lists no two Word texts read alike, so no option word of one list is
// mistaken for a word of another.
TEST_P(TranslationTableTest, WordTextsDifferFromEachOther) {
  const LanguageCase& c = GetParam();
  std::map<QString, std::string> seen;  // key -> who holds it
  std::vector<std::pair<std::string, std::string>> words;
  for (const TextRow& row : *c.Table)
    if (row.Number >= 326) words.emplace_back(std::to_string(row.Number), row.Text);
  for (const char* fixed : {kWord11, kWordDigital16x10, kWordPriceTime}) words.emplace_back(fixed, fixed);
  for (const std::string& fixed : kUnassignedWords) words.emplace_back(fixed, fixed);
  for (const auto& [who, text] : words) {
    auto [it, fresh] = seen.emplace(SameKey(text), who);
    if (fresh) continue;
    const bool allowed = c.SharedWords.count({std::atoi(it->second.c_str()), std::atoi(who.c_str())}) > 0;
    EXPECT_TRUE(allowed) << "\"" << text << "\" is held by " << it->second << " and " << who;
  }
}

TEST_P(TranslationTableTest, MenuTitlesAndTabCaptions) {
  const LanguageCase& c = GetParam();
  const TextTable& t = *c.Table;
  // The titles the menu items set and the Word texts the refill sets them from.
  EXPECT_EQ((std::vector<std::string>{TextOf(t, 2), TextOf(t, 16), TextOf(t, 79), TextOf(t, 86)}), c.MenuTitles);
  EXPECT_EQ((std::vector<std::string>{TextOf(t, 395), TextOf(t, 396), TextOf(t, 397), TextOf(t, 398)}),
            c.MenuTitles);
  EXPECT_EQ((std::vector<std::string>{TextOf(t, 143), TextOf(t, 144), TextOf(t, 145)}), c.TabCaptions);
}

TEST_P(TranslationTableTest, TwinsShareOneTextAndDistinctTargetsDiffer) {
  const LanguageCase& c = GetParam();
  for (const std::vector<int>& group : c.Twins)
    for (int n : group) EXPECT_EQ(TextOf(*c.Table, n), TextOf(*c.Table, group.front())) << n << " and " << group.front();
  for (auto [a, b] : c.Distinct) EXPECT_NE(TextOf(*c.Table, a), TextOf(*c.Table, b)) << a << " and " << b;
}

TEST_P(TranslationTableTest, OnlyTheLongTextsExceedSixtyCharacters) {
  const LanguageCase& c = GetParam();
  for (const TextRow& row : *c.Table) {
    // Characters, not bytes: every byte but a UTF-8 continuation byte starts one.
    const auto length = std::count_if(row.Text, row.Text + std::strlen(row.Text),
                                      [](char b) { return (static_cast<unsigned char>(b) & 0xC0) != 0x80; });
    if (c.LongTexts.count(row.Number))
      EXPECT_GT(length, 60) << row.Number << ": " << row.Text;
    else
      EXPECT_LE(length, 60) << row.Number << ": " << row.Text;
  }
}

TEST_P(TranslationTableTest, TextsKeepTheLanguagesForm) {
  const LanguageCase& c = GetParam();
  const QString letters = QString::fromStdU16String(c.Letters);
  for (const TextRow& row : *c.Table) {
    const std::string bytes = row.Text;
    const QString text = QString::fromUtf8(row.Text);
    EXPECT_EQ(text.toUtf8().toStdString(), bytes) << row.Number << " is not valid UTF-8";
    EXPECT_EQ(text.normalized(QString::NormalizationForm_C), text) << row.Number << " holds a decomposed letter";
    for (QChar ch : text) {
      if (ch.unicode() > 0x7F) {
        EXPECT_TRUE(letters.contains(ch)) << row.Number << " holds U+" << std::hex << int(ch.unicode());
      }
    }
    for (char ch : {'"', '\r', '\n', '\t'})
      EXPECT_EQ(bytes.find(ch), std::string::npos) << row.Number << " holds a forbidden character " << int(ch);
    if (!c.EdgeBlanks.count(row.Number)) {
      EXPECT_NE(bytes.front(), ' ') << row.Number;
      EXPECT_NE(bytes.back(), ' ') << row.Number;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTableTest, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.Name; });

// Texts whose bytes are easy to lose: no-break spaces, final blanks, a missing
// blank before the percent sign, single apostrophes, composed letters, commas and
// points in numbers, written as bytes so no editor can change them.
struct ExactCase {
  const char* Language;
  const TextTable* Table;
  int Number;
  std::string Bytes;
};

void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.Language << " " << c.Number; }

class TranslationExactBytesTest : public ::testing::TestWithParam<ExactCase> {};

TEST_P(TranslationExactBytesTest, TextIsExactlyTheseBytes) {
  EXPECT_EQ(TextOf(*GetParam().Table, GetParam().Number), GetParam().Bytes);
}

const ExactCase kExactCases[] = {
    {"German", &TextTables::German, 39, "Dreiecke au\xC3\x9F" "en"},
    {"German", &TextTables::German, 78, "Passen sie Raster zu neuer gr\xC3\xB6\xC3\x9F" "e"},
    {"German", &TextTables::German, 18, "1 Einw\xC3\xA4rts um 0.618 (Standard)"},
    {"German", &TextTables::German, 364, "Papier 8,5x11"},
    {"German", &TextTables::German, 320, "Geben Sie die Gr\xC3\xB6\xC3\x9F" "e%"},
    {"German", &TextTables::German, 331, "Immer oben auf' aktivieren"},
    {"German", &TextTables::German, 93, "Oben&Unten"},
    {"German", &TextTables::German, 87, "\xC3\x9C" "ber Lunavarex"},
    {"Spanish", &TextTables::Spanish, 18,
     "Dentro: 1 a 0\xC2\xA0por 0,618\xC2\xA0\xC3\xB3 la proporci\xC3\xB3n de la l\xC3\xADnea elegida"},
    {"Spanish", &TextTables::Spanish, 19,
     "Fuera: 1 a\xC2\xA0oo\xC2\xA0por 0,618\xC2\xA0\xC3\xB3 la proporci\xC3\xB3n de la l\xC3\xADnea elegida"},
    {"Spanish", &TextTables::Spanish, 125, "Ra\xC3\xAD" "z cuadrada de Fi "},
    {"Spanish", &TextTables::Spanish, 385, "Ra\xC3\xAD" "z cuadrada de Fi "},
    {"Spanish", &TextTables::Spanish, 211, "Progresi\xC3\xB3n Vertical "},
    {"Spanish", &TextTables::Spanish, 133, "Raiz Cuad 2"},
    {"Spanish", &TextTables::Spanish, 382, "Ra\xC3\xAD" "z Cuad 2"},
    {"Spanish", &TextTables::Spanish, 58, "Tama\xC3\xB1o del borde"},
    {"Spanish", &TextTables::Spanish, 23, "Phi \xC3\x93valos"},
    {"Spanish", &TextTables::Spanish, 333, "Frontera/\xC3\x81rea de Imagen"},
    {"Spanish", &TextTables::Spanish, 331, "Siempre en la parte superior' activar"},
    {"Spanish", &TextTables::Spanish, 332, "'Siempre en la parte superior' desactivar"},
    {"Spanish", &TextTables::Spanish, 327, "1: Phi"},
    {"Spanish", &TextTables::Spanish, 363, "Libro 8.5x14"},
    {"Spanish", &TextTables::Spanish, 320, "Introduzca el tama\xC3\xB1o%"},
    {"Spanish", &TextTables::Spanish, 282, "Tono en 0,382"},
    {"Italian", &TextTables::Italian, 300, "Tavolozza dei colori Golden Ratio LUNAVAREX '' ISTRUZIONI"},
    {"Italian", &TextTables::Italian, 331, "Sempre in Primo Piano' Attiva"},
    {"Italian", &TextTables::Italian, 13, "'Sempre in Primo Piano'"},
    {"Italian", &TextTables::Italian, 65, "Pi\xC3\xB9: Vedi modalit\xC3\xA0 avanzata"},
    {"Italian", &TextTables::Italian, 177, "Copiare l'immagine negli appunti"},
    {"Italian", &TextTables::Italian, 320, "Immettere la dimensione%"},
    {"Italian", &TextTables::Italian, 364, "Paper 8.5x11"},
    {"Italian", &TextTables::Italian, 18, "1 a da 0,618 (Default)"},
    {"Italian", &TextTables::Italian, 248, "Griglia pi\xC3\xA8 di pagina"},
};

INSTANTIATE_TEST_SUITE_P(Texts, TranslationExactBytesTest, ::testing::ValuesIn(kExactCases),
                         [](const ::testing::TestParamInfo<ExactCase>& info) {
                           return std::string(info.param.Language) + "_" + std::to_string(info.param.Number);
                         });

// Texts that must hold a given character somewhere, in their own wording.
TEST(TranslationTableCharacters, InfinityComposedCapitalsAndQuotesStandWhereTheLanguageNeedsThem) {
  const std::string infinity = "\xE2\x88\x9E";
  for (const TextTable* table : {&TextTables::German, &TextTables::Spanish, &TextTables::Italian})
    for (int n : {229, 230, 245, 246}) EXPECT_NE(TextOf(*table, n).find(infinity), std::string::npos) << n;

  EXPECT_NE(TextOf(TextTables::Italian, 307).find("\xC3\x88"), std::string::npos) << "capital E grave";
  EXPECT_NE(TextOf(TextTables::Spanish, 304).find("\xC3\x93"), std::string::npos) << "capital O acute";
  const std::string spanish189 = TextOf(TextTables::Spanish, 189);
  EXPECT_NE(spanish189.find("\xC2\xAB"), std::string::npos);
  EXPECT_NE(spanish189.find("\xC2\xBB"), std::string::npos);
  EXPECT_NE(TextOf(TextTables::German, 225).find('\''), std::string::npos) << "the aspect word quoted";
  EXPECT_EQ(TextOf(TextTables::German, 241).find('\''), std::string::npos) << "the aspect word bare";
  EXPECT_NE(TextOf(TextTables::Italian, 225).find('\''), std::string::npos);
  EXPECT_NE(TextOf(TextTables::Spanish, 225).find('\''), std::string::npos);

  // Where a letter, a sign or a blank may stand at all.
  const auto holders = [](const TextTable& table, const std::string& what) {
    std::set<int> numbers;
    for (const TextRow& row : table)
      if (std::string(row.Text).find(what) != std::string::npos) numbers.insert(row.Number);
    return numbers;
  };
  EXPECT_EQ(holders(TextTables::Spanish, "\xC2\xA0"), (std::set<int>{18, 19, 228, 244}));
  EXPECT_EQ(holders(TextTables::Spanish, "\xC3\x93"), (std::set<int>{23, 304}));
  EXPECT_EQ(holders(TextTables::Spanish, "\xC3\x81"), (std::set<int>{333, 369}));
  EXPECT_EQ(holders(TextTables::Spanish, "'"), (std::set<int>{13, 225, 241, 331, 332}));
  EXPECT_EQ(holders(TextTables::Italian, "\xC3\x88"), (std::set<int>{307}));
  EXPECT_EQ(holders(TextTables::Italian, "&"), std::set<int>{});
  EXPECT_EQ(holders(TextTables::Italian, "  "), std::set<int>{});
  EXPECT_EQ(holders(TextTables::German, "&"), (std::set<int>{93, 98}));
}

}  // namespace
