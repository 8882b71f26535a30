#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The system colour picker: a modal colour dialog with a title, opened at a start
// colour. Tests replace the source.
namespace ColorPicker {

// The chosen colour, or nothing when the user cancels.
using Source = std::function<std::optional<QColor>(const QString& title, const QColor& start)>;

std::optional<QColor> Pick(const QString& title, const QColor& start, QWidget* parent = nullptr);

// An empty source puts the system dialog back.
void SetSource(Source source);

}  // namespace ColorPicker
