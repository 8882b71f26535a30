#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

// The system colour picker: a modal colour dialog with a title, opened at a start
// colour, shown by the desktop in place (platform/desktop/Desktop.h).
namespace ColorPicker {

// The chosen colour, or nothing when the user cancels.
std::optional<QColor> Pick(const QString& title, const QColor& start, QWidget* parent = nullptr);

}  // namespace ColorPicker
