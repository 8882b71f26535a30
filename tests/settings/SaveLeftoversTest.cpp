// What the launch tidies in the settings folder: the temporary files of saves that
// were cut short, and nothing else.
#include <unistd.h>

#include <QTemporaryFile>

#include "overlay/OverlayLaunch.h"
#include "settings/SettingsFixture.h"

namespace {

class SaveLeftovers : public SettingsTest {
 protected:
  SaveLeftovers() { launch_ = false; }
};

TEST_F(SaveLeftovers, TheLaunchRemovesOnlyTheTemporaryFilesOfCutShortSaves) {
  ASSERT_TRUE(QDir().mkpath(SettingsPath(QString())));
  // Qt's own names for the temporary files of these two saves.
  QStringList madeByQt;
  for (const char* file : {"default.lvx", "last.lvx"}) {
    QTemporaryFile temporary(SettingsPath(QString::fromLatin1(file)) + QStringLiteral(".XXXXXX"));
    temporary.setAutoRemove(false);
    ASSERT_TRUE(temporary.open());
    madeByQt << QFileInfo(temporary.fileName()).fileName();  // the name makes the file appear
  }
  const QStringList removed = QStringList{QStringLiteral("default.lvx.AbCdEf"), QStringLiteral("last.lvx.qwerty"),
                                          QStringLiteral("last.lvx.ZZZZZZ")} +
                              madeByQt;
  const QStringList kept = {
      QStringLiteral("default.lvx"),          QStringLiteral("last.lvx"),
      QStringLiteral("default.lvx.bak"),      QStringLiteral("default.lvx.ABC"),
      QStringLiteral("default.lvx.ABCDEFG"),  QStringLiteral("default.lvx.ABC123"),
      QStringLiteral("last.lvx.abcde_"),      QStringLiteral("default.lvx.AbCdEf.png"),
      QStringLiteral("default.lvxAbCdEfg"),   QStringLiteral(".default.lvx.AbCdEf"),
      QStringLiteral("xdefault.lvx.AbCdEf"),  QStringLiteral("Default.lvx.AbCdEf"),
      QStringLiteral("user.lvx.AbCdEf"),      QStringLiteral("LXSettings.lvx.AbCdEf"),
  };
  for (const QString& name : removed + kept)
    if (!madeByQt.contains(name)) WriteAll(SettingsPath(name), "x");
  // Of the right name but not a plain file: a link (its file stays too) and a folder.
  const QString outside = DataPath(QStringLiteral("default.lvx.Target"));
  WriteAll(outside, "mine");
  ASSERT_EQ(symlink(QFile::encodeName(outside).constData(),
                    QFile::encodeName(SettingsPath(QStringLiteral("default.lvx.Linked"))).constData()),
            0);
  ASSERT_TRUE(QDir().mkdir(SettingsPath(QStringLiteral("last.lvx.Folder"))));
  // Of the right name but outside the settings folder.
  WriteAll(DataPath(QStringLiteral("last.lvx.AbCdEf")), "mine");

  CM::LaunchOverlay();

  for (const QString& name : removed) EXPECT_FALSE(QFileInfo::exists(SettingsPath(name))) << name.toStdString();
  for (const QString& name : kept) EXPECT_TRUE(QFileInfo::exists(SettingsPath(name))) << name.toStdString();
  EXPECT_TRUE(QFileInfo(SettingsPath(QStringLiteral("default.lvx.Linked"))).isSymLink());
  EXPECT_EQ(ReadAll(outside), QByteArray("mine"));
  EXPECT_TRUE(QFileInfo(SettingsPath(QStringLiteral("last.lvx.Folder"))).isDir());
  EXPECT_EQ(ReadAll(DataPath(QStringLiteral("last.lvx.AbCdEf"))), QByteArray("mine"));
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
