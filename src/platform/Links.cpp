#include "platform/Links.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include "platform/Messages.h"
#include "platform/QtDesktop.h"

namespace Links {
namespace {

// Hosts under the reserved example.com domain.
const QString kMakerSite = QStringLiteral("https://lunavarex.example.com/");
const QString kCompanionSite = QStringLiteral("https://hollowbright.example.com/");

QUrl MakerPage(const char* page) { return QUrl(kMakerSite + QLatin1String(page)); }

bool IsMail(const QUrl& url) { return url.scheme() == QLatin1String("mailto"); }

QString CouldNotOpen(const QUrl& url) {
  if (IsMail(url))
    return QStringLiteral("No mail program could be started. Write to this address from your own mail program:\n\n%1")
        .arg(url.path());
  return QStringLiteral("The page could not be opened: no web browser could be started. Its address, to copy "
                        "into a browser:\n\n%1")
      .arg(url.toString());
}

QString OpenerFailed(const QUrl& url) {
  if (IsMail(url))
    return QStringLiteral("The mail program ended with an error. Write to this address from your own mail "
                          "program:\n\n%1")
        .arg(url.path());
  return QStringLiteral("The page could not be opened: the web browser ended with an error. Its address, to copy "
                        "into a browser:\n\n%1")
      .arg(url.toString());
}

// The program that opens the link, as the desktop services of Qt choose it on X11:
// xdg-open, else for a web page the browser that DEFAULT_BROWSER or BROWSER names.
// Empty when there is none of them; Qt's services then try the desktop's own.
QString OpenerProgram(const QUrl& url) {
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!xdgOpen.isEmpty() || IsMail(url)) return xdgOpen;
  QString browser = qEnvironmentVariable("DEFAULT_BROWSER");
  if (browser.isEmpty()) browser = qEnvironmentVariable("BROWSER");
  return browser.isEmpty() ? QString() : QStandardPaths::findExecutable(browser);
}

// Runs the opener with the link as its one argument, no shell between, and says so
// when it cannot start or ends with an error: an opener that starts and then finds no
// browser fails only then. The process has no parent, since a parent's end would end
// it: a browser that the opener runs in its place lives on after the program quits.
bool StartOpener(const QString& program, const QUrl& url) {
  auto* process = new QProcess();
  process->setProgram(program);
  process->setArguments({QString::fromLatin1(url.toEncoded())});
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setInputChannelMode(QProcess::ForwardedInputChannel);
  QObject::connect(process, &QProcess::finished, process, [process, url](int code, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit || code != 0) Messages::Show(OpenerFailed(url));
    process->deleteLater();
  });
  process->start();
  if (process->waitForStarted()) return true;
  delete process;
  return false;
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
  if (!TheDesktop().OpenLink(url)) Messages::Show(CouldNotOpen(url));
}

}  // namespace Links

bool QtDesktop::OpenLink(const QUrl& url) {
  if (const QString program = Links::OpenerProgram(url); !program.isEmpty()) return Links::StartOpener(program, url);
  return QDesktopServices::openUrl(url);
}
