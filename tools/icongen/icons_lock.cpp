// The grid lock button's two states: a padlock shut and a padlock open.
#include <QLinearGradient>
#include <QPainterPath>

#include "IconRegistry.h"

namespace {

const QColor kOutline(0x4a, 0x30, 0x08);
const QColor kSteelDark(0x3c, 0x42, 0x4c);
const QColor kSteelLight(0xd4, 0xd9, 0xe0);

// The body: a gold block with a keyhole, in the lower half of the 18 x 21 icon.
void DrawBody(QPainter& p) {
  const QRectF body(2.5, 10.5, 13, 10);
  QLinearGradient fill(body.topLeft(), body.bottomLeft());
  fill.setColorAt(0.0, QColor(0xff, 0xe2, 0x86));
  fill.setColorAt(0.45, QColor(0xf0, 0xb4, 0x30));
  fill.setColorAt(1.0, QColor(0xb8, 0x78, 0x10));
  p.setPen(QPen(kOutline, 1.0));
  p.setBrush(fill);
  p.drawRoundedRect(body, 2, 2);

  // A thin light edge under the top outline gives the block some depth.
  p.setPen(QPen(QColor(255, 248, 215, 200), 1.0));
  p.drawLine(QPointF(4.5, 11.5), QPointF(13.5, 11.5));

  p.setPen(Qt::NoPen);
  p.setBrush(kOutline);
  p.drawEllipse(QPointF(9, 14.5), 1.5, 1.5);
  p.drawRect(QRectF(8, 15, 2, 3));
}

// The shackle as an arch of steel: centre of its arc, and where each leg ends.
void DrawShackle(QPainter& p, double arcCentreY, double leftEnd, double rightEnd) {
  const double left = 5.5;
  const double right = 12.5;
  const double radius = (right - left) / 2;
  QPainterPath path;
  path.moveTo(left, leftEnd);
  path.lineTo(left, arcCentreY);
  path.arcTo(QRectF(left, arcCentreY - radius, 2 * radius, 2 * radius), 180, -180);
  path.lineTo(right, rightEnd);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kSteelDark, 3.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(kSteelLight, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(path);
}

void DrawLockClosed(QPainter& p, int, int) {
  DrawShackle(p, 6.8, 10.5, 10.5);
  DrawBody(p);
}

// Lifted, its left leg free of the body.
void DrawLockOpen(QPainter& p, int, int) {
  DrawShackle(p, 5.0, 7.5, 10.5);
  DrawBody(p);
}

}  // namespace

REGISTER_ICON("lxicon15lockclosed", 18, 21, DrawLockClosed);
REGISTER_ICON("lxicon15lockopen", 18, 21, DrawLockOpen);
