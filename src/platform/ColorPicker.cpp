#include "platform/ColorPicker.h"

#include <QColorDialog>

#include "platform/QtDesktop.h"

namespace ColorPicker {

std::optional<QColor> Pick(const QString& title, const QColor& start, QWidget* parent) {
  return TheDesktop().PickColor(title, start, parent);
}

}  // namespace ColorPicker

std::optional<QColor> QtDesktop::PickColor(const QString& title, const QColor& start, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(start, parent, title);
  // The dialog answers a cancel with an invalid colour.
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}
