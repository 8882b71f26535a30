#include "platform/Links.h"

#include <QDesktopServices>
#include <QString>

namespace Links {
namespace {

// Hosts under the reserved example.com domain.
const QString kMakerSite = QStringLiteral("https://lunavarex.example.com/");
const QString kCompanionSite = QStringLiteral("https://hollowbright.example.com/");

QUrl MakerPage(const char* page) { return QUrl(kMakerSite + QLatin1String(page)); }

std::function<void(const QUrl&)>& Replacement() {
  static std::function<void(const QUrl&)> opener;
  return opener;
}

}  // namespace

QUrl MakerHome() { return QUrl(kMakerSite); }
QUrl CompanionHome() { return QUrl(kCompanionSite); }
QUrl QuickStart() { return MakerPage("quickstart.htm"); }
QUrl OnlineHelp() { return MakerPage("help.htm"); }
QUrl Faq() { return MakerPage("faq.htm"); }
QUrl InstallFaq() { return MakerPage("installfaq.htm"); }
QUrl Download() { return MakerPage("download.htm"); }
QUrl MailAddress() { return QUrl(QStringLiteral("mailto:support@lunavarex.example.com")); }

void Open(const QUrl& url) {
  if (Replacement()) {
    Replacement()(url);
    return;
  }
  QDesktopServices::openUrl(url);
}

void SetOpener(std::function<void(const QUrl&)> opener) { Replacement() = std::move(opener); }

}  // namespace Links
