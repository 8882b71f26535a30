/*
 * Tests rectangles against the screen geometries, listed anew at each call, and finds title bar
 * heights. The tests differ in what they ask for: any overlap, full cover by all screens together,
 * or a large enough piece on one screen.
 */
#include "platform/ScreenAreas.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "platform/QtDesktop.h"

QList<QRect> ScreenAreas() { return TheDesktop().ScreenAreas(); }

QList<QRect> QtDesktop::ScreenAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen) areas << screen->geometry();
  return areas;
}

bool OnSomeScreen(const QRect& area) {
  const QList<QRect> areas = ScreenAreas();
  // With no screen known there is nothing to measure against: anything may stand.
  if (areas.isEmpty()) return true;
  for (const QRect& screen : areas)
    if (screen.intersects(area)) return true;
  return false;
}

bool WhollyOnScreens(const QRect& area) {
  const QList<QRect> areas = ScreenAreas();
  if (areas.isEmpty()) return true;
  // The screens are joined first, so an area that spans two adjoining screens passes.
  QRegion screens;
  for (const QRect& screen : areas) screens += screen;
  return (QRegion(area) - screens).isEmpty();
}

bool GrippableOnSomeScreen(const QRect& area, int grip) {
  const QList<QRect> areas = ScreenAreas();
  if (areas.isEmpty()) return true;
  // A side shorter than grip need only show whole: grip 40 on a 20 by 100 area needs 20 by 40.
  const QSize needed(std::min(grip, area.width()), std::min(grip, area.height()));
  for (const QRect& screen : areas) {
    const QRect shown = screen.intersected(area);
    if (!shown.isEmpty() && shown.width() >= needed.width() && shown.height() >= needed.height()) return true;
  }
  return false;
}

int TitleBarHeight(const QWidget* window) {
  // Zero without a window or with no frame above its contents; the style's height then serves.
  const int framed = window ? window->geometry().top() - window->frameGeometry().top() : 0;
  if (framed > 0) return framed;
  const QStyle* style = window ? window->style() : QApplication::style();
  return style ? style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) : 0;
}
