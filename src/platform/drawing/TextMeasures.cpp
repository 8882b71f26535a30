#include "platform/drawing/TextMeasures.h"

#include <QGuiApplication>
#include <QHashFunctions>
#include <QTextLayout>
#include <QTextOption>
#include <utility>

// Lines of text kept before the measures start afresh: far more than the labels of the
// largest grid.
constexpr std::size_t kManyLines = 1 << 14;

std::size_t TextMeasures::Hash::operator()(const FontKey& k) const { return qHashMulti(0, k.Family, k.PixelSize); }
std::size_t TextMeasures::Hash::operator()(const LineKey& k) const { return qHashMulti(0, k.FontId, k.Text); }
std::size_t TextMeasures::Hash::operator()(const WrapKey& k) const {
  return qHashMulti(0, k.FontId, k.Paragraph, k.Width);
}

const TextMeasures::Font& TextMeasures::FontOf(const QString& family, int pixelSize) {
  const QFont application = QGuiApplication::font();
  if (!(application == application_) || application.resolveMask() != application_.resolveMask()) {
    fonts_.clear();
    lines_.clear();
    wraps_.clear();
    application_ = application;
    ++generation_;
  }
  const FontKey key{family, pixelSize};
  if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  QFont font = application;
  if (!family.isEmpty()) font.setFamily(family);
  font.setPixelSize(pixelSize);
  const int id = static_cast<int>(fonts_.size());
  const QFontMetricsF metrics(font, &device_);
  return fonts_.emplace(key, Font{font, metrics, id, metrics.ascent(), metrics.descent()}).first->second;
}

const TextMeasures::Line& TextMeasures::Measure(const Font& font, const QString& text) {
  if (lines_.size() >= kManyLines) lines_.clear();
  LineKey key{font.Id, text};
  if (const auto found = lines_.find(key); found != lines_.end()) return found->second;
  Line line{text, font.Metrics.horizontalAdvance(text), font.Metrics.boundingRect(text),
            ShapeText(text, font.Value, &device_)};
  return lines_.emplace(std::move(key), std::move(line)).first->second;
}

const QStringList& TextMeasures::Wrap(const Font& font, const QString& paragraph, double width) {
  if (wraps_.size() >= kManyLines) wraps_.clear();
  WrapKey key{font.Id, paragraph, width};
  if (const auto found = wraps_.find(key); found != wraps_.end()) return found->second;
  QStringList lines;
  if (!paragraph.isEmpty()) {
    QTextLayout layout(paragraph, font.Value, &device_);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      QString text = paragraph.mid(line.textStart(), line.textLength());
      while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
      lines << text;
    }
    layout.endLayout();
  }
  if (lines.isEmpty()) lines << QString();
  return wraps_.emplace(std::move(key), std::move(lines)).first->second;
}
