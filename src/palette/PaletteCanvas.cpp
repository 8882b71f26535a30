/*
 * Keeps one picture and copies it to the widget on each paint; Show replaces it, Surface hands it
 * out to be drawn on, and presses are offered to a hook.
 */
#include "palette/PaletteCanvas.h"

#include <QMouseEvent>
#include <QPainter>

PaletteCanvas::PaletteCanvas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PaletteCanvas::Show(PicturePtr picture) {
  picture_ = std::move(picture);
  update();
}

const PicturePtr& PaletteCanvas::Surface() {
  if (!picture_ || picture_->Width() != width() || picture_->Height() != height())
    picture_ = Picture::Create(width(), height());
  return picture_;
}

void PaletteCanvas::paintEvent(QPaintEvent*) {
  if (!picture_) return;
  QPainter painter(this);
  const Picture& picture = *picture_;
  painter.drawImage(0, 0, picture.Image());
}

void PaletteCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // With no hook, or when it returns false, the press goes on to QWidget's default handling.
  if (pressHook_ && pressHook_(at.x(), at.y())) {
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}
