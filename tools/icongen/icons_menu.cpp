// The menu bar's pictures: the File and View commands that have no button, the view
// presets (each a small sheet with its figure in gold), the triangles and the eight
// language flags. 20 x 20 unless noted; lines sit on pixel centres (x.5).
#include <QPainterPath>
#include <cmath>

#include "IconRegistry.h"

namespace {

// These ink, blue, paper and grey values repeat the ones the cross-hair icons use. Both sets sit
// in unnamed namespaces, so a change here does not reach the other file.
const QColor kInk(0x2b, 0x2f, 0x36);
const QColor kGold(0xe0, 0xa2, 0x00);
const QColor kBlue(0x2f, 0x6f, 0xb5);
const QColor kRed(0xc8, 0x32, 0x28);
const QColor kPaper(0xfb, 0xfb, 0xf6);
const QColor kGrey(0x9a, 0xa0, 0xa8);

// The golden ratio's inverse. 1 - kInv is about 0.382, the other golden cut of the same side, so
// the pair lies symmetric about the middle.
constexpr double kInv = 0.6180339887498949;

// Flat caps end a line exactly at its end points, and mitred joins keep the corners of rectangles
// and triangles square.
QPen Pen(const QColor& color, double width = 1.0) { return QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin); }

// The preset sheet: landscape unless portrait.
QRectF Sheet(QPainter& p, bool portrait = false) {
  // Returns the outline's rectangle so that callers can place their figure by it. The painter is
  // left with the ink pen and paper brush, so a caller must set its own pen and brush before
  // drawing the figure.
  const QRectF r = portrait ? QRectF(4.5, 1.5, 11, 17) : QRectF(1.5, 4.5, 17, 11);
  p.setPen(Pen(kInk));
  p.setBrush(kPaper);
  p.drawRect(r);
  return r;
}

// Switching the brush off matters as much as the gold pen: with the paper brush still set, a later
// ellipse or rectangle would cover what lies under it.
void Gold(QPainter& p, double width = 1.0) {
  p.setPen(Pen(kGold, width));
  p.setBrush(Qt::NoBrush);
}

// Lines across the sheet at the given fractions of its width and height.
void Lines(QPainter& p, const QRectF& r, std::initializer_list<double> xs, std::initializer_list<double> ys) {
  // Each position is rounded to a whole pixel and then moved by half, so a line of width 1 fills
  // one pixel column or row. On the landscape sheet x = 0.382 gives 1.5 + 6.49 = 7.99, rounded to
  // 8 and drawn at 8.5.
  Gold(p);
  for (double x : xs) p.drawLine(QPointF(std::round(r.left() + x * r.width()) + 0.5, r.top()),
                                 QPointF(std::round(r.left() + x * r.width()) + 0.5, r.bottom()));
  for (double y : ys) p.drawLine(QPointF(r.left(), std::round(r.top() + y * r.height()) + 0.5),
                                 QPointF(r.right(), std::round(r.top() + y * r.height()) + 0.5));
}

// Sheet runs while the arguments are evaluated, so the paper is down before Lines draws on it.
void GridInward(QPainter& p, int, int) { Lines(p, Sheet(p), {1 - kInv, kInv}, {1 - kInv, kInv}); }
void GridOutward(QPainter& p, int, int) { Lines(p, Sheet(p), {0.19, 0.81}, {0.19, 0.81}); }
// Each fraction is half the next one, so the lines crowd towards the left and the top.
void Fibonacci(QPainter& p, int, int) { Lines(p, Sheet(p), {0.125, 0.25, 0.5}, {0.25, 0.5}); }
void Squares(QPainter& p, int, int) { Lines(p, Sheet(p), {0.25, 0.5, 0.75}, {0.5}); }
void Rectangles(QPainter& p, int, int) { Lines(p, Sheet(p), {0.5}, {0.5}); }
void RuleOfThirds(QPainter& p, int, int) { Lines(p, Sheet(p), {1.0 / 3, 2.0 / 3}, {1.0 / 3, 2.0 / 3}); }

// On the landscape sheet h is 11 - 2 = 9, and w is 9, or 13.5 for ovals. The height always leaves
// one unit free above and below.
void Circles(QPainter& p, bool sides, bool ovals) {
  const QRectF r = Sheet(p);
  Gold(p);
  const double h = r.height() - 2;
  const double w = ovals ? h * 1.5 : h;
  if (sides) {
    // The factor 0.7 narrows the side figures. With w = 9 they are 6.3 wide and stand apart, from
    // 2.5 to 8.8 and from 11.2 to 17.5; with w = 13.5 they are 9.45 wide and overlap in the
    // middle.
    p.drawEllipse(QRectF(r.left() + 1, r.top() + 1, w * 0.7, h));
    p.drawEllipse(QRectF(r.right() - 1 - w * 0.7, r.top() + 1, w * 0.7, h));
  } else {
    p.drawEllipse(QRectF(r.center().x() - w / 2, r.top() + 1, w, h));
    // The inner figure shares the sheet's centre and is the outer one scaled by kInv, so 9 becomes
    // about 5.6.
    p.drawEllipse(QRectF(r.center().x() - w * kInv / 2, r.center().y() - h * kInv / 2, w * kInv, h * kInv));
  }
}
void CircleCenter(QPainter& p, int, int) { Circles(p, false, false); }
void CircleSide(QPainter& p, int, int) { Circles(p, true, false); }
void OvalCenter(QPainter& p, int, int) { Circles(p, false, true); }
void OvalSide(QPainter& p, int, int) { Circles(p, true, true); }

void GoldenRect(QPainter& p, bool portrait) {
  const QRectF r = Sheet(p, portrait);
  Gold(p, 2);
  // The inset suits the pen width of 2: on the left the ink covers 1 to 2 and the gold, centred on
  // 3, covers 2 to 4, so they touch without overlapping.
  p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
}
void GoldenRectLand(QPainter& p, int, int) { GoldenRect(p, false); }
void GoldenRectPort(QPainter& p, int, int) { GoldenRect(p, true); }

// A golden spiral of quarter arcs, one in each square cut from the sheet in turn
// (left, top, right, bottom, ...), mirrored to wind from the named corner.
void Spiral(QPainter& p, bool portrait, bool right, bool lower) {
  const QRectF sheet = Sheet(p, portrait);
  // Worked on a landscape box, then turned for portrait.
  const QRectF inner = sheet.adjusted(1, 1, -1, -1);
  // Portrait swaps width and height here, so both forms start from the same 15 x 9 box and the
  // loop needs only one set of cases.
  QRectF box = portrait ? QRectF(0, 0, inner.height(), inner.width()) : QRectF(0, 0, inner.width(), inner.height());
  QPainterPath path;
  for (int k = 0; k < 6; ++k) {
    double s = 0;
    QPointF centre;
    switch (k % 4) {
      case 0:
        s = box.height();
        // The centre is taken from the old left edge, so it must be computed before setLeft moves
        // that edge. In the first step s = 9, the centre is (9, 9) and a 6 x 9 box remains; the
        // other cases keep the same order.
        centre = QPointF(box.left() + s, box.top() + s);
        box.setLeft(box.left() + s);
        break;
      case 1:
        s = box.width();
        centre = QPointF(box.left(), box.top() + s);
        box.setTop(box.top() + s);
        break;
      case 2:
        s = box.height();
        centre = QPointF(box.right() - s, box.top());
        box.setRight(box.right() - s);
        break;
      default:
        s = box.width();
        centre = QPointF(box.left() + s, box.bottom() - s);
        box.setBottom(box.bottom() - s);
        break;
    }
    const QRectF circle(centre.x() - s, centre.y() - s, 2 * s, 2 * s);
    // Qt counts angles counter-clockwise, so the sweep of -90 runs clockwise and the next arc
    // starts at the angle where this one ended. The first goes from (0, 9) to (9, 0), the second
    // from there to (15, 6).
    const double start = 180.0 - 90.0 * k;
    // Only the first arc needs a move; without it arcTo would draw a line from the origin to the
    // arc's start.
    if (k == 0) path.arcMoveTo(circle, start);
    path.arcTo(circle, start, -90);
  }
  QTransform t;
  t.translate(inner.left(), inner.top());
  // This matrix swaps x and y, which turns the landscape box into a portrait one and keeps its
  // upper left corner in place. It stands left of t because Qt applies the left factor first:
  // swap, then shift into the sheet.
  if (portrait) t = QTransform(0, 1, 1, 0, 0, 0) * t;
  QTransform mirror;
  // Read these calls from the last to the first: the sheet's centre goes to the origin, the axes
  // are flipped, and the centre goes back. The inner box has the same centre, so the spiral stays
  // within it.
  mirror.translate(sheet.center().x(), sheet.center().y());
  mirror.scale(right ? -1 : 1, lower ? -1 : 1);
  mirror.translate(-sheet.center().x(), -sheet.center().y());
  Gold(p, 1.2);
  p.drawPath((t * mirror).map(path));
}
// The wrappers differ only in their flags: portrait, then right, then lower.
void SpiralLUL(QPainter& p, int, int) { Spiral(p, false, false, false); }
void SpiralLUR(QPainter& p, int, int) { Spiral(p, false, true, false); }
void SpiralLLL(QPainter& p, int, int) { Spiral(p, false, false, true); }
void SpiralLLR(QPainter& p, int, int) { Spiral(p, false, true, true); }
void SpiralPUL(QPainter& p, int, int) { Spiral(p, true, false, false); }
void SpiralPUR(QPainter& p, int, int) { Spiral(p, true, true, false); }
void SpiralPLL(QPainter& p, int, int) { Spiral(p, true, false, true); }
void SpiralPLR(QPainter& p, int, int) { Spiral(p, true, true, true); }

void HumanFace(QPainter& p, int, int) {
  const QRectF r = Sheet(p, true);
  Gold(p);
  p.drawEllipse(r.adjusted(1.5, 1.5, -1.5, -1.5));
  // Both lines stay inside the oval; the lower one is shorter because the oval narrows there.
  p.drawLine(QPointF(r.left() + 3, r.top() + 7.5), QPointF(r.right() - 3, r.top() + 7.5));
  p.drawLine(QPointF(r.left() + 4, r.top() + 12.5), QPointF(r.right() - 4, r.top() + 12.5));
}

void Triangle(QPainter& p, bool inside) {
  p.setPen(Pen(kInk));
  p.setBrush(kPaper);
  // The box is set by hand for the 19-unit icon: its centre is x = 9.5, which puts the triangle's
  // tip on a pixel centre.
  const QRectF r(1.5, 3.5, 16, 12);
  p.drawRect(r);
  Gold(p, 1.2);
  QPolygonF tri;
  if (inside)
    tri << QPointF(r.center().x(), r.top()) << r.bottomRight() << r.bottomLeft();
  else
    tri << r.topLeft() << QPointF(r.center().x(), r.bottom()) << r.topRight();
  // drawPolygon joins the last point to the first, so three points are enough, and Gold's empty
  // brush leaves the paper visible inside.
  p.drawPolygon(tri);
}
void TriangleIn(QPainter& p, int, int) { Triangle(p, true); }
void TriangleOut(QPainter& p, int, int) { Triangle(p, false); }

void Printer(QPainter& p, int, int) {
  p.setPen(Pen(kInk));
  p.setBrush(kPaper);
  p.drawRect(QRectF(5.5, 2.5, 9, 6));
  // The order makes the layers: the grey body hides the foot of the upper page, and the lower page
  // then covers part of the body.
  p.setBrush(kGrey);
  p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
  p.setBrush(kPaper);
  p.drawRect(QRectF(5.5, 12.5, 9, 5));
  p.setPen(Pen(kBlue));
  p.drawLine(QPointF(7, 14.5), QPointF(13, 14.5));
}

void SaveDefault(QPainter& p, int, int) {
  p.setPen(Pen(kInk));
  p.setBrush(kBlue);
  p.drawRect(QRectF(2.5, 2.5, 15, 15));
  p.setBrush(kPaper);
  p.drawRect(QRectF(5.5, 2.5, 9, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  QPolygonF star;
  for (int k = 0; k < 10; ++k) {
    // The star's ten points are 36 degrees apart, with even ones at radius 4.2 and odd ones at
    // 1.8. Since y grows downwards, -90 degrees points up, so the first tip is at (10, 8.8).
    const double a = -M_PI / 2 + k * M_PI / 5;
    const double rad = k % 2 ? 1.8 : 4.2;
    star << QPointF(10 + rad * std::cos(a), 13 + rad * std::sin(a));
  }
  p.drawPolygon(star);
}

// The small logo: a golden rectangle with its square and a quarter arc.
void Logo(QPainter& p, int, int) {
  const QRectF r(0.5, 4.5, 19, 11.5);
  p.setPen(Pen(kInk));
  p.setBrush(kGold);
  p.drawRect(r);
  p.setPen(Pen(kPaper, 1.2));
  p.drawLine(QPointF(12.5, r.top()), QPointF(12.5, r.bottom()));
  QPainterPath arc;
  arc.moveTo(r.left(), r.bottom());
  // The arc's box is centred on (12.5, 16), the foot of the dividing line. A quarter turn from 180
  // degrees therefore leads from the lower left corner, where the path already stands, to the top
  // of that line.
  arc.arcTo(QRectF(r.left(), r.top(), 24, 23), 180, -90);
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
}

void AlwaysOnTop(QPainter& p, int, int) {
  p.setPen(Pen(kInk));
  p.setBrush(kPaper);
  p.drawRect(QRectF(1.5, 7.5, 12, 10));
  // Drawn second, the blue window covers the corner of the paper one.
  p.setBrush(kBlue);
  p.drawRect(QRectF(6.5, 2.5, 12, 10));
}

void Lock(QPainter& p, int, int) {
  p.setPen(Pen(kInk, 2.5));
  p.setBrush(Qt::NoBrush);
  // drawArc counts in sixteenths of a degree, so this is the upper half of the ellipse. It ends at
  // y = 7.5, where the two legs take over.
  p.drawArc(QRectF(6, 2.5, 8, 10), 0, 180 * 16);
  p.drawLine(QPointF(6, 7.5), QPointF(6, 10));
  p.drawLine(QPointF(14, 7.5), QPointF(14, 10));
  p.setPen(Pen(kInk));
  p.setBrush(kGold);
  // The body comes last so that it covers the ends of the legs, which reach down to y = 10.
  p.drawRoundedRect(QRectF(3.5, 9.5, 13, 9), 1.5, 1.5);
}

void Zoom(QPainter& p, int, int) {
  p.setPen(Pen(kInk, 2));
  p.setBrush(kPaper);
  p.drawEllipse(QRectF(2, 2, 11, 11));
  p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  // The round cap at (12, 12) overlaps the lens's rim, so no gap shows between lens and handle.
  p.drawLine(QPointF(12, 12), QPointF(17.5, 17.5));
  p.setPen(Pen(kBlue, 1.5));
  p.drawLine(QPointF(5, 7.5), QPointF(10, 7.5));
  p.drawLine(QPointF(7.5, 5), QPointF(7.5, 10));
}

// Flags, 20 x 14: stripes across or down, in order.
void Stripes(QPainter& p, bool across, std::initializer_list<QColor> colours) {
  // A double keeps the division from truncating: three stripes across are each 14 / 3, about 4.67
  // high, and together fill the flag.
  const double n = static_cast<double>(colours.size());
  int k = 0;
  p.setPen(Qt::NoPen);
  for (const QColor& c : colours) {
    p.setBrush(c);
    if (across)
      p.drawRect(QRectF(0, 14 * k / n, 20, 14 / n));
    else
      p.drawRect(QRectF(20 * k / n, 0, 20 / n, 14));
    ++k;
  }
  // The frame is translucent and drawn after the stripes, so it darkens their edges and keeps
  // white stripes visible on a light background.
  p.setPen(Pen(QColor(0, 0, 0, 90)));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 19, 13));
}
void FlagEnglish(QPainter& p, int, int) {
  Stripes(p, true, {Qt::white});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xc8, 0x10, 0x2e));
  // Both bars are 3 wide and centred on (10, 7). They are drawn after the frame and so cover it
  // where they reach the edge.
  p.drawRect(QRectF(8.5, 0, 3, 14));
  p.drawRect(QRectF(0, 5.5, 20, 3));
}
void FlagGerman(QPainter& p, int, int) { Stripes(p, true, {Qt::black, QColor(0xdd, 0, 0), QColor(0xff, 0xce, 0)}); }
void FlagSpanish(QPainter& p, int, int) {
  // Repeating a colour widens its stripe: the heights here are 3.5, 7 and 3.5.
  Stripes(p, true, {QColor(0xc6, 0x0b, 0x1e), QColor(0xff, 0xc4, 0), QColor(0xff, 0xc4, 0), QColor(0xc6, 0x0b, 0x1e)});
}
void FlagFrench(QPainter& p, int, int) { Stripes(p, false, {QColor(0, 0x23, 0x95), Qt::white, QColor(0xed, 0x29, 0x39)}); }
void FlagItalian(QPainter& p, int, int) { Stripes(p, false, {QColor(0, 0x92, 0x46), Qt::white, QColor(0xce, 0x2b, 0x37)}); }
void FlagHungarian(QPainter& p, int, int) { Stripes(p, true, {QColor(0xce, 0x29, 0x39), Qt::white, QColor(0x47, 0x70, 0x50)}); }
void FlagPolish(QPainter& p, int, int) { Stripes(p, true, {Qt::white, QColor(0xdc, 0x14, 0x3c)}); }
void FlagPortuguese(QPainter& p, int, int) {
  // Two of five parts are green, so the colours meet at x = 8, where the disc is centred.
  Stripes(p, false, {QColor(0, 0x66, 0), QColor(0, 0x66, 0), QColor(0xff, 0, 0), QColor(0xff, 0, 0), QColor(0xff, 0, 0)});
  p.setPen(Pen(QColor(0xff, 0xcc, 0)));
  p.setBrush(QColor(0xff, 0xcc, 0));
  p.drawEllipse(QPointF(8, 7), 2.6, 2.6);
}

}  // namespace

// The drawing functions ignore their two int arguments and use fixed coordinates, so a size given
// here must agree with the coordinates in the function.
REGISTER_ICON("vGridInward", 20, 20, GridInward);
REGISTER_ICON("vGridOutward", 20, 20, GridOutward);
REGISTER_ICON("vCircleCenter", 20, 20, CircleCenter);
REGISTER_ICON("vCircleSide", 20, 20, CircleSide);
REGISTER_ICON("vOvalCenter", 20, 20, OvalCenter);
REGISTER_ICON("vOvalSide", 20, 20, OvalSide);
REGISTER_ICON("vGoldenRectLand", 20, 20, GoldenRectLand);
REGISTER_ICON("vGoldenRectPort", 20, 20, GoldenRectPort);
REGISTER_ICON("vGoldSpiralLUL", 20, 20, SpiralLUL);
REGISTER_ICON("vGoldSpiralLUR", 20, 20, SpiralLUR);
REGISTER_ICON("vGoldSpiralLLL", 20, 20, SpiralLLL);
REGISTER_ICON("vGoldSpiralLLR", 20, 20, SpiralLLR);
REGISTER_ICON("vGoldSpiralPUL", 20, 20, SpiralPUL);
REGISTER_ICON("vGoldSpiralPUR", 20, 20, SpiralPUR);
REGISTER_ICON("vGoldSpiralPLL", 20, 20, SpiralPLL);
REGISTER_ICON("vGoldSpiralPLR", 20, 20, SpiralPLR);
REGISTER_ICON("vFibonacci", 20, 20, Fibonacci);
REGISTER_ICON("vSquares", 20, 20, Squares);
REGISTER_ICON("vRectangles", 20, 20, Rectangles);
REGISTER_ICON("vRuleOf3rds", 20, 20, RuleOfThirds);
REGISTER_ICON("vHumanFace", 20, 20, HumanFace);
REGISTER_ICON("lxicon19trianglein", 19, 19, TriangleIn);
REGISTER_ICON("lxicon19triangleout", 19, 19, TriangleOut);
REGISTER_ICON("lxicon20print", 20, 20, Printer);
REGISTER_ICON("lxicon20savedefault", 20, 20, SaveDefault);
REGISTER_ICON("lxlogo20", 20, 20, Logo);
REGISTER_ICON("lxicon20AOTOn", 20, 20, AlwaysOnTop);
REGISTER_ICON("lxicon20lock", 20, 20, Lock);
REGISTER_ICON("lxicon20zoom", 20, 20, Zoom);
// The height of 14 matches the number written into Stripes.
REGISTER_ICON("zen", 20, 14, FlagEnglish);
REGISTER_ICON("zde", 20, 14, FlagGerman);
REGISTER_ICON("zes", 20, 14, FlagSpanish);
REGISTER_ICON("zfr", 20, 14, FlagFrench);
REGISTER_ICON("zit", 20, 14, FlagItalian);
REGISTER_ICON("zhu", 20, 14, FlagHungarian);
REGISTER_ICON("zpo", 20, 14, FlagPolish);
REGISTER_ICON("zpt", 20, 14, FlagPortuguese);
