#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>

// The image-format plugins mapped into this process, by path, as the kernel lists
// the process's mappings. A plugin once loaded stays loaded for the rest of the run,
// so a check of what some code loads must run in a fresh process.
inline QStringList MappedImageFormatPlugins() {
  QSet<QString> found;
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (maps.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : maps.readAll().split('\n')) {
      const qsizetype slash = line.indexOf('/');
      if (slash < 0) continue;
      const QString path = QString::fromLocal8Bit(line.mid(slash));
      if (path.contains(QLatin1String("/imageformats/"))) found.insert(path);
    }
  }
  QStringList paths(found.begin(), found.end());
  paths.sort();
  return paths;
}

// Whether Qt could find any image-format plugin to load at all.
inline bool ImageFormatPluginsInstalled() {
  for (const QString& folder : QCoreApplication::libraryPaths())
    if (!QDir(folder + QStringLiteral("/imageformats")).entryList(QDir::Files).isEmpty()) return true;
  return false;
}
