// The yardstick of the many-calls benchmark: a bare translucent Qt window that draws a
// grid of many lines and texts in its paintEvent, written as a Qt developer would write
// it and as lazy as the program: it keeps no picture, paints only the area a change
// names, and has the program's backing-store room (BackingStoreRoom.h) and past (shown
// small, then at the overlay's size). It draws the rectangles and texts the benchmark
// hands it (calls/Scene.h), the rectangles in Source mode so that crossings show as the
// program's do, the texts over them.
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
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "../BackingStoreRoom.h"
#include "../PaintWatch.h"
#include "Scene.h"

namespace {

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

class Grid : public QWidget {
 public:
  Grid() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
    setAttribute(Qt::WA_TranslucentBackground);
  }

  std::map<int, Scene> scenes;
  int shown = -1;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    GiveBackingStoreRoom(*this, *event, room_);
  }

  void paintEvent(QPaintEvent* event) override {
    const QRect area = event->rect();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, Qt::transparent);
    const auto found = scenes.find(shown);
    if (found == scenes.end()) return;
    const Scene& scene = found->second;
    for (const SceneFill& fill : scene.Fills)
      if (fill.Rect.intersects(area)) painter.fillRect(fill.Rect, QColor::fromRgba(fill.Colour));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QFont* font = nullptr;
    QRgb colour = 0;
    for (const SceneText& text : scene.Texts) {
      if (!text.Ink.intersects(area)) continue;
      if (!font || *font != text.Font) painter.setFont(*(font = &text.Font));
      if (colour != text.Colour) painter.setPen(QColor::fromRgba(colour = text.Colour));
      painter.drawText(text.At, text.Text);
    }
  }

 private:
  long long room_ = 0;
};

void Answer(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  PaintWatch app(argc, argv);
  PaintWatch& watch = PaintWatch::Instance();
  Grid grid;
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
