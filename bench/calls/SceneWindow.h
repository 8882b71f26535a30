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
//
// Made `opaque`, for a screen no compositing manager composes, where the window is cut
// to its scene's shape: it has the screen's own visual, with no alpha channel, as a
// window that shows no translucency needs (a 32-bit one the X server redirects off the
// screen by itself and copies at every map and resize), and Qt paints no background
// under the scene: what the scene leaves unpainted the shape cuts away (see paintEvent).
class SceneWindow : public QWidget {
 public:
  explicit SceneWindow(bool opaque = false)
      : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool), opaque_(opaque) {
    setAttribute(opaque ? Qt::WA_OpaquePaintEvent : Qt::WA_TranslucentBackground);
  }

  std::map<int, Scene> scenes;
  int shown = -1;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    GiveBackingStoreRoom(*this, *event, room_);
  }

  // Qt's backing store clears what a translucent window repaints before the paint: the
  // area is clear already. An opaque one's is not, and shows each colour as a
  // translucent window's shows on a screen nobody composes, as if over black: a fill in
  // its colour made so, the texts over black where no fill lies beneath.
  void paintEvent(QPaintEvent* event) override {
    const QRect area = event->rect();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const auto found = scenes.find(shown);
    if (found == scenes.end()) return;
    const Scene& scene = found->second;
    if (opaque_)
      for (const SceneText& text : scene.Texts)
        if (text.Ink.intersects(area)) painter.fillRect(text.Ink & area, Qt::black);
    for (const SceneFill& fill : scene.Fills)
      if (fill.Rect.intersects(area))
        painter.fillRect(fill.Rect,
                         opaque_ ? QColor::fromRgb(qPremultiply(fill.Colour)) : QColor::fromRgba(fill.Colour));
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
  const bool opaque_;
  long long room_ = 0;
};
