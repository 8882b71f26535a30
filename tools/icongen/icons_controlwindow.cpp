// The main window's icons: one per row of the Controls page, the command icons of the
// top row and the program-functions column, the small icons at the right edge and
// the logo of the Options page. Row and command icons are 24 x 24 with a 2-pixel
// margin so the button's bevel stays visible; lines sit on pixel centres (x.5) so
// they stay crisp.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "IconRegistry.h"

namespace {

const QColor kInk(0x2b, 0x2f, 0x36);         // outlines
const QColor kGold(0xe0, 0xa2, 0x00);        // the grid's own colour
const QColor kGoldLight(0xff, 0xd8, 0x5a);
const QColor kBlue(0x2f, 0x6f, 0xb5);        // arrows and measures
const QColor kBlueLight(0xcf, 0xe2, 0xf6);
const QColor kRed(0xc8, 0x32, 0x28);         // axes
const QColor kPaper(0xfb, 0xfb, 0xf6);
const QColor kGrey(0x9a, 0xa0, 0xa8);

constexpr double kPhi = 1.6180339887498949;

QPen Pen(const QColor& color, double width = 1.0) {
  return QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// A light sheet with a dark edge: the grid's area in most row icons.
void Sheet(QPainter& p, const QRectF& r) {
  p.setPen(Pen(kInk));
  p.setBrush(kPaper);
  p.drawRect(r);
}

// A filled arrow head at `tip`, pointing along (dx, dy).
void Head(QPainter& p, QPointF tip, double dx, double dy, const QColor& color, double size = 3.5) {
  const double len = std::hypot(dx, dy);
  if (len == 0) return;
  const double ux = dx / len;
  const double uy = dy / len;
  QPolygonF head;
  head << tip << QPointF(tip.x() - ux * size - uy * size * 0.8, tip.y() - uy * size + ux * size * 0.8)
       << QPointF(tip.x() - ux * size + uy * size * 0.8, tip.y() - uy * size - ux * size * 0.8);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(head);
}

// A line with heads at both ends.
void DoubleArrow(QPainter& p, QPointF a, QPointF b, const QColor& color, double width = 1.5) {
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  const double len = std::hypot(dx, dy);
  const QPointF inset(dx / len * 2.5, dy / len * 2.5);
  p.setPen(Pen(color, width));
  p.drawLine(a + inset, b - inset);
  Head(p, b, dx, dy, color);
  Head(p, a, -dx, -dy, color);
}

// --- Grid-property rows -------------------------------------------------------------

void DrawLineCountH(QPainter& p, int, int) {
  Sheet(p, QRectF(3.5, 3.5, 17, 17));
  p.setPen(Pen(kGold, 2));
  for (double y : {8.0, 12.0, 16.0}) p.drawLine(QPointF(5, y), QPointF(20, y));
}

void DrawLineCountV(QPainter& p, int, int) {
  Sheet(p, QRectF(3.5, 3.5, 17, 17));
  p.setPen(Pen(kGold, 2));
  for (double x : {8.0, 12.0, 16.0}) p.drawLine(QPointF(x, 5), QPointF(x, 20));
}

void DrawAxisH(QPainter& p, int, int) {
  Sheet(p, QRectF(3.5, 5.5, 17, 13));
  p.setPen(Pen(kGrey));
  p.drawLine(QPointF(12.5, 6), QPointF(12.5, 18));
  p.setPen(Pen(kRed, 2));
  p.drawLine(QPointF(1, 12), QPointF(19, 12));
  Head(p, QPointF(23, 12), 1, 0, kRed, 4);
}

void DrawAxisV(QPainter& p, int, int) {
  Sheet(p, QRectF(5.5, 3.5, 13, 17));
  p.setPen(Pen(kGrey));
  p.drawLine(QPointF(6, 12.5), QPointF(18, 12.5));
  p.setPen(Pen(kRed, 2));
  p.drawLine(QPointF(12, 23), QPointF(12, 5));
  Head(p, QPointF(12, 1), 0, -1, kRed, 4);
}

void DrawWidth(QPainter& p, int, int) {
  p.setPen(Pen(kInk, 1.5));
  p.drawLine(QPointF(3.25, 6), QPointF(3.25, 18));
  p.drawLine(QPointF(20.75, 6), QPointF(20.75, 18));
  DoubleArrow(p, QPointF(4.5, 12), QPointF(19.5, 12), kBlue, 2);
}

void DrawHeight(QPainter& p, int, int) {
  p.setPen(Pen(kInk, 1.5));
  p.drawLine(QPointF(6, 3.25), QPointF(18, 3.25));
  p.drawLine(QPointF(6, 20.75), QPointF(18, 20.75));
  DoubleArrow(p, QPointF(12, 4.5), QPointF(12, 19.5), kBlue, 2);
}

// A colour wheel: six hues around a white centre.
void DrawGridlineColor(QPainter& p, int, int) {
  const QRectF wheel(3, 3, 18, 18);
  const QColor hues[6] = {QColor(0xe8, 0x30, 0x28), QColor(0xf5, 0xc0, 0x10), QColor(0x3c, 0xb0, 0x3c),
                          QColor(0x20, 0xa8, 0xd8), QColor(0x30, 0x48, 0xc8), QColor(0xb0, 0x38, 0xc0)};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 6; ++i) {
    p.setBrush(hues[i]);
    p.drawPie(wheel, (90 - i * 60) * 16, -60 * 16);
  }
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(12, 12), 3.5, 3.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen(kInk));
  p.drawEllipse(wheel.adjusted(0.5, 0.5, -0.5, -0.5));
}

// A checkerboard seen through a half-clear blue pane.
void DrawTransparency(QPainter& p, int, int) {
  p.setPen(Qt::NoPen);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      p.setBrush((row + col) % 2 ? QColor(0x60, 0x64, 0x6c) : Qt::white);
      p.drawRect(QRectF(3 + col * 4, 3 + row * 4, 4, 4));
    }
  p.setPen(Pen(kInk));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(3.5, 3.5, 15, 15));
  QColor pane = kBlue;
  pane.setAlpha(130);
  p.setPen(Pen(kBlue.darker(130)));
  p.setBrush(pane);
  p.drawRect(QRectF(8.5, 8.5, 12, 12));
}

void DrawGridlineWidth(QPainter& p, int, int) {
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRect(QRectF(3, 5, 18, 1));
  p.drawRect(QRectF(3, 9, 18, 2));
  p.drawRect(QRectF(3, 14, 18, 4));
}

// A golden rectangle with its diagonal.
void DrawAspect(QPainter& p, int, int) {
  const QRectF r(2.5, 6.5, 19, 11);
  Sheet(p, r);
  p.setPen(Pen(kBlue, 1.5));
  DoubleArrow(p, QPointF(4.5, 15.5), QPointF(19.5, 8.5), kBlue, 1.5);
}

// Drawn for a black button: a landscape and a portrait sheet with a turning arrow.
void DrawGridOrientation(QPainter& p, int, int) {
  p.setPen(Pen(Qt::white));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(2.5, 12.5, 13, 8));
  p.setPen(Pen(kGoldLight));
  p.drawRect(QRectF(13.5, 3.5, 8, 13));
  QPainterPath turn;
  turn.moveTo(4, 10);
  turn.cubicTo(4, 5, 7, 3.5, 11, 3.5);
  p.setPen(Pen(kBlueLight, 1.5));
  p.drawPath(turn);
  Head(p, QPointF(12.5, 3.5), 1, 0, kBlueLight, 3);
}

// A picture inside a wide frame.
void DrawBorder(QPainter& p, int, int) {
  p.setPen(Pen(kInk));
  p.setBrush(QColor(0xb8, 0xbe, 0xc6));
  p.drawRect(QRectF(2.5, 4.5, 19, 15));
  p.setBrush(kPaper);
  p.drawRect(QRectF(6.5, 8.5, 11, 7));
  p.setPen(Pen(kGold, 1));
  p.drawLine(QPointF(12, 9), QPointF(12, 15));
  p.drawLine(QPointF(7, 12), QPointF(17, 12));
}

// The frame's kinds: light on one side, dark on the other, a line between.
void DrawBorderType(QPainter& p, int, int) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xe6, 0xe9, 0xed));
  p.drawRect(QRectF(2, 4, 10, 16));
  p.setBrush(QColor(0x50, 0x55, 0x5e));
  p.drawRect(QRectF(12, 4, 10, 16));
  p.setBrush(kPaper);
  p.drawRect(QRectF(6, 8, 12, 8));
  p.setPen(Pen(kGold, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(5.5, 7.5, 13, 9));
  p.setPen(Pen(kInk));
  p.drawRect(QRectF(2.5, 4.5, 19, 15));
}

// Gridlines closing in on the right edge by the golden ratio.
void DrawLineRatio(QPainter& p, int, int) {
  Sheet(p, QRectF(2.5, 4.5, 19, 15));
  p.setPen(Pen(kGold, 1.5));
  double gap = 18 / kPhi;
  for (int i = 0; i < 4; ++i) {
    const double x = std::round(21 - gap) + 0.25;
    p.drawLine(QPointF(x, 5), QPointF(x, 19));
    gap /= kPhi;
  }
}

// A square, a circle and a triangle.
void DrawPatterns(QPainter& p, int, int) {
  p.setPen(Pen(kInk));
  p.setBrush(kBlueLight);
  p.drawRect(QRectF(2.5, 10.5, 10, 10));
  QColor gold = kGoldLight;
  gold.setAlpha(220);
  p.setBrush(gold);
  p.drawEllipse(QRectF(10.5, 2.5, 11, 11));
  QPolygonF triangle;
  triangle << QPointF(16.5, 10.5) << QPointF(21.5, 20.5) << QPointF(11.5, 20.5);
  p.setBrush(QColor(0xe8, 0x7a, 0x6c));
  p.drawPolygon(triangle);
}

// Lines whose spacing shrinks toward one side, with an arrow along the shrinking.
void DrawProgressionH(QPainter& p, int, int) {
  p.setPen(Pen(kGold, 1.5));
  double x = 2.5;
  double step = 8;
  for (int i = 0; i < 5; ++i) {
    p.drawLine(QPointF(x, 3), QPointF(x, 15));
    x += step;
    step /= kPhi;
  }
  p.setPen(Pen(kBlue, 1.5));
  p.drawLine(QPointF(3, 19.5), QPointF(17, 19.5));
  Head(p, QPointF(21.5, 19.5), 1, 0, kBlue, 4);
}

void DrawProgressionV(QPainter& p, int, int) {
  p.setPen(Pen(kGold, 1.5));
  double y = 2.5;
  double step = 8;
  for (int i = 0; i < 5; ++i) {
    p.drawLine(QPointF(3, y), QPointF(15, y));
    y += step;
    step /= kPhi;
  }
  p.setPen(Pen(kBlue, 1.5));
  p.drawLine(QPointF(19.5, 3), QPointF(19.5, 17));
  Head(p, QPointF(19.5, 21.5), 0, 1, kBlue, 4);
}

// A painter's palette with paint dabs.
void DrawPalette(QPainter& p, int, int) {
  QPainterPath board;
  board.addEllipse(QRectF(2, 4, 20, 16));
  QPainterPath thumb;
  thumb.addEllipse(QRectF(12.5, 13, 5, 4));
  QPainterPath notch;
  notch.addEllipse(QRectF(17, 15, 8, 7));
  board = board.subtracted(thumb).subtracted(notch);
  p.setPen(Pen(QColor(0x6b, 0x45, 0x1a)));
  p.setBrush(QColor(0xe3, 0xb7, 0x76));
  p.drawPath(board);
  const QColor dabs[5] = {QColor(0xe0, 0x30, 0x28), QColor(0xf5, 0xc8, 0x10), QColor(0x38, 0xa8, 0x38),
                          QColor(0x28, 0x60, 0xd0), QColor(0xff, 0xff, 0xff)};
  const QPointF at[5] = {{6.5, 9}, {10.5, 7}, {15, 7.5}, {18, 10.5}, {6.5, 14}};
  p.setPen(Pen(QColor(0, 0, 0, 90), 0.5));
  for (int i = 0; i < 5; ++i) {
    p.setBrush(dabs[i]);
    p.drawEllipse(at[i], 2, 2);
  }
}

// --- Command icons ------------------------------------------------------------------

// A narrow window with a title bar and a double arrow for its height.
void DrawWindowSize(QPainter& p, int, int) {
  p.setPen(Pen(kInk));
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 2.5, 11, 19));
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawRect(QRectF(5, 3, 10, 3));
  p.setPen(Pen(kGrey));
  for (double y : {8.5, 11.5, 14.5}) p.drawLine(QPointF(7, y), QPointF(13, y));
  DoubleArrow(p, QPointF(19.5, 3), QPointF(19.5, 21), kBlue, 1.5);
}

void DrawCamera(QPainter& p, int, int) {
  p.setPen(Pen(kInk));
  p.setBrush(QColor(0x4a, 0x50, 0x5a));
  p.drawRoundedRect(QRectF(2.5, 7.5, 19, 13), 2, 2);
  p.drawRect(QRectF(8.5, 4.5, 7, 3));
  QRadialGradient glass(QPointF(11, 13), 5);
  glass.setColorAt(0, QColor(0x9c, 0xc8, 0xf0));
  glass.setColorAt(1, QColor(0x20, 0x40, 0x70));
  p.setPen(Pen(QColor(0xd8, 0xdc, 0xe2), 1.5));
  p.setBrush(glass);
  p.drawEllipse(QPointF(12, 14), 4.25, 4.25);
  p.setPen(Qt::NoPen);
  p.setBrush(kGoldLight);
  p.drawRect(QRectF(17, 9, 3, 2));
}

// Two sheets, one over the other.
void DrawCopy(QPainter& p, int, int) {
  p.setPen(Pen(kInk));
  p.setBrush(QColor(0xe4, 0xe8, 0xee));
  p.drawRect(QRectF(3.5, 2.5, 11, 14));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(9.5, 7.5, 11, 14));
  p.setPen(Pen(kGrey));
  for (double y : {11.5, 14.5, 17.5}) p.drawLine(QPointF(12, y), QPointF(18, y));
}

// A circular arrow turning back.
void DrawReset(QPainter& p, int, int) {
  const QPointF c(12, 12.5);
  const double radius = 7.5;
  p.setPen(Pen(kBlue, 2.5));
  p.setBrush(Qt::NoBrush);
  // From upper left round the bottom to upper right, against the clock.
  p.drawArc(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), 130 * 16, 270 * 16);
  const double end = 40 * M_PI / 180;
  const QPointF tip(c.x() + radius * std::cos(end), c.y() - radius * std::sin(end));
  // Travelling against the clock the arc heads along (-sin, -cos) on the screen.
  Head(p, tip + QPointF(-std::sin(end) * 2.5, -std::cos(end) * 2.5), -std::sin(end), -std::cos(end), kBlue, 5);
}

// A disk.
void DrawSaveFile(QPainter& p, int, int) {
  QPainterPath body;
  body.moveTo(3.5, 3.5);
  body.lineTo(17.5, 3.5);
  body.lineTo(20.5, 6.5);
  body.lineTo(20.5, 20.5);
  body.lineTo(3.5, 20.5);
  body.closeSubpath();
  p.setPen(Pen(kInk));
  p.setBrush(kBlue);
  p.drawPath(body);
  p.setBrush(QColor(0xe8, 0xec, 0xf0));
  p.drawRect(QRectF(6.5, 3.5, 10, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRect(QRectF(13, 4.5, 2, 4));
  p.setPen(Pen(kInk));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6.5, 12.5, 11, 8));
  p.setPen(Pen(kGrey));
  p.drawLine(QPointF(8, 15.5), QPointF(16, 15.5));
  p.drawLine(QPointF(8, 17.5), QPointF(16, 17.5));
}

// An open folder.
void DrawGetData(QPainter& p, int, int) {
  p.setPen(Pen(QColor(0x8a, 0x60, 0x10)));
  p.setBrush(QColor(0xe8, 0xb8, 0x48));
  QPainterPath back;
  back.moveTo(2.5, 19.5);
  back.lineTo(2.5, 5.5);
  back.lineTo(8.5, 5.5);
  back.lineTo(10.5, 7.5);
  back.lineTo(18.5, 7.5);
  back.lineTo(18.5, 10.5);
  p.drawPath(back);
  p.setBrush(kPaper);
  p.setPen(Pen(kGrey));
  p.drawRect(QRectF(5.5, 9.5, 11, 7));
  QPainterPath front;
  front.moveTo(2.5, 19.5);
  front.lineTo(6.5, 11.5);
  front.lineTo(21.5, 11.5);
  front.lineTo(17.5, 19.5);
  front.closeSubpath();
  p.setPen(Pen(QColor(0x8a, 0x60, 0x10)));
  p.setBrush(QColor(0xf5, 0xcc, 0x60));
  p.drawPath(front);
}

// Two axes and a point with its coordinates projected onto them.
void DrawXY(QPainter& p, int, int) {
  p.setPen(Pen(kInk, 1.5));
  p.drawLine(QPointF(4.5, 2), QPointF(4.5, 19.5));
  p.drawLine(QPointF(4, 19.5), QPointF(22, 19.5));
  Head(p, QPointF(4.5, 1), 0, -1, kInk, 3);
  Head(p, QPointF(23, 19.5), 1, 0, kInk, 3);
  QPen dashed(kBlue, 1, Qt::DashLine);
  dashed.setDashPattern({2, 1.5});
  p.setPen(dashed);
  p.drawLine(QPointF(5, 8.5), QPointF(15, 8.5));
  p.drawLine(QPointF(15.5, 9), QPointF(15.5, 19));
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawEllipse(QPointF(15.5, 8.5), 2.5, 2.5);
}

// --- Right-edge icons -----------------------------------------------------------------

// The power sign, for showing and hiding the grid.
void DrawOnOff(QPainter& p, int w, int h) {
  const QPointF c(w / 2.0, h / 2.0 + 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xe6, 0xf4, 0xe6));
  p.drawEllipse(c, 10.5, 10.5);
  QPen ring(QColor(0x1f, 0x8a, 0x2e), 2.5, Qt::SolidLine, Qt::RoundCap);
  p.setPen(ring);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - 6.5, c.y() - 6.5, 13, 13), 125 * 16, 290 * 16);
  p.drawLine(QPointF(c.x(), c.y() - 8.5), QPointF(c.x(), c.y() - 1));
}

// A cross-hair: the centre lines of a small sheet.
void DrawCrossHorVer(QPainter& p, int, int) {
  p.setPen(Pen(kInk));
  p.setBrush(kPaper);
  p.drawRect(QRectF(2.5, 2.5, 18, 18));
  p.setPen(Pen(kRed, 1));
  p.drawLine(QPointF(11.5, 3), QPointF(11.5, 20));
  p.drawLine(QPointF(3, 11.5), QPointF(20, 11.5));
  p.setPen(Pen(kRed, 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(11.5, 11.5), 4, 4);
}

// --- Logo -----------------------------------------------------------------------------

// A golden rectangle divided into its squares, with the spiral through them.
void DrawLogo(QPainter& p, int w, int h) {
  const double width = w - 4;
  const double height = width / kPhi;
  QRectF r(2, (h - height) / 2, width, height);
  QLinearGradient fill(r.topLeft(), r.bottomRight());
  fill.setColorAt(0, QColor(0xff, 0xf2, 0xc4));
  fill.setColorAt(1, QColor(0xf2, 0xc4, 0x52));
  p.setPen(Pen(QColor(0x7a, 0x52, 0x00), 1.5));
  p.setBrush(fill);
  p.drawRect(r);

  // Cut a square off each rectangle in turn (left, top, right, bottom) and draw the
  // quarter arc of the spiral inside it.
  QPainterPath spiral;
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen(QColor(0x7a, 0x52, 0x00, 150), 1));
  for (int i = 0; i < 7; ++i) {
    QRectF square;
    double startAngle = 0;
    QRectF arcBox;
    const double s = std::min(r.width(), r.height());
    switch (i % 4) {
      case 0:  // square on the left; arc from bottom-left to top-right corner
        square = QRectF(r.left(), r.top(), s, s);
        arcBox = QRectF(square.left(), square.top(), 2 * s, 2 * s);
        startAngle = 180;
        r.setLeft(r.left() + s);
        break;
      case 1:  // square on top
        square = QRectF(r.left(), r.top(), s, s);
        arcBox = QRectF(square.left() - s, square.top(), 2 * s, 2 * s);
        startAngle = 90;
        r.setTop(r.top() + s);
        break;
      case 2:  // square on the right
        square = QRectF(r.right() - s, r.top(), s, s);
        arcBox = QRectF(square.left() - s, square.top() - s, 2 * s, 2 * s);
        startAngle = 0;
        r.setRight(r.right() - s);
        break;
      default:  // square at the bottom
        square = QRectF(r.left(), r.bottom() - s, s, s);
        arcBox = QRectF(square.left(), square.top() - s, 2 * s, 2 * s);
        startAngle = 270;
        r.setBottom(r.bottom() - s);
        break;
    }
    if (i < 5) p.drawRect(square);
    spiral.arcMoveTo(arcBox, startAngle);
    spiral.arcTo(arcBox, startAngle, -90);
  }
  p.setPen(QPen(QColor(0x9a, 0x1e, 0x12), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(spiral);
}

}  // namespace

REGISTER_ICON("lxicon20linecounthorizontal", 24, 24, DrawLineCountH);
REGISTER_ICON("lxicon20linecountvertical", 24, 24, DrawLineCountV);
REGISTER_ICON("lxicon20AxisH", 24, 24, DrawAxisH);
REGISTER_ICON("lxicon20AxisV", 24, 24, DrawAxisV);
REGISTER_ICON("lxicon20width", 24, 24, DrawWidth);
REGISTER_ICON("lxicon20height", 24, 24, DrawHeight);
REGISTER_ICON("lxicon20gridlinecolor", 24, 24, DrawGridlineColor);
REGISTER_ICON("lxicon20transparency", 24, 24, DrawTransparency);
REGISTER_ICON("lxicon20gridlinewidth", 24, 24, DrawGridlineWidth);
REGISTER_ICON("lxicon20aspect", 24, 24, DrawAspect);
REGISTER_ICON("lxicon20gridorientation", 24, 24, DrawGridOrientation);
REGISTER_ICON("lxicon20border", 24, 24, DrawBorder);
REGISTER_ICON("lxicon20bordertype", 24, 24, DrawBorderType);
REGISTER_ICON("lxicon20lineratio", 24, 24, DrawLineRatio);
REGISTER_ICON("lxiconpatterns", 24, 24, DrawPatterns);
REGISTER_ICON("lxicon20ProgressionH", 24, 24, DrawProgressionH);
REGISTER_ICON("lxicon20ProgressionV", 24, 24, DrawProgressionV);
REGISTER_ICON("lxicon20palette", 24, 24, DrawPalette);
REGISTER_ICON("lxicon20windowsize", 24, 24, DrawWindowSize);
REGISTER_ICON("lxicon20camera", 24, 24, DrawCamera);
REGISTER_ICON("lxicon20copy", 24, 24, DrawCopy);
REGISTER_ICON("lxicon20reset", 24, 24, DrawReset);
REGISTER_ICON("lxicon20savefile", 24, 24, DrawSaveFile);
REGISTER_ICON("lxicon20getdata", 24, 24, DrawGetData);
REGISTER_ICON("lxicon20xy", 24, 24, DrawXY);
REGISTER_ICON("lxicon16onoff", 23, 23, DrawOnOff);
REGISTER_ICON("lxicon15crosshorver", 23, 23, DrawCrossHorVer);
REGISTER_ICON("lxlogo48", 48, 48, DrawLogo);
