#pragma once

#include <QColor>
#include <cstdint>

// An RGB colour of three 8-bit components; written in texts as six hex digits RRGGBB.
struct Color {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;

  static constexpr Color FromRgb(int r, int g, int b) {
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
  }
  // 0xRRGGBB
  static constexpr Color FromHex(std::uint32_t rgb) {
    return FromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  constexpr std::uint32_t Hex() const { return (std::uint32_t(Red) << 16) | (std::uint32_t(Green) << 8) | Blue; }
  // The 32-bit pixel value of an opaque pixel of this colour (QImage::Format_RGB32 / ARGB32 layout).
  constexpr std::uint32_t Argb() const { return 0xFF000000u | Hex(); }
  QColor ToQColor() const { return QColor(Red, Green, Blue); }
  static Color FromQColor(const QColor& c) { return FromRgb(c.red(), c.green(), c.blue()); }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};
