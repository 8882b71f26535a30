#include "platform/Links.h"

#include <QDesktopServices>
#include <utility>

namespace {

// Hosts under the reserved example.com domain: the program has no real site.
const QString kMakerHost = QStringLiteral("lunavarex.example.com");
const QString kCompanionHost = QStringLiteral("hollowbright.example.com");

QUrl Page(const QString& host, const QString& path) {
  return QUrl(QStringLiteral("https://") + host + QStringLiteral("/") + path);
}

std::function<void(const QUrl&)>& Opener() {
  static std::function<void(const QUrl&)> opener;
  return opener;
}

}  // namespace

namespace Links {

QString SupportMailAddress() { return QStringLiteral("support@") + kMakerHost; }
QString CommentsMailAddress() { return QStringLiteral("comments@") + kMakerHost; }

QUrl Address(Link link) {
  switch (link) {
    case Link::HomePage: return Page(kMakerHost, QString());
    case Link::OnlineHelp: return Page(kMakerHost, QStringLiteral("help.htm"));
    case Link::QuickStart: return Page(kMakerHost, QStringLiteral("quickstart.htm"));
    case Link::Faq: return Page(kMakerHost, QStringLiteral("faq.htm"));
    case Link::InstallFaq: return Page(kMakerHost, QStringLiteral("installfaq.htm"));
    case Link::Download: return Page(kMakerHost, QStringLiteral("download.htm"));
    case Link::CompanionSite: return Page(kCompanionHost, QString());
    case Link::SupportMail: return QUrl(QStringLiteral("mailto:") + SupportMailAddress());
    case Link::CommentsMail: return QUrl(QStringLiteral("mailto:") + CommentsMailAddress());
  }
  return {};
}

void Open(Link link) {
  const QUrl address = Address(link);
  if (!address.isValid()) return;
  if (Opener()) {
    Opener()(address);
    return;
  }
  QDesktopServices::openUrl(address);
}

void SetOpener(std::function<void(const QUrl&)> opener) { Opener() = std::move(opener); }

}  // namespace Links
