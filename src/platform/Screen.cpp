#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Numbers.h"
#include "platform/QtDesktop.h"

QSize MainScreenSize() { return TheDesktop().MainScreenSize(); }

QSize QtDesktop::MainScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize(0, 0);
}

QPoint CentredOnMainScreen(QSize size) {
  const QSize screen = MainScreenSize();
  return {Int((screen.width() - size.width()) / 2.0), Int((screen.height() - size.height()) / 2.0)};
}
