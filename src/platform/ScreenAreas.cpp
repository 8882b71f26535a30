#include "platform/ScreenAreas.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
std::function<QList<QRect>()>& Source() {
  static std::function<QList<QRect>()> source;
  return source;
}
}  // namespace

QList<QRect> ScreenAreas() {
  if (Source()) return Source()();
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen) areas << screen->geometry();
  return areas;
}

void SetScreenAreasSource(std::function<QList<QRect>()> source) { Source() = std::move(source); }

bool OnSomeScreen(const QRect& area) {
  const QList<QRect> areas = ScreenAreas();
  // With no screen known there is nothing to measure against: anything may stand.
  if (areas.isEmpty()) return true;
  for (const QRect& screen : areas)
    if (screen.intersects(area)) return true;
  return false;
}
