// Which folder may include which: the folders under src/ stand in one order from the
// ground up, and each builds only on those below it; the overlay draws without
// knowing the main window.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <optional>

namespace {

struct Rule {
  const char* folder;     // below src/
  const char* forbidden;  // an include path prefix it may not use
  const char* allowed;    // the one file under that prefix it may use, or nullptr
};

// Every file under src/<folder> with each include it makes of `forbidden` that is
// not `allowed`.
QStringList Breaches(const Rule& rule) {
  QStringList found;
  const QString root = QStringLiteral(LX_SOURCE_DIR "/src/") + QLatin1String(rule.folder);
  const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                   QRegularExpression::MultilineOption);
  QDirIterator files(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                     QDirIterator::Subdirectories);
  int read = 0;
  while (files.hasNext()) {
    const QString path = files.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    ++read;
    const QString text = QString::fromUtf8(file.readAll());
    for (auto m = include.globalMatch(text); m.hasNext();) {
      const QString target = m.next().captured(1);
      if (!target.startsWith(QLatin1String(rule.forbidden))) continue;
      if (rule.allowed && target == QLatin1String(rule.allowed)) continue;
      found << path.mid(root.size() + 1) + QStringLiteral(" includes ") + target;
    }
  }
  if (read == 0) found << QStringLiteral("no source files read under ") + root;
  return found;
}

TEST(Layering, FoldersIncludeOnlyWhatTheirLayerAllows) {
  const Rule rules[] = {
      {"overlay", "controlwindow/", nullptr},
      {"settings", "controlwindow/", "controlwindow/OptionControls.h"},
      {"platform", "controlwindow/", nullptr},
      {"platform", "overlay/", nullptr},
      {"platform", "settings/", nullptr},
  };
  for (const Rule& rule : rules) {
    const QStringList breaches = Breaches(rule);
    EXPECT_TRUE(breaches.isEmpty()) << rule.folder << ":\n  " << breaches.join(QStringLiteral("\n  ")).toStdString();
  }
}

// The folders from the ground up. Folders on one level (the coordinates and other
// windows beside the palette) may not include each other either.
struct Level {
  const char* folder;
  int level;
};
constexpr Level kOrder[] = {
    {"platform", 0}, {"texts", 1},         {"settings", 2}, {"overlay", 3}, {"windows", 4},
    {"palette", 4},  {"controlwindow", 5}, {"menus", 6},    {"app", 7},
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

// Each include, in the files under src/, of a folder above the file's own or beside it.
QStringList UpwardIncludes(const QString& sourceRoot) {
  QStringList found;
  const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[\"<](([a-z]+)/[^\">]*)[\">]"),
                                   QRegularExpression::MultilineOption);
  QDirIterator files(sourceRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                     QDirIterator::Subdirectories);
  int read = 0;
  while (files.hasNext()) {
    const QString path = files.next().mid(sourceRoot.size() + 1);
    const QString folder = path.section(QLatin1Char('/'), 0, 0);
    const std::optional<int> level = LevelOf(folder);
    if (!level) continue;
    QFile file(sourceRoot + QLatin1Char('/') + path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    ++read;
    const QString text = QString::fromUtf8(file.readAll());
    for (auto m = include.globalMatch(text); m.hasNext();) {
      const QRegularExpressionMatch match = m.next();
      const QString target = match.captured(2);
      const std::optional<int> targetLevel = LevelOf(target);
      if (!targetLevel || target == folder || *targetLevel < *level) continue;
      const QString where = *targetLevel == *level ? QStringLiteral("beside") : QStringLiteral("above");
      found << QStringLiteral("src/%1 includes \"%2\": %3/ is %4 %5/, and a folder may include only those below it")
                   .arg(path, match.captured(1), target, where, folder);
    }
  }
  if (read == 0) found << QStringLiteral("no source files read under ") + sourceRoot;
  return found;
}

TEST(Layering, EachFolderIncludesOnlyTheFoldersBelowIt) {
  const QStringList breaches = UpwardIncludes(QStringLiteral(LX_SOURCE_DIR "/src"));
  EXPECT_TRUE(breaches.isEmpty()) << breaches.join(QStringLiteral("\n")).toStdString()
                                  << "\nThe order from the ground up: " << OrderText().toStdString()
                                  << " (windows and palette on one level)";
}

}  // namespace
