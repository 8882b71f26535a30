// What the program tidies after saves that were killed: the temporary files of its own
// saves, marked as its own, and never a file of the user's, whatever its name.
#include <unistd.h>

#include <functional>
#include <utility>
#include <vector>

#include "RecordingClipboard.h"
#include "app/Wiring.h"
#include "overlay/OverlayLaunch.h"
#include "overlay/OverlayPictures.h"
#include "palette/PaletteWindow.h"
#include "platform/KilledSave.h"
#include "platform/drawing/Picture.h"
#include "platform/desktop/ScreenCapture.h"
#include "platform/base/SingleWindow.h"
#include "settings/SettingsFixture.h"

namespace {

class SaveLeftovers : public SettingsTest {
 protected:
  SaveLeftovers() { launch_ = false; }

  // The names a killed save of `file` leaves beside it: the mark, then six letters or digits.
  static QStringList MarkedLeftovers(const QString& folder, const QString& file) {
    QStringList marked;
    const QString prefix = file + QStringLiteral(".lunavarex-save-");
    for (const QString& name : NamesIn(folder))
      if (name.startsWith(prefix) && name.size() == prefix.size() + 6) marked << name;
    return marked;
  }
};

// A screen of one flat colour, so that a screen image can be saved without a display.
class FlatScreen : public ScreenGrabber {
 public:
  PicturePtr Grab(int, int, int width, int height) override {
    PicturePtr picture = Picture::Create(width, height);
    if (picture) picture->Image().fill(QColor(0x30, 0x60, 0x90));
    return picture;
  }
};

TEST_F(SaveLeftovers, TheLaunchRemovesOnlyTheTemporaryFilesOfCutShortSaves) {
  ASSERT_TRUE(QDir().mkpath(SettingsPath(QString())));
  // A default file that a killed save was replacing, and a last file a killed save was
  // making for the first time.
  WriteAll(SettingsPath(QStringLiteral("default.lvx")), "x");
  for (const char* file : {"default.lvx", "last.lvx"})
    ASSERT_TRUE(KilledSave(SettingsPath(QString::fromLatin1(file)))) << file;
  QStringList removed = MarkedLeftovers(SettingsPath(QString()), QStringLiteral("default.lvx")) +
                        MarkedLeftovers(SettingsPath(QString()), QStringLiteral("last.lvx"));
  ASSERT_EQ(removed.size(), 2) << Listed(removed);
  removed << QStringLiteral("default.lvx.lunavarex-save-AbCd12") << QStringLiteral("last.lvx.lunavarex-save-000000");
  const QStringList kept = {
      QStringLiteral("default.lvx"),
      QStringLiteral("default.lvx.backup"),
      QStringLiteral("last.lvx.Backup"),
      // Named as another program's temporary files may be named, or the user's own.
      QStringLiteral("default.lvx.AbCdEf"),
      QStringLiteral("last.lvx.qwerty"),
      QStringLiteral("default.lvx.bak"),
      QStringLiteral("default.lvx.lunavarex-save-AbCd1"),
      QStringLiteral("last.lvx.lunavarex-save-AbCd123"),
      QStringLiteral("last.lvx.lunavarex-save-AbCd12.lvx"),
      QStringLiteral(".default.lvx.lunavarex-save-AbCd12"),
      QStringLiteral("xdefault.lvx.lunavarex-save-AbCd12"),
      QStringLiteral("Default.lvx.lunavarex-save-AbCd12"),
      // Leftovers of other files' saves: each goes with its own file's next save.
      QStringLiteral("user.lvx.lunavarex-save-AbCd12"),
      QStringLiteral("LXSettings.lvx.lunavarex-save-AbCd12"),
  };
  for (const QString& name : removed + kept)
    if (!QFileInfo::exists(SettingsPath(name))) WriteAll(SettingsPath(name), "x");
  // Of the right name but not a plain file: a link (its file stays too) and a folder.
  const QString outside = DataPath(QStringLiteral("default.lvx.Target"));
  WriteAll(outside, "mine");
  ASSERT_EQ(symlink(QFile::encodeName(outside).constData(),
                    QFile::encodeName(SettingsPath(QStringLiteral("default.lvx.lunavarex-save-Link01"))).constData()),
            0);
  ASSERT_TRUE(QDir().mkdir(SettingsPath(QStringLiteral("last.lvx.lunavarex-save-Fold01"))));
  // Of the right name but outside the settings folder.
  WriteAll(DataPath(QStringLiteral("last.lvx.lunavarex-save-AbCd12")), "mine");

  CM::LaunchOverlay();

  for (const QString& name : removed) EXPECT_FALSE(QFileInfo::exists(SettingsPath(name))) << name.toStdString();
  for (const QString& name : kept) EXPECT_EQ(ReadAll(SettingsPath(name)), "x") << name.toStdString();
  EXPECT_TRUE(QFileInfo(SettingsPath(QStringLiteral("default.lvx.lunavarex-save-Link01"))).isSymLink());
  EXPECT_EQ(ReadAll(outside), QByteArray("mine"));
  EXPECT_TRUE(QFileInfo(SettingsPath(QStringLiteral("last.lvx.lunavarex-save-Fold01"))).isDir());
  EXPECT_EQ(ReadAll(DataPath(QStringLiteral("last.lvx.lunavarex-save-AbCd12"))), QByteArray("mine"));
  EXPECT_TRUE(messages_.empty());
}

// A program that starts while another, on the same settings folder, is writing its last
// settings at its quit: the launch leaves that save's temporary file, which is no
// leftover, and the save then ends by itself.
TEST_F(SaveLeftovers, TheLaunchLeavesTheTemporaryFileOfASaveStillRunning) {
  const QString settings = SettingsPath(QString());
  ASSERT_TRUE(QDir().mkpath(settings));
  StoppedSave quitting(SettingsPath(QStringLiteral("last.lvx")));
  ASSERT_TRUE(quitting.Stopped());
  const QStringList running = MarkedLeftovers(settings, QStringLiteral("last.lvx"));
  ASSERT_EQ(running.size(), 1) << Listed(NamesIn(settings));

  CM::LaunchOverlay();
  EXPECT_EQ(Listed(NamesIn(settings)), Listed(running));
  EXPECT_EQ(ReadAll(SettingsPath(running[0])), QByteArray("kkkk"));

  EXPECT_TRUE(quitting.Resume());
  EXPECT_EQ(Listed(NamesIn(settings)), "");
  EXPECT_TRUE(messages_.empty());
}

// The user's files beside every file the program writes, named as backups and as the
// temporary files of other programs are named, survive a launch, screen images and
// palettes saved in every format, Save Current Settings and a quit. Meanwhile each save
// removes what a killed save of its own file left, and the launch what killed saves of
// the settings folder's files left.
TEST_F(SaveLeftovers, NoSaveTouchesAUsersFileAndEachRemovesItsOwnLeftovers) {
  const QString pictures = DataPath(QStringLiteral("pictures"));
  const QString settings = SettingsPath(QString());
  ASSERT_TRUE(QDir().mkpath(pictures));
  ASSERT_TRUE(QDir().mkpath(settings));
  const char* const endings[] = {"png", "jpg", "bmp", "tif", "gif", "pict"};

  // The user's files: the folder, and names that each save must leave alone.
  struct Kept {
    QString folder, name;
  };
  std::vector<Kept> kept = {{settings, QStringLiteral("default.lvx.backup")},
                            {settings, QStringLiteral("last.lvx.Backup")},
                            {settings, QStringLiteral("last.lvx.AbCdEf")},
                            {DataPath(QString()), QStringLiteral("mine.lvx.backup")},
                            {DataPath(QString()), QStringLiteral("mine.lvx.XyZabc")}};
  for (const char* ending : endings)
    for (const char* after : {".backup", ".Backup", ".AbCdEf"})
      kept.push_back({pictures, QStringLiteral("photo.") + QLatin1String(ending) + QLatin1String(after)});
  for (const Kept& k : kept) WriteAll(k.folder + QLatin1Char('/') + k.name, "mine");
  auto expectKept = [&kept](const char* when) {
    for (const Kept& k : kept)
      EXPECT_EQ(ReadAll(k.folder + QLatin1Char('/') + k.name), "mine") << k.name.toStdString() << ", " << when;
  };
  // A killed save of the file, checked to have left exactly one leftover.
  auto kill = [](const QString& folder, const QString& name) {
    ASSERT_TRUE(KilledSave(folder + QLatin1Char('/') + name)) << name.toStdString();
    ASSERT_EQ(MarkedLeftovers(folder, name).size(), 1) << name.toStdString();
  };

  kill(settings, QStringLiteral("last.lvx"));
  kill(DataPath(QString()), QStringLiteral("mine.lvx"));
  for (const char* ending : endings) kill(pictures, QStringLiteral("photo.") + QLatin1String(ending));
  const QStringList picturesBefore = NamesIn(pictures);

  CM::LaunchOverlay();
  expectKept("after the launch");
  EXPECT_TRUE(MarkedLeftovers(settings, QStringLiteral("last.lvx")).isEmpty());
  EXPECT_EQ(Listed(NamesIn(pictures)), Listed(picturesBefore)) << "the launch tidies the settings folder alone";
  EXPECT_EQ(MarkedLeftovers(DataPath(QString()), QStringLiteral("mine.lvx")).size(), 1);

  // Screen images, through the File menu's save, then the palette, each in every format.
  Desk().ScreensInPlace = std::make_unique<FlatScreen>();
  ClipboardRecord clipboard;
  ClipboardRecorder::Install(&clipboard);
  using Save = std::function<void()>;
  const std::pair<const char*, Save> savers[] = {
      {"screen image", [] { CM::Pictures.o->ImageSave(); }},
      {"palette", [] { SingleWindow<PaletteWindow>::Instance()->SavePaletteBttn_Action(); }},
  };
  for (const auto& [what, save] : savers) {
    for (const char* ending : endings) {
      SCOPED_TRACE(std::string(what) + " " + ending);
      const QString photo = QStringLiteral("photo.") + QLatin1String(ending);
      if (MarkedLeftovers(pictures, photo).isEmpty()) kill(pictures, photo);
      saveAnswer_ = pictures + QLatin1Char('/') + photo;
      save();
      EXPECT_GT(ReadAll(saveAnswer_).size(), 16);
      EXPECT_TRUE(MarkedLeftovers(pictures, photo).isEmpty());
      expectKept(what);
    }
  }

  // Save Current Settings, over a file the user saved before.
  SaveAsUser(DataPath(QStringLiteral("mine.lvx")));
  EXPECT_EQ(ReadAll(DataPath(QStringLiteral("mine.lvx"))), CM::EncodeSettings(CM::CaptureSettings()));
  EXPECT_TRUE(MarkedLeftovers(DataPath(QString()), QStringLiteral("mine.lvx")).isEmpty());
  expectKept("after Save Current Settings");

  // The quit writes the last file: a killed quit's leftover goes with it.
  kill(settings, QStringLiteral("last.lvx"));
  WireModules();
  Cw().close();
  EXPECT_EQ(ReadAll(SettingsPath(QStringLiteral("last.lvx"))), CM::EncodeSettings(CM::CaptureSettings()));
  EXPECT_TRUE(MarkedLeftovers(settings, QStringLiteral("last.lvx")).isEmpty());
  expectKept("after the quit");
  EXPECT_TRUE(messages_.empty()) << messages_.front().toStdString();
}

}  // namespace
