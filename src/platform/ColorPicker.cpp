#include "platform/ColorPicker.h"

#include <QColorDialog>

namespace ColorPicker {
namespace {

Source& Replacement() {
  static Source source;
  return source;
}

}  // namespace

std::optional<QColor> Pick(const QString& title, const QColor& start, QWidget* parent) {
  if (Replacement()) return Replacement()(title, start);
  const QColor chosen = QColorDialog::getColor(start, parent, title);
  // The dialog answers a cancel with an invalid colour.
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

void SetSource(Source source) { Replacement() = std::move(source); }

}  // namespace ColorPicker
