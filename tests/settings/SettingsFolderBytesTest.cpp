// The settings folder is the one the environment names, byte for byte, also when its
// name is not text: a folder whose name reads the same once the stray byte is shown as
// U+FFFD is another folder, and stays as it was.
#include <sys/stat.h>

#include <QScopeGuard>
#include <map>

#include "menus/MenuCommands.h"
#include "platform/files/FileStore.h"
#include "platform/KilledSave.h"
#include "platform/ScopedEnvironment.h"
#include "settings/SettingsFixture.h"

namespace {

class SettingsFolderBytes : public SettingsTest {
 protected:
  SettingsFolderBytes() { launch_ = false; }

  // Every file below a folder and its bytes, by the system's names.
  static std::map<QByteArray, QByteArray> Tree(const QString& folder) {
    std::map<QByteArray, QByteArray> tree;
    for (const QString& name : NamesIn(folder)) {
      const QString path = folder + QLatin1Char('/') + name;
      if (FileStore::FolderExists(path)) {
        for (const auto& [below, bytes] : Tree(path)) tree[FileStore::EncodePath(name) + '/' + below] = bytes;
      } else {
        const FileStore::ReadOutcome read = FileStore::ReadAtMost(path, 1 << 16);
        tree[FileStore::EncodePath(name)] = read.bytes;
      }
    }
    return tree;
  }

  // A plain file stands at exactly these bytes.
  static bool PlainFileAt(const QByteArray& native) {
    struct stat st {};
    return lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode);
  }
};

TEST_F(SettingsFolderBytes, TheSettingsLiveInTheFolderTheEnvironmentNamesByteForByte) {
  const QByteArray base = QFile::encodeName(dataHome_.path());
  const QByteArray named = base + "/data\xff";              // as the environment holds it
  const QByteArray lookalike = base + "/data\xef\xbf\xbd";  // the same name read as text
  const QByteArray settings = named + "/Lunavarex";
  // QTemporaryDir reads the folder's names as text, and so cannot remove this one.
  const auto removeNamed = qScopeGuard([&named] { RemoveTree(FileStore::DecodePath(named)); });

  // A whole set of settings files in the look-alike folder, asking to start with the
  // last settings, which must never be read, tidied or deleted.
  const QString lookalikeSettings = FileStore::DecodePath(lookalike + "/Lunavarex");
  ASSERT_TRUE(FileStore::MakeFolder(lookalikeSettings));
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("not these"));
  WriteKit::SetValue(Cw().CWSaveLast(), true);
  const QByteArray foreign = CM::EncodeSettings(CM::CaptureSettings());
  for (const char* name : {"/default.lvx", "/last.lvx", "/last.lvx.lunavarex-save-AbCd12"})
    ASSERT_TRUE(FileStore::WriteAtomically(lookalikeSettings + QLatin1String(name), foreign));
  const std::map<QByteArray, QByteArray> lookalikeBefore = Tree(FileStore::DecodePath(lookalike));
  ASSERT_EQ(lookalikeBefore.size(), 3u);

  const ScopedEnvironment dataHome("XDG_DATA_HOME", named.constData());
  EXPECT_EQ(FileStore::EncodePath(CM::SettingsFolder()), settings);
  ASSERT_TRUE(FileStore::MakeFolder(CM::SettingsFolder()));
  ASSERT_TRUE(KilledSave(CM::LastFilePath()));
  EXPECT_EQ(NamesIn(CM::SettingsFolder()).size(), 1u);

  // The launch tidies the killed save's leftover there, and finds no settings there.
  CM::LaunchOverlay();
  EXPECT_EQ(Listed(NamesIn(CM::SettingsFolder())), "");
  EXPECT_EQ(Cw().CWGridFooter()->text().toStdString(), "");

  // The default file is written there and read back from there.
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("mine"));
  WriteKit::SetValue(Cw().CWSaveLast(), true);
  CM::SaveDefaultSub();
  EXPECT_TRUE(PlainFileAt(settings + "/default.lvx"));
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("changed"));
  CM::OpenDefaultSub();
  EXPECT_EQ(Cw().CWGridFooter()->text().toStdString(), "mine");

  // The last file of a quit, and the launch after it that starts from it.
  CM::SaveLastSub();
  EXPECT_TRUE(PlainFileAt(settings + "/last.lvx"));
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("changed"));
  CM::LaunchOverlay();
  EXPECT_EQ(Cw().CWGridFooter()->text().toStdString(), "mine");

  // Restore Original Settings deletes both there, and leaves the folder.
  ASSERT_TRUE(MenuCommands::Run(QStringLiteral("DefaultDelete")));
  EXPECT_FALSE(PlainFileAt(settings + "/default.lvx"));
  EXPECT_FALSE(PlainFileAt(settings + "/last.lvx"));
  EXPECT_TRUE(FileStore::FolderExists(FileStore::DecodePath(settings)));

  EXPECT_TRUE(messages_.empty()) << messages_.front().toStdString();
  EXPECT_EQ(Tree(FileStore::DecodePath(lookalike)), lookalikeBefore);
  // Nothing else was made beside the two folders.
  QStringList both = {FileStore::DecodePath("data\xef\xbf\xbd"), FileStore::DecodePath("data\xff")};
  both.sort();
  EXPECT_EQ(Listed(NamesIn(dataHome_.path())), Listed(both));
}

// XDG_DATA_HOME names its folder through a link and "..": the settings are where the
// system finds that path, under the link's target's parent, not where the path cleaned
// as text would lead.
TEST_F(SettingsFolderBytes, TheSettingsFolderIsTheOneTheSystemFindsThroughLinks) {
  const QString base = dataHome_.path();
  ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/x/y")));
  ASSERT_EQ(symlink(QFile::encodeName(base + QStringLiteral("/x/y")).constData(),
                    QFile::encodeName(base + QStringLiteral("/lnk")).constData()),
            0);
  const ScopedEnvironment dataHome("XDG_DATA_HOME", QFile::encodeName(base + QStringLiteral("/lnk/../data")));

  CM::LaunchOverlay();
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("mine"));
  CM::SaveDefaultSub();
  CM::SaveLastSub();
  EXPECT_TRUE(messages_.empty()) << messages_.front().toStdString();
  for (const char* file : {"default.lvx", "last.lvx"})
    EXPECT_EQ(ReadAll(base + QStringLiteral("/x/data/Lunavarex/") + QLatin1String(file)),
              CM::EncodeSettings(CM::CaptureSettings()))
        << file;
  EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("/data")));

  // And read back from there.
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("changed"));
  CM::OpenDefaultSub();
  EXPECT_EQ(Cw().CWGridFooter()->text().toStdString(), "mine");
}

}  // namespace
