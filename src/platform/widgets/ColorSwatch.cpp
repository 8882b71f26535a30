/*
 * Draws the canvas off screen and copies the result to the widget, so its present look can also be
 * had as a picture without a paint event. The hooks are asked at each paint or press, and no
 * picture is kept between paints.
 */
#include "platform/widgets/ColorSwatch.h"

#include <QMouseEvent>
#include <QPainter>

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  // Every pixel is ours: nothing of the parent needs painting below.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorSwatch::PaintFramed(Surface& g, Color fill) {
  g.ForeColor = kFrameColor;
  // The frame is what the second fill leaves uncovered: on 20 by 10 pixels that fill takes 18 by 8
  // from (1, 1).
  g.FillRect(0, 0, g.Width(), g.Height());
  g.ForeColor = fill;
  g.FillRect(1, 1, g.Width() - 2, g.Height() - 2);
}

PicturePtr ColorSwatch::Render() const {
  PicturePtr picture = Picture::Create(width(), height());
  if (!picture) return nullptr;
  Surface g(picture);
  // Erased to the window's background before each paint.
  g.ForeColor = Color::FromQColor(palette().color(QPalette::Window));
  g.FillRect(0, 0, g.Width(), g.Height());
  if (paintHook_) {
    paintHook_(g);
  } else {
    PaintFramed(g, colorGetter_ ? colorGetter_() : Color::FromHex(0xFFFFFF));
  }
  return picture;
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  const PicturePtr picture = Render();
  if (!picture) return;
  QPainter painter(this);
  painter.drawImage(0, 0, picture->Image());
}

void ColorSwatch::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // An unclaimed press takes QWidget's usual course, which passes it on to the parent.
  if (pressHook_ && pressHook_(at.x(), at.y())) {
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}
