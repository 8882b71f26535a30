// The palette's colour arithmetic, against values worked by hand from the hexcone
// model, the golden factors 0.382, 0.618, 1.618 and 2.618 and the strict wraps.
#include <gtest/gtest.h>

#include <cmath>

#include "palette/PaletteColors.h"

namespace PC = PaletteColors;

namespace {

Color Hex(std::uint32_t rgb) { return Color::FromHex(rgb); }

TEST(PaletteColorsTest, FromHsvRoundsHalvesAwayFromZeroAndHueOneIsHueZero) {
  struct Case {
    double h, s, v;
    std::uint32_t rgb;
  } cases[] = {
      {0, 1, 1, 0xFF0000},       {1.0 / 3, 1, 1, 0x00FF00}, {2.0 / 3, 1, 1, 0x0000FF},
      {1, 1, 1, 0xFF0000},       {0.5, 0.5, 1, 0x80FFFF},   // 127.5 rounds up
      {0.25, 0.5, 1, 0xBFFF80},  {0, 0, 0.5, 0x808080},     {0.75, 1, 0.5, 0x400080},
      {0.3, 0.7, 0, 0x000000},   {0.9, 0, 1, 0xFFFFFF},
      // Outside 0..1 held to it.
      {0, 1.5, 1, 0xFF0000},     {0, 1, -0.2, 0x000000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PC::FromHsv(c.h, c.s, c.v), Hex(c.rgb)) << c.h << " " << c.s << " " << c.v;
  }
}

TEST(PaletteColorsTest, ToHsvReadsTheHexconeAndGivesGreysHueZero) {
  struct Case {
    std::uint32_t rgb;
    double h, s, v;
  } cases[] = {
      {0xFF0000, 0, 1, 1},          {0x00FF00, 1.0 / 3, 1, 1},       {0x0000FF, 2.0 / 3, 1, 1},
      {0xFF00FF, 5.0 / 6, 1, 1},    {0x804020, 1.0 / 18, 0.75, 128.0 / 255},
      {0x000000, 0, 0, 0},          {0xFFFFFF, 0, 0, 1},             {0x808080, 0, 0, 128.0 / 255},
  };
  for (const Case& c : cases) {
    const PC::Hsv got = PC::ToHsv(Hex(c.rgb));
    EXPECT_NEAR(got.H, c.h, 1e-12) << std::hex << c.rgb;
    EXPECT_NEAR(got.S, c.s, 1e-12) << std::hex << c.rgb;
    EXPECT_NEAR(got.V, c.v, 1e-12) << std::hex << c.rgb;
  }
}

// Reading a colour back and making it again gives the same 8-bit colour: the
// palette's direct rows rest on this.
TEST(PaletteColorsTest, ReadBackAndRemadeIsTheSameColour) {
  int wrong = 0;
  for (int r = 0; r < 256; r += 5)
    for (int g = 0; g < 256; g += 3)
      for (int b = 0; b < 256; b += 7) {
        const Color c = Color::FromRgb(r, g, b);
        if (!(PC::FromHsv(PC::ToHsv(c)) == c)) ++wrong;
      }
  EXPECT_EQ(wrong, 0);
}

TEST(PaletteColorsTest, GoldenHuesWithTheirWraps) {
  struct Case {
    double h1, h2;
    double h382, h618, h1618, h2618;
  } cases[] = {
      {0.2, 0.8, 0.4292, 0.5708, 0.1708, 0.7708},  // 1.1708 and 1.7708 wrapped down once
      {0.8, 0.2, 0.4292, 0.5708, 0.8292, 0.2292},  // swapped: -0.1708 and -0.7708 wrapped up
      {0.1, 0.9, 0.4056, 0.5944, 0.3944, 0.1944},  // 2.1944 wrapped down twice
      {0.9, 0.1, 0.4056, 0.5944, 0.6056, 0.8056},  // -1.1944 wrapped up twice
      {0.3, 0.3, 0.3, 0.3, 0.3, 0.3},              // equal hues: all four equal them
      {0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h1 << " " << c.h2);
    const PC::GoldenHues got = PC::GoldenHuesOf(c.h1, c.h2);
    EXPECT_NEAR(got.H382, c.h382, 1e-12);
    EXPECT_NEAR(got.H618, c.h618, 1e-12);
    EXPECT_NEAR(got.H1618, c.h1618, 1e-12);
    EXPECT_NEAR(got.H2618, c.h2618, 1e-12);
  }
}

TEST(PaletteColorsTest, WrapTestsAreStrict) {
  struct Case {
    double in, out;
  } cases[] = {{1.0, 1.0}, {0.0, 0.0}, {2.0, 1.0}, {-1.0, 0.0}, {1.5, 0.5}, {-0.25, 0.75}, {2.5, 0.5}, {-1.5, 0.5}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(PC::WrapHue(c.in), c.out) << c.in;
}

// Slider values to the six row colours and the derived sliders' positions (hue x 255
// truncated), worked by hand: S and V are the sliders over 511, the hues over 255.
TEST(PaletteColorsTest, RowsForSliderSettings) {
  struct Case {
    int hue1, hue2, sat, val;
    std::uint32_t rows[6];
    int derived[4];  // 0.382, 0.618, 1.618, 2.618
  } cases[] = {
      // Start-up: equal hues; Color 1 is (230, 208, 23), whose hue reads back as
      // 185 / 1242, a little under 38 / 255, so the derived sliders stand at 37.
      {38, 38, 460, 460, {0xE6D017, 0xE6D017, 0xE6D017, 0xE6D017, 0xE6D017, 0xE6D017}, {37, 37, 37, 37}},
      {0, 85, 511, 511, {0xFF0000, 0x00FF00, 0xFFC300, 0xC3FF00, 0x00C3FF, 0xFF00C3}, {32, 52, 137, 222}},
      {200, 30, 300, 400, {0xA552C8, 0xC8A552, 0x52C86E, 0x52B3C8, 0x6E52C8, 0xC86E52}, {94, 134, 179, 9}},
      // 0 and 255 are the same hue.
      {0, 255, 511, 511, {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hue1 << " " << c.hue2 << " " << c.sat << " " << c.val);
    const PC::Rows rows = PC::RowsOf(c.hue1, c.hue2, c.sat, c.val);
    const std::array<Color, 6> got = rows.InOrder();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(got[static_cast<std::size_t>(i)], Hex(c.rows[i])) << "row " << i;
    EXPECT_EQ(PC::HueSliderValue(rows.Hues.H382), c.derived[0]);
    EXPECT_EQ(PC::HueSliderValue(rows.Hues.H618), c.derived[1]);
    EXPECT_EQ(PC::HueSliderValue(rows.Hues.H1618), c.derived[2]);
    EXPECT_EQ(PC::HueSliderValue(rows.Hues.H2618), c.derived[3]);
  }
}

TEST(PaletteColorsTest, TintsShadesAndInverse) {
  const PC::Hsv e6d017 = PC::ToHsv(Hex(0xE6D017));
  EXPECT_EQ(PC::Tint(e6d017, 1), Hex(0xE6D866));
  EXPECT_EQ(PC::Shade(e6d017, 1), Hex(0x8E863F));
  EXPECT_EQ(PC::Tint(e6d017, 4), Hex(0xE6E3C8));
  EXPECT_EQ(PC::Shade(e6d017, 4), Hex(0x22211D));
  // The complement (25, 47, 232) gives the hue; Color 1 the saturation and value.
  EXPECT_EQ(PC::Inverse(Hex(0xE6D017), Hex(0xE6D017)), Hex(0x172DE6));
  // A black Color 1 makes every inverse black.
  EXPECT_EQ(PC::Inverse(Hex(0x12AB34), Hex(0x000000)), Hex(0x000000));
}

TEST(PaletteColorsTest, Texts) {
  struct Case {
    std::uint32_t rgb;
    const char* readOut;
    const char* pick;
  } cases[] = {
      {0x000000, "000 000 000", "000 000 000 / 000 "},    // saturation and value single zeros
      {0xFF0000, "255 000 000", "255 000 000 / 0FFFF "},  // hue 0 as one digit
      {0x010203, "001 002 003", "001 002 003 / 94AA3 "},
      {0x123456, "018 052 086", "018 052 086 / 94C956 "},
      {0xFFFFFF, "255 255 255", "255 255 255 / 00FF "},
      {0x0578FF, "005 120 255", nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PC::ReadOut(Hex(c.rgb)), QString::fromLatin1(c.readOut));
    if (c.pick) {
      EXPECT_EQ(PC::PickText(Hex(c.rgb)), QString::fromLatin1(c.pick));
    }
  }
  struct Label {
    int value, steps;
    const char* text;
  } labels[] = {{38, 255, "0.149"}, {460, 511, "0.900"}, {255, 255, "1.000"}, {511, 511, "1.000"}, {0, 255, "0.000"}};
  for (const Label& l : labels) EXPECT_EQ(PC::SliderText(l.value, l.steps), QString::fromLatin1(l.text));

  EXPECT_EQ(PC::ParameterLine(QStringLiteral("Hue 1"), QStringLiteral("0.149"), QStringLiteral("Hue 2"),
                              QStringLiteral("0.500"), QStringLiteral("Saturation"), QStringLiteral("0.900"),
                              QStringLiteral("Value"), QStringLiteral("1.000")),
            QStringLiteral("Hue 1=0.149   Hue 2=0.500   Saturation = 0.900   Value = 1.000"));
}

}  // namespace
