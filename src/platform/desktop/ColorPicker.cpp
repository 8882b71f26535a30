/*
 * Hands the colour question to whichever desktop is in place when it is asked.
 */
#include "platform/desktop/ColorPicker.h"

#include "platform/desktop/Desktop.h"

namespace ColorPicker {

std::optional<QColor> Pick(const QString& title, const QColor& start, QWidget* parent) {
  return TheDesktop().PickColor(title, start, parent);
}

}  // namespace ColorPicker
