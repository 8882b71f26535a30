#include "platform/Links.h"

#include <QDesktopServices>
#include <QString>

#include "platform/Messages.h"

namespace Links {
namespace {

// Hosts under the reserved example.com domain.
const QString kMakerSite = QStringLiteral("https://lunavarex.example.com/");
const QString kCompanionSite = QStringLiteral("https://hollowbright.example.com/");

QUrl MakerPage(const char* page) { return QUrl(kMakerSite + QLatin1String(page)); }

std::function<bool(const QUrl&)>& Replacement() {
  static std::function<bool(const QUrl&)> opener;
  return opener;
}

QString CouldNotOpen(const QUrl& url) {
  if (url.scheme() == QLatin1String("mailto"))
    return QStringLiteral("No mail program could be started. Write to this address from your own mail program:\n\n%1")
        .arg(url.path());
  return QStringLiteral("The page could not be opened: no web browser could be started. Its address, to copy "
                        "into a browser:\n\n%1")
      .arg(url.toString());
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
  const bool opened = Replacement() ? Replacement()(url) : QDesktopServices::openUrl(url);
  if (!opened) Messages::Show(CouldNotOpen(url));
}

void SetOpener(std::function<bool(const QUrl&)> opener) { Replacement() = std::move(opener); }

}  // namespace Links
