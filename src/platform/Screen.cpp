#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Numbers.h"

namespace {
std::function<QSize()>& Source() {
  static std::function<QSize()> source;
  return source;
}
}  // namespace

QSize MainScreenSize() {
  if (Source()) return Source()();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize(0, 0);
}

void SetMainScreenSizeSource(std::function<QSize()> source) { Source() = std::move(source); }

QPoint CentredOnMainScreen(QSize size) {
  const QSize screen = MainScreenSize();
  return {Int((screen.width() - size.width()) / 2.0), Int((screen.height() - size.height()) / 2.0)};
}
