#pragma once

#include <QLineEdit>
#include <QWidget>

#include "platform/base/Numbers.h"
#include "platform/widgets/WriteKit.h"
#include "platform/widgets/DigitField.h"
#include "platform/widgets/UpDownArrows.h"

// The steps of the number rows (line counts, line width, border). They only rewrite
// the field; the field's own handler applies the value.
namespace NumberRowSteps {

using Reader = int (*)(const QLineEdit*);

// One arrow click: short of the limit, the arrow writes the value one step on, repaints
// and stores what the field's handler took of it (a border stops where the grid can
// carry no wider one); at the limit it stores the limit and leaves the field and the
// overlay as they are.
inline void Arrow(DigitField* field, UpDownArrows* arrows, int& setting, int step, int limit, Reader read) {
  const int v = read(field);
  if (step > 0 ? v < limit : v > limit) {
    WriteKit::SetText(field, Format(v + step, QStringLiteral("####")));
    arrows->update();
    setting = read(field);
  } else {
    setting = limit;
  }
}

// One wheel event, unbounded: toward the user lowers the value, away raises it.
inline void Wheel(DigitField* field, QWidget* wheeled, int dy, Reader read) {
  if (dy == 0) return;
  const int v = read(field);
  WriteKit::SetText(field, Format(dy > 0 ? v - 1 : v + 1, QStringLiteral("####")));
  wheeled->update();
}

}  // namespace NumberRowSteps
