#include "platform/base/Numbers.h"

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NumbersTest, RoundTakesHalvesAwayFromZero) {
  struct Case {
    double in, out;
  };
  const Case cases[] = {
      {0.5, 1},   {1.5, 2},    {2.5, 3},   {100.5, 101}, {-0.5, -1}, {-1.5, -2}, {-2.5, -3},
      {0.4, 0},   {-0.4, -0},  {1.4, 1},   {-1.6, -2},   {0, 0},
      // The largest double below one half: adding 0.5 and flooring would give 1.
      {0.49999999999999994, 0},
      {4503599627370497.0, 4503599627370497.0},  // beyond 2^52 every double is whole
  };
  for (const Case& c : cases) EXPECT_EQ(Round(c.in), c.out) << c.in;
}

TEST(NumbersTest, IntTruncatesTowardZeroAndSaturates) {
  struct Case {
    double in;
    int out;
  };
  const Case cases[] = {
      {2.9, 2},           {-2.9, -2},         {0.999, 0},         {-0.999, 0},
      {kNaN, 0},          {1e20, kIntLimit},  {-1e20, -kIntLimit}, {kInf, kIntLimit},
      {-kInf, -kIntLimit}, {1073741823.5, 1073741823}, {-1073741824.0, -kIntLimit},
      {4294967296.0, kIntLimit},
  };
  for (const Case& c : cases) EXPECT_EQ(Int(c.in), c.out) << c.in;
  // The limit leaves room for sums and doublings of converted values.
  EXPECT_EQ(kIntLimit, 1 << 30);
}

TEST(NumbersTest, ValReadsTheLeadingNumberOnly) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"", 0},           {"   ", 0},       {"42", 42},         {"  42", 42},      {"\t-7", -7},
      {"+3.5", 3.5},     {"007", 7},       {".5", 0.5},        {"5.", 5},         {"-.25", -0.25},
      {"1E3", 1000},     {"2.5e-1", 0.25}, {"1e+2", 100},      {"12abc", 12},     {"  -3.5e2x", -350},
      {"1.5.3", 1.5},    {"1,5", 1},       {"1 000", 1},       {"0x1A", 0},       {"0.1", 0.1},
      // Not numbers at all.
      {"abc", 0},        {"-", 0},         {"+", 0},           {".", 0},          {"-.", 0},
      {"- 5", 0},        {"e5", 0},        {"inf", 0},         {"nan", 0},        {"Infinity", 0},
      {"\n5", 0},        // only spaces and tabs are blanks
      // An 'e' without digits is no exponent: the number ends before it.
      {"1e", 1},         {"1e+", 1},       {"1e-", 1},         {"2E", 2},         {"3ex", 3},
      {"1e 5", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(NumbersTest, ValSaturatesInsteadOfOverflowing) {
  const QString nines(400, u'9');
  const QString tiny = QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1");
  struct Case {
    QString text;
    double value;
  };
  const Case cases[] = {
      {QStringLiteral("1e999"), DBL_MAX},
      {QStringLiteral("-1e999"), -DBL_MAX},
      {QStringLiteral("1.8e308"), DBL_MAX},
      {QStringLiteral("1.7976931348623157e308"), DBL_MAX},
      {QStringLiteral("1e99999999999999999999999999"), DBL_MAX},
      {nines, DBL_MAX},
      {QStringLiteral("-") + nines, -DBL_MAX},
      {QStringLiteral("1") + QString(400, u'0') + QStringLiteral("e-390"), 1e10},
      {QStringLiteral("1e-999"), 0},
      {QStringLiteral("1e-99999999999999999999999999"), 0},
      {tiny, 0},
      {QStringLiteral("0.") + nines + QStringLiteral("e5"), 100000},
  };
  for (const Case& c : cases) {
    const double v = Val(c.text);
    EXPECT_TRUE(std::isfinite(v)) << c.text.left(40).toStdString();
    EXPECT_EQ(v, c.value) << c.text.left(40).toStdString();
  }
}

TEST(NumbersTest, ValIsCorrectlyRoundedAndNeverNegativeZero) {
  EXPECT_EQ(Val(QStringLiteral("123456789012345678901234567890")), 123456789012345678901234567890.0);
  EXPECT_EQ(Val(QStringLiteral("1.61803398874989")), 1.61803398874989);
  EXPECT_EQ(Val(QStringLiteral("0.30000000000000004")), 0.30000000000000004);
  for (const char* zero : {"-0", "-0.0", "-0e5", "-1e-999"}) {
    const double v = Val(QString::fromLatin1(zero));
    EXPECT_EQ(v, 0) << zero;
    EXPECT_FALSE(std::signbit(v)) << zero;
  }
}

TEST(NumbersTest, FormatFollowsThePattern) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  const Case cases[] = {
      // Zero and the sign.
      {0, "####", "0"},
      {0, "#####", "0"},
      {0, "#####.0", "0.0"},
      {0, "##0.000", "0.000"},
      {-0.0, "####", "0"},
      {-0.4, "####", "0"},
      {-0.04, "#####.0", "0.0"},
      {-0.0004, "##0.000", "0.000"},
      {-0.05, "#####.0", "-0.1"},
      {-7, "####", "-7"},
      {-1.25, "#.0", "-1.3"},
      // Halves at the last place go away from zero.
      {0.5, "####", "1"},
      {1.5, "####", "2"},
      {2.5, "####", "3"},
      {-2.5, "####", "-3"},
      {0.125, "##0.00", "0.13"},
      {2.675, "##0.00", "2.68"},
      {1.005, "##0.00", "1.01"},
      {0.049999999999999996, "#.0", "0.0"},  // no second rounding of the shortest text
      // Carries through all digits.
      {9.9996, "##0.000", "10.000"},
      {99.95, "###.0", "100.0"},
      {999.5, "###", "1000"},
      // Integer digits past the count of '#'.
      {12345, "##", "12345"},
      {1e20, "####", "100000000000000000000"},
      {123.456, "####", "123"},
      // '#' after the point only as far as needed, '0' always.
      {123.456, "#.##", "123.46"},
      {1.5, "#.##", "1.5"},
      {1.0, "#.##", "1"},
      {1.0, "0.0#", "1.0"},
      {0.5, ".00", "0.50"},
      // Zero padding.
      {5, "000", "005"},
      {255, "000", "255"},
      {1234, "000", "1234"},
      {0.149, "0.000", "0.149"},
      // Whole numbers: their digits, padded and signed as the pattern asks, near and past
      // the largest a double holds exactly.
      {-5, "000", "-005"},
      {-12, "#.0#", "-12.0"},
      {2160, "#####", "2160"},
      {999999999999999, "#", "999999999999999"},
      {1e15, "#", "1000000000000000"},
      {-9007199254740992.0, "#", "-9007199254740992"},
      // Typical measures.
      {77952.0 / 64800.0, "##0.000", "1.203"},
      {113120.0 / 64800.0, "##0.000", "1.746"},
      {51.00000001, "###.0", "51.0"},
      {34.2649, "###.0", "34.3"},
      // What cannot be shown reads as zero.
      {kNaN, "####", "0"},
      {kInf, "#####.0", "0.0"},
      {-kInf, "##0.000", "0.000"},
      {1e-300, "#.000", "0.000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
        << c.value << " " << c.pattern;
}

TEST(NumbersTest, FormatShowsEveryDigitOfHugeValues) {
  const QString text = Format(DBL_MAX, QStringLiteral("#"));
  EXPECT_EQ(text.size(), 309);
  EXPECT_TRUE(text.startsWith(QStringLiteral("17976931348623157"))) << text.toStdString();
  EXPECT_EQ(Format(-DBL_MAX, QStringLiteral("#")), QStringLiteral("-") + text);
}

// Neither direction may depend on the user's locale: fields and files always use '.'.
TEST(NumbersTest, PointInEveryLocale) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(Val(QStringLiteral("1.5")), 1.5);
  EXPECT_EQ(Val(QStringLiteral("1,5")), 1);
  EXPECT_EQ(Format(1234.5, QStringLiteral("#####.0")), QStringLiteral("1234.5"));
  QLocale::setDefault(saved);
}

}  // namespace
