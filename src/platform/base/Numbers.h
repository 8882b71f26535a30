#pragma once

#include <QString>

// The one set of number conversions used everywhere above the platform layer.

// Nearest whole number, halves away from zero.
double Round(double x);

// The real-to-Integer conversion: truncation toward zero, saturating at +-2^30 so
// that later arithmetic cannot overflow; NaN gives 0.
int Int(double x);
inline constexpr int kIntLimit = 1 << 30;

// Lenient text-to-number conversion: leading blanks, optional sign, digits, optional
// '.' and digits, optional exponent; stops at the first other character; text that
// starts with no number reads 0. Never throws, never gives inf or NaN.
double Val(const QString& text);

// A number field's whole value: the lenient conversion taken to a whole number and
// kept within +-kFieldLimit, where doubling it and adding sizes cannot overflow.
inline constexpr int kFieldLimit = 1 << 20;
int FieldNumber(const QString& text);

// Pattern formatter ("####", "#####.0", "##0.000", ...): '#' is a digit shown only as
// far as needed, '0' a digit always shown; all integer digits are shown even past
// the pattern; the value is rounded half away from zero at the pattern's last
// place; '.' is the decimal point; never "-0"; negatives as "-n".
QString Format(double value, const QString& pattern);
