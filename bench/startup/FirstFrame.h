#pragma once

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <unistd.h>

// What the start-up benchmark's child programs share: an application object that
// notices the first paint of the window that counts, reports the process's mapped
// shared libraries on standard output and ends the process at once. The time that
// matters is the parent's, from launching the child to reading the report; tearing
// the program down is not part of starting it.
class FirstFrameApp : public QApplication {
 public:
  // shown: true once the event just delivered to `receiver` put the frame that counts
  // on the window.
  using ShownTest = std::function<bool(QObject* receiver)>;

  FirstFrameApp(int& argc, char** argv, ShownTest shown) : QApplication(argc, argv), shown_(std::move(shown)) {}

  bool notify(QObject* receiver, QEvent* event) override {
    const bool result = QApplication::notify(receiver, event);
    if (event->type() == QEvent::Paint && shown_ && shown_(receiver)) ReportAndExit();
    return result;
  }

  // One line: "libs=<shared libraries mapped> imageformats=<image-format plugins mapped>".
  [[noreturn]] static void ReportAndExit() {
    QSet<QString> libraries;
    int imageFormats = 0;
    if (FILE* maps = std::fopen("/proc/self/maps", "r")) {
      char line[4096];
      while (std::fgets(line, sizeof line, maps)) {
        const QString text = QString::fromLocal8Bit(line).trimmed();
        const qsizetype slash = text.indexOf(QLatin1Char('/'));
        if (slash < 0) continue;
        const QString path = text.mid(slash);
        if (!path.contains(QLatin1String(".so")) || libraries.contains(path)) continue;
        libraries.insert(path);
        if (path.contains(QLatin1String("/imageformats/"))) ++imageFormats;
      }
      std::fclose(maps);
    }
    std::printf("libs=%lld imageformats=%d\n", static_cast<long long>(libraries.size()), imageFormats);
    std::fflush(stdout);
    _exit(0);
  }

 private:
  ShownTest shown_;
};
