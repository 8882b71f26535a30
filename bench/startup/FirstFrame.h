#pragma once

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <unistd.h>

// What the start-up benchmark's child programs share: an application object that
// notices the first paint of the window that counts, reports the process's mapped
// shared libraries and the times it reached each stage on standard output, and ends
// the process at once. The time that matters is the parent's, from launching the
// child to reading the report; tearing the program down is not part of starting it.
//
// The stages, each as milliseconds since the parent launched the child (the parent
// passes its CLOCK_MONOTONIC launch time in LX_LAUNCH_NS):
//   main   main() entered: the program is loaded, linked and its statics made;
//   app    the application object is made (platform plugin, display connection);
//   built  the windows that the first frame needs are made, none shown yet;
//   frame  the window that counts painted its first frame.
class FirstFrameApp : public QApplication {
 public:
  enum Stage { Main, App, Built, Frame, StageCount };

  // shown: true once the event just delivered to `receiver` put the frame that counts
  // on the window.
  using ShownTest = std::function<bool(QObject* receiver)>;

  FirstFrameApp(int& argc, char** argv, ShownTest shown)
      : QApplication(argc, argv), shown_(std::move(shown)) {
    Mark(App);
  }

  // Notes the time a stage was reached.
  static void Mark(Stage stage) { times_[stage] = SinceLaunch(); }

  bool notify(QObject* receiver, QEvent* event) override {
    const bool result = QApplication::notify(receiver, event);
    if (event->type() == QEvent::Paint && shown_ && shown_(receiver)) ReportAndExit();
    return result;
  }

  // One line: "libs=<shared libraries mapped> imageformats=<image-format plugins mapped>
  // main=<ms> app=<ms> built=<ms> frame=<ms>".
  [[noreturn]] static void ReportAndExit() {
    Mark(Frame);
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
    const auto& t = times_;
    std::printf("libs=%lld imageformats=%d main=%.3f app=%.3f built=%.3f frame=%.3f\n",
                static_cast<long long>(libraries.size()), imageFormats, t[Main], t[App], t[Built], t[Frame]);
    std::fflush(stdout);
    _exit(0);
  }

 private:
  static inline std::array<double, StageCount> times_{};

  // Milliseconds since the parent launched this process; since an arbitrary origin
  // when it did not say.
  static double SinceLaunch() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* launch = std::getenv("LX_LAUNCH_NS");
    const long long origin = launch ? std::atoll(launch) : 0;
    return static_cast<double>(now.tv_sec * 1000000000LL + now.tv_nsec - origin) / 1e6;
  }

  ShownTest shown_;
};
