// Which folder may include which: the overlay draws without knowing the main window,
// and the settings reach it only through the option table.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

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

}  // namespace
