// The File menu's settings commands and Quit, on a launched program with a settings
// folder of its own.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "TestDesktop.h"
#include "app/Wiring.h"
#include "menus/MenuCommands.h"
#include "platform/desktop/Links.h"
#include "platform/ReadOnlyFolder.h"
#include "settings/SettingsFixture.h"

namespace {

using FileCommands = SettingsTest;

void Choose(const char* name) { ASSERT_TRUE(MenuCommands::Run(QLatin1String(name))) << name; }

// Quit goes through the main window's close: closing flag, coordinates window hidden
// with its flag kept, and the last settings written.
TEST_F(FileCommands, QuitWritesTheLastSettings) {
  DataWindow::Instance()->SetVisible(true);
  CM::Places.VisibleStatusDW = true;
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("by quit"));
  const QByteArray expected = CM::EncodeSettings(CM::CaptureSettings());
  WireModules();
  ASSERT_FALSE(QFile::exists(SettingsPath(QStringLiteral("last.lvx"))));

  Choose("FileQuit");

  EXPECT_TRUE(CM::Counters.ClosingFlag);
  EXPECT_FALSE(Cw().isVisible());
  EXPECT_FALSE(DataWindow::Instance()->Visible());
  EXPECT_TRUE(CM::Places.VisibleStatusDW);
  EXPECT_EQ(ReadAll(SettingsPath(QStringLiteral("last.lvx"))), expected);
}

// Both files go, the start-with-last box is cleared, and the factory settings return;
// without the files the same changes are made.
TEST_F(FileCommands, RestoreOriginalDeletesBothFilesAndResets) {
  for (const bool filesPresent : {true, false}) {
    SCOPED_TRACE(filesPresent);
    WriteKit::SetValue(Cw().CWSaveLast(), true);
    WriteKit::SetText(Cw().CWLineCountH(), QStringLiteral("5"));
    if (filesPresent) {
      CM::SaveLastSub();
      Choose("DefaultSave");
      ASSERT_TRUE(QFile::exists(SettingsPath(QStringLiteral("default.lvx"))));
      ASSERT_TRUE(QFile::exists(SettingsPath(QStringLiteral("last.lvx"))));
      ASSERT_TRUE(CM::Files.DefaultSettings);
    }
    Choose("DefaultDelete");
    EXPECT_FALSE(QFile::exists(SettingsPath(QStringLiteral("default.lvx"))));
    EXPECT_FALSE(QFile::exists(SettingsPath(QStringLiteral("last.lvx"))));
    EXPECT_TRUE(QDir(SettingsPath(QString())).exists());
    EXPECT_FALSE(Cw().CWSaveLast()->isChecked());
    EXPECT_FALSE(CM::Files.DefaultSettings);
    EXPECT_EQ(Cw().CWLineCountH()->text(), QStringLiteral("2"));  // the factory value
    EXPECT_TRUE(messages_.empty());
  }
}

// The one message names the file and ends with the system's reason.
::testing::AssertionResult SaysWhy(const std::vector<QString>& messages, const char* file, int reason) {
  if (messages.size() != 1) return ::testing::AssertionFailure() << messages.size() << " messages";
  const QString why = QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(reason)) + QLatin1Char('.');
  if (messages[0].contains(QLatin1String(file)) && messages[0].endsWith(why)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << messages[0].toStdString();
}

// A deletion that fails says which file and why, in the system's words.
TEST_F(FileCommands, ADeletionThatFailsSaysSo) {
  // A folder in the default file's place cannot be removed as a file.
  ASSERT_TRUE(QDir().mkpath(SettingsPath(QStringLiteral("default.lvx/inside"))));
  Choose("DefaultDelete");
  EXPECT_TRUE(SaysWhy(messages_, "default.lvx", EISDIR));
  EXPECT_FALSE(CM::Files.DefaultSettings);

  // A last file in a folder that may not be written.
  ASSERT_TRUE(QDir().rmpath(SettingsPath(QStringLiteral("default.lvx/inside"))));
  CM::SaveLastSub();
  ASSERT_TRUE(QFile::exists(SettingsPath(QStringLiteral("last.lvx"))));
  messages_.clear();
  {
    const ReadOnlyFolder readOnly(SettingsPath(QString()));
    ASSERT_TRUE(readOnly.Active());
    Choose("DefaultDelete");
  }
  EXPECT_TRUE(SaysWhy(messages_, "last.lvx", EACCES));
}

// Reset reads the default file back while the settings came from it, else makes the
// factory reset.
TEST_F(FileCommands, ResetFollowsTheDefaultFile) {
  WriteKit::SetText(Cw().CWLineCountH(), QStringLiteral("4"));
  Choose("DefaultSave");
  WriteKit::SetText(Cw().CWLineCountH(), QStringLiteral("9"));
  Choose("Reset");
  EXPECT_EQ(Cw().CWLineCountH()->text(), QStringLiteral("4"));

  Choose("DefaultDelete");
  WriteKit::SetText(Cw().CWLineCountH(), QStringLiteral("9"));
  Choose("Reset");
  EXPECT_EQ(Cw().CWLineCountH()->text(), QStringLiteral("2"));  // the factory value
}

// The Help menu's pages, when no browser can be started: the user is told, with the
// address to copy.
TEST_F(FileCommands, HelpPagesWithoutABrowserSaySoWithTheAddress) {
  Desk().OnOpenLink = [](const QUrl&) { return false; };
  const struct {
    const char* entry;
    const char* address;
  } cases[] = {
      {"HelpQuickStart", "https://lunavarex.example.com/quickstart.htm"},
      {"HelpOnline", "https://lunavarex.example.com/help.htm"},
      {"HelpHomePage", "https://lunavarex.example.com/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    messages_.clear();
    Choose(c.entry);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].contains(QLatin1String(c.address))) << messages_[0].toStdString();
  }
}

}  // namespace
