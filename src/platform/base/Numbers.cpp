#include "platform/base/Numbers.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

double Round(double x) { return std::round(x); }

int Int(double x) {
  if (std::isnan(x)) return 0;
  if (x >= kIntLimit) return kIntLimit;
  if (x <= -kIntLimit) return -kIntLimit;
  return static_cast<int>(x);  // truncates toward zero
}

namespace {

bool IsDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// Decimal exponents are clamped here while they are read: anything past it is far
// outside the range of a double already, and the clamp keeps the sum below from
// overflowing however many exponent digits were typed.
constexpr long kExponentClamp = 100000;

}  // namespace

double Val(const QString& text) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;

  bool negative = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }

  // The mantissa's digits without the point; pointPos counts the digits before it.
  std::string digits;
  long pointPos = 0;
  bool sawDigit = false;
  while (i < n && IsDigit(text[i])) {
    digits.push_back(static_cast<char>(text[i].unicode()));
    ++pointPos;
    sawDigit = true;
    ++i;
  }
  if (i < n && text[i] == u'.') {
    qsizetype j = i + 1;
    while (j < n && IsDigit(text[j])) {
      digits.push_back(static_cast<char>(text[j].unicode()));
      sawDigit = true;
      ++j;
    }
    i = j;
  }
  if (!sawDigit) return 0.0;

  // An exponent counts only when at least one digit follows the 'e' and its sign.
  long exponent = 0;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    qsizetype j = i + 1;
    bool expNegative = false;
    if (j < n && (text[j] == u'+' || text[j] == u'-')) {
      expNegative = text[j] == u'-';
      ++j;
    }
    if (j < n && IsDigit(text[j])) {
      while (j < n && IsDigit(text[j])) {
        if (exponent < kExponentClamp) exponent = exponent * 10 + (text[j].unicode() - '0');
        ++j;
      }
      if (exponent > kExponentClamp) exponent = kExponentClamp;
      if (expNegative) exponent = -exponent;
    }
  }

  // Drop leading zeros so that the magnitude of the first significant digit is known.
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0.0;
  // The value is 0.<significant digits> x 10^magnitude.
  const long magnitude = pointPos - static_cast<long>(first) + exponent;

  std::string normal = "0.";
  normal.append(digits, first, std::string::npos);
  normal += 'e';
  normal += std::to_string(magnitude);

  double value = 0;
  const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Too large saturates at the largest finite double, too small is zero.
    value = magnitude > 0 ? DBL_MAX : 0.0;
  } else if (ec != std::errc() || !std::isfinite(value)) {
    value = magnitude > 0 ? DBL_MAX : 0.0;
  }
  if (value == 0.0) return 0.0;  // never -0
  return negative ? -value : value;
}

// The value is rounded from its shortest round-trip decimal text, so that a number
// that was typed or stored as 2.675 rounds like the 2.675 the user sees, not like the
// binary value just below it; halves go away from zero.
QString Format(double value, const QString& pattern) {
  if (!std::isfinite(value)) value = 0;

  // Pattern: integer placeholders before the first '.', fraction placeholders after.
  int intZeros = 0;       // '0' placeholders of the integer part: digits always shown
  int fracPlaces = 0;     // all placeholders after the point: the last place rounded to
  int fracMinShown = 0;   // placeholders up to the last '0' after the point
  bool afterPoint = false;
  for (const QChar c : pattern) {
    if (c == u'.') {
      afterPoint = true;
    } else if (c == u'#' || c == u'0') {
      if (afterPoint) {
        ++fracPlaces;
        if (c == u'0') fracMinShown = fracPlaces;
      } else if (c == u'0') {
        ++intZeros;
      }
    }
    // Other characters carry no meaning in the patterns this program uses; they are skipped.
  }
  if (intZeros < 1) intZeros = 1;  // a number always shows at least "0" before its point

  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);

  // A whole number, as pixel places are: its digits as they stand, below 10^15 exact in
  // a double and in a long long; zeros after the point as far as the pattern's '0's ask.
  constexpr int kFewPlaces = 32;
  if (magnitude < 1e15 && magnitude == std::floor(magnitude) && intZeros <= kFewPlaces && fracMinShown <= kFewPlaces) {
    char whole[24];
    const int count = static_cast<int>(
        std::to_chars(whole, whole + sizeof whole, static_cast<long long>(magnitude)).ptr - whole);
    char out[2 * kFewPlaces + sizeof whole + 2];
    int n = 0;
    if (negative && magnitude != 0) out[n++] = '-';
    for (int k = count; k < intZeros; ++k) out[n++] = '0';
    for (int k = 0; k < count; ++k) out[n++] = whole[k];
    if (fracMinShown > 0) out[n++] = '.';
    for (int k = 0; k < fracMinShown; ++k) out[n++] = '0';
    return QString::fromLatin1(out, n);
  }

  // Shortest round-trip scientific text: d[.ddd]e±x.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  std::string sci(buf, res.ptr);
  const std::size_t ePos = sci.find('e');
  std::string digits;
  for (std::size_t k = 0; k < ePos; ++k)
    if (sci[k] != '.') digits.push_back(sci[k]);
  // digits = D, value = 0.D x 10^pointPos
  long pointPos = std::stol(sci.substr(ePos + 1)) + 1;  // zero reads "0e+00": digits "0", pointPos 1

  // Keep the digits down to the pattern's last place and round half away from zero.
  const long keep = pointPos + fracPlaces;
  if (keep < 0) {
    digits.clear();
  } else if (keep < static_cast<long>(digits.size())) {
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      long k = keep - 1;
      while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') {
        digits[static_cast<std::size_t>(k)] = '0';
        --k;
      }
      if (k >= 0) {
        ++digits[static_cast<std::size_t>(k)];
      } else {
        digits.insert(digits.begin(), '1');
        ++pointPos;
      }
    }
  }

  // The digit at decimal place p (p >= 0 integer places counted from the point to the
  // left starting at 0, p < 0 fraction places) read from the kept digits.
  auto digitAt = [&](long indexFromLeft) -> char {
    if (indexFromLeft < 0 || indexFromLeft >= static_cast<long>(digits.size())) return '0';
    return digits[static_cast<std::size_t>(indexFromLeft)];
  };

  std::string intPart;
  for (long k = 0; k < pointPos; ++k) intPart.push_back(digitAt(k));
  const std::size_t nonZero = intPart.find_first_not_of('0');
  intPart = nonZero == std::string::npos ? std::string() : intPart.substr(nonZero);
  if (static_cast<int>(intPart.size()) < intZeros)
    intPart = std::string(static_cast<std::size_t>(intZeros) - intPart.size(), '0') + intPart;

  std::string fracPart;
  for (long k = 0; k < fracPlaces; ++k) fracPart.push_back(digitAt(pointPos + k));
  bool anyDigit = intPart.find_first_not_of('0') != std::string::npos ||
                  fracPart.find_first_not_of('0') != std::string::npos;
  // '#' places after the point show only as far as the value needs them.
  while (static_cast<int>(fracPart.size()) > fracMinShown && fracPart.back() == '0') fracPart.pop_back();

  std::string out;
  if (negative && anyDigit) out.push_back('-');
  out += intPart;
  if (!fracPart.empty()) {
    out.push_back('.');
    out += fracPart;
  }
  return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

int FieldNumber(const QString& text) { return std::clamp(Int(Val(text)), -kFieldLimit, kFieldLimit); }
