#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "TestDesktop.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "texts/LanguageModule.h"
#include "windows/AboutBox.h"
#include "windows/WindowsFixture.h"

// The about box: its texts, the place it keeps for the rest of the run, its shown
// flag, the language re-applied when one is made, and its two links.

namespace {

namespace CM = ControlModule;

class AboutBoxTest : public WindowsTest {
 protected:
  // What the About command does.
  static AboutBox* About() {
    AboutBox* box = SingleWindow<AboutBox>::Instance();
    box->update();
    box->show();
    CM::Places.VisibleStatusAW = true;
    return box;
  }
};

TEST_F(AboutBoxTest, ShowsVersionBuildCodeAndOurNotice) {
  LanguageModule::Choice.LanguageSetting = QStringLiteral("English");
  AboutBox* box = About();
  EXPECT_EQ(box->windowTitle(), QStringLiteral("About Lunavarex"));
  EXPECT_EQ(box->size(), QSize(290, 386));
  EXPECT_EQ(box->Version()->text(), QStringLiteral("Lunavarex 1.618"));
  EXPECT_EQ(box->LXBuildCode()->text(), QStringLiteral("2011.12.08"));
  EXPECT_EQ(box->AWCloseBttn()->text(), QStringLiteral("Close"));
  EXPECT_EQ(box->AWDownloadBttn()->text(), QStringLiteral("Download"));
  EXPECT_EQ(box->AWEmailBttn()->text(), QStringLiteral("Email"));
  // The notice: lines closed by carriage returns, the mail address and the
  // download page of our own example host in it.
  const QString notice = AboutBox::Notice();
  EXPECT_EQ(box->AWNoticeText()->text(), QString(notice).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  EXPECT_TRUE(notice.endsWith(QLatin1Char('\r')));
  EXPECT_FALSE(notice.contains(QLatin1Char('\n')));
  EXPECT_TRUE(notice.contains(QStringLiteral("\r\r")));
  EXPECT_TRUE(notice.contains(QStringLiteral("support@lunavarex.example.com")));
  EXPECT_TRUE(notice.contains(QStringLiteral("https://lunavarex.example.com/download.htm")));
  // The language engine finds every control by its name.
  for (const char* name : {"AWNoticeText", "AWCloseBttn", "AWDownloadBttn", "AWEmailBttn", "Version", "LXBuildCode"})
    EXPECT_NE(box->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(AboutBoxTest, KeepsItsPlaceBetweenOpenings) {
  LanguageModule::Choice.LanguageSetting = QStringLiteral("English");
  AboutBox* box = About();
  EXPECT_EQ(box->pos(), QPoint(100, 100));
  EXPECT_TRUE(CM::Places.VisibleStatusAW);

  // Moved and closed by its close box: no box remains, the place is kept.
  box->move(240, 180);
  box->close();
  EXPECT_FALSE(SingleWindow<AboutBox>::Exists());
  EXPECT_FALSE(CM::Places.VisibleStatusAW);
  EXPECT_EQ(CM::Places.PositionAWLeft, 240);
  EXPECT_EQ(CM::Places.PositionAWTop, 180);
  FlushClosedWindows();
  EXPECT_EQ(Alive<AboutBox>(), 0);
  EXPECT_EQ(About()->pos(), QPoint(240, 180));

  // Minimised where it was moved to, it comes back to the place kept at the last
  // closing; the shown flag stays.
  AboutBox* again = SingleWindow<AboutBox>::Instance();
  again->move(400, 300);
  again->setWindowState(Qt::WindowMinimized);
  again->setWindowState(Qt::WindowNoState);
  EXPECT_EQ(again->pos(), QPoint(240, 180));
  EXPECT_TRUE(CM::Places.VisibleStatusAW);
}

TEST_F(AboutBoxTest, CloseButtonLeavesAFreshHiddenBoxAtTheKeptPlace) {
  LanguageModule::Choice.LanguageSetting = QStringLiteral("English");
  AboutBox* first = About();
  first->move(320, 140);
  first->AWCloseBttn()->click();
  EXPECT_FALSE(CM::Places.VisibleStatusAW);
  ASSERT_TRUE(SingleWindow<AboutBox>::Exists());
  AboutBox* fresh = SingleWindow<AboutBox>::Existing();
  EXPECT_NE(fresh, first);
  EXPECT_FALSE(fresh->isVisible());
  EXPECT_EQ(fresh->pos(), QPoint(320, 140));
  FlushClosedWindows();
  EXPECT_EQ(Alive<AboutBox>(), 1);
  // The next About command shows that one.
  EXPECT_EQ(About(), fresh);
  EXPECT_TRUE(fresh->isVisible());
}

TEST_F(AboutBoxTest, MakingABoxReappliesAnyLanguageButEnglish) {
  struct Case {
    const char* setting;
    int reapplications;
  };
  for (const Case& c : {Case{"English", 0}, Case{"", 1}, Case{"German", 1}, Case{"Klingon", 1}}) {
    SCOPED_TRACE(c.setting);
    LanguageModule::Choice.LanguageSetting = QString::fromLatin1(c.setting);
    int runs = 0;
    AboutBox* seen = nullptr;
    // The re-application hides every secondary window, the about box among them,
    // and must reach the box being made rather than make a second.
    Desk().OnReapplyLanguage = [&] {
      ++runs;
      seen = SingleWindow<AboutBox>::Instance();
      seen->hide();
    };
    AboutBox* box = SingleWindow<AboutBox>::Instance();
    EXPECT_EQ(runs, c.reapplications);
    if (c.reapplications) {
      EXPECT_EQ(seen, box);
      EXPECT_FALSE(box->isVisible());
    } else {
      EXPECT_TRUE(box->isVisible());
    }
    // Showing a box that exists re-applies nothing.
    About();
    EXPECT_EQ(runs, c.reapplications);
    EXPECT_EQ(Alive<AboutBox>(), 1);
    SingleWindow<AboutBox>::Discard();
  }
}

TEST_F(AboutBoxTest, LinksAreOurConstants) {
  AboutBox* box = About();
  box->AWEmailBttn()->click();
  box->AWDownloadBttn()->click();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], QUrl(QStringLiteral("mailto:support@lunavarex.example.com")));
  EXPECT_EQ(opened[1], QUrl(QStringLiteral("https://lunavarex.example.com/download.htm")));
}

}  // namespace
