#pragma once

#include <QLineEdit>
#include <algorithm>

#include "platform/Numbers.h"

// How the main window's handlers read a number field: the lenient conversion taken
// to a whole number.
namespace FieldValue {

// Line counts are stored as read; the conversion saturates, so one step either way
// cannot overflow.
inline int Count(const QLineEdit* field) { return Int(Val(field->text())); }

// Sizes, borders and line widths stay in a range where doubling them and adding
// sizes cannot overflow (the same bound the size fields' own handlers apply).
inline constexpr int kSizeLimit = 1 << 20;
inline int Size(const QLineEdit* field) { return std::clamp(Int(Val(field->text())), -kSizeLimit, kSizeLimit); }

}  // namespace FieldValue
