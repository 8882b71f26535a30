#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWidget>
#include <map>

#include "../BackingStoreRoom.h"
#include "Scene.h"

// The window the references of the many-calls benchmarks draw in, written as a Qt
// developer would write it and as lazy as the program: frameless, translucent, on top,
// it keeps no picture and paints in its paintEvent only the area asked for, from the
// scene shown (calls/Scene.h): the rectangles in Source mode, so that crossings show as
// the program's do, then the texts over them. It has the program's backing-store room
// (BackingStoreRoom.h).
class SceneWindow : public QWidget {
 public:
  SceneWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
    setAttribute(Qt::WA_TranslucentBackground);
  }

  std::map<int, Scene> scenes;
  int shown = -1;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    GiveBackingStoreRoom(*this, *event, room_);
  }

  // Qt's backing store clears what a translucent window repaints before the paint: the
  // area is clear already.
  void paintEvent(QPaintEvent* event) override {
    const QRect area = event->rect();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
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
