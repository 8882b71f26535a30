#pragma once

#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "settings/ControlModule.h"

#include "Scene.h"

// What the program's overlay shows, as a bare window draws it (Scene.h), taken from the
// records of its picture and mask; for the benchmarks whose references draw the program's
// grids of many calls.

// Each rectangle and text of the mask, in the picture's colour there (the colour of the
// picture's call with the same box, or its own), at the opacity the mask gives it, every
// call as many times as the records hold it. Answers false, with what it found, when the
// pictures hold anything else.
inline bool SceneShown(Scene& scene, std::string& odd) {
  namespace CM = ControlModule;
  const auto pict = CM::Pictures.o->Pict()->Drawn();
  const auto mask = CM::Pictures.o->Mask()->Drawn();
  scene = Scene{};
  if (!pict->Base.isNull() || !mask->Base.isNull() || mask->Background != 0xFFFFFFFFu) {
    odd = "pictures with pixels of their own";
    return false;
  }
  const auto boxKey = [](const QRect& r) { return std::tuple(r.left(), r.top(), r.right(), r.bottom()); };
  std::map<std::tuple<int, int, int, int>, std::uint32_t> pictColours;
  for (const DrawCall& call : pict->Calls) {
    if (const auto* fill = std::get_if<FillCall>(&call.What)) {
      pictColours[boxKey(call.Box)] = fill->Argb;
    } else if (const auto* text = std::get_if<TextCall>(&call.What);
               !std::holds_alternative<RepeatCall>(call.What) && (!text || text->Argb != pict->Background)) {
      odd = "a call on the picture that is no fill or text in its colour";
      return false;
    }
  }
  const double alpha = CM::Pictures.o->Alpha();
  const auto shown = [&](std::uint32_t pictArgb, std::uint32_t maskArgb) {
    const int opacity = static_cast<int>(std::lround(alpha * (255 - qRed(maskArgb))));
    return (pictArgb & 0xFFFFFFu) | (static_cast<QRgb>(opacity) << 24);
  };
  const auto add = [&](const DrawCall& call) {
    if (const auto* fill = std::get_if<FillCall>(&call.What)) {
      const auto found = pictColours.find(boxKey(call.Box));
      scene.Fills.push_back({call.Box, shown(found != pictColours.end() ? found->second : pict->Background, fill->Argb)});
    } else if (const auto* text = std::get_if<TextCall>(&call.What)) {
      for (const TextLine& line : text->Lines)
        scene.Texts.push_back(
            {text->Font, QPointF(line.X, line.Y), line.Text, line.Ink, shown(pict->Background, text->Argb)});
    } else {
      odd = "a call on the mask that is no fill or text";
      return false;
    }
    return true;
  };
  // A round the program drew again, the reference draws as often.
  for (const DrawCall& call : mask->Calls) {
    const auto* repeat = std::get_if<RepeatCall>(&call.What);
    for (int time = 0; repeat && time < repeat->Times; ++time)
      for (const DrawCall* c = &call - repeat->Calls; c != &call; ++c) add(*c);
    if (!repeat && !add(call)) return false;
  }
  return true;
}

// The smallest rect that holds whatever two scenes do not share, counted as many times as
// each holds it (a label drawn once more over itself is a change): the area the program
// repaints when it goes from one to the other.
inline QRect ChangedArea(const Scene& a, const Scene& b, const QRect& window) {
  QRect changed;
  const auto oddOnes = [&changed](const auto& x, const auto& y, auto key, auto box) {
    using Key = decltype(key(x.front()));
    std::vector<std::pair<Key, QRect>> xs, ys;
    for (const auto& item : x) xs.emplace_back(key(item), box(item));
    for (const auto& item : y) ys.emplace_back(key(item), box(item));
    const auto byKey = [](const auto& l, const auto& r) { return l.first < r.first; };
    std::sort(xs.begin(), xs.end(), byKey);
    std::sort(ys.begin(), ys.end(), byKey);
    std::size_t i = 0, j = 0;
    while (i < xs.size() || j < ys.size()) {
      if (j == ys.size() || (i < xs.size() && xs[i].first < ys[j].first)) {
        changed |= xs[i++].second;
      } else if (i == xs.size() || ys[j].first < xs[i].first) {
        changed |= ys[j++].second;
      } else {
        ++i, ++j;
      }
    }
  };
  const auto fillKey = [](const SceneFill& f) {
    return std::tuple(f.Rect.top(), f.Rect.left(), f.Rect.bottom(), f.Rect.right(), f.Colour);
  };
  const auto textKey = [](const SceneText& t) { return std::tuple(t.At.y(), t.At.x(), t.Text, t.Font.key(), t.Colour); };
  if (!a.Fills.isEmpty() || !b.Fills.isEmpty())
    oddOnes(a.Fills, b.Fills, fillKey, [](const SceneFill& f) { return f.Rect; });
  if (!a.Texts.isEmpty() || !b.Texts.isEmpty())
    oddOnes(a.Texts, b.Texts, textKey, [](const SceneText& t) { return t.Ink; });
  return changed & window;
}
