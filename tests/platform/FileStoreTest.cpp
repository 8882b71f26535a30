// The one atomic write that settings files and pictures go through: what it may
// replace and what it leaves alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "platform/FileStore.h"
#include "platform/ScopedEnvironment.h"

namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Plant(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool Link(const QString& target, const QString& link) {
  return symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

bool Fifo(const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

// What stands at a path, without following a link.
mode_t KindAt(const QString& path) {
  struct stat st {};
  return lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Each target is planted in a folder of its own, written once, and then looked at:
// a plain file, directly or behind links, takes the bytes; anything else stays what
// it was, and nothing appears where a dangling link points.
TEST(FileStore, AWriteReplacesOnlyAPlainFileAndRefusesEverythingElse) {
  const QByteArray written("the new bytes");
  struct Case {
    const char* what;
    // Plants the target at `at` in `dir`; false when this system cannot make it.
    std::function<bool(const QString& dir, const QString& at)> plant;
    bool replaced;
  };
  const Case cases[] = {
      {"nothing yet", [](const QString&, const QString&) { return true; }, true},
      {"a plain file", [](const QString&, const QString& at) { return Plant(at, "old"); }, true},
      {"a link to a plain file",
       [](const QString& dir, const QString& at) { return Plant(dir + "/real", "old") && Link(dir + "/real", at); },
       true},
      {"a link to a link to a plain file",
       [](const QString& dir, const QString& at) {
         return Plant(dir + "/real", "old") && Link(dir + "/real", dir + "/middle") && Link(dir + "/middle", at);
       },
       true},
      {"a dangling link", [](const QString& dir, const QString& at) { return Link(dir + "/gone", at); },
       false},
      {"a link to a dangling link",
       [](const QString& dir, const QString& at) {
         return Link(dir + "/gone", dir + "/middle") && Link(dir + "/middle", at);
       },
       false},
      {"a link to itself", [](const QString&, const QString& at) { return Link(at, at); }, false},
      {"a pipe", [](const QString&, const QString& at) { return Fifo(at); }, false},
      {"a link to a pipe",
       [](const QString& dir, const QString& at) { return Fifo(dir + "/pipe") && Link(dir + "/pipe", at); }, false},
      {"a folder", [](const QString&, const QString& at) { return QDir().mkdir(at); }, false},
      {"a link to a folder",
       [](const QString& dir, const QString& at) { return QDir().mkdir(dir + "/sub") && Link(dir + "/sub", at); },
       false},
      // Only where the system lets this process make a device node.
      {"a device",
       [](const QString&, const QString& at) {
         return mknod(QFile::encodeName(at).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString at = dir.filePath(QStringLiteral("target.lvx"));
    if (!c.plant(dir.path(), at)) {
      ASSERT_STREQ(c.what, "a device") << "could not plant the target";
      continue;
    }
    const mode_t kindBefore = KindAt(at);
    const QString pointsTo = QFileInfo(at).isSymLink() ? QFileInfo(at).symLinkTarget() : QString();
    const QStringList namesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                               QDir::NoDotAndDotDot);

    QString error;
    const bool ok = FileStore::WriteAtomically(at, written, &error);

    EXPECT_EQ(ok, c.replaced);
    EXPECT_EQ(error.isEmpty(), c.replaced) << error.toStdString();
    if (c.replaced) {
      EXPECT_EQ(FileBytes(at), written);
      // A link stays a link, and its file took the bytes.
      if (kindBefore) { EXPECT_EQ(KindAt(at), kindBefore); }
      if (!pointsTo.isEmpty()) { EXPECT_EQ(FileBytes(pointsTo), written); }
    } else {
      EXPECT_EQ(KindAt(at), kindBefore);
      if (!pointsTo.isEmpty()) { EXPECT_NE(KindAt(pointsTo), mode_t(S_IFREG)) << "a file was made behind the link"; }
      // Nothing new in the folder: no file in the link's place, no temporary file.
      EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                namesBefore);
    }
  }
}

// The XDG rules: XDG_DATA_HOME when it is an absolute path, a relative one ignored;
// else HOME's .local/share; and no folder at all, not the root's, without a home.
TEST(FileStore, TheDataFolderFollowsTheXdgRules) {
  struct Case {
    const char* dataHome;  // null: unset
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {"/data/home", "/home/ann", "/data/home"},
      {"/data/home/", "/home/ann", "/data/home"},
      {"relative/data", "/home/ann", "/home/ann/.local/share"},
      {"./data", "/home/ann", "/home/ann/.local/share"},
      {"", "/home/ann", "/home/ann/.local/share"},
      {nullptr, "/home/ann", "/home/ann/.local/share"},
      {nullptr, nullptr, ""},
      {"", "", ""},
      {"relative/data", nullptr, ""},
      {nullptr, "relative/home", ""},
      {"/data/home", nullptr, "/data/home"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "XDG_DATA_HOME " << (c.dataHome ? c.dataHome : "unset") << ", HOME "
                                    << (c.home ? c.home : "unset"));
    const ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
    const ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(FileStore::AppDataFolder().toStdString(), c.folder);
  }
}

}  // namespace
