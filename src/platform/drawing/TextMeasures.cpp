#include "platform/drawing/TextMeasures.h"

#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <utility>

namespace {

// Qt draws every glyph of a font with colour glyphs (bitmaps, palette layers or pictures)
// in its own colours, whatever the pen; of each kind the smaller table is enough to ask.
bool ColourFont(const QRawFont& font) {
  for (const char* table : {"CBLC", "CPAL", "sbix", "SVG "})
    if (!font.fontTable(table).isEmpty()) return true;
  return false;
}

// The line shaped in font on device; null, so that drawText draws it, where its runs
// might not paint what drawText paints: with characters written right to left or taking
// their neighbours' direction, combining marks, controls, format characters, line or
// paragraph separators, objects, surrogates, private or unassigned code points.
std::shared_ptr<const ShapedText> ShapeText(const QString& text, const QFont& font, QPaintDevice* device) {
  if (text.isEmpty()) return nullptr;
  using Q = QChar;
  constexpr Q::Category kCategories[] = {
      Q::Mark_NonSpacing, Q::Mark_SpacingCombining, Q::Mark_Enclosing, Q::Other_Control, Q::Other_Format,
      Q::Other_Surrogate, Q::Other_PrivateUse, Q::Other_NotAssigned, Q::Separator_Line, Q::Separator_Paragraph};
  constexpr Q::Direction kDirections[] = {Q::DirR, Q::DirAL, Q::DirAN, Q::DirNSM};
  const auto drawnWithDrawText = [&](char32_t c) {
    return std::ranges::count(kCategories, Q::category(c)) || std::ranges::count(kDirections, Q::direction(c)) ||
           c == Q::ObjectReplacementCharacter;
  };
  if (std::ranges::any_of(text.toUcs4(), drawnWithDrawText)) return nullptr;
  QTextLayout layout(text, font, device);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (!line.isValid()) return nullptr;
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  // The runs' glyphs stand on the line's baseline; both are whole 64ths, so moving them
  // to a baseline at 0 is exact.
  const double baseline = line.ascent();
  auto shaped = std::make_shared<ShapedText>();
  for (QGlyphRun run : line.glyphRuns()) {
    QList<QPointF> positions = run.positions();
    for (QPointF& p : positions) p.ry() -= baseline;
    run.setPositions(positions);
    shaped->RunsInOwnColours.push_back(ColourFont(run.rawFont()));
    shaped->OwnColours = shaped->OwnColours || shaped->RunsInOwnColours.back();
    shaped->Runs.push_back(std::move(run));
  }
  return shaped;
}

}  // namespace

// Lines, or wraps, kept before they go: far more than the labels of the largest grid.
constexpr std::size_t kManyLines = 1 << 14;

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
