// Opening the maker's pages and mail address, and telling the user when no browser
// or mail program can be started.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <vector>

#include "FreshStateFixture.h"
#include "Patience.h"
#include "TestDesktop.h"
#include "platform/desktop/Links.h"
#include "platform/desktop/Messages.h"

namespace {

class LinksTest : public FreshStateTest {
 protected:
  void SetUp() override {
    FreshStateTest::SetUp();
    Desk().OnMessage = [this](const QString& text, Messages::Kind) { messages.push_back(text); };
    Desk().OnOpenLink = [this](const QUrl& url) {
      opened.push_back(url);
      return browserStarts;
    };
  }

  bool browserStarts = true;
  std::vector<QUrl> opened;
  std::vector<QString> messages;
};

// Each link goes to the opener once; when it cannot be opened, one message shows the
// address as the user would type it, on a line of its own so it can be copied.
TEST_F(LinksTest, ALinkThatCannotBeOpenedIsShownInAMessage) {
  struct Case {
    QUrl url;
    const char* shown;
  };
  const Case cases[] = {
      {Links::MakerHome(), "https://lunavarex.example.com/"},
      {Links::CompanionHome(), "https://hollowbright.example.com/"},
      {Links::QuickStart(), "https://lunavarex.example.com/quickstart.htm"},
      {Links::OnlineHelp(), "https://lunavarex.example.com/help.htm"},
      {Links::Faq(), "https://lunavarex.example.com/faq.htm"},
      {Links::InstallFaq(), "https://lunavarex.example.com/installfaq.htm"},
      {Links::Download(), "https://lunavarex.example.com/download.htm"},
      {Links::MailAddress(), "support@lunavarex.example.com"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    opened.clear();
    messages.clear();
    browserStarts = true;
    Links::Open(c.url);
    EXPECT_EQ(opened, std::vector<QUrl>{c.url});
    EXPECT_TRUE(messages.empty());

    browserStarts = false;
    Links::Open(c.url);
    EXPECT_EQ(opened.size(), 2u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].endsWith(QLatin1Char('\n') + QLatin1String(c.shown))) << messages[0].toStdString();
  }
}

// The system's own opener: xdg-open where it is installed, else the browser BROWSER
// names. One that starts and then ends with an error (BROWSER=/bin/false, an xdg-open
// that finds no browser) says so, with the address; one that ends well says nothing.
class SystemOpenerTest : public LinksTest {
 protected:
  void SetUp() override {
    LinksTest::SetUp();
    ASSERT_TRUE(bin_.isValid());
    Desk().OnOpenLink = nullptr;
    for (const char* name : {"PATH", "BROWSER", "DEFAULT_BROWSER"}) {
      saved_.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
      qunsetenv(name);
    }
    // Only what the test puts there is found by name.
    qputenv("PATH", QFile::encodeName(bin_.path()));
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        qputenv(name, *value);
      } else {
        qunsetenv(name);
      }
    }
    LinksTest::TearDown();
  }

  // An xdg-open that ends at once with this exit code.
  void InstallXdgOpen(int exitCode) {
    InstallScript(QStringLiteral("xdg-open"), "exit " + QByteArray::number(exitCode) + '\n');
  }

  // A shell script of that name in the test's own folder of programs.
  void InstallScript(const QString& name, const QByteArray& body) {
    QFile script(bin_.filePath(name));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + body);
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }
  QString BinPath(const QString& name) const { return bin_.filePath(name); }

  // Waits for a message that ends with the address as shown.
  ::testing::AssertionResult SaysSo(const char* shown) {
    const QString tail = QLatin1Char('\n') + QLatin1String(shown);
    const auto said = [&] {
      return std::any_of(messages.begin(), messages.end(), [&](const QString& m) { return m.endsWith(tail); });
    };
    const bool came = QTest::qWaitFor(said, kPatienceMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (came) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no message for " << shown;
  }

 private:
  QTemporaryDir bin_;
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

// BROWSER names a web browser: a mail link never goes to it. With no xdg-open, a web
// page goes to the browser and the mail link does not, whatever its answer would be:
// here a browser that notes what it is given and ends with an error, so that each link
// it is given says so in a message.
TEST_F(SystemOpenerTest, AMailLinkNeverGoesToTheBrowser) {
  const QString given = BinPath(QStringLiteral("given.txt"));
  InstallScript(QStringLiteral("browser"), "echo \"$1\" >> '" + QFile::encodeName(given) + "'\nexit 4\n");
  qputenv("BROWSER", QFile::encodeName(BinPath(QStringLiteral("browser"))));
  Links::Open(Links::MailAddress());
  Links::Open(Links::Faq());
  EXPECT_TRUE(SaysSo("https://lunavarex.example.com/faq.htm"));
  EXPECT_TRUE(SaysSo("support@lunavarex.example.com"));
  for (const QString& message : messages) {
    if (message.endsWith(QLatin1String("support@lunavarex.example.com"))) {
      EXPECT_FALSE(message.contains(QLatin1String("ended with an error"))) << "the browser ran for the mail link";
    }
  }
  QFile record(given);
  ASSERT_TRUE(record.open(QIODevice::ReadOnly));
  EXPECT_EQ(record.readAll(), QByteArray("https://lunavarex.example.com/faq.htm\n"));
}

TEST_F(SystemOpenerTest, ABrowserThatFailsSaysSoWithTheAddress) {
  qputenv("BROWSER", "/bin/true");
  Links::Open(Links::MakerHome());
  qputenv("BROWSER", "/bin/false");
  Links::Open(Links::OnlineHelp());
  EXPECT_TRUE(SaysSo("https://lunavarex.example.com/help.htm"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].contains(QLatin1String("ended with an error"))) << messages[0].toStdString();
}

TEST_F(SystemOpenerTest, AnXdgOpenThatFailsSaysSoWithTheAddress) {
  InstallXdgOpen(3);
  // xdg-open goes first, as in Qt's own services; BROWSER is its business.
  qputenv("BROWSER", "/bin/true");
  Links::Open(Links::Faq());
  EXPECT_TRUE(SaysSo("https://lunavarex.example.com/faq.htm"));
  Links::Open(Links::MailAddress());
  EXPECT_TRUE(SaysSo("support@lunavarex.example.com"));
  ASSERT_EQ(messages.size(), 2u);
  for (const QString& message : messages)
    EXPECT_TRUE(message.contains(QLatin1String("ended with an error"))) << message.toStdString();
}

}  // namespace
