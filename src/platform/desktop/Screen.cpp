/*
 * Centres a size on the main screen, asking the desktop for the screen's size at every call.
 */
#include "platform/desktop/Screen.h"

#include "platform/desktop/Desktop.h"
#include "platform/base/Numbers.h"

QSize MainScreenSize() { return TheDesktop().MainScreenSize(); }

QPoint CentredOnMainScreen(QSize size) {
  const QSize screen = MainScreenSize();
  return {Int((screen.width() - size.width()) / 2.0), Int((screen.height() - size.height()) / 2.0)};
}
