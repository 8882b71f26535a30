#include "platform/drawing/TextMeasures.h"

#include <QGuiApplication>
#include <QHashFunctions>
#include <utility>

// Lines of text kept before the measures start afresh: far more than the labels of the
// largest grid.
constexpr std::size_t kManyLines = 1 << 14;

std::size_t TextMeasures::Hash::operator()(const FontKey& k) const { return qHashMulti(0, k.Family, k.PixelSize); }
std::size_t TextMeasures::Hash::operator()(const LineKey& k) const { return qHashMulti(0, k.FontId, k.Text); }

const TextMeasures::Font& TextMeasures::FontOf(const QString& family, int pixelSize) {
  const QFont application = QGuiApplication::font();
  if (!(application == application_) || application.resolveMask() != application_.resolveMask()) {
    fonts_.clear();
    lines_.clear();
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
