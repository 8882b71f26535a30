#pragma once

#include <QDataStream>
#include <QFile>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <QString>

// What the many-calls benchmark's reference window draws for one state of the program's
// grid: the rectangles of its lines and bars, and its texts (each line of text at its
// baseline's left end, with the pixels it may paint), each in its colour at the opacity
// the overlay shows it with, in the order the program drew them. The benchmark takes them
// from what the program drew and hands them over in a file.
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
