// The yardstick of the many-calls benchmark: a bare translucent Qt window that draws a
// grid of many lines and texts in its paintEvent (SceneWindow.h), only the area a change
// names, with the program's past (shown small, then at the overlay's size). It draws the
// rectangles and texts the benchmark hands it (calls/Scene.h, each distinct one once).
//
// It answers commands on standard input, one a line, each with one line on standard
// output:
//   place L T W H        the window there, shown; all quiet for 200 ms   -> ok
//   scene K PATH         scene K read from the file                       -> ok | error
//   show K               scene K shown whole; all quiet                   -> ok
//   change K L T W H     once all is quiet, scene K shown, the area L T W H repainted;
//                        -> ms=<from the change to the end of its paint, flushed to the
//                           window system> cpu=<processor time of the process meanwhile,
//                           to the end of the quiet wait> paints=<paints meanwhile>
//   quit
#include <cstdio>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>

#include "../PaintWatch.h"
#include "SceneWindow.h"

namespace {

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void Answer(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  PaintWatch app(argc, argv);
  PaintWatch& watch = PaintWatch::Instance();
  SceneWindow grid;
  watch.Watch(&grid);
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    int k = 0, l = 0, t = 0, w = 0, h = 0;
    if (command == "place" && in >> l >> t >> w >> h) {
      grid.setGeometry(l, t, w, h);
      grid.show();
      watch.Settle(watch.Flushed(), 200);
      Answer("ok");
    } else if (command == "scene" && in >> k) {
      std::string path;
      std::getline(in >> std::ws, path);
      Scene scene;
      if (!ReadScene(QString::fromStdString(path), scene)) {
        Answer("error: cannot read " + path);
        continue;
      }
      grid.scenes[k] = std::move(scene);
      Answer("ok");
    } else if (command == "show" && in >> k) {
      grid.shown = k;
      grid.update();
      watch.Settle(watch.Flushed());
      Answer("ok");
    } else if (command == "change" && in >> k >> l >> t >> w >> h) {
      watch.Settle(watch.Flushed());
      const long long before = watch.Flushed();
      const double cpu = ProcessCpuMs();
      const auto start = PaintWatch::Clock::now();
      grid.shown = k;
      grid.update(QRect(l, t, w, h));
      const auto end = watch.Settle(before);
      char answer[128];
      std::snprintf(answer, sizeof answer, "ms=%.3f cpu=%.3f paints=%lld",
                    std::chrono::duration<double, std::milli>(end - start).count(), ProcessCpuMs() - cpu,
                    watch.Flushed() - before);
      Answer(answer);
    } else if (command == "quit") {
      break;
    } else {
      Answer("error: " + line);
    }
  }
  return 0;
}
