/*
 * Builds the fixed links and opens them through the desktop in place, turning a failed start into
 * a message that carries the address.
 */
#include "platform/desktop/Links.h"

#include <QString>

#include "platform/desktop/Desktop.h"
#include "platform/desktop/Messages.h"

namespace Links {
namespace {

// Hosts under the reserved example.com domain.
const QString kMakerSite = QStringLiteral("https://lunavarex.example.com/");
const QString kCompanionSite = QStringLiteral("https://hollowbright.example.com/");

// Plain joining: the site constant must keep its closing slash.
QUrl MakerPage(const char* page) { return QUrl(kMakerSite + QLatin1String(page)); }

bool IsMail(const QUrl& url) { return url.scheme() == QLatin1String("mailto"); }

QString CouldNotOpen(const QUrl& url) {
  // For a mail link path() is the bare address without the scheme, ready to paste into a mail
  // program.
  if (IsMail(url))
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
  // False means that nothing could be started. An opener that starts and later ends with an error
  // has already answered true, and the real desktop reports that itself, so the user sees one
  // message for either failure.
  if (!TheDesktop().OpenLink(url)) Messages::Show(CouldNotOpen(url));
}

}  // namespace Links
