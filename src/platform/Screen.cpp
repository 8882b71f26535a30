/*
 * Centres things on the main screen, whose size the desktop gives.
 */
#include "platform/Screen.h"

#include "platform/Desktop.h"
#include "platform/Numbers.h"

QSize MainScreenSize() { return TheDesktop().MainScreenSize(); }

QPoint CentredOnMainScreen(QSize size) {
  const QSize screen = MainScreenSize();
  // Negative where size exceeds the screen.
  return {Int((screen.width() - size.width()) / 2.0), Int((screen.height() - size.height()) / 2.0)};
}
