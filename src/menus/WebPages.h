#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// The maker's web site: one base address, to which the Help commands add a page.
// Addresses are built from these constants alone; no user text ever goes into one.
namespace WebPages {

inline constexpr char kBase[] = "https://lunavarex.example.com";
// The Help menu's invitation to the home page names the host.
inline constexpr char kHomePageInvitation[] = "Visit lunavarex.example.com";

inline constexpr char kHelpPage[] = "help.htm";
inline constexpr char kQuickStartPage[] = "quickstart.htm";

// The base address followed by "/" and the page; the base alone for an empty page.
QUrl Address(const QString& page);

// Hands the page's address to the system's web browser.
void Open(const QString& page);

// Tests catch the addresses instead of opening a browser; an empty function puts the
// system's browser back.
void SetOpener(std::function<void(const QUrl&)> opener);

}  // namespace WebPages
