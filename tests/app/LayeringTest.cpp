// Which folder may include which: the folders under src/ stand in one order from the
// ground up, and each builds only on those below it; the overlay draws without
// knowing the main window. The platform stands in floors of its own, each a folder
// under platform/, in the same order and by the same rule.
//
// The files are read as the compiler reads them: lines continued by a backslash
// joined, a digraph read as the character it stands for, comments and literals left
// out. An include is followed to the file the compiler would read: a quoted name first
// beside the including file, then from src/, an angled name from src/; and the file it
// reaches is read in turn, whatever its ending. So a name written "../menus/CWMenu.h"
// counts as menus/, and one that leaves src/ is a breach of its own. An include whose
// name a macro makes cannot be followed without the preprocessor, so it is a breach
// too. A folder the order does not name has no place in it: a file there, or an
// include of one, is a breach until the order says where the folder stands.
//
// A declaration names a type as an include does, without one: a folder may declare
// only a type that it or a folder below it defines (or that no folder defines, a
// library's), in whatever namespace: `class X;` alone or beside other code, Qt's
// QT_FORWARD_DECLARE_CLASS(X), or an elaborated `class X*` wherever it stands, in a
// template parameter's default too, after an attribute or a macro that stands for one
// (`class Q_DECL_EXPORT X;`), and with a macro that is the key word (`#define KEY
// class`, `KEY X;`). A template's own parameters (`template <class T>`) name nothing.
// No other macro is expanded, so a declaration that a function-like macro of the
// program's own spells out (`#define FWD(X) class X;`) is not seen.
//
// What a folder calls is read from the library's objects, as the linker reads them: a
// function of a folder above that a file declares for itself and calls links and runs
// without an include or a type, so each symbol an object leaves to others must be
// defined by its own folder, one below it, a library, or code the build made.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace {

// The folders from the ground up. Folders on one level (the coordinates and other
// windows beside the palette) may not include each other either. The platform's
// floors: plain helpers, files, drawing, the desktop's services with the real desktop
// (QtDesktop) and the compositing watch, what speaks the X protocol (the native window's
// shape, stacking and window managers, its place, the composited paint, the wait for the
// screen), the floating windows built on it, the widgets with what writes to them.
struct Level {
  const char* folder;
  int level;
};
constexpr Level kOrder[] = {
    {"platform/base", 0}, {"platform/files", 1}, {"platform/drawing", 2}, {"platform/desktop", 3},
    {"platform/x11", 4},  {"platform/floating", 5}, {"platform/widgets", 6}, {"texts", 7},
    {"settings", 8},      {"overlay", 9},           {"windows", 10},         {"palette", 10},
    {"controlwindow", 11}, {"menus", 12},           {"app", 13},
};

std::optional<int> LevelOf(const QString& folder) {
  for (const Level& l : kOrder)
    if (folder == QLatin1String(l.folder)) return l.level;
  return std::nullopt;
}

QString OrderText() {
  QStringList names;
  for (const Level& l : kOrder) names << QString::fromLatin1(l.folder);
  return names.join(QStringLiteral(", "));
}

// One include of a file under src/, with the file it reaches.
struct Include {
  QString From;     // the including file, from src/
  QString Written;  // the name as the include writes it
  // The file it reaches, from src/: empty when it reaches nothing under src/ (a
  // library's header); "../..." when it leaves src/.
  QString Reaches;
  // Whether the include writes a path, quoted or angled; when a macro makes the name
  // instead, Written is what the include writes and Reaches is empty.
  bool Path = true;
};

// The folder a path from src/ lies in: its first part, or under platform/ its first
// two (the floor); empty for a file at the top of src/, and platform/ alone for one at
// the top of platform/, which stands on no floor.
QString FolderOf(const QString& path) {
  const int slash = path.indexOf(QLatin1Char('/'));
  if (slash < 0) return QString();
  const QString first = path.left(slash);
  if (first != QLatin1String("platform")) return first;
  const int second = path.indexOf(QLatin1Char('/'), slash + 1);
  return second < 0 ? first : path.left(second);
}

bool InPlatform(const QString& folder) {
  return folder == QLatin1String("platform") || folder.startsWith(QLatin1String("platform/"));
}

// A file's text with each line continued by a backslash (spaces may stand between the
// two) joined to the next, as the compiler joins them before it reads a word: so
// `class \` and `X;` on the next line are one declaration, and a `//` comment that
// ends in a backslash goes on over the next line. The line breaks taken out come back
// at the end of the joined line, so the lines after it keep their numbers, and a
// joined line counts as the line it starts on.
QString Spliced(const QString& text) {
  QString joined;
  joined.reserve(text.size());
  int held = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\\')) {
      qsizetype j = i + 1;
      while (j < text.size() && QStringLiteral(" \t\r").contains(text[j])) ++j;
      if (j < text.size() && text[j] == QLatin1Char('\n')) {
        ++held;
        i = j;
        continue;
      }
    }
    if (text[i] == QLatin1Char('\n')) joined += QString(std::exchange(held, 0), QLatin1Char('\n'));
    joined += text[i];
  }
  return joined + QString(held, QLatin1Char('\n'));
}

// Whether CodeOf blanks a string or character literal as well as the comments: a
// literal names no type, but an include's quoted name is one.
enum class Literals { Blank, Keep };

// A file's code alone: its comments, and string and character literals unless kept,
// blanked out, line breaks kept, so that a word in them is no code, lines still count
// and each character stays where it was.
QString CodeOf(const QString& text, Literals literals = Literals::Blank) {
  QString code = text;
  const qsizetype n = text.size();
  auto at = [&](qsizetype i) { return i < n ? text[i] : QChar(); };
  auto isWord = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
  auto blank = [&](qsizetype from, qsizetype to) {
    for (qsizetype j = from; j < to && j < n; ++j)
      if (code[j] != QLatin1Char('\n')) code[j] = QLatin1Char(' ');
  };
  auto blankLiteral = [&](qsizetype from, qsizetype to) {
    if (literals == Literals::Blank) blank(from, to);
  };
  qsizetype i = 0;
  while (i < n) {
    const QChar c = text[i];
    if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('/')) {
      const qsizetype end = text.indexOf(QLatin1Char('\n'), i);
      blank(i, end < 0 ? n : end);
      i = end < 0 ? n : end;
    } else if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('*')) {
      const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
      const qsizetype past = end < 0 ? n : end + 2;
      blank(i, past);
      i = past;
    } else if (c.isDigit() && (i == 0 || !isWord(text[i - 1]))) {
      // A number, whose digit separators (1'000) open no character literal.
      while (i < n && (isWord(text[i]) || text[i] == QLatin1Char('.') || text[i] == QLatin1Char('\'') ||
                       ((text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) &&
                        QStringLiteral("eEpP").contains(text[i - 1])))) {
        if (text[i] == QLatin1Char('\'')) code[i] = QLatin1Char(' ');
        ++i;
      }
    } else if (c == QLatin1Char('"')) {
      qsizetype prefix = i;
      while (prefix > 0 && isWord(text[prefix - 1])) --prefix;
      const QString before = text.mid(prefix, i - prefix);
      const QStringList raw = {QStringLiteral("R"), QStringLiteral("u8R"), QStringLiteral("uR"), QStringLiteral("UR"),
                               QStringLiteral("LR")};
      if (raw.contains(before)) {  // R"x(...)x" ends only at its own delimiter
        const qsizetype open = text.indexOf(QLatin1Char('('), i);
        const QString close = QLatin1Char(')') + text.mid(i + 1, open - i - 1) + QLatin1Char('"');
        const qsizetype end = open < 0 ? -1 : text.indexOf(close, open);
        const qsizetype past = end < 0 ? n : end + close.size();
        blankLiteral(i, past);
        i = past;
        continue;
      }
      qsizetype j = i + 1;
      while (j < n && text[j] != QLatin1Char('"') && text[j] != QLatin1Char('\n'))
        j += text[j] == QLatin1Char('\\') ? 2 : 1;
      blankLiteral(i, j + 1);
      i = j + 1;
    } else if (c == QLatin1Char('\'')) {
      qsizetype j = i + 1;
      while (j < n && text[j] != QLatin1Char('\'') && text[j] != QLatin1Char('\n'))
        j += text[j] == QLatin1Char('\\') ? 2 : 1;
      blankLiteral(i, j + 1);
      i = j + 1;
    } else {
      ++i;
    }
  }
  return code;
}

// The files under `root` (a src/ folder) that the check reads, as Spliced gives them,
// with their includes.
struct Tree {
  std::vector<std::pair<QString, QString>> Files;  // each file from src/, with its text
  std::vector<Include> Includes;
};

// Reads every header and source file under `root`, and every file there that one of
// them includes, whatever its ending: the compiler reads it as code all the same.
Tree ReadTree(const QString& root) {
  Tree tree;
  const QDir src(root);
  QStringList queue;
  QDirIterator files(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) queue << src.relativeFilePath(files.next());
  QSet<QString> queued(queue.begin(), queue.end());
  // A directive is found in the code alone, so that one in a comment or a literal is
  // none; "%:" is the digraph of "#"; #include_next and #import include as well.
  const QRegularExpression directive(
      QStringLiteral("^[^\\S\\n]*(?:#|%:)[^\\S\\n]*(?:include_next|include|import)\\b"),
      QRegularExpression::MultilineOption);
  const QRegularExpression path(QStringLiteral("^(?:\"([^\"]+)\"|<([^>]+)>)$"));
  for (qsizetype q = 0; q < queue.size(); ++q) {
    const QString from = queue[q];
    QFile file(src.filePath(from));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString text = Spliced(QString::fromUtf8(file.readAll()));
    tree.Files.emplace_back(from, text);
    const QString code = CodeOf(text);
    const QString named = CodeOf(text, Literals::Keep);  // where the quoted names stand
    for (auto m = directive.globalMatch(code); m.hasNext();) {
      const qsizetype after = m.next().capturedEnd();
      const qsizetype end = named.indexOf(QLatin1Char('\n'), after);
      const QString operand = named.mid(after, end < 0 ? -1 : end - after).trimmed();
      const QRegularExpressionMatch name = path.match(operand);
      if (!name.hasMatch()) {
        tree.Includes.push_back({from, operand, QString(), false});
        continue;
      }
      const bool quoted = name.capturedLength(1) > 0;
      const QString written = quoted ? name.captured(1) : name.captured(2);
      QStringList candidates;
      if (quoted) candidates << QFileInfo(src.filePath(from)).dir().filePath(written);
      candidates << src.filePath(written);
      QString reaches;
      for (const QString& candidate : candidates) {
        if (!QFileInfo(candidate).isFile()) continue;
        reaches = src.relativeFilePath(QFileInfo(candidate).absoluteFilePath());
        break;
      }
      if (!reaches.isEmpty() && !reaches.startsWith(QLatin1String("../")) && !queued.contains(reaches)) {
        queued.insert(reaches);
        queue << reaches;
      }
      // A name that reaches no file yet (one the build makes) still says its folder.
      const QString cleaned = QDir::cleanPath(written);
      if (reaches.isEmpty() && LevelOf(FolderOf(cleaned))) reaches = cleaned;
      tree.Includes.push_back({from, written, reaches});
    }
  }
  return tree;
}

// A word (a name, keyword or number), "::", or any other one character of code, a
// digraph read as the character it stands for.
struct Token {
  QString Text;
  qsizetype Offset;  // where it starts in the code
  qsizetype Length;  // how long it is there
  int Line;          // from 1
};

std::vector<Token> TokensOf(const QString& code) {
  std::vector<Token> tokens;
  int line = 1;
  qsizetype i = 0;
  auto isWord = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
  while (i < code.size()) {
    const QChar c = code[i];
    if (c.isSpace()) {
      if (c == QLatin1Char('\n')) ++line;
      ++i;
      continue;
    }
    qsizetype end = i + 1;
    if (isWord(c))
      while (end < code.size() && isWord(code[end])) ++end;
    else if (c == QLatin1Char(':') && end < code.size() && code[end] == QLatin1Char(':'))
      ++end;
    QString text = code.mid(i, end - i);
    const std::pair<QLatin1String, QLatin1String> digraphs[] = {
        {QLatin1String("<%"), QLatin1String("{")}, {QLatin1String("%>"), QLatin1String("}")},
        {QLatin1String("<:"), QLatin1String("[")}, {QLatin1String(":>"), QLatin1String("]")},
        {QLatin1String("%:"), QLatin1String("#")}};
    // "<::" is "<" and "::" (as in `Slot<::Row>`), unless "<:::" or "<::>" follows.
    const bool angleScope = code.mid(i, 3) == QLatin1String("<::") && code.mid(i + 3, 1) != QLatin1String(":") &&
                            code.mid(i + 3, 1) != QLatin1String(">");
    for (const auto& [digraph, stands] : digraphs)
      if (text.size() == 1 && !angleScope && code.mid(i, 2) == digraph) {
        text = stands;
        end = i + 2;
      }
    tokens.push_back({text, i, end - i, line});
    i = end;
  }
  return tokens;
}

// A class, struct or union, or an enum: a declaration of one names no type of the other.
enum class TypeKind { Class, Enum };

// One mention of a type by its kind's keyword that does not define it, in a file under
// src/: a forward declaration (`class X;`, on a line of its own or not, in a namespace,
// a template's, an opaque enum, Qt's QT_FORWARD_DECLARE_CLASS(X)), or an elaborated
// type wherever it stands (`void Touch(class X* x);`, `template <class T = class X>`).
struct Declaration {
  QString From;     // the declaring file, from src/
  int Line;
  QString Written;  // the declaration as written, or the elaborated type alone
  QString Name;     // the type's own name, without its namespace
  TypeKind Kind;
};

// What the files under `root` declare and define: each declaration, and for each kind and
// name the folders that define a type of that name. A friend declaration declares no type
// for its file, nor does a template's parameter (`template <class T>`).
struct Types {
  std::vector<Declaration> Declarations;
  std::map<std::pair<TypeKind, QString>, QSet<QString>> DefinedIn;
};

bool IsName(const Token& t) { return t.Text[0].isLetter() || t.Text[0] == QLatin1Char('_'); }

// The index past the bracket that closes the one at `open` ("<" or "(" or "["), counting
// the others inside it; past the end when none does.
size_t PastClosing(const std::vector<Token>& tokens, size_t open) {
  int depth = 0;
  for (size_t i = open; i < tokens.size(); ++i) {
    const QString& t = tokens[i].Text;
    if (t == QLatin1String("<") || t == QLatin1String("(") || t == QLatin1String("[")) ++depth;
    if (t == QLatin1String(">") || t == QLatin1String(")") || t == QLatin1String("]")) --depth;
    if (depth == 0) return i + 1;
  }
  return tokens.size();
}

// The key words in a template's parameters that make a parameter of a type (`class T`,
// `class`, `class... Ts`, the last `class` of `template <class> class Row`), which name
// nothing; and for each template, the index past its parameters' ">". A key word in a
// parameter's default (`class T = class X`) or in a parameter's type (`class X* P`,
// `enum E N`) is an elaborated type, read as any other.
struct TemplateParameters {
  std::set<size_t> Keys;
  std::map<size_t, size_t> TemplateEndingAt;  // the index past its ">", to the template's
};

TemplateParameters TemplateParametersOf(const std::vector<Token>& tokens) {
  auto is = [&](size_t i, const char* word) { return i < tokens.size() && tokens[i].Text == QLatin1String(word); };
  TemplateParameters found;
  for (size_t t = 0; t < tokens.size(); ++t) {
    if (!is(t, "template") || !is(t + 1, "<")) continue;
    const size_t past = PastClosing(tokens, t + 1);
    found.TemplateEndingAt[past] = t;
    int depth = 0;
    bool start = true;  // at the start of a parameter
    for (size_t k = t + 2; k + 1 < past; ++k) {
      if (depth == 0 && start && is(k, "template") && is(k + 1, "<")) {
        // A template's template: its own parameters are read as its own; its "class"
        // key word still starts this parameter.
        k = PastClosing(tokens, k + 1) - 1;
        continue;
      }
      if (depth == 0 && start && is(k, "class")) {
        size_t after = k + 1;
        while (is(after, ".")) ++after;
        if (after < tokens.size() && IsName(tokens[after])) ++after;
        if (after + 1 == past || is(after, ",") || is(after, "=")) found.Keys.insert(k);
      }
      start = false;
      const QString& text = tokens[k].Text;
      if (text == QLatin1String("<") || text == QLatin1String("(") || text == QLatin1String("[")) ++depth;
      if (text == QLatin1String(">") || text == QLatin1String(")") || text == QLatin1String("]")) --depth;
      if (depth == 0 && text == QLatin1String(",")) start = true;
    }
  }
  return found;
}

// The names that object-like macros of the tree's files make into a type's key word
// (`#define KEY class`, or through another such name), with the word each stands for.
using KeyWords = std::map<QString, QString>;

KeyWords KeyWordMacros(const Tree& tree) {
  const QRegularExpression define(QStringLiteral("^[^\\S\\n]*(?:#|%:)[^\\S\\n]*define[^\\S\\n]+(\\w+)[^\\S\\n]+(\\w+)[^\\S\\n]*$"),
                                  QRegularExpression::MultilineOption);
  std::map<QString, QString> defined;
  for (const auto& file : tree.Files)
    for (auto m = define.globalMatch(CodeOf(file.second)); m.hasNext();) {
      const QRegularExpressionMatch d = m.next();
      defined[d.captured(1)] = d.captured(2);
    }
  KeyWords keys;
  for (const auto& entry : defined) {
    QString word = entry.second;
    for (int hops = 0; hops < 16 && defined.count(word); ++hops) word = defined.at(word);
    if (QStringList{QStringLiteral("class"), QStringLiteral("struct"), QStringLiteral("union"), QStringLiteral("enum")}
            .contains(word))
      keys[entry.first] = word;
  }
  return keys;
}

// Whether the token is spelled as a macro is (upper case, or from two underscores), as the
// attributes and export macros that may stand between a key word and the type's name
// are (`class Q_DECL_EXPORT X`, `struct __attribute__((packed)) X`).
bool MacroLike(const Token& t) {
  if (t.Text.startsWith(QLatin1String("__"))) return true;
  if (t.Text.size() < 2 || !t.Text[0].isUpper()) return false;
  for (QChar c : t.Text)
    if (!(c.isUpper() || c.isDigit() || c == QLatin1Char('_'))) return false;
  return true;
}

void ReadTypes(const QString& from, const QString& text, const KeyWords& keyWords, Types& types) {
  const QString code = CodeOf(text);
  std::vector<Token> tokens = TokensOf(code);
  // A macro that is the key word reads as the key word.
  for (Token& t : tokens)
    if (const auto key = keyWords.find(t.Text); key != keyWords.end()) t.Text = key->second;
  auto is = [&](size_t i, const char* word) { return i < tokens.size() && tokens[i].Text == QLatin1String(word); };
  const TemplateParameters parameters = TemplateParametersOf(tokens);
  for (size_t i = 0; i < tokens.size(); ++i) {
    // Qt's forward declarations, `class name;` and `struct name;` once expanded.
    if ((is(i, "QT_FORWARD_DECLARE_CLASS") || is(i, "QT_FORWARD_DECLARE_STRUCT")) && is(i + 1, "(") &&
        i + 2 < tokens.size() && IsName(tokens[i + 2]) && is(i + 3, ")")) {
      const Token& close = tokens[i + 3];
      const QString written = code.mid(tokens[i].Offset, close.Offset + close.Length - tokens[i].Offset).simplified();
      types.Declarations.push_back({from, tokens[i].Line, written, tokens[i + 2].Text, TypeKind::Class});
      i += 3;
      continue;
    }
    if (parameters.Keys.count(i)) continue;
    // Where a declaration starts: its template, when one ends just before.
    const auto ending = parameters.TemplateEndingAt.find(i);
    const size_t start = ending == parameters.TemplateEndingAt.end() ? i : ending->second;
    const bool isEnum = is(i, "enum");
    if (!isEnum && !is(i, "class") && !is(i, "struct") && !is(i, "union")) continue;
    if (i > 0 && is(i - 1, "friend")) continue;
    size_t at = i + 1;
    if (isEnum && (is(at, "class") || is(at, "struct"))) ++at;
    // Attributes, and macros that stand for one, with their arguments: a name follows.
    for (;;) {
      if (is(at, "[") || is(at, "alignas")) {
        at = PastClosing(tokens, is(at, "[") ? at : at + 1);
        continue;
      }
      if (at >= tokens.size() || !MacroLike(tokens[at])) break;
      const size_t after = is(at + 1, "(") ? PastClosing(tokens, at + 1) : at + 1;
      if (after >= tokens.size() || !IsName(tokens[after]) || is(after, "final") || is(after, "const") ||
          is(after, "volatile"))
        break;
      at = after;
    }
    if (at >= tokens.size() || !IsName(tokens[at])) continue;  // one without a name
    // The name, its namespaces and a specialisation's arguments: the last name counts.
    QString name = tokens[at].Text;
    size_t past = at + 1;
    for (;;) {
      if (is(past, "<")) {
        past = PastClosing(tokens, past);
      } else if (is(past, "::") && past + 1 < tokens.size() && IsName(tokens[past + 1])) {
        name = tokens[past + 1].Text;
        past += 2;
      } else {
        break;
      }
    }
    const TypeKind kind = isEnum ? TypeKind::Enum : TypeKind::Class;
    size_t next = is(past, "final") ? past + 1 : past;
    if (is(next, ":"))  // a base or an enum's underlying type: a body or a ";" follows
      while (next < tokens.size() && !is(next, "{") && !is(next, ";")) ++next;
    if (is(next, "{")) {
      types.DefinedIn[{kind, name}].insert(FolderOf(from));
    } else {
      // A declaration reads from its template to its ";", an elaborated type is its
      // keywords and name.
      const bool ahead = is(next, ";");
      const Token& first = tokens[ahead ? start : i];
      const Token& last = tokens[(ahead ? next + 1 : past) - 1];
      const QString written = code.mid(first.Offset, last.Offset + last.Length - first.Offset).simplified();
      types.Declarations.push_back({from, tokens[i].Line, written, name, kind});
    }
    // On from the name: a specialisation's arguments (`Slot<class X>`) are read too.
    i = at;
  }
}

Types TypesIn(const Tree& tree) {
  Types types;
  const KeyWords keyWords = KeyWordMacros(tree);
  for (const auto& [path, text] : tree.Files) ReadTypes(path, text, keyWords, types);
  return types;
}

// The folders among `where` that stand above `folder` (on `level`) or beside it, sorted,
// each with its slash; none where `folder` itself or one below it is among them.
QStringList OnlyAbove(const QString& folder, int level, const QSet<QString>& where) {
  QStringList above;
  for (const QString& w : where) {
    const std::optional<int> wLevel = LevelOf(w);
    if (w == folder || (wLevel && *wLevel < level)) return {};
    above << w + QLatin1Char('/');
  }
  above.sort();
  return above;
}

// Each declaration, in the files of `tree`, of a type that only folders above the file's
// own or beside it define.
QStringList DeclarationBreaches(const Tree& tree) {
  const Types types = TypesIn(tree);
  QStringList found;
  for (const Declaration& d : types.Declarations) {
    const QString folder = FolderOf(d.From);
    const std::optional<int> level = LevelOf(folder);
    const auto defined = types.DefinedIn.find({d.Kind, d.Name});
    if (!level || defined == types.DefinedIn.end()) continue;
    const QStringList above = OnlyAbove(folder, *level, defined->second);
    if (above.isEmpty()) continue;
    found << QStringLiteral("src/%1:%2 declares \"%3\", which only %4 defines: a folder may name only the types "
                            "of those below it")
                 .arg(d.From)
                 .arg(d.Line)
                 .arg(d.Written, above.join(QStringLiteral(", ")));
  }
  return found;
}

// Each include, in the files under `root`, of a folder above the file's own or beside
// it, out of src/, or of or from a folder the order does not name, or whose name a
// macro makes; and each forward declaration of a type that only such folders define.
QStringList Breaches(const QString& root) {
  const Tree tree = ReadTree(root);
  QStringList found;
  if (tree.Files.empty()) found << QStringLiteral("no source files read under ") + root;
  found << DeclarationBreaches(tree);

  for (const auto& file : tree.Files)
    if (!LevelOf(FolderOf(file.first)))
      found << QStringLiteral("src/%1 lies outside the folders of the order").arg(file.first);

  for (const Include& include : tree.Includes) {
    if (!include.Path) {
      found << QStringLiteral("src/%1 includes %2, which is no path in quotes or angle brackets: the order can "
                              "be checked only on a path written out")
                   .arg(include.From, include.Written);
      continue;
    }
    if (include.Reaches.isEmpty()) continue;
    const QString says = QStringLiteral("src/%1 includes \"%2\"").arg(include.From, include.Written);
    if (include.Reaches.startsWith(QLatin1String("../"))) {
      found << says + QStringLiteral(", which lies outside src/");
      continue;
    }
    const QString folder = FolderOf(include.From);
    const QString target = FolderOf(include.Reaches);
    const std::optional<int> level = LevelOf(folder);
    const std::optional<int> targetLevel = LevelOf(target);
    if (!level) continue;  // the file itself is reported above
    if (!targetLevel) {
      found << says + QStringLiteral(", src/%1, outside the folders of the order").arg(include.Reaches);
      continue;
    }
    if (target == folder || *targetLevel < *level) continue;
    const QString where = *targetLevel == *level ? QStringLiteral("beside") : QStringLiteral("above");
    found << says +
                 QStringLiteral(": %1/ is %2 %3/, and a folder may include only those below it").arg(target, where, folder);
  }
  return found;
}

// What an object file of the library defines and what it leaves to others, by the names
// the linker reads: a function of a folder above that a file declares for itself and
// calls is no include and no type, yet links and runs.
struct ObjectSymbols {
  QString Source;  // its source from src/ ("overlay/Grid.cpp"); empty for code the build made
  QSet<QByteArray> Defined, Undefined;
};

// The source an object was compiled from, from src/: the build mirrors the sources'
// folders under its target's (".../lunavarex_core.dir/src/overlay/Grid.cpp.o"); code
// the build made (Qt's meta-objects and resources) lies elsewhere and belongs to no folder.
QString SourceOf(const QString& object) {
  const qsizetype target = object.indexOf(QLatin1String(".dir/"));
  const qsizetype src = object.lastIndexOf(QLatin1String("/src/"));
  if (target < 0 || src < target) return QString();
  QString source = object.mid(src + 5);
  if (source.endsWith(QLatin1String(".o"))) source.chop(2);
  return source;
}

// The symbols of the objects a file lists, one path a line, as nm reads them.
std::vector<ObjectSymbols> SymbolsOfObjects(const QString& listFile) {
  QFile list(listFile);
  if (!list.open(QIODevice::ReadOnly)) return {};
  QStringList objects;
  // The target lists its precompiled header among its objects.
  for (const QByteArray& line : list.readAll().split('\n'))
    if (line.trimmed().endsWith(".o")) objects << QString::fromUtf8(line.trimmed());
  std::vector<ObjectSymbols> symbols;
  for (const QString& object : objects) {
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-P"), object});
    if (!nm.waitForFinished(60000) || nm.exitStatus() != QProcess::NormalExit || nm.exitCode() != 0) return {};
    ObjectSymbols o{SourceOf(object), {}, {}};
    // "name type [value size]": U and the weak w and v are left to others; an upper-case
    // type, or u (unique), is defined here for all; lower-case ones are the file's own.
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
      const QList<QByteArray> fields = line.simplified().split(' ');
      if (fields.size() < 2 || fields[1].size() != 1) continue;
      const char type = fields[1][0];
      if (type == 'U' || type == 'w' || type == 'v')
        o.Undefined.insert(fields[0]);
      else if ((type >= 'A' && type <= 'Z') || type == 'u')
        o.Defined.insert(fields[0]);
    }
    symbols.push_back(std::move(o));
  }
  return symbols;
}

QString Demangled(const QByteArray& symbol) {
  int status = 0;
  char* plain = abi::__cxa_demangle(symbol.constData(), nullptr, nullptr, &status);
  const QString name = status == 0 && plain ? QString::fromUtf8(plain) : QString::fromUtf8(symbol);
  std::free(plain);
  return name;
}

// Each symbol an object of a folder leaves to others that only objects of folders above
// it or beside it define. One that a folder below or its own defines, code the build
// made, or a library is no breach.
QStringList CallBreaches(const std::vector<ObjectSymbols>& objects) {
  std::map<QByteArray, QSet<QString>> definedIn;  // by the folders, "" for code the build made
  for (const ObjectSymbols& o : objects)
    for (const QByteArray& symbol : o.Defined) definedIn[symbol].insert(FolderOf(o.Source));
  QStringList found;
  for (const ObjectSymbols& o : objects) {
    const QString folder = FolderOf(o.Source);
    const std::optional<int> level = LevelOf(folder);
    if (o.Source.isEmpty() || !level) continue;
    for (const QByteArray& symbol : o.Undefined) {
      const auto defined = definedIn.find(symbol);
      if (defined == definedIn.end() || defined->second.contains(QString())) continue;
      const QStringList above = OnlyAbove(folder, *level, defined->second);
      if (above.isEmpty()) continue;
      found << QStringLiteral("src/%1 uses %2, which only %3 defines: a folder may call only what those below it "
                              "define")
                   .arg(o.Source, Demangled(symbol), above.join(QStringLiteral(", ")));
    }
  }
  found.sort();
  return found;
}

TEST(Layering, EachFolderIncludesOnlyTheFoldersBelowIt) {
  const QStringList breaches = Breaches(QStringLiteral(LX_SOURCE_DIR "/src"));
  EXPECT_TRUE(breaches.isEmpty()) << breaches.join(QStringLiteral("\n")).toStdString()
                                  << "\nThe order from the ground up: " << OrderText().toStdString()
                                  << " (windows and palette on one level)";
}

// The library's own objects, as the linker sees them: no folder calls what only a folder
// above or beside it defines, however it came to declare it.
TEST(Layering, EachFolderCallsOnlyWhatTheFoldersBelowItDefine) {
  const std::vector<ObjectSymbols> objects = SymbolsOfObjects(QStringLiteral(LX_CORE_OBJECTS));
  ASSERT_GT(std::count_if(objects.begin(), objects.end(), [](const ObjectSymbols& o) { return !o.Source.isEmpty(); }),
            100)
      << "the library's objects were not read from " LX_CORE_OBJECTS;
  const QStringList breaches = CallBreaches(objects);
  EXPECT_TRUE(breaches.isEmpty()) << breaches.join(QStringLiteral("\n")).toStdString();
}

// The overlay draws without knowing the main window, and the platform knows nothing of
// the program: the order says so, and these are the breaches that would hurt most.
TEST(Layering, TheOverlayAndThePlatformKnowNothingAboveThem) {
  const Tree tree = ReadTree(QStringLiteral(LX_SOURCE_DIR "/src"));
  ASSERT_FALSE(tree.Files.empty());
  for (const Include& include : tree.Includes) {
    const QString folder = FolderOf(include.From);
    const QString target = FolderOf(include.Reaches);
    if (folder == QLatin1String("overlay")) {
      EXPECT_NE(target, QStringLiteral("controlwindow")) << include.From.toStdString();
    }
    if (InPlatform(folder)) {
      EXPECT_TRUE(target.isEmpty() || InPlatform(target))
          << include.From.toStdString() << " includes " << include.Written.toStdString();
    }
  }
}

// The check itself, on a small tree of its own: every way around it that has been
// tried is caught, and what is allowed passes.
class LayeringCheck : public ::testing::Test {
 protected:
  // Writes a file under the tree's src/ (a path from src/ that leaves it leaves it).
  void Write(const QString& path, const QByteArray& text) {
    const QString full = QDir::cleanPath(Root() + QLatin1Char('/') + path);
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QString Root() const { return dir_.filePath(QStringLiteral("src")); }
  QTemporaryDir dir_;
};

TEST_F(LayeringCheck, CatchesEveryWayAroundTheOrder) {
  Write("menus/CWMenu.h", "#pragma once\n");
  Write("settings/Files.h", "#pragma once\n");
  Write("overlay/figures/Pass.h", "#pragma once\n");
  Write("platform/drawing/Picture.h", "#pragma once\n");
  Write("platform/files/FileStore.h", "#pragma once\n");
  Write("platform/x11/NativeWindow.h", "#pragma once\n");
  // Types a folder defines, for the forward declarations below.
  Write("menus/Bar.h", "#pragma once\nclass MenuBar final : public QObject {\n};\ntemplate <typename T>\nclass Slot {};\n"
                       "struct Shared {};\n");
  Write("overlay/Shared.h", "#pragma once\nstruct Shared {\n};\n");
  Write("platform/x11/Watch.h", "#pragma once\nclass XWatch : public Watch, public Filter {\n};\n");
  Write("platform/drawing/Canvas.h", "#pragma once\nclass Canvas {\n};\n");
  Write("platform/desktop/Watch.h", "#pragma once\nclass CompositingWatch {\n};\n");
  Write("platform/x11/Window.h", "#pragma once\nclass alignas(16) OverlayWindow final : public Shown<OverlayWindow>\n{};\n");
  // A type defined after an export macro, and by a macro that is the key word.
  Write("platform/base/Keys.h", "#pragma once\n#define LX_KEY class\n#define LX_OTHER LX_KEY\n");
  Write("menus/Exported.h", "#pragma once\nclass Q_DECL_EXPORT Exported final : public QObject {\n};\n"
                            "LX_KEY KeyDefined {\n};\n");
  Write("controlwindow/Window.h", "#pragma once\nnamespace Ui {\nclass ControlWindow : QWidget {};\n}\n"
                                  "struct Row {};\nenum class Mode : unsigned char { Grid };\nenum Step { kOne };\n");
  struct Case {
    const char* file;
    const char* text;
    const char* breach;  // what the report names; nullptr: allowed
  };
  const Case cases[] = {
      {"controlwindow/Upward.cpp", "#include \"menus/CWMenu.h\"\n", "includes \"menus/CWMenu.h\": menus/ is above"},
      {"controlwindow/Relative.cpp", "#include \"../menus/CWMenu.h\"\n",
       "includes \"../menus/CWMenu.h\": menus/ is above"},
      {"overlay/figures/Deep.cpp", "#include \"../../menus/CWMenu.h\"\n",
       "includes \"../../menus/CWMenu.h\": menus/ is above"},
      {"controlwindow/Angled.cpp", "#include <menus/CWMenu.h>\n", "includes \"menus/CWMenu.h\": menus/ is above"},
      {"controlwindow/Spaced.cpp", "  #  include \"menus/CWMenu.h\"\n", "includes \"menus/CWMenu.h\": menus/ is above"},
      {"palette/Beside.cpp", "#include \"windows/Data.h\"\n", "windows/ is beside palette/"},
      {"extra/Unknown.cpp", "#include \"platform/drawing/Picture.h\"\n", "src/extra/Unknown.cpp lies outside the folders"},
      // Inside the platform: a floor up, a floor up by a relative name, a file on no floor.
      {"platform/files/Up.cpp", "#include \"platform/drawing/Picture.h\"\n",
       "platform/drawing/ is above platform/files/"},
      {"platform/drawing/RelativeUp.cpp", "#include \"../x11/NativeWindow.h\"\n",
       "platform/x11/ is above platform/drawing/"},
      {"platform/Loose.h", "#pragma once\n", "src/platform/Loose.h lies outside the folders"},
      {"Top.h", "#pragma once\n", "src/Top.h lies outside the folders"},
      {"overlay/IncludesTop.cpp", "#include \"Top.h\"\n", "src/Top.h, outside the folders of the order"},
      {"overlay/IncludesUnknown.cpp", "#include \"extra/Unknown.cpp\"\n", "outside the folders of the order"},
      {"texts/Outside.cpp", "#include \"../../Outside.h\"\n", "which lies outside src/"},
      // A forward declaration of a type only a folder above defines, in any namespace,
      // of a template too, of a type two folders above define, a floor up, beside.
      {"settings/Ahead.h", "#pragma once\nclass MenuBar;\n", "declares \"class MenuBar;\", which only menus/ defines"},
      {"texts/InNamespace.h", "namespace Menus {\nstruct MenuBar;\n}  // namespace Menus\n",
       "declares \"struct MenuBar;\", which only menus/ defines"},
      {"overlay/Template.h", "template <typename T>\nclass Slot;\n",
       "declares \"template <typename T> class Slot;\", which only menus/ defines"},
      {"settings/Twice.h", "struct Shared;\n", "which only menus/, overlay/ defines"},
      {"platform/desktop/Ahead.h", "class XWatch;\n", "which only platform/x11/ defines"},
      {"palette/AheadBeside.h", "class DataView;\n", "which only windows/ defines"},
      // On one line with its namespace, second on a line, elaborated in a declaration, of
      // each kind, an opaque enum.
      {"platform/desktop/OneLine.h", "namespace Ui { class ControlWindow; }\n",
       "OneLine.h:1 declares \"class ControlWindow;\", which only controlwindow/ defines"},
      {"platform/desktop/Second.h", "#pragma once\nclass CompositingWatch; class OverlayWindow;\n",
       "Second.h:2 declares \"class OverlayWindow;\", which only platform/x11/ defines"},
      {"platform/desktop/Elaborated.h", "void Touch(class ControlWindow* window);\n",
       "declares \"class ControlWindow\", which only controlwindow/ defines"},
      {"platform/desktop/Member.h", "struct Holder {\n  std::vector<const struct Row*> rows;\n};\n",
       "Member.h:2 declares \"struct Row\", which only controlwindow/ defines"},
      {"platform/desktop/Qualified.h", "class Ui::ControlWindow* Find();\n",
       "declares \"class Ui::ControlWindow\", which only controlwindow/ defines"},
      {"platform/desktop/OpaqueEnum.h", "enum class Mode : unsigned char;\n",
       "declares \"enum class Mode : unsigned char;\", which only controlwindow/ defines"},
      {"platform/desktop/ElaboratedEnum.h", "void Pick(enum Step step, int n);\n",
       "declares \"enum Step\", which only controlwindow/ defines"},
      // After an attribute, after literals that end where they end.
      {"platform/desktop/Attributed.h", "class [[deprecated]] ControlWindow;\n",
       "declares \"class [[deprecated]] ControlWindow;\", which only controlwindow/ defines"},
      {"platform/desktop/AfterNumber.h", "int n = 1'000; void Touch(class ControlWindow* w);\n",
       "AfterNumber.h:1 declares \"class ControlWindow\", which only controlwindow/ defines"},
      {"platform/desktop/AfterText.h", "const char* s = \"a\\\"b\"; char c = '\\''; void Touch(class ControlWindow* w);\n",
       "AfterText.h:1 declares \"class ControlWindow\", which only controlwindow/ defines"},
      // After a macro that stands for an attribute, with its arguments or without; by a
      // macro that is the key word (through another); of types defined in those forms.
      {"platform/desktop/Exported.h", "class Q_DECL_EXPORT ControlWindow;\n",
       "declares \"class Q_DECL_EXPORT ControlWindow;\", which only controlwindow/ defines"},
      {"platform/desktop/AttributeMacro.h", "struct __attribute__((aligned(8))) Row;\n",
       "declares \"struct __attribute__((aligned(8))) Row;\", which only controlwindow/ defines"},
      {"platform/desktop/KeyMacro.h", "LX_OTHER ControlWindow;\n",
       "declares \"LX_OTHER ControlWindow;\", which only controlwindow/ defines"},
      {"settings/AheadExported.h", "class Exported;\n", "declares \"class Exported;\", which only menus/ defines"},
      {"settings/AheadKeyDefined.h", "struct KeyDefined;\n",
       "declares \"struct KeyDefined;\", which only menus/ defines"},
      {"platform/desktop/ExportedOwn.h", "class LX_EXPORT CompositingWatch;\n", nullptr},
      // Qt's forward declarations; an elaborated type in a template parameter's default,
      // in a parameter's type, in a specialisation's arguments.
      {"platform/desktop/QtClass.h", "QT_FORWARD_DECLARE_CLASS(ControlWindow)\n",
       "declares \"QT_FORWARD_DECLARE_CLASS(ControlWindow)\", which only controlwindow/ defines"},
      {"platform/desktop/QtStruct.h", "#pragma once\nQT_FORWARD_DECLARE_STRUCT( Row )\n",
       "QtStruct.h:2 declares \"QT_FORWARD_DECLARE_STRUCT( Row )\", which only controlwindow/ defines"},
      {"platform/desktop/Default.h", "template <typename T = class ControlWindow>\nstruct Holder;\n",
       "Default.h:1 declares \"class ControlWindow\", which only controlwindow/ defines"},
      {"platform/desktop/DefaultDeep.h", "template <class T, class U = std::pair<T, struct Row*>>\nstruct Holder;\n",
       "declares \"struct Row\", which only controlwindow/ defines"},
      {"platform/desktop/ParameterType.h", "template <class ControlWindow* W>\nstruct Holder;\n",
       "declares \"class ControlWindow\", which only controlwindow/ defines"},
      {"platform/desktop/ParameterEnum.h", "template <int N, enum Step S>\nstruct Holder;\n",
       "declares \"enum Step\", which only controlwindow/ defines"},
      {"platform/desktop/Arguments.h", "template <>\nstruct Holder<class ControlWindow*> {};\n",
       "Arguments.h:2 declares \"class ControlWindow\", which only controlwindow/ defines"},
      // Continued by a backslash: between the words, inside one, with spaces and a
      // carriage return after the backslash, where the lines after it keep their numbers.
      {"platform/desktop/Continued.h", "class \\\nControlWindow;\n",
       "Continued.h:1 declares \"class ControlWindow;\", which only controlwindow/ defines"},
      {"platform/desktop/ContinuedWord.h", "struct Ro\\\nw;\n",
       "ContinuedWord.h:1 declares \"struct Row;\", which only controlwindow/ defines"},
      {"platform/desktop/ContinuedSpaced.h", "#pragma once\nclass \\  \r\nCompositingWatch;\nclass OverlayWindow;\n",
       "ContinuedSpaced.h:4 declares \"class OverlayWindow;\", which only platform/x11/ defines"},
      // Digraphs: an attribute in "<:" and ":>"; a type that a folder above defines in
      // "<%" and "%>", and one it defines through "<::", which is "<" and "::".
      {"platform/desktop/DigraphAttribute.h", "class <:<:deprecated:>:> ControlWindow;\n",
       "declares \"class <:<:deprecated:>:> ControlWindow;\", which only controlwindow/ defines"},
      {"settings/AheadBraced.h", "struct Braced;\n", "declares \"struct Braced;\", which only menus/ defines"},
      {"settings/AheadAngled.h", "struct Angled;\n", "declares \"struct Angled;\", which only menus/ defines"},
      // An include through a macro; one continued by a backslash, with comments among its
      // words, by the digraph of "#", by #import and #include_next; and in a file of
      // another ending that an include reaches.
      {"controlwindow/Macro.cpp", "#define H \"../menus/CWMenu.h\"\n#include H\n",
       "src/controlwindow/Macro.cpp includes H, which is no path in quotes or angle brackets"},
      {"controlwindow/ContinuedInclude.cpp", "#include \\\n\"../menus/CWMenu.h\"\n",
       "includes \"../menus/CWMenu.h\": menus/ is above"},
      {"controlwindow/Commented.cpp", "#/* a */include /* b */ \"menus/CWMenu.h\" // c\n",
       "includes \"menus/CWMenu.h\": menus/ is above"},
      {"controlwindow/DigraphInclude.cpp", "%:include \"menus/CWMenu.h\"\n",
       "includes \"menus/CWMenu.h\": menus/ is above"},
      {"controlwindow/Import.cpp", "#import \"menus/CWMenu.h\"\n", "includes \"menus/CWMenu.h\": menus/ is above"},
      {"controlwindow/IncludeNext.cpp", "#include_next <menus/CWMenu.h>\n",
       "includes \"menus/CWMenu.h\": menus/ is above"},
      {"overlay/Hidden.inc", "#include \"../menus/CWMenu.h\"\n",
       "src/overlay/Hidden.inc includes \"../menus/CWMenu.h\": menus/ is above"},
      {"overlay/ReadsHidden.cpp", "#include \"Hidden.inc\"\n", nullptr},
      // Allowed: below, its own folder by a name beside it, a relative name that stays
      // below, a library's header.
      {"overlay/Down.cpp", "#include \"settings/Files.h\"\n", nullptr},
      {"overlay/figures/Own.cpp", "#include \"Pass.h\"\n", nullptr},
      {"overlay/RelativeDown.cpp", "#include \"../platform/drawing/Picture.h\"\n", nullptr},
      {"platform/x11/Down.cpp", "#include \"platform/files/FileStore.h\"\n#include \"NativeWindow.h\"\n", nullptr},
      {"overlay/Library.cpp", "#include <QString>\n#include \"vector\"\n", nullptr},
      // Allowed: a forward declaration of a type defined below, by the file's own folder
      // (though one above defines one of that name too), or by no folder; a friend; an enum.
      {"overlay/DeclaresBelow.h", "class Canvas;\nclass QWidget;\n", nullptr},
      {"overlay/DeclaresOwn.h", "struct Shared;\n", nullptr},
      {"settings/NotAhead.h", "enum class MenuBar;\nstruct Widgets {\n  friend class MenuBar;\n};\n", nullptr},
      // Allowed: the words in comments and literals, a template's parameters, a type the
      // file's own folder defines.
      {"platform/desktop/Words.h",
       "// class ControlWindow;\n/* struct Row; */ int n = 1'000'000; char c = '\\'';\n"
       "const char* a = \"class ControlWindow; \\\" enum Step;\";\n"
       "const char* b = R\"x(struct Row;)\" class ControlWindow;)x\";\n",
       nullptr},
      {"platform/desktop/Parameters.h",
       "template <class ControlWindow, template <class> class Row, typename = class Default>\n"
       "struct Pair;\n",
       nullptr},
      {"platform/desktop/Own.h", "struct [[nodiscard]] CompositingWatch;\n", nullptr},
      // Allowed: a comment continued by a backslash over the next line; an include in a
      // comment or a literal; a template's own parameters, a pack's and a template's
      // template's among them, with defaults of their own.
      {"platform/desktop/ContinuedComment.h", "// a comment \\\nclass ControlWindow;\n", nullptr},
      {"overlay/IncludeInWords.cpp",
       "/*\n#include \"menus/CWMenu.h\"\n*/\nconst char* a = R\"(\n#include \"menus/CWMenu.h\"\n)\";\n", nullptr},
      {"platform/desktop/MoreParameters.h",
       "template <class... ControlWindow, template <class, class> class Row = Pair, class Step = int>\n"
       "struct Holder;\n",
       nullptr},
  };
  Write("windows/Data.h", "#pragma once\nclass DataView {\n};\n");
  Write("menus/Angled.h", "#pragma once\ntemplate <>\nstruct Angled<::Row> {};\nstruct Braced <% int n; %>;\n");
  Write("../Outside.h", "#pragma once\n");
  for (const Case& c : cases) Write(QString::fromLatin1(c.file), c.text);

  const QStringList breaches = Breaches(Root());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QString file = QStringLiteral("src/") + QString::fromLatin1(c.file);
    const QStringList about = breaches.filter(file);
    if (!c.breach) {
      EXPECT_TRUE(about.isEmpty()) << about.join('\n').toStdString();
      continue;
    }
    EXPECT_FALSE(about.filter(QString::fromLatin1(c.breach)).isEmpty()) << breaches.join('\n').toStdString();
  }
}

// The call check itself, on objects the build compiles from a small tree of its own
// (tests/layering/src): a function a folder above defines and one beside, each declared
// and called below, and one a floor up inside the platform, are caught; one below is not.
// Beside them symbols as a table: what the file's own folder defines too (an inline
// function both include), and what only code the build made defines, are no breach.
TEST(LayeringCallCheck, CatchesACallOfWhatOnlyAFolderAboveOrBesideDefines) {
  const std::vector<ObjectSymbols> planted = SymbolsOfObjects(QStringLiteral(LX_PLANTED_CALL_OBJECTS));
  ASSERT_EQ(planted.size(), 7u) << "the planted objects were not read from " LX_PLANTED_CALL_OBJECTS;
  const QStringList breaches = CallBreaches(planted);
  EXPECT_EQ(breaches, QStringList({
                          QStringLiteral("src/overlay/Redraw.cpp uses ChosenPreset(int), which only menus/ defines: a "
                                         "folder may call only what those below it define"),
                          QStringLiteral("src/palette/Swatches.cpp uses DataRows(), which only windows/ defines: a "
                                         "folder may call only what those below it define"),
                          QStringLiteral("src/platform/x11/Place.cpp uses Floating(), which only platform/floating/ "
                                         "defines: a folder may call only what those below it define"),
                      }))
      << breaches.join('\n').toStdString();

  const std::vector<ObjectSymbols> table = {
      {QStringLiteral("overlay/Uses.cpp"), {}, {"_Z6Inlinev", "_Z4Metav", "_Z5Abovev"}},
      {QStringLiteral("overlay/Own.cpp"), {"_Z6Inlinev"}, {}},
      {QStringLiteral("menus/Both.cpp"), {"_Z6Inlinev", "_Z5Abovev"}, {}},
      {QString(), {"_Z4Metav"}, {}},
  };
  EXPECT_EQ(CallBreaches(table), QStringList(QStringLiteral("src/overlay/Uses.cpp uses Above(), which only menus/ "
                                                            "defines: a folder may call only what those below it "
                                                            "define")));
}

}  // namespace
