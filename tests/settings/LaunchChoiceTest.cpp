#include <ostream>

#include "TestDesktop.h"
#include "overlay/OverlayLaunch.h"
#include "overlay/OverlayPictures.h"
#include "settings/SettingsFixture.h"

namespace {

enum class Last { None, FlagOff, FlagOn, Damaged };
enum class Default { None, Present, Damaged };
enum class Source { Factory, Default, Last };

struct ChoiceCase {
  const char* name;
  Last last;
  Default defaults;
  Source source;
  bool defaultSettings;
  bool saveLast;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

// The launch chooses its settings: the last file when it exists and its own "Open
// with last settings used" is on; else the default file; else the factory reset. A
// file that is not whole counts as missing.
// A program not launched yet, with its settings folder empty.
class BeforeLaunch : public SettingsTest {
 protected:
  BeforeLaunch() { launch_ = false; }

  // A settings file that names its source in the footer and the colour.
  static QByteArray File(const char* footer, Color color, bool saveLast) {
    CM::SettingsRecord r = CM::CaptureSettings();
    r.CWGridFooter = QString::fromLatin1(footer);
    r.Red = color.Red;
    r.Green = color.Green;
    r.Blue = color.Blue;
    r.CWSaveLast = saveLast;
    r.OverlayLeft = 200;
    r.OverlayTop = 150;
    return CM::EncodeSettings(r);
  }
};

class LaunchChoice : public BeforeLaunch, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LaunchChoice, TakesTheFirstUsableSource) {
  const ChoiceCase& c = GetParam();
  const QString lastPath = SettingsPath(QStringLiteral("last.lvx"));
  const QString defaultPath = SettingsPath(QStringLiteral("default.lvx"));
  const QByteArray last = File("from last", Color::FromRgb(1, 1, 1), c.last == Last::FlagOn);
  // The default file's own flag is on, so the check box tells which file set it.
  const QByteArray defaults = File("from default", Color::FromRgb(2, 2, 2), true);
  if (c.last == Last::FlagOff || c.last == Last::FlagOn) WriteAll(lastPath, last);
  if (c.last == Last::Damaged) WriteAll(lastPath, File("from last", Color::FromRgb(1, 1, 1), true).chopped(1));
  if (c.defaults == Default::Present) WriteAll(defaultPath, defaults);
  if (c.defaults == Default::Damaged) WriteAll(defaultPath, defaults.left(20));
  // Something the chosen source must overwrite.
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("stale"));

  CM::LaunchOverlay();

  switch (c.source) {
    case Source::Factory:
      EXPECT_EQ(Cw().CWGridFooter()->text(), QString());
      EXPECT_EQ(CM::Figure.GridColor, Color::FromRgb(255, 0, 0));
      EXPECT_EQ(QPoint(CM::Pictures.o->Left(), CM::Pictures.o->Top()), QPoint(855, 338));  // the launch place
      break;
    case Source::Default:
      EXPECT_EQ(Cw().CWGridFooter()->text(), QStringLiteral("from default"));
      EXPECT_EQ(CM::Figure.GridColor, Color::FromRgb(2, 2, 2));
      EXPECT_EQ(QPoint(CM::Pictures.o->Left(), CM::Pictures.o->Top()), QPoint(200, 150));
      break;
    case Source::Last:
      EXPECT_EQ(Cw().CWGridFooter()->text(), QStringLiteral("from last"));
      EXPECT_EQ(CM::Figure.GridColor, Color::FromRgb(1, 1, 1));
      EXPECT_EQ(QPoint(CM::Pictures.o->Left(), CM::Pictures.o->Top()), QPoint(200, 150));
      break;
  }
  EXPECT_EQ(CM::Files.DefaultSettings, c.defaultSettings);
  EXPECT_EQ(Cw().CWSaveLast()->isChecked(), c.saveLast);
  // The launch never asks anything or complains, and never changes the files.
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(QFileInfo(SettingsPath(QString())).isDir());
  if (c.defaults == Default::Present) {
    EXPECT_EQ(ReadAll(defaultPath), defaults);
  }
  // The overlay shows the grid at its settings' size.
  EXPECT_TRUE(CM::Pictures.o->Visible());
  EXPECT_EQ(CM::Pictures.o->Width(), CM::Grid.OverlayWidth);
  EXPECT_EQ(CM::Pictures.p->Width(), CM::Pictures.o->Width());
}

INSTANTIATE_TEST_SUITE_P(
    Files, LaunchChoice,
    ::testing::Values(
        ChoiceCase{"NoFiles", Last::None, Default::None, Source::Factory, false, false},
        ChoiceCase{"DefaultOnly", Last::None, Default::Present, Source::Default, true, true},
        ChoiceCase{"LastOffNoDefault", Last::FlagOff, Default::None, Source::Factory, true, false},
        ChoiceCase{"LastOffWithDefault", Last::FlagOff, Default::Present, Source::Default, true, true},
        ChoiceCase{"LastOnNoDefault", Last::FlagOn, Default::None, Source::Last, false, true},
        ChoiceCase{"LastOnWithDefault", Last::FlagOn, Default::Present, Source::Last, false, true},
        ChoiceCase{"LastDamagedNoDefault", Last::Damaged, Default::None, Source::Factory, false, false},
        ChoiceCase{"LastDamagedWithDefault", Last::Damaged, Default::Present, Source::Default, true, true},
        ChoiceCase{"DefaultDamaged", Last::None, Default::Damaged, Source::Factory, false, false},
        ChoiceCase{"LastOffDefaultDamaged", Last::FlagOff, Default::Damaged, Source::Factory, true, false}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

// --- The main window's place at launch ---

struct WindowPlaceCase {
  const char* name;
  bool lastFile;   // a last file whose own flag is on; else no files at all
  QPointF stored;  // its fields 30 and 31
  QPoint place;    // where the main window shows, and what the last file then stores
};
void PrintTo(const WindowPlaceCase& c, std::ostream* os) { *os << c.name; }

// In the start-up's own order: the main window is made, the overlay launched with the
// settings, and only then is the main window shown. The place the settings give it
// stands; the factory reset, an off-screen place and the placeholders centre it on
// the 1440 x 900 screen: (1440 - 190) / 2 = 625, int((900 - 277) / 2) = 311.
class LaunchThenShow : public SettingsTest, public ::testing::WithParamInterface<WindowPlaceCase> {
 protected:
  LaunchThenShow() {
    launch_ = false;
    showBeforeLaunch_ = false;
  }
};

TEST_P(LaunchThenShow, TheMainWindowKeepsThePlaceItIsGiven) {
  const WindowPlaceCase& c = GetParam();
  if (c.lastFile) {
    CM::SettingsRecord r = CM::CaptureSettings();
    r.WindowLeft = c.stored.x();
    r.WindowTop = c.stored.y();
    r.CWSaveLast = true;
    WriteAll(SettingsPath(QStringLiteral("last.lvx")), CM::EncodeSettings(r));
  }
  ASSERT_FALSE(Cw().isVisible());

  CM::LaunchOverlay();
  Cw().show();
  EXPECT_EQ(Cw().pos(), c.place);

  CM::SaveLastSub();
  const std::optional<CM::SettingsRecord> last = CM::DecodeSettings(ReadAll(SettingsPath(QStringLiteral("last.lvx"))));
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(QPointF(last->WindowLeft, last->WindowTop), QPointF(c.place));
}

INSTANTIATE_TEST_SUITE_P(
    Places, LaunchThenShow,
    ::testing::Values(WindowPlaceCase{"Stored", true, QPointF(1000, 500), QPoint(1000, 500)},
                      // Where a window that nothing has placed may stand already.
                      WindowPlaceCase{"StoredAtTheOrigin", true, QPointF(0, 0), QPoint(0, 0)},
                      WindowPlaceCase{"OffScreen", true, QPointF(5000, 5000), QPoint(625, 311)},
                      WindowPlaceCase{"Placeholders", true, QPointF(1.0, 2.0), QPoint(625, 311)},
                      WindowPlaceCase{"FactoryReset", false, QPointF(), QPoint(625, 311)}),
    [](const ::testing::TestParamInfo<WindowPlaceCase>& info) { return info.param.name; });

// Quit, then launch again: the last settings come back when the box was ticked.
TEST_F(SettingsTest, QuitAndRelaunchRestoresTheLastSettings) {
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("before quit"));
  WriteKit::SetValue(Cw().CWSaveLast(), true);
  CM::SaveLastSub();
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("stale"));
  CM::LaunchOverlay();
  EXPECT_EQ(Cw().CWGridFooter()->text(), QStringLiteral("before quit"));
  EXPECT_FALSE(CM::Files.DefaultSettings);

  // Unticked, the next launch starts from the factory settings.
  WriteKit::SetValue(Cw().CWSaveLast(), false);
  CM::SaveLastSub();
  CM::LaunchOverlay();
  EXPECT_EQ(Cw().CWGridFooter()->text(), QString());
  EXPECT_TRUE(CM::Files.DefaultSettings);
}

// The edge of the size cap: a whole file padded with zeros to exactly the 64 KiB a
// settings file may hold is read at launch, as the last file or the default one; one
// byte more and it counts as missing, and the factory settings come.
TEST_F(BeforeLaunch, AFileOfExactlyTheSizeCapIsReadAndOneByteMoreIsNot) {
  constexpr qint64 kCap = 64 * 1024;
  struct Case {
    const char* file;
    qint64 size;
    const char* footer;  // what the launch shows
  };
  const Case cases[] = {
      {"last.lvx", kCap, "from the file"},
      {"last.lvx", kCap + 1, ""},
      {"default.lvx", kCap, "from the file"},
      {"default.lvx", kCap + 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.file << ", " << c.size << " bytes");
    ResetModuleState();
    UseQuietDesktop();
    for (const char* name : {"last.lvx", "default.lvx"}) QFile::remove(SettingsPath(QString::fromLatin1(name)));
    QByteArray bytes = File("from the file", Color::FromRgb(3, 3, 3), true);
    ASSERT_LT(bytes.size(), c.size);
    bytes.append(QByteArray(c.size - bytes.size(), '\0'));
    WriteAll(SettingsPath(QString::fromLatin1(c.file)), bytes);
    Cw().show();

    CM::LaunchOverlay();

    EXPECT_EQ(Cw().CWGridFooter()->text(), QString::fromLatin1(c.footer));
  }
}

}  // namespace
