#pragma once

#include <QRect>
#include <cstdio>
#include <optional>
#include <string>

// Where the program's overlay stands in the first-typed-border benchmark: at launch,
// once its grid is 3840 x 2160, and once the border is typed. border_probe reports them
// (LX_BORDER_PLACES=report), and border_reference takes them, so that the yardstick
// stands where the program stands, at its sizes.
struct BorderPlaces {
  QRect start, big, typed;

  std::string Text() const {
    auto text = [](const QRect& r) {
      return std::to_string(r.x()) + "," + std::to_string(r.y()) + "," + std::to_string(r.width()) + "," +
             std::to_string(r.height());
    };
    return "start=" + text(start) + " big=" + text(big) + " typed=" + text(typed);
  }

  static std::optional<BorderPlaces> Read(const char* text) {
    if (!text) return std::nullopt;
    int v[12];
    if (std::sscanf(text, "start=%d,%d,%d,%d big=%d,%d,%d,%d typed=%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3], &v[4],
                    &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11]) != 12)
      return std::nullopt;
    return BorderPlaces{QRect(v[0], v[1], v[2], v[3]), QRect(v[4], v[5], v[6], v[7]), QRect(v[8], v[9], v[10], v[11])};
  }
};
