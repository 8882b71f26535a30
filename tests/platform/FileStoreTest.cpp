// The one atomic write that settings files and pictures go through: what it may
// replace and what it leaves alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>

#include "platform/files/FileStore.h"
#include "platform/KilledSave.h"
#include "platform/ScopedEnvironment.h"

namespace {

// By the system's bytes of the path, so that a name that is not text is the same file
// here as in the program.
QByteArray FileBytes(const QString& path) {
  const int fd = open(FileStore::EncodePath(path).constData(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return QByteArray();
  QByteArray bytes(1 << 16, Qt::Uninitialized);
  const ssize_t n = read(fd, bytes.data(), static_cast<std::size_t>(bytes.size()));
  close(fd);
  bytes.truncate(n < 0 ? 0 : n);
  return bytes;
}

bool Plant(const QString& path, const QByteArray& bytes) {
  const int fd = open(FileStore::EncodePath(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool whole = write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size();
  return close(fd) == 0 && whole;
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
    const QStringList namesBefore = NamesIn(dir.path());

    QString error;
    const bool ok = FileStore::WriteAtomically(at, written, &error);

    EXPECT_EQ(ok, c.replaced);
    EXPECT_EQ(error.isEmpty(), c.replaced) << error.toStdString();
    if (c.replaced) {
      EXPECT_EQ(FileBytes(at), written);
      // The temporary file became the target: nothing else is new in the folder.
      QStringList namesAfter = namesBefore;
      if (!kindBefore) namesAfter << QStringLiteral("target.lvx");
      namesAfter.sort();
      EXPECT_EQ(Listed(NamesIn(dir.path())), Listed(namesAfter));
      // A link stays a link, and its file took the bytes.
      if (kindBefore) { EXPECT_EQ(KindAt(at), kindBefore); }
      if (!pointsTo.isEmpty()) { EXPECT_EQ(FileBytes(pointsTo), written); }
    } else {
      EXPECT_EQ(KindAt(at), kindBefore);
      if (!pointsTo.isEmpty()) { EXPECT_NE(KindAt(pointsTo), mode_t(S_IFREG)) << "a file was made behind the link"; }
      // Nothing new in the folder: no file in the link's place, no temporary file.
      EXPECT_EQ(Listed(NamesIn(dir.path())), Listed(namesBefore));
    }
  }
}

// The XDG rules: XDG_DATA_HOME when it is an absolute path, a relative one ignored;
// else HOME's .local/share; and no folder at all, not the root's, without a home. The
// folder is the bytes the environment holds, text or not.
TEST(FileStore, TheDataFolderFollowsTheXdgRules) {
  struct Case {
    const char* dataHome;  // null: unset
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {"/data/\xff\xfe", "/home/ann", "/data/\xff\xfe"},
      {"/data/caf\xe9/", "/home/ann", "/data/caf\xe9"},
      {"/data/\xef\xbf\xbd", "/home/ann", "/data/\xef\xbf\xbd"},
      {nullptr, "/home/\xc0\xafnn", "/home/\xc0\xafnn/.local/share"},
      {"rel\xff", "/home/\xed\xa0\x80", "/home/\xed\xa0\x80/.local/share"},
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
      // The system resolves the path, following a link before the ".." after it: the
      // path is kept as the environment gives it, not cleaned as text.
      {"/data/link/../home", "/home/ann", "/data/link/../home"},
      {"/data/./home//", "/home/ann", "/data/./home"},
      {nullptr, "/home/link/../ann/", "/home/link/../ann/.local/share"},
      {"/", "/home/ann", "/"},
      {nullptr, "/", "/.local/share"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "XDG_DATA_HOME " << (c.dataHome ? c.dataHome : "unset") << ", HOME "
                                    << (c.home ? c.home : "unset"));
    const ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
    const ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(FileStore::EncodePath(FileStore::AppDataFolder()), QByteArray(c.folder));
  }
}

// Every byte string comes back from its path as it was, and text reads as Qt reads it,
// so a name the system gives reaches the same file whatever its bytes.
TEST(FileStore, APathKeepsTheSystemsBytes) {
  const char* const names[] = {
      "/plain/ascii name.lvx", "/caf\xc3\xa9/\xe2\x82\xac/\xf0\x9f\x98\x80.png",  // text
      "/data\xff", "/\xfe\xff/x",                              // bytes UTF-8 never holds
      "/\xc3", "/\xe2\x82", "/\xf0\x9f\x98",                  // characters cut short
      "/\x80\xbf",                                             // continuations alone
      "/\xc0\xaf", "/\xe0\x80\xaf",                            // overlong forms of '/'
      "/\xed\xa0\x80\xed\xb0\x80",                             // a surrogate pair written out
      "/\xf4\x90\x80\x80",                                     // past U+10FFFF
      "/\xf0\x90\x82\x80\xff",  // U+10080, whose low half looks like an escape, then a stray byte
      "/\xef\xbf\xbd",          // U+FFFD itself is text
  };
  for (const char* name : names) {
    const QByteArray bytes(name);
    SCOPED_TRACE(bytes.toHex(' ').toStdString());
    const QString path = FileStore::DecodePath(bytes);
    EXPECT_EQ(FileStore::EncodePath(path), bytes);
    const bool text = QString::fromUtf8(bytes).toUtf8() == bytes;
    if (text) { EXPECT_EQ(path, QString::fromUtf8(bytes)); }
    // What a person reads: the text, with U+FFFD for each stray byte.
    EXPECT_EQ(FileStore::Readable(path), QString::fromUtf8(bytes));
  }
  // Two names that differ only where one holds a stray byte and the other U+FFFD are two paths.
  EXPECT_NE(FileStore::DecodePath("/a\xff"), FileStore::DecodePath("/a\xef\xbf\xbd"));
}

// A new file takes the permissions any new file gets; a replaced one keeps its own,
// also those the umask would not give, and so does the file behind a link.
TEST(FileStore, AWriteGivesTheFileThePermissionsItShouldHave) {
  const mode_t before = umask(027);
  const auto restore = qScopeGuard([before] { umask(before); });
  struct Case {
    const char* what;
    mode_t planted;  // 0: no file yet
    bool behindLink;
    mode_t expected;
  };
  const Case cases[] = {
      {"a new file", 0, false, 0640},
      {"a private file", 0600, false, 0600},
      {"a file the group may write", 0664, false, 0664},
      {"a file others may read", 0604, false, 0604},
      {"a file behind a link", 0662, true, 0662},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("real.png"));
    const QString at = c.behindLink ? dir.filePath(QStringLiteral("link.png")) : file;
    if (c.planted) {
      ASSERT_TRUE(Plant(file, "old"));
      ASSERT_EQ(chmod(QFile::encodeName(file).constData(), c.planted), 0);
    }
    if (c.behindLink) { ASSERT_TRUE(Link(file, at)); }
    ASSERT_TRUE(FileStore::WriteAtomically(at, "new"));
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.expected) << std::oct << (st.st_mode & 07777);
    EXPECT_EQ(FileBytes(file), QByteArray("new"));
    if (c.behindLink) { EXPECT_EQ(KindAt(at), mode_t(S_IFLNK)); }
  }
}

// A save killed in the middle of its write leaves the file it was replacing whole, and
// one temporary file of the program's own name beside the file the bytes were for; the
// next save of that file, or the tidying of its leftovers, removes it, and nothing else.
TEST(FileStore, AKilledSaveLeavesOneMarkedFileThatTheNextSaveRemoves) {
  // A name of 250 bytes leaves no room for the mark: the temporary name cuts it.
  const QString longName = QString(246, QLatin1Char('n')) + QStringLiteral(".png");
  struct Case {
    const char* what;
    QString target;       // in the folder
    QByteArray before;    // empty: no file yet
    QString linkedFrom;   // the path saved to, when it is a link to the target
    bool tidiedBySave;    // else by RemoveSaveLeftovers
  };
  const Case cases[] = {
      {"a new file, then saved", QStringLiteral("photo.png"), QByteArray(), QString(), true},
      {"a new file, then tidied", QStringLiteral("photo.png"), QByteArray(), QString(), false},
      {"over a file, then saved", QStringLiteral("last.lvx"), "old settings", QString(), true},
      {"over a file, then tidied", QStringLiteral("last.lvx"), "old settings", QString(), false},
      {"through a link, then saved", QStringLiteral("real.lvx"), "old", QStringLiteral("link/mine.lvx"), true},
      {"through a link, then tidied", QStringLiteral("real.lvx"), "old", QStringLiteral("link/mine.lvx"), false},
      {"a long name", longName, "old", QString(), true},
      {"a name that is not text", FileStore::DecodePath("caf\xe9.bmp"), "old", QString(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto remove = qScopeGuard([&dir] { RemoveTree(dir.path()); });
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + QLatin1Char('/') + c.target;
    if (!c.before.isEmpty()) { ASSERT_TRUE(FileStore::WriteAtomically(target, c.before)); }
    QString saved = target;
    if (!c.linkedFrom.isEmpty()) {
      saved = dir.filePath(c.linkedFrom);
      ASSERT_TRUE(QDir().mkpath(QFileInfo(saved).absolutePath()));
      ASSERT_TRUE(Link(target, saved));
    }
    // The user's own files beside it, of names a save's leftovers once had.
    QStringList users;
    for (const char* ending : {".backup", ".Backup", ".AbCdEf", ".lunavarex-save", ".lunavarex-save-Ab12C"})
      if (const QString name = c.target.left(233) + QLatin1String(ending); FileStore::EncodePath(name).size() <= 255)
        users << name;
    for (const QString& name : users) ASSERT_TRUE(Plant(folder + QLatin1Char('/') + name, "mine"));
    const QStringList namesBefore = NamesIn(folder);

    ASSERT_TRUE(KilledSave(saved));

    EXPECT_EQ(FileStore::FileExists(target), !c.before.isEmpty());
    if (!c.before.isEmpty()) { EXPECT_EQ(FileBytes(target), c.before); }
    QStringList added = NamesIn(folder);
    for (const QString& name : namesBefore) added.removeOne(name);
    ASSERT_EQ(added.size(), 1) << Listed(added);
    EXPECT_TRUE(IsTemporaryNameFor(added[0], c.target)) << FileStore::Readable(added[0]).toStdString();
    // The four bytes written before the kill, and no more.
    EXPECT_EQ(FileBytes(folder + QLatin1Char('/') + added[0]), QByteArray("kkkk"));
    if (!c.linkedFrom.isEmpty()) {
      EXPECT_EQ(Listed(NamesIn(QFileInfo(saved).absolutePath())), Listed({QFileInfo(saved).fileName()}));
    }

    if (c.tidiedBySave) {
      ASSERT_TRUE(FileStore::WriteAtomically(saved, "new"));
      EXPECT_EQ(FileBytes(target), QByteArray("new"));
    } else {
      FileStore::RemoveSaveLeftovers(saved);
    }
    QStringList expected = namesBefore;
    if (c.tidiedBySave && c.before.isEmpty()) expected << c.target;
    expected.sort();
    EXPECT_EQ(Listed(NamesIn(folder)), Listed(expected));
    for (const QString& name : users) EXPECT_EQ(FileBytes(folder + QLatin1Char('/') + name), QByteArray("mine"));
  }
}

// Beside a file that is saved, only plain files whose whole name is one of that file's
// temporary names go: not a name like one, not another file's, and no link (nor what it
// leads to), folder or pipe of such a name.
TEST(FileStore, TheTidyingRemovesOnlyWholeMarkedNamesOfPlainFiles) {
  const QStringList removed = {
      QStringLiteral("photo.png.lunavarex-save-Ab12Cd"),
      QStringLiteral("photo.png.lunavarex-save-000000"),
      QStringLiteral("photo.png.lunavarex-save-zzzzzz"),
  };
  const QStringList kept = {
      QStringLiteral("photo.png.backup"),
      QStringLiteral("photo.png.Backup"),
      QStringLiteral("photo.png.AbCdEf"),
      QStringLiteral("photo.png.lunavarex-save-Ab12C"),
      QStringLiteral("photo.png.lunavarex-save-Ab12Cd7"),
      QStringLiteral("photo.png.lunavarex-save-Ab_2Cd"),
      QStringLiteral("photo.png.lunavarex-save-Ab12C\u00e9"),
      QStringLiteral("photo.png.lunavarex-save-Ab12Cd.png"),
      QStringLiteral("photo.png.LUNAVAREX-SAVE-Ab12Cd"),
      QStringLiteral("photo.png.lunavarex-saveXAb12Cd"),
      QStringLiteral("photo.pnglunavarex-save-Ab12Cd"),
      QStringLiteral(".photo.png.lunavarex-save-Ab12Cd"),
      QStringLiteral("xphoto.png.lunavarex-save-Ab12Cd"),
      QStringLiteral("Photo.png.lunavarex-save-Ab12Cd"),
      QStringLiteral("photo.jpg.lunavarex-save-Ab12Cd"),
      QStringLiteral("photo.lunavarex-save-Ab12Cd"),
  };
  for (const bool bySave : {true, false}) {
    SCOPED_TRACE(bySave ? "by a save" : "by RemoveSaveLeftovers");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString photo = dir.filePath(QStringLiteral("photo.png"));
    for (const QString& name : removed + kept) ASSERT_TRUE(Plant(dir.filePath(name), "mine"));
    // The marked name on what is not a plain file.
    const QString outside = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(Plant(outside, "mine"));
    ASSERT_TRUE(Link(outside, dir.filePath(QStringLiteral("photo.png.lunavarex-save-Link01"))));
    ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("photo.png.lunavarex-save-Fold01"))));
    ASSERT_TRUE(Fifo(dir.filePath(QStringLiteral("photo.png.lunavarex-save-Pipe01"))));

    if (bySave) {
      ASSERT_TRUE(FileStore::WriteAtomically(photo, "picture"));
    } else {
      FileStore::RemoveSaveLeftovers(photo);
    }

    for (const QString& name : removed) EXPECT_EQ(KindAt(dir.filePath(name)), mode_t(0)) << name.toStdString();
    for (const QString& name : kept) EXPECT_EQ(FileBytes(dir.filePath(name)), "mine") << name.toStdString();
    EXPECT_EQ(KindAt(dir.filePath(QStringLiteral("photo.png.lunavarex-save-Link01"))), mode_t(S_IFLNK));
    EXPECT_EQ(FileBytes(outside), "mine");
    EXPECT_EQ(KindAt(dir.filePath(QStringLiteral("photo.png.lunavarex-save-Fold01"))), mode_t(S_IFDIR));
    EXPECT_EQ(KindAt(dir.filePath(QStringLiteral("photo.png.lunavarex-save-Pipe01"))), mode_t(S_IFIFO));
  }
}

// Two long names that share their first 233 bytes, each saved once more after a save
// of each was killed: a save, or the tidying, of one removes its own leftover and
// never the other's, and each leftover's name is a name of its own file alone.
TEST(FileStore, LongNamesSharingTheirFirst233BytesKeepTheirTemporaryFilesApart) {
  struct Case {
    const char* what;
    QByteArray shared;  // the bytes both names begin with; ".png" follows an X or a Y
  };
  const Case cases[] = {
      {"238 bytes", QByteArray(233, 'A')},
      {"255 bytes", QByteArray(250, 'A')},
      // 'a', then characters of two bytes: the 200th byte is the second of one.
      {"text of characters of two bytes", "a" + QByteArray("\xc3\xa9").repeated(116)},
      {"text of characters of four bytes", "a" + QByteArray("\xf0\x9f\x98\x80").repeated(58)},
      {"bytes that are not text", QByteArray(233, '\x80')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto remove = qScopeGuard([&dir] { RemoveTree(dir.path()); });
    const QString x = FileStore::DecodePath(c.shared + "X.png"), y = FileStore::DecodePath(c.shared + "Y.png");
    ASSERT_GE(c.shared.size(), 233);
    ASSERT_LE(FileStore::EncodePath(x).size(), 255);
    const QString atX = dir.path() + QLatin1Char('/') + x, atY = dir.path() + QLatin1Char('/') + y;
    // The one name a killed save of `target` adds.
    auto killed = [&dir](const QString& at) {
      QStringList added = NamesIn(dir.path());
      const QStringList before = added;
      if (!KilledSave(at)) return QStringList();
      added = NamesIn(dir.path());
      for (const QString& name : before) added.removeOne(name);
      return added;
    };

    ASSERT_TRUE(FileStore::WriteAtomically(atY, "old"));
    const QStringList ofX = killed(atX), ofY = killed(atY);
    ASSERT_EQ(ofX.size(), 1) << Listed(NamesIn(dir.path()));
    ASSERT_EQ(ofY.size(), 1) << Listed(NamesIn(dir.path()));
    EXPECT_TRUE(IsTemporaryNameFor(ofX[0], x)) << FileStore::Readable(ofX[0]).toStdString();
    EXPECT_TRUE(IsTemporaryNameFor(ofY[0], y)) << FileStore::Readable(ofY[0]).toStdString();
    // All but the random letters tells the two files apart.
    EXPECT_NE(FileStore::Readable(ofX[0].chopped(6)).toStdString(), FileStore::Readable(ofY[0].chopped(6)).toStdString());
    // A name that is text makes a temporary name that is text.
    if (QString::fromUtf8(c.shared).toUtf8() == c.shared) {
      EXPECT_EQ(QString::fromUtf8(FileStore::EncodePath(ofX[0])).toUtf8(), FileStore::EncodePath(ofX[0]));
    }

    ASSERT_TRUE(FileStore::WriteAtomically(atY, "new"));
    FileStore::RemoveSaveLeftovers(atY);
    EXPECT_EQ(Listed(NamesIn(dir.path())), Listed({ofX[0], y}));
    EXPECT_EQ(FileBytes(dir.path() + QLatin1Char('/') + ofX[0]), QByteArray("kkkk"));
    EXPECT_EQ(FileBytes(atY), QByteArray("new"));
    FileStore::RemoveSaveLeftovers(atX);
    EXPECT_EQ(Listed(NamesIn(dir.path())), Listed({y}));
  }
}

// Two programs saving one file at the same moment, again and again, as two that quit
// together both write their last settings: every save of either succeeds, the file
// read at any moment meanwhile is one of the two whole, and no temporary file stays.
TEST(FileStore, TwoProgramsSavingOneFileAtOnceBothSucceedAndItStaysWhole) {
  constexpr int kSaves = 150;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString target = dir.filePath(QStringLiteral("last.lvx"));
  const QByteArray written[2] = {QByteArray(40000, 'a'), QByteArray(30000, 'b')};
  // Both start when the parent closes the pipe's writing end.
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  std::fflush(nullptr);
  pid_t programs[2] = {-1, -1};
  for (int i = 0; i < 2; ++i) {
    programs[i] = fork();
    if (programs[i] == 0) {
      close(start[1]);
      char nothing;
      while (read(start[0], &nothing, 1) < 0 && errno == EINTR) {}
      int failed = 0;
      for (int n = 0; n < kSaves; ++n)
        if (!FileStore::WriteAtomically(target, written[i])) ++failed;
      _exit(std::min(failed, 100));
    }
  }
  close(start[0]);
  close(start[1]);
  ASSERT_GT(programs[0], 0);
  ASSERT_GT(programs[1], 0);

  int torn = 0, reads = 0;
  int failed[2] = {-1, -1};
  for (int ended = 0; ended < 2;) {
    const FileStore::ReadOutcome read = FileStore::ReadAtMost(target, 1 << 20);
    if (read.status == FileStore::ReadOutcome::Read && read.bytes != written[0] && read.bytes != written[1]) ++torn;
    ++reads;
    for (int i = 0; i < 2; ++i) {
      int status = 0;
      if (failed[i] < 0 && waitpid(programs[i], &status, WNOHANG) == programs[i]) {
        failed[i] = WIFEXITED(status) ? WEXITSTATUS(status) : 1000;
        ++ended;
      }
    }
  }
  EXPECT_EQ(failed[0], 0) << "saves of the first program failed";
  EXPECT_EQ(failed[1], 0) << "saves of the second program failed";
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  const QByteArray last = FileBytes(target);
  EXPECT_TRUE(last == written[0] || last == written[1]) << last.size() << " bytes";
  EXPECT_EQ(Listed(NamesIn(dir.path())), "last.lvx");
}

// A save stopped in the middle of its write is not a killed one: another save of its
// file, and the tidying a launch does, leave its temporary file, and it ends as it
// would have (here failing, for the limit that stopped it, and taking its file away).
TEST(FileStore, ASaveStillWritingKeepsItsTemporaryFileWhateverOthersTidy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString target = dir.filePath(QStringLiteral("last.lvx"));
  ASSERT_TRUE(FileStore::WriteAtomically(target, "old"));
  StoppedSave stopped(target);
  ASSERT_TRUE(stopped.Stopped());
  QStringList temporary = NamesIn(dir.path());
  temporary.removeOne(QStringLiteral("last.lvx"));
  ASSERT_EQ(temporary.size(), 1) << Listed(temporary);
  ASSERT_TRUE(IsTemporaryNameFor(temporary[0], QStringLiteral("last.lvx")));

  ASSERT_TRUE(FileStore::WriteAtomically(target, "new"));
  FileStore::RemoveSaveLeftovers(target);
  EXPECT_EQ(Listed(NamesIn(dir.path())), Listed({QStringLiteral("last.lvx"), temporary[0]}));
  EXPECT_EQ(FileBytes(dir.filePath(temporary[0])), QByteArray("kkkk"));

  EXPECT_TRUE(stopped.Resume());
  EXPECT_EQ(Listed(NamesIn(dir.path())), "last.lvx");
  EXPECT_EQ(FileBytes(target), QByteArray("new"));
}

}  // namespace
