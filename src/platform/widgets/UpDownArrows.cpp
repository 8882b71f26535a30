/*
 * Draws two bevelled buttons, one above the other, and runs a callback when one is pressed. The
 * press records its half in pressed_, which painting reads to draw that half sunken, and the
 * release clears it.
 */
#include "platform/widgets/UpDownArrows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void UpDownArrows::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int half = height() / 2;
  // The lower half takes the odd pixel: a height of 23 gives 11 above and 12 below.
  const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
  for (int i = 0; i < 2; ++i) {
    QStyleOptionButton panel;
    panel.initFrom(this);
    panel.rect = halves[i];
    const bool down = pressed_ == (i == 0 ? Half::Upper : Half::Lower);
    panel.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &panel, &painter, this);

    // A small solid triangle reads better than the style's arrows at this size.
    const QRect r = halves[i];
    const int cx = r.left() + r.width() / 2;
    const int cy = r.top() + r.height() / 2;
    QPolygon tri;
    if (i == 0)
      tri << QPoint(cx - 3, cy + 1) << QPoint(cx + 3, cy + 1) << QPoint(cx, cy - 2);
    else
      tri << QPoint(cx - 3, cy - 1) << QPoint(cx + 3, cy - 1) << QPoint(cx, cy + 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Mid));
    painter.drawPolygon(tri);
  }
}

void UpDownArrows::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  pressed_ = event->position().y() < height() / 2.0 ? Half::Upper : Half::Lower;
  // Only queues the repaint; the callback below runs before control returns to the event loop.
  update();
  // The arrow acts on the press, as a spin arrow does.
  if (pressed_ == Half::Upper) {
    // An arrow with no callback set does nothing; calling an empty std::function would throw.
    if (up_) up_();
  } else if (down_) {
    down_();
  }
}

void UpDownArrows::mouseReleaseEvent(QMouseEvent* event) {
  pressed_ = Half::None;
  update();
  QWidget::mouseReleaseEvent(event);
}
