/*
 * Builds page addresses on the one base and hands them to the opener set, or to the desktop's
 * browser.
 */
#include "menus/WebPages.h"

#include <QDesktopServices>

namespace WebPages {
namespace {

std::function<void(const QUrl&)>& Opener() {
  static std::function<void(const QUrl&)> opener;
  return opener;
}

}  // namespace

QUrl Address(const QString& page) {
  const QString base = QString::fromLatin1(kBase);
  return QUrl(page.isEmpty() ? base : base + QLatin1Char('/') + page);
}

void Open(const QString& page) {
  const QUrl address = Address(page);
  // An empty std::function tests false, as before the first SetOpener.
  if (Opener()) {
    Opener()(address);
    return;
  }
  QDesktopServices::openUrl(address);
}

void SetOpener(std::function<void(const QUrl&)> opener) { Opener() = std::move(opener); }

}  // namespace WebPages
