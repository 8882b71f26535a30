#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>

// What the bare Qt references paint on each paintEvent, keeping nothing between paints:
// a translucent fill, a frame and the golden sections and halves of each side, a grid of
// a few lines as the overlay's first launch shows.
inline void PaintReferenceScene(QPainter& painter, const QRect& rect) {
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(rect, QColor(255, 255, 255, 40));
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setPen(QPen(QColor(0xFF, 0xCC, 0x00), 2));
  painter.drawRect(rect.adjusted(1, 1, -1, -1));
  for (const double f : {0.381966, 0.5, 0.618034}) {
    const int x = static_cast<int>(f * rect.width());
    const int y = static_cast<int>(f * rect.height());
    painter.drawLine(x, 0, x, rect.height() - 1);
    painter.drawLine(0, y, rect.width() - 1, y);
  }
}
