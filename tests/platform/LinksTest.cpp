// Opening the maker's pages and mail address, and telling the user when no browser
// or mail program can be started.
#include <gtest/gtest.h>

#include <vector>

#include "FreshStateFixture.h"
#include "platform/Links.h"
#include "platform/Messages.h"

namespace {

class LinksTest : public FreshStateTest {
 protected:
  void SetUp() override {
    FreshStateTest::SetUp();
    Messages::SetSink([this](const QString& text) { messages.push_back(text); });
    Links::SetOpener([this](const QUrl& url) {
      opened.push_back(url);
      return browserStarts;
    });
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

}  // namespace
