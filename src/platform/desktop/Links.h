#pragma once

#include <QUrl>

// The maker's web pages and mail address, each a fixed constant: no text from the
// user or from a file ever becomes part of a link.
namespace Links {

QUrl MakerHome();       // the maker's home page
QUrl CompanionHome();   // the companion site's home page
QUrl QuickStart();      // "quickstart.htm" of the maker's site
QUrl OnlineHelp();      // "help.htm"
QUrl Faq();             // "faq.htm"
QUrl InstallFaq();      // "installfaq.htm"
QUrl Download();        // "download.htm"
QUrl MailAddress();     // the maker's mail link

// Opens the link in the system's browser or mail client. When none can be started, or
// the one started ends with an error, a message says so and shows the address, to be
// copied by hand.
void Open(const QUrl& url);

}  // namespace Links
