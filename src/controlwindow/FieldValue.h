#pragma once

#include <QLineEdit>

#include "platform/base/Numbers.h"

// How the main window's handlers read a number field: the lenient conversion taken
// to a whole number.
namespace FieldValue {

// Line counts are stored as read; the conversion saturates, so one step either way
// cannot overflow.
inline int Count(const QLineEdit* field) { return Int(Val(field->text())); }

// Sizes, borders and line widths stay in a range where doubling them and adding
// sizes cannot overflow.
inline int Size(const QLineEdit* field) { return FieldNumber(field->text()); }

}  // namespace FieldValue
