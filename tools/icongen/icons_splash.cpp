// The splash banner and its mask. The mask is black where the banner shows and white
// where it hides, with grey at the rounded corners' edge so they come out smooth.
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "IconRegistry.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 160;
constexpr double kCornerRadius = 16;
constexpr double kPhi = 1.6180339887498949;

const QColor kGold(0xf2, 0xc1, 0x4e);
const QColor kGoldLight(0xff, 0xe3, 0x94);
const QColor kAmber(0xe0, 0x8e, 0x1b);

// The one outline both pictures share.
QPainterPath Outline() {
  QPainterPath path;
  path.addRoundedRect(QRectF(0, 0, kWidth, kHeight), kCornerRadius, kCornerRadius);
  return path;
}

QString SansFamily() {
  const QStringList families = QFontDatabase::families();
  for (const char* wanted : {"Inter", "Noto Sans", "DejaVu Sans", "Liberation Sans", "Nimbus Sans"}) {
    if (families.contains(QString::fromLatin1(wanted))) return QString::fromLatin1(wanted);
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// A golden rectangle cut into its squares, with the quarter circles of the spiral.
// Squares are cut left, top, right, bottom in turn; each arc turns clockwise through
// its square and ends where the next one begins.
void DrawGoldenSpiral(QPainter& p, QRectF rect, int steps) {
  QPainterPath squares;
  QPainterPath spiral;
  for (int i = 0; i < steps; ++i) {
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    QRectF square;
    QPointF centre;
    switch (i % 4) {
      case 0:
        square = QRectF(x, y, h, h);
        centre = QPointF(x + h, y + h);
        rect = QRectF(x + h, y, w - h, h);
        break;
      case 1:
        square = QRectF(x, y, w, w);
        centre = QPointF(x, y + w);
        rect = QRectF(x, y + w, w, h - w);
        break;
      case 2:
        square = QRectF(x + w - h, y, h, h);
        centre = QPointF(x + w - h, y);
        rect = QRectF(x, y, w - h, h);
        break;
      default:
        square = QRectF(x, y + h - w, w, w);
        centre = QPointF(x + w, y + h - w);
        rect = QRectF(x, y, w, h - w);
        break;
    }
    squares.addRect(square);
    const double r = square.width();
    const QRectF circle(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    if (i == 0) spiral.arcMoveTo(circle, 180);
    spiral.arcTo(circle, 180 - 90 * (i % 4), -90);
  }

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(kGold.red(), kGold.green(), kGold.blue(), 70), 1.0));
  p.drawPath(squares);

  // A soft glow under the spiral, then the line itself.
  p.setPen(QPen(QColor(kAmber.red(), kAmber.green(), kAmber.blue(), 60), 5.0, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(spiral);
  QLinearGradient line(rect.topLeft() - QPointF(120, 80), rect.bottomRight() + QPointF(20, 20));
  line.setColorAt(0.0, kAmber);
  line.setColorAt(1.0, kGoldLight);
  p.setPen(QPen(QBrush(line), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(spiral);
}

void DrawBanner(QPainter& p, int width, int height) {
  // Opaque everywhere, corners included: the mask decides what shows.
  QLinearGradient background(0, 0, width, height);
  background.setColorAt(0.0, QColor(0x22, 0x25, 0x33));
  background.setColorAt(1.0, QColor(0x0d, 0x0f, 0x16));
  p.fillRect(QRectF(0, 0, width, height), background);

  const double spiralHeight = 104;
  const QRectF golden(20, (height - spiralHeight) / 2, spiralHeight * kPhi, spiralHeight);

  QRadialGradient glow(golden.center(), golden.width() * 0.7);
  glow.setColorAt(0.0, QColor(kAmber.red(), kAmber.green(), kAmber.blue(), 40));
  glow.setColorAt(1.0, QColor(kAmber.red(), kAmber.green(), kAmber.blue(), 0));
  p.fillRect(QRectF(0, 0, width, height), glow);

  DrawGoldenSpiral(p, golden, 9);

  // The name, sized to fit the space right of the spiral.
  const double textLeft = golden.right() + 16;
  const double textRight = width - 18;
  QFont font(SansFamily());
  font.setWeight(QFont::DemiBold);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
  const QString name = QStringLiteral("Lunavarex");
  double size = 40;
  for (; size > 12; size -= 0.5) {
    font.setPixelSize(static_cast<int>(size));
    if (QFontMetricsF(font).horizontalAdvance(name) <= textRight - textLeft) break;
  }
  font.setPixelSize(static_cast<int>(size));
  const QFontMetricsF metrics(font);
  const double nameWidth = metrics.horizontalAdvance(name);
  const double baseline = height / 2.0 + metrics.capHeight() / 2 - 6;
  const double nameLeft = textRight - nameWidth;

  QPainterPath text;
  text.addText(QPointF(nameLeft, baseline), font, name);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 120));
  p.drawPath(text.translated(0, 1.5));
  QLinearGradient fill(0, baseline - metrics.capHeight(), 0, baseline);
  fill.setColorAt(0.0, kGoldLight);
  fill.setColorAt(1.0, kGold);
  p.setBrush(fill);
  p.drawPath(text);

  // A golden rule under the name, and the line that says what the program is for.
  const double ruleY = baseline + 10.5;
  QLinearGradient rule(nameLeft, 0, textRight, 0);
  rule.setColorAt(0.0, QColor(kGold.red(), kGold.green(), kGold.blue(), 0));
  rule.setColorAt(0.35, kGold);
  rule.setColorAt(1.0, kGold);
  p.setPen(QPen(QBrush(rule), 1.0));
  p.drawLine(QPointF(nameLeft, ruleY), QPointF(textRight, ruleY));

  QFont small(SansFamily());
  small.setPixelSize(10);
  small.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
  p.setFont(small);
  p.setPen(QColor(0xc9, 0xb2, 0x84));
  const QString tagline = QStringLiteral("proportion guides");
  const double taglineWidth = QFontMetricsF(small).horizontalAdvance(tagline);
  p.drawText(QPointF(textRight - taglineWidth, ruleY + 17), tagline);

  // A fine golden edge just inside the outline.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(kGold.red(), kGold.green(), kGold.blue(), 150), 1.0));
  p.drawRoundedRect(QRectF(1.5, 1.5, width - 3, height - 3), kCornerRadius - 1.5, kCornerRadius - 1.5);
}

void DrawBannerMask(QPainter& p, int, int) {
  p.fillPath(Outline(), Qt::black);
}

}  // namespace

REGISTER_PICTURE("LXBanner", kWidth, kHeight, DrawBanner);
REGISTER_PICTURE("LXBannerMask", kWidth, kHeight, DrawBannerMask);
