#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QScopeGuard>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "app/Wiring.h"
#include "platform/ReadOnlyFileSystem.h"
#include "platform/ScopedEnvironment.h"
#include "settings/FileTypes.h"
#include "settings/SettingsFixture.h"

namespace {

using SettingsFiles = SettingsTest;

TEST_F(SettingsFiles, UserSaveOffersTheSettingsTypeAndName) {
  const QString path = DataPath(QStringLiteral("mine.lvx"));
  CM::Files.DefaultSettings = true;
  SaveAsUser(path);
  ASSERT_EQ(saveRequests_.size(), 1u);
  EXPECT_EQ(saveRequests_[0].name, QStringLiteral("LXSettings"));
  EXPECT_EQ(saveRequests_[0].filter, QStringLiteral("lvx/binary (*.lvx)"));
  EXPECT_EQ(saveRequests_[0].suffix, QStringLiteral("lvx"));
  EXPECT_EQ(ReadAll(path), CM::EncodeSettings(CM::CaptureSettings()));
  EXPECT_FALSE(CM::Files.DefaultSettings);
  EXPECT_EQ(CM::Files.FileActive, path);

  OpenAsUser(path);
  ASSERT_EQ(openFilters_.size(), 1u);
  EXPECT_EQ(openFilters_[0], QStringLiteral("lvx/binary (*.lvx)"));
}

// A cancelled dialog changes nothing: no file, no flag, no setting.
TEST_F(SettingsFiles, CancelledDialogsChangeNothing) {
  CM::SaveDefaultSub();
  ASSERT_TRUE(CM::Files.DefaultSettings);
  const QString fileActive = CM::Files.FileActive;
  const std::vector<std::string> before = Snapshot();
  const QStringList filesBefore = QDir(dataHome_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

  SaveAsUser(QString());
  OpenAsUser(QString());

  EXPECT_EQ(saveRequests_.size(), 1u);
  EXPECT_EQ(openFilters_.size(), 1u);
  EXPECT_TRUE(CM::Files.DefaultSettings);
  EXPECT_EQ(CM::Files.FileActive, fileActive);
  EXPECT_TRUE(SameState(Snapshot(), before));
  EXPECT_EQ(QDir(dataHome_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
  EXPECT_TRUE(messages_.empty());
}

// Opening a user file, the default file or saving the last file: how each leaves the
// default-settings flag.
TEST_F(SettingsFiles, DefaultSettingsFlagFollowsTheFileInUse) {
  CM::SaveDefaultSub();
  EXPECT_TRUE(QFileInfo::exists(SettingsPath(QStringLiteral("default.lvx"))));
  EXPECT_TRUE(CM::Files.DefaultSettings);

  const QString user = DataPath(QStringLiteral("user.lvx"));
  SaveAsUser(user);
  EXPECT_FALSE(CM::Files.DefaultSettings);

  CM::OpenDefaultSub();
  EXPECT_TRUE(CM::Files.DefaultSettings);
  OpenAsUser(user);
  EXPECT_FALSE(CM::Files.DefaultSettings);

  CM::Files.DefaultSettings = true;
  CM::SaveLastSub();
  EXPECT_TRUE(QFileInfo::exists(SettingsPath(QStringLiteral("last.lvx"))));
  EXPECT_FALSE(CM::Files.DefaultSettings);
  EXPECT_TRUE(messages_.empty());
}

// Reset while the default file is in use reloads it.
TEST_F(SettingsFiles, OpenDefaultReadsTheDefaultFile) {
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("my defaults"));
  CM::SaveDefaultSub();
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("changed"));
  CM::OpenDefaultSub();
  EXPECT_EQ(Cw().CWGridFooter()->text(), QStringLiteral("my defaults"));
  EXPECT_EQ(CM::Files.FileActive, SettingsPath(QStringLiteral("default.lvx")));
}

// With no default file the default reader makes the factory reset and leaves the
// flag alone.
TEST_F(SettingsFiles, OpenDefaultWithoutAFileResets) {
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("changed"));
  CM::Figure.GridColor = Color::FromRgb(1, 2, 3);
  CM::Files.DefaultSettings = false;
  CM::OpenDefaultSub();
  EXPECT_EQ(Cw().CWGridFooter()->text(), QString());
  EXPECT_EQ(CM::Figure.GridColor, Color::FromRgb(255, 0, 0));
  EXPECT_FALSE(CM::Files.DefaultSettings);
  EXPECT_TRUE(QFileInfo(SettingsPath(QString())).isDir());
}

// A damaged default file asked for by Reset is reported, and nothing changes.
TEST_F(SettingsFiles, DamagedDefaultFileOnResetSaysSo) {
  WriteAll(SettingsPath(QStringLiteral("default.lvx")), QByteArray("\x03" "abc", 4));
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("changed"));
  CM::Files.DefaultSettings = true;
  const std::vector<std::string> before = Snapshot();
  CM::OpenDefaultSub();
  EXPECT_TRUE(SameState(Snapshot(), before));
  EXPECT_TRUE(CM::Files.DefaultSettings);
  EXPECT_EQ(messages_.size(), 1u);
}

// When the settings folder cannot be made (a file stands in its place), a save
// writes nothing, changes no flag and says so: in a message when the user asked,
// on standard error at quit.
TEST_F(SettingsFiles, FolderThatCannotBeMadeFailsTheSave) {
  // The launch made the (empty) folder; a file takes its place.
  ASSERT_TRUE(QDir(SettingsPath(QString())).removeRecursively());
  WriteAll(DataPath(QStringLiteral("Lunavarex")), "not a folder");
  CM::Files.DefaultSettings = false;
  CM::SaveDefaultSub();
  EXPECT_FALSE(CM::Files.DefaultSettings);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("default.lvx")));

  CM::Files.DefaultSettings = true;
  ::testing::internal::CaptureStderr();
  CM::SaveLastSub();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(CM::Files.DefaultSettings);
  EXPECT_NE(err.find("last.lvx"), std::string::npos) << err;
  EXPECT_EQ(messages_.size(), 1u);
  EXPECT_EQ(ReadAll(DataPath(QStringLiteral("Lunavarex"))), QByteArray("not a folder"));
}

// The settings folder by the XDG rules: a relative XDG_DATA_HOME is ignored for
// HOME's, and with no home at all nothing is written (not at the root, not under the
// folder the program runs in) and the program says it cannot keep its settings.
TEST_F(SettingsFiles, TheFolderFollowsTheXdgRulesAndWithoutAHomeNothingIsWritten) {
  const QString running = QDir::currentPath();
  // The tests after this one run in the folder they started in, whatever fails here.
  const auto back = qScopeGuard([&running] { QDir::setCurrent(running); });
  ASSERT_TRUE(QDir().mkpath(DataPath(QStringLiteral("running"))));
  ASSERT_TRUE(QDir::setCurrent(DataPath(QStringLiteral("running"))));
  const QStringList rootBefore = QDir(QStringLiteral("/")).entryList(QDir::AllEntries | QDir::Hidden);

  {
    const ScopedEnvironment dataHome("XDG_DATA_HOME", "relative");
    const ScopedEnvironment home("HOME", QFile::encodeName(DataPath(QStringLiteral("home"))).constData());
    EXPECT_EQ(CM::SettingsFolder(), DataPath(QStringLiteral("home/.local/share/Lunavarex")));
    CM::SaveLastSub();
    EXPECT_TRUE(QFileInfo(DataPath(QStringLiteral("home/.local/share/Lunavarex/last.lvx"))).isFile());
  }
  {
    const ScopedEnvironment dataHome("XDG_DATA_HOME", nullptr);
    const ScopedEnvironment home("HOME", nullptr);
    EXPECT_TRUE(CM::SettingsFolder().isEmpty());
    CM::Files.DefaultSettings = false;
    CM::SaveDefaultSub();
    EXPECT_FALSE(CM::Files.DefaultSettings);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].toStdString(),
              "The settings could not be saved: there is no folder to keep them in: they go to "
              "$XDG_DATA_HOME/Lunavarex or $HOME/.local/share/Lunavarex, and neither names an absolute folder here.");
    ::testing::internal::CaptureStderr();
    CM::SaveLastSub();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("the last settings could not be saved: there is no folder to keep them in"), std::string::npos)
        << err;
  }

  EXPECT_EQ(QDir(QStringLiteral("/")).entryList(QDir::AllEntries | QDir::Hidden), rootBefore);
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/.local/share/Lunavarex")));
  EXPECT_TRUE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
      << "something was written under the folder the program runs in";
}

// A save that fails while writing (here: the file-size limit, as a full disk would)
// keeps the previous file whole and changes no flag.
TEST_F(SettingsFiles, FailedWriteKeepsThePreviousFileWhole) {
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("first"));
  CM::SaveDefaultSub();
  const QString path = SettingsPath(QStringLiteral("default.lvx"));
  const QByteArray previous = ReadAll(path);
  ASSERT_FALSE(previous.isEmpty());
  const QString user = DataPath(QStringLiteral("user.lvx"));
  SaveAsUser(user);
  const QByteArray previousUser = ReadAll(user);
  CM::Files.DefaultSettings = true;

  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("second, and longer than the limit allows"));
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit tight = old;
  tight.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  CM::SaveDefaultSub();
  SaveAsUser(user);
  // Its line on standard error is checked above; a capture would itself hit the limit.
  CM::SaveLastSub();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);

  EXPECT_EQ(ReadAll(path), previous);
  EXPECT_EQ(ReadAll(user), previousUser);
  EXPECT_FALSE(QFileInfo::exists(SettingsPath(QStringLiteral("last.lvx"))));
  EXPECT_TRUE(CM::Files.DefaultSettings);
  EXPECT_EQ(messages_.size(), 2u);
  // No temporary file is left behind.
  EXPECT_EQ(QDir(SettingsPath(QString())).entryList(QDir::Files), QStringList{QStringLiteral("default.lvx")});

  // The same saves go through once the disk has room again.
  CM::SaveDefaultSub();
  EXPECT_EQ(ReadAll(path), CM::EncodeSettings(CM::CaptureSettings()));
}

// A link or pipe planted in a settings file's place is never replaced, nor is a file
// made where a dangling link points: each save refuses, says so as a failed save
// does, and changes no flag. A link to a plain file is written through.
TEST_F(SettingsFiles, SavesLeavePlantedLinksAndPipesAlone) {
  auto link = [](const QString& target, const QString& at) {
    return symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0;
  };
  auto isPipe = [](const QString& path) {
    struct stat st {};
    return lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
  };
  const QString outside = DataPath(QStringLiteral("outside.lvx"));
  const QString defaultFile = SettingsPath(QStringLiteral("default.lvx"));
  const QString lastFile = SettingsPath(QStringLiteral("last.lvx"));
  const QString pipe = DataPath(QStringLiteral("pipe"));
  ASSERT_TRUE(link(outside, defaultFile));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  ASSERT_TRUE(link(pipe, lastFile));
  const QString userPipe = DataPath(QStringLiteral("user.lvx"));
  ASSERT_EQ(mkfifo(QFile::encodeName(userPipe).constData(), 0600), 0);

  CM::Files.DefaultSettings = false;
  CM::SaveDefaultSub();
  EXPECT_FALSE(CM::Files.DefaultSettings);
  EXPECT_FALSE(QFileInfo::exists(outside));
  EXPECT_TRUE(QFileInfo(defaultFile).isSymLink());

  CM::Files.DefaultSettings = true;
  SaveAsUser(userPipe);
  EXPECT_TRUE(CM::Files.DefaultSettings);
  EXPECT_TRUE(isPipe(userPipe));

  ::testing::internal::CaptureStderr();
  CM::SaveLastSub();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(CM::Files.DefaultSettings);
  EXPECT_TRUE(isPipe(pipe));
  EXPECT_TRUE(QFileInfo(lastFile).isSymLink());
  EXPECT_NE(err.find("last.lvx"), std::string::npos) << err;

  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_TRUE(messages_[0].contains(QLatin1String("default.lvx"))) << messages_[0].toStdString();
  // A link that leads nowhere had no file to keep.
  EXPECT_FALSE(messages_[0].contains(QLatin1String("previous file"))) << messages_[0].toStdString();
  EXPECT_TRUE(messages_[1].contains(QLatin1String("user.lvx"))) << messages_[1].toStdString();
  EXPECT_EQ(QDir(SettingsPath(QString())).entryList(QDir::Files | QDir::Hidden | QDir::System),
            (QStringList{QStringLiteral("default.lvx"), QStringLiteral("last.lvx")}));

  // With a plain file behind it, the link takes the settings and stays a link.
  WriteAll(outside, "old");
  CM::SaveDefaultSub();
  EXPECT_TRUE(CM::Files.DefaultSettings);
  EXPECT_TRUE(QFileInfo(defaultFile).isSymLink());
  EXPECT_EQ(ReadAll(outside), CM::EncodeSettings(CM::CaptureSettings()));
  EXPECT_EQ(messages_.size(), 2u);
}

// A save that the system refuses says why in the system's words, a read-only file
// system as much as any other reason, and speaks of a previous file only where there
// was one.
TEST_F(SettingsFiles, AFailedSaveGivesTheSystemsReason) {
  const QString folder = DataPath(QStringLiteral("mounted"));
  const ReadOnlyFileSystem readOnly(folder, {QStringLiteral("mine.lvx")});
  if (!readOnly.Active()) GTEST_SKIP() << "this process may not mount a file system";
  const QString reason = QString::fromLocal8Bit(std::strerror(EROFS));
  for (const bool existed : {true, false}) {
    SCOPED_TRACE(existed ? "over a file" : "a new file");
    messages_.clear();
    const QString path = folder + (existed ? QStringLiteral("/mine.lvx") : QStringLiteral("/new.lvx"));
    SaveAsUser(path);
    ASSERT_EQ(messages_.size(), 1u);
    const std::string said = messages_[0].toStdString();
    EXPECT_TRUE(messages_[0].contains(path)) << said;
    EXPECT_TRUE(messages_[0].contains(QStringLiteral(": ") + reason + QLatin1Char('.'))) << said;
    EXPECT_FALSE(messages_[0].contains(QLatin1String("not writable"))) << said;
    EXPECT_EQ(messages_[0].contains(QLatin1String("The previous file is unchanged")), existed) << said;
  }
  EXPECT_EQ(ReadAll(folder + QStringLiteral("/mine.lvx")), QByteArray("before"));
}

// Closing the main window: closing flag, coordinates window hidden with its shown
// flag kept, the last settings written whatever the check box says.
TEST_F(SettingsFiles, ClosingTheMainWindowWritesTheLastSettings) {
  DataWindow::Instance()->SetVisible(true);
  CM::Places.VisibleStatusDW = true;
  WriteKit::SetValue(Cw().CWSaveLast(), false);
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("at quit"));
  const QByteArray expected = CM::EncodeSettings(CM::CaptureSettings());
  // As at start-up: the application writes the last file when the window closes.
  WireModules();

  Cw().close();

  EXPECT_TRUE(CM::Counters.ClosingFlag);
  EXPECT_FALSE(DataWindow::Instance()->Visible());
  EXPECT_TRUE(CM::Places.VisibleStatusDW);
  EXPECT_EQ(ReadAll(SettingsPath(QStringLiteral("last.lvx"))), expected);
}

}  // namespace
