#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// The maker's web pages and mail addresses, each a constant: nothing the user types
// ever becomes part of a link. They are opened by the system's browser or mail
// client; tests replace the opener.
namespace Links {

enum class Link {
  HomePage,
  OnlineHelp,
  QuickStart,
  Faq,
  InstallFaq,
  Download,
  CompanionSite,
  SupportMail,
  CommentsMail,
};

// The link's address ("https://..." or "mailto:...").
QUrl Address(Link link);

// The bare mail addresses, as the windows show them in their texts.
QString SupportMailAddress();
QString CommentsMailAddress();

// Hands the link to the system; the outcome is not looked at.
void Open(Link link);

// An empty function puts the system's opener back.
void SetOpener(std::function<void(const QUrl&)> opener);

}  // namespace Links
