#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <unordered_map>

#include "platform/drawing/DrawCalls.h"

// Text as a picture measures it on its font device: fonts by family and pixel size, a
// line's advance and bounds (as Qt's font metrics give them) and shaping, and the lines
// a paragraph wraps into, each worked out once and kept for redraws of the same labels.
// All goes when the application's font changed; the lines, or wraps, when they grow many.
class TextMeasures {
 public:
  struct Line {
    QString Text;        // as measured: lines drawn of it share it, and compare at once
    double Advance = 0;  // QFontMetricsF::horizontalAdvance
    QRectF Bounds;       // QFontMetricsF::boundingRect
    std::shared_ptr<const ShapedText> Shaped;  // ShapeText
  };
  // The application's font in family (own if empty) at pixelSize, measured on the device.
  struct Font {
    QFont Value;
    QFontMetricsF Metrics;
    int Id;  // names the font among those kept
    double Ascent, Descent;  // the metrics' own, asked once
  };
  // Times the kept fonts were dropped: one who keeps a Font it was given sees it gone.
  int Generation() const { return generation_; }
  const Font& FontOf(const QString& family, int pixelSize);
  const Line& Measure(const Font& font, const QString& text);
  // The lines a paragraph (no line breaks) falls into at width, less their ending blanks:
  // broken at Unicode word boundaries; a word wider than the width keeps its line.
  const QStringList& Wrap(const Font& font, const QString& paragraph, double width);

 private:
  struct FontKey {
    QString Family;
    int PixelSize;
    friend bool operator==(const FontKey&, const FontKey&) = default;
  };
  struct LineKey {
    int FontId;
    QString Text;
    friend bool operator==(const LineKey&, const LineKey&) = default;
  };
  struct WrapKey {
    int FontId;
    QString Paragraph;
    double Width;
    friend bool operator==(const WrapKey&, const WrapKey&) = default;
  };
  struct Hash {
    std::size_t operator()(const FontKey& k) const { return qHashMulti(0, k.Family, k.PixelSize); }
    std::size_t operator()(const LineKey& k) const { return qHashMulti(0, k.FontId, k.Text); }
    std::size_t operator()(const WrapKey& k) const { return qHashMulti(0, k.FontId, k.Paragraph, k.Width); }
  };
  QImage device_{1, 1, QImage::Format_RGB32};
  QFont application_;  // the application's font the fonts were made from
  int generation_ = 0;
  std::unordered_map<FontKey, Font, Hash> fonts_;
  std::unordered_map<LineKey, Line, Hash> lines_;
  std::unordered_map<WrapKey, QStringList, Hash> wraps_;
};
