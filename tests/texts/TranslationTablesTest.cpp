// The German, Spanish, Italian, Portuguese, French, Hungarian and Polish text tables:
// their shape (numbers, form of the texts), the option words the refill lists in each
// language, the menu titles and tab captions, and the texts whose exact bytes are easy
// to get wrong.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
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
  // File, View, Act and Help titles as the menu-bar texts write them, where they
  // differ from the refill's (empty: the same).
  std::vector<std::string> MenuBarTitles = {};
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
      {"Portuguese",
       &TextTables::Portuguese,
       {{"Superior", "Inferior", "Sup. / Inf.", "Centro", "Nenhum"},
        {"Esquerda", "Direito", "Esq./Dir.", "Centro", "Nenhum"},
        {"Paisagem", "Retrato"},
        {"Variável", "1: Phi", "1:1", "Digital 4:3", "Digital 16:9", "Digital 16:10", "Foto 4x6", "Foto 5x7",
         "Foto 8x10", "Foto 11x14", "Livro 3x5", "Livro 8.5x11", "Livro 8.5x14", "Papel 11x17", "Papel A4",
         "Usuário"},
        {"Linha/Luz", "Só Luz", "Linha/Escuro", "Apenas Escuro", "Apenas Line", "Sem Fronteiras"},
        {"Fi", "Raiz Quad Phi", "Marquardt Proporção", "Fibonacci Series", "Phi Quadrado", "1", "2", "3",
         "Raiz Quad 2", "Raiz Quad 3", "Raiz Quad 5", "Usuário"},
        {"Retângulo", "Triângulos dentro", "Triângulos fora", "Elipse", "Espiral", "Levin Dental",
         "Price-Time"},
        {"Em", "Fora"}},
       {"Arquivo", "Vista", "Ato", "Ajuda"},
       {"Controles", "Opções", "Keys"},
       {"Pixels", "Por cento", "Usuário"},
       {"Lock e desativar Grade", "Desbloquear e ativar Grade"},
       Range({{175, 176}, {182, 182}, {188, 189}, {196, 197}, {214, 215}, {222, 222}, {225, 226}, {229, 230},
        {233, 234}, {241, 242}, {245, 246}, {257, 263}, {270, 271}, {301, 301}, {303, 307}, {309, 310},
        {314, 318}, {322, 322}}),
       {{21, 24}, {22, 25}, {43, 67}, {44, 68}, {65, 73}, {176, 182}, {177, 183}, {178, 184}, {180, 186},
        {181, 187}, {192, 212, 231}, {193, 213, 232}, {198, 216, 235}, {199, 217, 236}, {203, 223, 239},
        {206, 207}, {214, 233}, {215, 234}, {218, 237}, {219, 238}, {224, 240}, {226, 242}, {227, 243},
        {228, 244}, {260, 261}, {274, 291, 293}, {275, 292, 294}, {314, 315, 316, 317}, {8, 173}, {38, 389},
        {39, 390}, {76, 355}},
       {{179, 185}, {229, 245}, {230, 246}, {225, 241}, {163, 164}, {77, 354}},
       {},
       u"ÁÃÇÊÕàáâãçéêíóõú∞",
       {13}},
      {"French",
       &TextTables::French,
       {{"Haut", "Bas", "Haut / Bas", "Centre", "Aucun"},
        {"À gauche", "Droit", "Gauche/Droite", "Centre", "Aucun"},
        {"Paysage", "Portrait"},
        {"Variable", "1: Phi", "1:1", "Digital 04:03", "Digital 16:09", "Digital 16:10", "Photo 4x6",
         "Photo 5x7", "Photo 8x10", "Photo 11x14", "Livre 3x5", "Livre 8.5x11", "Livre 8.5x14",
         "Papier 11x17", "Papier A4", "Utilisateur"},
        {"Ligne/Lumière", "Seule lumière", "Ligne/Ombre", "Ombre seulement", "Ligne seulement",
         "Sans Bordure"},
        {"Phi", "Racine carrée Phi", "Marquardt Ratio", "Série de Fibonacci", "Phi Carre", "1", "2", "3",
         "Racine carrée 2", "Racine carrée 3", "Racine carrée 5", "Utilisateur"},
        {"Rectangle", "Triangles intérieur", "Triangles extérieur", "Ovale", "Spirale", "Levin dentaire",
         "Price-Time"},
        {"Dans", "Sortie"}},
       {"Dossier", "Vue", "Agir", "Aider"},
       {"Contrôles", "Options", "Keys"},
       {"Pixels", "Pour cent", "Utilisateur"},
       {"Lock et Désactiver la grille", "Débloquer et activer la grille"},
       Range({{175, 176}, {182, 182}, {188, 189}, {196, 197}, {214, 215}, {222, 222}, {225, 226}, {229, 230},
        {233, 234}, {241, 242}, {245, 246}, {257, 263}, {270, 271}, {300, 301}, {303, 311}, {313, 318},
        {322, 322}}),
       {{21, 24}, {22, 25}, {43, 67}, {44, 68}, {65, 73}, {176, 182}, {177, 183}, {178, 184}, {180, 186},
        {181, 187}, {192, 212, 231}, {193, 213, 232}, {198, 216, 235}, {199, 217, 236}, {203, 223, 239},
        {206, 207}, {218, 237}, {219, 238}, {224, 240}, {226, 242}, {227, 243}, {228, 244}, {229, 245},
        {230, 246}, {260, 261}, {274, 291, 293}, {275, 292, 294}, {314, 315, 316, 317}, {163, 164}, {3, 169},
        {4, 170}, {7, 172}, {87, 321}},
       {{179, 185}, {214, 233}, {215, 234}, {225, 241}, {86, 398}, {76, 355}, {77, 354}},
       {},
       u"«»ÀÇÉàçèéêîô∞",
       {5, 8, 77, 78, 331},
       {"Dossier", "Vue", "Agir", "Aide"}},
      {"Hungarian",
       &TextTables::Hungarian,
       {{"Fent", "Alul", "Fent / Alul", "Középen", "Nincs"},
        {"Bal", "Jobb", "Bal / Jobb", "Középen", "Nincs"},
        {"Fekvő", "Álló"},
        {"Változó", "1: Phi", "1:1", "Digitális 4:3", "Digitális 16:9", "Digital 16:10", "Fotó 4x6",
         "Fotó 5x7", "Fotó 8x10", "Fotó 11x14", "Papír 3x5", "Papír 8,5x11", "Papír 8,5x14", "Papír 11x17",
         "Papír A4", "Egyéb"},
        {"Vonal / Fény", "Csak fény", "Vonal / árnyék", "Csak árnyék", "Csak vonal", "Nincs keret"},
        {"Phi", "Négyzetgyök Phi", "Marquardt arány", "Fibonacci sorozat", "Phi négyzet", "1", "2", "3",
         "Négyzetgyök 2", "Négyzetgyök 3", "Négyzetgyök 5", "Egyéb"},
        {"Téglalap", "Háromszög házban", "Háromszög házon", "Ovális", "Spirál", "Levin Fogászati rács",
         "Price-Time"},
        {"Belül", "Kívül"}},
       {"Fájl", "Nézet", "Aktiválás", "Súgó"},
       {"Vezérlés", "Beállítások", "Gyorsbillentyűk"},
       {"Képpont", "Százalék", "Egyéb"},
       {"Rács zárolása és deaktiválása", "Rács feloldása és aktiválása"},
       Range({{175, 175}, {188, 189}, {196, 197}, {214, 215}, {222, 222}, {225, 226}, {229, 230}, {233, 234},
        {241, 242}, {245, 246}, {257, 257}, {259, 263}, {270, 271}, {301, 301}, {303, 307}, {309, 311},
        {314, 318}, {322, 322}}),
       {{21, 24}, {22, 25}, {43, 67}, {44, 68}, {65, 73}, {176, 182}, {177, 183}, {179, 185}, {180, 186},
        {181, 187}, {192, 212, 231}, {193, 213, 232}, {198, 216, 235}, {199, 217, 236}, {203, 239},
        {206, 207}, {218, 237}, {227, 243}, {228, 244}, {229, 245}, {230, 246}, {260, 261}, {274, 291, 293},
        {275, 292, 294}, {314, 315, 316, 317}, {76, 355}, {77, 354}},
       {{178, 184}, {203, 223}, {214, 233}, {215, 234}, {219, 238}, {224, 240}, {225, 241}, {226, 242},
        {87, 321}},
       {},
       u"ÁÉÍÓÖÚáéíóöúüőű",
       {}},
      {"Polish",
       &TextTables::Polish,
       {{"Góra", "Dół", "Góra / Dół", "Centrum", "Brak"},
        {"Lewo", "Prawo", "Lewo / prawo", "Centrum", "Brak"},
        {"Krajobraz", "Portret"},
        {"Zmienna", "1: Phi", "1:1", "Digital 04:03", "Digital 16:9", "Digital 16:10", "Zdjęcie 4x6",
         "Zdjęcie 5x7", "Zdjęcie 8x10", "Photo 11x14", "Papier 3x5", "Papier 8.5x11", "Papier 8.5x14",
         "Papier 11x17", "Papier A4", "Użytkownik"},
        {"Linia / jasne", "Tylko jasne", "Linia / ciemne", "Tylko ciemny", "Tylko Linie", "Bez obramowania"},
        {"Phi", "Pierwiastek Phi", "Proporcja Marquardt", "Ciąg Fibonacciego", "Phi do kwadratu", "1", "2",
         "3", "Pierwiastek 2", "Pierwiastek 3", "Pierwiastek 5", "Użytkownik"},
        {"Prostokąt", "Wewnątrz trójkąta", "Poza trójkąta", "Owalny", "Spirala", "Levin Dental",
         "Price-Time"},
        {"W", "Poza"}},
       {"Plik", "Zobacz", "Ustaw", "Pomoc"},
       {"Sterowanie", "Opcje", "Klawiatura"},
       {"Piksele", "Procent", "Użytkownik"},
       {"Wyłącz siatkę", "Odblokowanie i aktywacja siatki"},
       Range({{175, 175}, {188, 189}, {196, 197}, {214, 215}, {222, 222}, {225, 226}, {229, 230}, {233, 234},
        {241, 242}, {245, 246}, {257, 257}, {259, 263}, {270, 271}, {301, 301}, {303, 310}, {314, 318},
        {322, 322}}),
       {{21, 24}, {43, 67}, {44, 68}, {65, 73}, {176, 182}, {177, 183}, {178, 184}, {180, 186}, {181, 187},
        {192, 212, 231}, {193, 213, 232}, {198, 216, 235, 203, 223, 239}, {199, 217, 236}, {206, 207},
        {214, 233}, {215, 234}, {218, 237}, {224, 240}, {227, 243}, {274, 291, 293}, {275, 292, 294},
        {314, 315, 316, 317}, {76, 355}, {77, 354}, {87, 321}},
       {{22, 25}, {179, 185}, {219, 238}, {225, 241}, {226, 242}, {228, 244}, {229, 245}, {230, 246},
        {202, 203}, {229, 230}},
       {},
       u"ÓóąćęŁłŃńŚśŹźż–∞",
       {126, 241, 249, 261}},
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
  const std::vector<std::string>& barTitles = c.MenuBarTitles.empty() ? c.MenuTitles : c.MenuBarTitles;
  EXPECT_EQ((std::vector<std::string>{TextOf(t, 2), TextOf(t, 16), TextOf(t, 79), TextOf(t, 86)}), barTitles);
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
    {"Portuguese", &TextTables::Portuguese, 13, "'Sempre em cima' "},
    {"Portuguese", &TextTables::Portuguese, 18, "Em um por 0.618 (padr\xC3\xA3o)"},
    {"Portuguese", &TextTables::Portuguese, 19, "1 Fora de 1,618"},
    {"Portuguese", &TextTables::Portuguese, 54, "Dentes Center / Lip -"},
    {"Portuguese", &TextTables::Portuguese, 57, "Labios dentes / Nariz / - Centro"},
    {"Portuguese", &TextTables::Portuguese, 59, "0 Pixels"},
    {"Portuguese", &TextTables::Portuguese, 61, "100 pixels"},
    {"Portuguese", &TextTables::Portuguese, 75, "Ocultar a grade"},
    {"Portuguese", &TextTables::Portuguese, 77, "Bloquear e desativar Grade"},
    {"Portuguese", &TextTables::Portuguese, 93, "Sup. & Inf."},
    {"Portuguese", &TextTables::Portuguese, 98, "Esqu. & Dir."},
    {"Portuguese", &TextTables::Portuguese, 122, "Apenas Linha"},
    {"Portuguese", &TextTables::Portuguese, 128, "Levin Dentes"},
    {"Portuguese", &TextTables::Portuguese, 145, "Keys"},
    {"Portuguese", &TextTables::Portuguese, 179, "configura\xC3\xA7\xC3\xB5" "es do programa Salvar em disco"},
    {"Portuguese", &TextTables::Portuguese, 185, "Configura\xC3\xA7\xC3\xB5" "es do programa Salvar em disco"},
    {"Portuguese", &TextTables::Portuguese, 196,
     "A tecla shift com a roda do mouse para mover para a esquerda ou direita da grade."},
    {"Portuguese", &TextTables::Portuguese, 208, "Tipo Border"},
    {"Portuguese", &TextTables::Portuguese, 225,
     "Orienta\xC3\xA7\xC3\xA3o da grade como paisagem ou retrato quando qualquer rela\xC3\xA7\xC3\xA3o de aspecto diferente de 'vari\xC3\xA1vel' \xC3\xA9 escolhido"},
    {"Portuguese", &TextTables::Portuguese, 229,
     "Type of progression for horizontal grid lines: In: 1 to 0 by 0,618 or the chosen line ratio. Tipo de progress\xC3\xA3o para as linhas da grade horizontal: In: 1-0 por 0618 ou a rela\xC3\xA7\xC3\xA3o da linha escolhida. Out: 1 to \xE2\x88\x9E by 1.618 or the chose line ratio. Sa\xC3\xAD" "da: 1 para \xE2\x88\x9E por 1,618 ou a escolheu raz\xC3\xA3o linha."},
    {"Portuguese", &TextTables::Portuguese, 230,
     "Type of progression for vertical grid lines: In: 1 to 0 by 0,618 or the chosen line ratio. Tipo de progress\xC3\xA3o de linhas de grelha vertical: In: 1-0 por 0618 ou a rela\xC3\xA7\xC3\xA3o da linha escolhida. Out: 1 to \xE2\x88\x9E by 1.618 or the chose line ratio. Sa\xC3\xAD" "da: 1 para \xE2\x88\x9E por 1,618 ou a escolheu raz\xC3\xA3o linha."},
    {"Portuguese", &TextTables::Portuguese, 241,
     "Orienta\xC3\xA7\xC3\xA3o da grade como paisagem ou retrato quando qualquer rela\xC3\xA7\xC3\xA3o de aspecto diferente vari\xC3\xA1vel \xC3\xA9 escolhida"},
    {"Portuguese", &TextTables::Portuguese, 255, "In\xC3\xAD" "cio r\xC3\xA1pido (Online)"},
    {"Portuguese", &TextTables::Portuguese, 269, "X-Width"},
    {"Portuguese", &TextTables::Portuguese, 272, "valores Copiar dados para o clipboard"},
    {"Portuguese", &TextTables::Portuguese, 311,
     "Copy paleta \xC3\xA0 prancheta para colar em outros programas."},
    {"Portuguese", &TextTables::Portuguese, 313,
     "Instru\xC3\xA7\xC3\xB5" "es para o uso do Lunavarex Color Palette Creator."},
    {"Portuguese", &TextTables::Portuguese, 314,
     "Esse controle deslizante se move automaticamente com as mudan\xC3\xA7" "as no sliders para Tom 1 e 2 Tom e n\xC3\xA3o pode ser movido pelo usu\xC3\xA1rio."},
    {"Portuguese", &TextTables::Portuguese, 320, "Digite o tamanho%"},
    {"Portuguese", &TextTables::Portuguese, 343, "Tom 1"},
    {"Portuguese", &TextTables::Portuguese, 354, "Lock e desativar Grade"},
    {"Portuguese", &TextTables::Portuguese, 367, "Fi"},
    {"Portuguese", &TextTables::Portuguese, 385, "Raiz Quad Phi"},
    {"French", &TextTables::French, 5, "Imprimer l'image "},
    {"French", &TextTables::French, 8, "Ouvrir les param\xC3\xA8tres "},
    {"French", &TextTables::French, 19, "1 par 1.618"},
    {"French", &TextTables::French, 20, "Phi Cercles"},
    {"French", &TextTables::French, 23, "Ovales Phi"},
    {"French", &TextTables::French, 54, "Centre Dents / L\xC3\xA8vres -"},
    {"French", &TextTables::French, 69, "Aspect Ratio"},
    {"French", &TextTables::French, 77, "Bloquer et D\xC3\xA9sactiver la Grille "},
    {"French", &TextTables::French, 78, "Agrandir la Grille en valeur de % "},
    {"French", &TextTables::French, 104, "Digital 4:3"},
    {"French", &TextTables::French, 140, "Out"},
    {"French", &TextTables::French, 163, "Ratios ligne"},
    {"French", &TextTables::French, 189,
     "Afficher ou masquer les descriptions avec les \xC2\xAB" "descriptions de contr\xC3\xB4le case \xC3\xA0 cocher Afficher sur l'onglet Options"},
    {"French", &TextTables::French, 225,
     "Orientation de la grille en mode paysage ou portrait lorsque l'un quelconque ratio d'aspect autre que \xC2\xABvariable\xC2\xBB est choisie"},
    {"French", &TextTables::French, 255, "Vid\xC3\xA9o de d\xC3\xA9marrage rapide D\xC3\xA9mo /"},
    {"French", &TextTables::French, 273, "Palette de couleurs Lunavarex Creator"},
    {"French", &TextTables::French, 320, "Entrez le% de la taille"},
    {"French", &TextTables::French, 331, "Toujours au-dessus' activer "},
    {"French", &TextTables::French, 332, "Toujours au-dessus' d\xC3\xA9sactiver"},
    {"French", &TextTables::French, 340, "Digital 04:03"},
    {"French", &TextTables::French, 370, "Phi Carre"},
    {"French", &TextTables::French, 398, "Aider"},
    {"Hungarian", &TextTables::Hungarian, 63, "Arany keret ki Grid"},
    {"Hungarian", &TextTables::Hungarian, 71, "1:Phi"},
    {"Hungarian", &TextTables::Hungarian, 87, "A Lunavarex-r\xC3\xB3l"},
    {"Hungarian", &TextTables::Hungarian, 89, "Online s\xC3\xBAg\xC3\xB3"},
    {"Hungarian", &TextTables::Hungarian, 102, "1:Phi"},
    {"Hungarian", &TextTables::Hungarian, 111, "Pap\xC3\xADr 8.5x11"},
    {"Hungarian", &TextTables::Hungarian, 115, "Egy\xC3\xA9" "b m\xC3\xA9ret"},
    {"Hungarian", &TextTables::Hungarian, 145, "Gyorsbillenty\xC5\xB1k"},
    {"Hungarian", &TextTables::Hungarian, 178, "\xC3\x96sszes vez\xC3\xA9rl\xC5\x91 vissza\xC3\xA1ll\xC3\xADt\xC3\xA1sa gy\xC3\xA1ri be\xC3\xA1ll\xC3\xADt\xC3\xA1sra"},
    {"Hungarian", &TextTables::Hungarian, 184, "\xC3\x96szes be\xC3\xA1ll\xC3\xADt\xC3\xA1s vissza\xC3\xA1ll\xC3\xADt\xC3\xA1sa alap\xC3\xA9rtelmezettre"},
    {"Hungarian", &TextTables::Hungarian, 203, "R\xC3\xA1" "csvonalak vastags\xC3\xA1ga"},
    {"Hungarian", &TextTables::Hungarian, 223, "R\xC3\xA1" "csvonalak sz\xC3\xA9less\xC3\xA9ge"},
    {"Hungarian", &TextTables::Hungarian, 225,
     "T\xC3\xA1jol\xC3\xA1s kiv\xC3\xA1laszt\xC3\xA1sa fekv\xC5\x91 vagy \xC3\xA1ll\xC3\xB3 amikor 'v\xC3\xA1ltoztathat\xC3\xB3' a megadott m\xC3\xA9retar\xC3\xA1ny"},
    {"Hungarian", &TextTables::Hungarian, 241,
     "T\xC3\xA1jol\xC3\xA1s kiv\xC3\xA1laszt\xC3\xA1sa: \xC3\xA1ll\xC3\xB3 vagy fekv\xC5\x91, amikor az ar\xC3\xA1nyok 'v\xC3\xA1ltoztathat\xC3\xB3' \xC3\xA1llapotban vannak"},
    {"Hungarian", &TextTables::Hungarian, 299, "Lunavarex Sz\xC3\xADnpaletta gener\xC3\xA1tor Instrukci\xC3\xB3k"},
    {"Hungarian", &TextTables::Hungarian, 321, "A Lunavarex"},
    {"Hungarian", &TextTables::Hungarian, 327, "1: Phi"},
    {"Hungarian", &TextTables::Hungarian, 342, "R\xC3\xA1" "cs sz\xC3\xADnbe\xC3\xA1ll\xC3\xADt\xC3\xA1s"},
    {"Hungarian", &TextTables::Hungarian, 364, "Pap\xC3\xADr 8,5x11"},
    {"Polish", &TextTables::Polish, 8, "Open Ustawienia"},
    {"Polish", &TextTables::Polish, 17, "Phi Grid"},
    {"Polish", &TextTables::Polish, 22, "Boki"},
    {"Polish", &TextTables::Polish, 25, "Sides"},
    {"Polish", &TextTables::Polish, 48, "Levin \xE2\x80\x93 uk\xC5\x82" "ad z\xC4\x99" "b\xC3\xB3w"},
    {"Polish", &TextTables::Polish, 49, "Z\xC4\x99" "by - Left"},
    {"Polish", &TextTables::Polish, 52, "Z\xC4\x99" "by / warga - Lewo"},
    {"Polish", &TextTables::Polish, 72, "0.0423611111111111"},
    {"Polish", &TextTables::Polish, 77, "Wy\xC5\x82\xC4\x85" "cz siatk\xC4\x99"},
    {"Polish", &TextTables::Polish, 103, "0.0423611111111111"},
    {"Polish", &TextTables::Polish, 109, "Zdj\xC4\x99" "cie 11x14"},
    {"Polish", &TextTables::Polish, 114, "Paper A4"},
    {"Polish", &TextTables::Polish, 126, "Wsp\xC3\xB3\xC5\x82" "czynnik Marquardt "},
    {"Polish", &TextTables::Polish, 198, "Szeroko\xC5\x9B\xC4\x87 siatki"},
    {"Polish", &TextTables::Polish, 229,
     "Rodzaj progresji poziomych linii siatki:: 1 do 0 z 0618 lub wybranego wska\xC5\xBAnika line. Out: 1 do \xE2\x88\x9E przez 1,618 lub wybra\xC5\x82 stosunek linii."},
    {"Polish", &TextTables::Polish, 230,
     "Rodzaj progresji pionowych linii siatki:: 1 do 0 z 0618 lub wybranego wska\xC5\xBAnika line. Out: 1 do \xE2\x88\x9E przez 1,618 lub wybra\xC5\x82 stosunek linii."},
    {"Polish", &TextTables::Polish, 241,
     "Orientacja siatki poziomej lub pionowej, gdy wszelkie inne proporcje s\xC4\x85 inne ni\xC5\xBC wybrana Zmienna "},
    {"Polish", &TextTables::Polish, 249, "Otw\xC3\xB3rz ostatnio u\xC5\xBCywane ustawienia "},
    {"Polish", &TextTables::Polish, 271,
     "Aby przekonwertowa\xC4\x87 wymiary siatki do w\xC5\x82" "asnego projektu,wpisz szeroko\xC5\x9B\xC4\x87 swojego projektu tutaj"},
    {"Polish", &TextTables::Polish, 310,
     "Kliknij na update by wyregulowa\xC4\x87 suwaki poni\xC5\xBC" "ej, kolor\xC3\xB3w reprezentowanych przez warto\xC5\x9B" "ci RGB dla koloru 1 i 2."},
    {"Polish", &TextTables::Polish, 342, "kolor siatki ustawiony na RGB"},
    {"Polish", &TextTables::Polish, 343, "odcie\xC5\x84 1"},
    {"Polish", &TextTables::Polish, 365, "Papier A4"},
    {"Polish", &TextTables::Polish, 371, "Photo 11x14"},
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

// The four later tables write the shape box's own text at 165, where the others
// write its label: a word for shape that must match no shape word of any language,
// so the box's handler takes it for no figure until the refill replaces it.
TEST(FurtherTranslationTables, Step165WritesAWordForShapeThatIsNoShapeWord) {
  const std::vector<std::pair<const TextTable*, std::string>> cases = {{&TextTables::Portuguese, "Formato"},
                                                                       {&TextTables::French, "Forme"},
                                                                       {&TextTables::Hungarian, "Alak"},
                                                                       {&TextTables::Polish, "Kształt"}};
  const OptionList& shapes = OptionLists()[6];
  ASSERT_STREQ(shapes.Box, "CWShape");
  for (const auto& [table, word] : cases) {
    EXPECT_EQ(TextOf(*table, 165), word);
    for (const LanguageCase& other : Languages())
      for (const std::string& shape : Refilled(*other.Table, shapes))
        EXPECT_NE(SameKey(shape), SameKey(word)) << other.Name << " shape word " << shape;
  }
}

// The 52 start-up values of the option boxes (91 to 142) name, one by one, a word of
// the vocabulary; most are that word's very text, the rest differ in each language in
// the rows listed here, and the counts of equal rows are 48, 40, 39 and 37.
TEST(FurtherTranslationTables, StartUpValuesMatchTheVocabularyButWhereTheyDiffer) {
  // Start-up value number -> Word text number (0: the fixed "1:1").
  const std::map<int, int> vocabularyOf = {
      {91, 386},  {92, 334},  {93, 387},  {94, 335},  {95, 358},  {96, 347},  {97, 379},  {98, 348},  {99, 335},
      {100, 358}, {101, 394}, {102, 327}, {103, 0},   {104, 340}, {105, 339}, {106, 372}, {107, 373}, {108, 374},
      {109, 371}, {110, 362}, {111, 364}, {112, 363}, {113, 361}, {114, 365}, {115, 391}, {116, 346}, {117, 376},
      {118, 352}, {119, 350}, {120, 351}, {121, 338}, {122, 353}, {123, 357}, {124, 367}, {125, 385}, {126, 356},
      {127, 341}, {128, 349}, {129, 370}, {130, 326}, {131, 328}, {132, 329}, {133, 382}, {134, 383}, {135, 384},
      {136, 360}, {137, 381}, {138, 391}, {139, 345}, {140, 359}, {141, 345}, {142, 359}};
  ASSERT_EQ(vocabularyOf.size(), 52u);
  struct Case {
    const TextTable* Table;
    std::set<int> Differing;
    int Equal;
  };
  const std::vector<Case> cases = {
      {&TextTables::Portuguese, {93, 98, 122, 128}, 48},
      {&TextTables::French, {93, 98, 104, 105, 118, 120, 121, 122, 123, 129, 140, 142}, 40},
      {&TextTables::Hungarian, {93, 96, 97, 98, 102, 111, 112, 115, 118, 120, 126, 128, 129}, 39},
      {&TextTables::Polish, {93, 94, 98, 103, 109, 114, 118, 119, 120, 121, 122, 126, 133, 134, 135}, 37}};
  for (const Case& c : cases) {
    std::set<int> differing;
    for (auto [start, word] : vocabularyOf)
      if (TextOf(*c.Table, start) != (word ? TextOf(*c.Table, word) : std::string(kWord11))) differing.insert(start);
    EXPECT_EQ(differing, c.Differing) << TextOf(*c.Table, 1);
    EXPECT_EQ(52 - static_cast<int>(differing.size()), c.Equal) << TextOf(*c.Table, 1);
  }
}

// The column-header tag and the two progression tags of the Portuguese field run past
// 255 bytes; each is one whole text, an English sentence before each Portuguese one.
TEST(FurtherTranslationTables, PortugueseLongHelpTagsAreWhole) {
  const TextTable& pt = TextTables::Portuguese;
  EXPECT_EQ(TextOf(pt, 188).size(), 333u);
  EXPECT_EQ(TextOf(pt, 229).size(), 305u);
  EXPECT_EQ(TextOf(pt, 230).size(), 297u);
  const std::string click = TextOf(pt, 188);
  const std::string first = "Click on the icons below to change the control values or cycle through the most common options. ";
  const std::string second = " The mouse wheel can also be used to change values or options. ";
  EXPECT_EQ(click.rfind(first, 0), 0u) << click;
  const auto middle = click.find(second);
  ASSERT_NE(middle, std::string::npos) << click;
  EXPECT_GT(middle, first.size()) << "a Portuguese sentence follows the first English one";
  EXPECT_GT(click.size(), middle + second.size()) << "a Portuguese sentence closes the tag";
  // The field's tag puts an English sentence before each sentence of its label's tag.
  for (auto [field, label, across] : {std::tuple{229, 245, "horizont"}, std::tuple{230, 246, "vertical"}}) {
    const std::string tag = TextOf(pt, field);
    const std::string labelTag = TextOf(pt, label);
    const std::string outward = labelTag.substr(labelTag.find("Sa\xC3\xAD" "da:"));
    EXPECT_EQ(tag.rfind(std::string("Type of progression for ") + across, 0), 0u) << tag;
    EXPECT_NE(tag.find(" Out: 1 to \xE2\x88\x9E by 1.618 or the chose line ratio. " + outward), std::string::npos) << tag;
    EXPECT_EQ(tag.substr(tag.size() - outward.size()), outward);
  }
}

// Marks and words of the texts written in our own wording that the language keeps
// apart from its neighbours.
TEST(FurtherTranslationTables, OwnWordingKeepsTheMarksEachLanguageCallsFor) {
  const TextTable& pt = TextTables::Portuguese;
  const TextTable& hu = TextTables::Hungarian;
  const TextTable& pl = TextTables::Polish;
  // The Portuguese palette heading: one apostrophe, never closed, before the English COLOR.
  const std::string heading = TextOf(pt, 300);
  EXPECT_EQ(std::count(heading.begin(), heading.end(), '\''), 1) << heading;
  EXPECT_NE(heading.find("'COLOR"), std::string::npos) << heading;
  EXPECT_NE(heading.find("LUNAVAREX"), std::string::npos) << heading;
  // The Hungarian heading: capitals, but its accented letters in lower case.
  const QString hungarian = QString::fromUtf8(TextOf(hu, 300).c_str());
  int accented = 0;
  for (QChar ch : hungarian) {
    if (!ch.isLetter()) continue;
    if (ch.unicode() < 0x80) {
      EXPECT_TRUE(ch.isUpper()) << hungarian.toStdString();
    } else {
      EXPECT_TRUE(ch.isLower()) << hungarian.toStdString();
      ++accented;
    }
  }
  EXPECT_GT(accented, 0);
  EXPECT_NE(hungarian.indexOf(QStringLiteral("LUNAVAREX")), -1);
  // The Portuguese copy paragraph gives each English sentence, then its Portuguese one.
  const std::string copy = TextOf(pt, 306);
  const std::string english1 =
      "COPY PALETTE TO CLIPBOARD - Copy the color palette to the clipboard for pasting into other programs by "
      "clicking on the Copy Palette button. ";
  const std::string english2 =
      " In most photo editing programs you can then sample the colors in the palette for application into your "
      "image. ";
  EXPECT_EQ(copy.rfind(english1, 0), 0u) << copy;
  const auto second = copy.find(english2);
  ASSERT_NE(second, std::string::npos) << copy;
  EXPECT_GT(second, english1.size());
  EXPECT_GT(copy.size(), second + english2.size());
  // The Portuguese swatch tag names the second colour in English first, in Portuguese last.
  const std::string swatch = TextOf(pt, 309);
  EXPECT_LT(swatch.find("Color 2"), swatch.find('.'));
  EXPECT_NE(swatch.rfind("Cor 2"), std::string::npos);
  EXPECT_GT(swatch.rfind("Cor 2"), swatch.find('.'));
  // The Polish link tag is the quick-start tag and one blank.
  EXPECT_EQ(TextOf(pl, 261), TextOf(pl, 260) + " ");
  // The last picture type: "ilustracja" in Polish, "pict" in the others.
  EXPECT_NE(TextOf(pl, 307).find("ilustracja"), std::string::npos);
  EXPECT_EQ(TextOf(pl, 307).find("pict"), std::string::npos);
  for (const TextTable* table : {&TextTables::Portuguese, &TextTables::French, &TextTables::Hungarian})
    EXPECT_NE(TextOf(*table, 307).find("pict)"), std::string::npos) << TextOf(*table, 1);
  // The palette is named by the product in the second paragraph but in Hungarian, and
  // in the seventh in Polish.
  for (const TextTable* table : {&TextTables::Portuguese, &TextTables::French, &TextTables::Polish})
    EXPECT_NE(TextOf(*table, 301).find("Lunavarex"), std::string::npos) << TextOf(*table, 1);
  EXPECT_EQ(TextOf(hu, 301).find("Lunavarex"), std::string::npos);
  EXPECT_NE(TextOf(pl, 306).find("Lunavarex"), std::string::npos);
  // The progression tags write the infinity sign but in Hungarian, which says it in words.
  const std::string infinity = "\xE2\x88\x9E";
  for (const TextTable* table : {&TextTables::Portuguese, &TextTables::French, &TextTables::Polish})
    for (int n : {229, 230, 245, 246}) EXPECT_NE(TextOf(*table, n).find(infinity), std::string::npos) << n;
  for (int n : {229, 230, 245, 246}) {
    EXPECT_EQ(TextOf(hu, n).find(infinity), std::string::npos) << n;
    EXPECT_NE(TextOf(hu, n).find("v\xC3\xA9gtelenig"), std::string::npos) << n;
  }
}

// The web hosts, the author and the mail address are the same in every table.
TEST(FurtherTranslationTables, EveryTableNamesTheSameHostsAuthorAndMailAddress) {
  const std::string maker = "lunavarex.example.com";
  for (const LanguageCase& c : Languages()) {
    for (int n : {90, 260, 261, 322})
      EXPECT_NE(TextOf(*c.Table, n).find(maker), std::string::npos) << c.Name << " " << n;
    const std::string companion = TextOf(*c.Table, 262);
    EXPECT_NE(companion.find("hollowbright.example.com"), std::string::npos) << c.Name;
    EXPECT_NE(companion.find("Dana Hollowbright"), std::string::npos) << c.Name;
    const std::string notice = TextOf(*c.Table, 322);
    EXPECT_NE(notice.find("comments@" + maker), std::string::npos) << c.Name;
    EXPECT_NE(notice.find("Dana Hollowbright"), std::string::npos) << c.Name;
  }
}

}  // namespace
