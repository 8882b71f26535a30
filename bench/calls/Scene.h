#pragma once

#include <QDataStream>
#include <QFile>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <QString>
#include <algorithm>
#include <set>
#include <tuple>

// What the many-calls benchmark's reference window draws for one state of the program's
// grid: the rectangles of its lines and bars, and its texts (each line of text at its
// baseline's left end, with the pixels it may paint), each in its colour at the opacity
// the overlay shows it with, in the order the program drew them. The benchmark takes them
// from what the program drew and hands them over in a file, each distinct one once
// (Distinct).
struct SceneFill {
  QRect Rect;
  QRgb Colour = 0;  // not premultiplied
  friend bool operator==(const SceneFill&, const SceneFill&) = default;
};

struct SceneText {
  QFont Font;
  QPointF At;
  QString Text;
  QRect Ink;
  QRgb Colour = 0;
};

struct Scene {
  QList<SceneFill> Fills;
  QList<SceneText> Texts;  // over the fills
};

// The scene with each distinct rectangle and text once, where it was drawn last: what a
// bare window draws to show the same picture. A rectangle painted again over itself
// changes nothing; the last of several overlapping ones stays on top, as the order of
// the last ones is kept. A text drawn again over itself darkens its antialiased edges a
// little, which a window drawing each label once does not.
inline Scene Distinct(const Scene& scene) {
  const auto keepLast = [](const auto& items, auto key) {
    std::remove_cvref_t<decltype(items)> kept;
    std::set<decltype(key(items.front()))> seen;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (seen.insert(key(*it)).second) kept.push_back(*it);
    std::reverse(kept.begin(), kept.end());
    return kept;
  };
  Scene distinct;
  if (!scene.Fills.isEmpty())
    distinct.Fills = keepLast(scene.Fills, [](const SceneFill& f) {
      return std::tuple(f.Rect.left(), f.Rect.top(), f.Rect.right(), f.Rect.bottom(), f.Colour);
    });
  if (!scene.Texts.isEmpty())
    distinct.Texts = keepLast(scene.Texts, [](const SceneText& t) {
      return std::tuple(t.At.x(), t.At.y(), t.Text, t.Font.key(), t.Colour);
    });
  return distinct;
}

inline QDataStream& operator<<(QDataStream& out, const SceneFill& f) { return out << f.Rect << f.Colour; }
inline QDataStream& operator>>(QDataStream& in, SceneFill& f) { return in >> f.Rect >> f.Colour; }
inline QDataStream& operator<<(QDataStream& out, const SceneText& t) {
  return out << t.Font << t.At << t.Text << t.Ink << t.Colour;
}
inline QDataStream& operator>>(QDataStream& in, SceneText& t) {
  return in >> t.Font >> t.At >> t.Text >> t.Ink >> t.Colour;
}

inline bool WriteScene(const Scene& scene, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QDataStream out(&file);
  out << scene.Fills << scene.Texts;
  return out.status() == QDataStream::Ok && file.flush();
}

inline bool ReadScene(const QString& path, Scene& scene) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QDataStream in(&file);
  in >> scene.Fills >> scene.Texts;
  return in.status() == QDataStream::Ok;
}
