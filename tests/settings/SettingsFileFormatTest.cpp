#include <sys/stat.h>

#include <QMenuBar>
#include <cmath>
#include <limits>
#include <ostream>

#include "TestDesktop.h"
#include "overlay/LoweredSizeLimits.h"
#include "overlay/OverlayPictures.h"
#include "platform/files/BinaryStream.h"
#include "platform/desktop/KeyState.h"
#include "settings/SettingsFixture.h"

namespace {

// --- The expected bytes, built by hand field by field ---

QByteArray Text(const char* utf8) {
  const QByteArray bytes(utf8);
  return QByteArray(1, static_cast<char>(bytes.size())) + bytes;
}
QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

using SettingsFileFormat = SettingsTest;

// The launch found no files and made the factory reset; the factory state written
// to a file is this byte string exactly. Screen 1440 x 900: the overlay stands at
// its launch place (855, 338), the main window centred at (625, 311).
TEST_F(SettingsFileFormat, FactoryStateWritesTheKnownBytes) {
  QByteArray expected;
  expected += Text("Variable");       //  1 aspect box: WordVariable2
  expected += Text("Top&Bottom");     //  2 horizontal axis: WordTopBottom (start-up words)
  expected += Text("Left&Right");     //  3 vertical axis: WordLeftRight
  expected += Text("0");              //  4 border
  expected += Text("Line/Light");     //  5 border type: WordLineLight
  expected += Text("1");              //  6 line width
  expected += Text("Inward");         //  7 horizontal progression
  expected += Text("Inward");         //  8 vertical progression
  expected += Text("324");            //  9 grid width
  expected += Text("200");            // 10 grid height
  expected += Text("2");              // 11 horizontal line count
  expected += Text("2");              // 12 vertical line count
  expected += Text("Landscape");      // 13 orientation
  expected += Text("Phi");            // 14 line ratio
  expected += Hex("42C80000");        // 15 transparency 100.0
  expected += Text("");               // 16 title
  expected += Text("");               // 17 footer
  expected += Hex("01");              // 18 indicators shown (untouched by the reset)
  expected += Hex("4455C000");        // 19 overlay left 855.0
  expected += Hex("43A90000");        // 20 overlay top 338.0
  expected += Hex("FF0000");          // 21-23 red
  expected += Text("Basic");          // 24 size mode
  expected += Text("");               // 25 no language chosen yet
  expected += Text("None");           // 26 cross-hair mode
  expected += Text("Rectangle");      // 27 shape
  expected += Text("ExtraPString5");  // 28
  expected += Text("ExtraPString6");  // 29
  expected += Hex("441C4000");        // 30 main window left 625.0
  expected += Hex("439B8000");        // 31 main window top 311.0
  expected += Hex("42C80000");        // 32 coordinates window left 100.0
  expected += Hex("42C80000");        // 33 coordinates window top 100.0
  expected += Hex("40A00000");        // 34 5.0
  expected += Hex("40C00000");        // 35 6.0
  expected += Hex("00");              // 36 open with last settings: off
  expected += Hex("00");              // 37 always on top: off
  expected += Hex("01");              // 38 true
  expected += Hex("010203");          // 39-41

  const QString path = DataPath(QStringLiteral("factory.lvx"));
  SaveAsUser(path);
  EXPECT_EQ(ReadAll(path).toHex(' ').toStdString(), expected.toHex(' ').toStdString());
  EXPECT_TRUE(messages_.empty());
}

// --- Round trips ---

struct RoundTripCase {
  const char* name;
  SettingsTest::UserState state;
};
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class SettingsRoundTrip : public SettingsTest, public ::testing::WithParamInterface<RoundTripCase> {};

// A state written and read back gives the same settings, windows and texts; and the
// state read back writes the same bytes again.
TEST_P(SettingsRoundTrip, ReadingBackRestoresTheState) {
  SetUserState(GetParam().state);
  const std::vector<std::string> saved = Snapshot();
  const QString path = DataPath(QStringLiteral("state.lvx"));
  SaveAsUser(path);
  const QByteArray bytes = ReadAll(path);
  ASSERT_FALSE(bytes.isEmpty());

  // Something else entirely in between.
  CM::ResetAllSub();
  Cw().move(700, 500);
  CM::Pictures.o->Move(10, 10);
  ASSERT_NE(Snapshot(), saved);

  OpenAsUser(path);
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(SameState(Snapshot(), saved));
  const QString again = DataPath(QStringLiteral("again.lvx"));
  SaveAsUser(again);
  EXPECT_EQ(ReadAll(again).toHex(' ').toStdString(), bytes.toHex(' ').toStdString());
}

SettingsTest::UserState Plain() {
  return {LM::Text(LM::WordRectangle),
          LM::Text(LM::WordVariable2),
          LM::Text(LM::WordTop),
          LM::Text(LM::WordRight),
          QStringLiteral("20"),
          LM::Text(LM::WordLineDark),
          QStringLiteral("3"),
          LM::Text(LM::WordInward),
          LM::Text(LM::WordOutward),
          QStringLiteral("400"),
          QStringLiteral("250"),
          QStringLiteral("5"),
          QStringLiteral("3"),
          LM::Text(LM::WordLandscape),
          LM::Text(LM::WordFibonacciSeries),
          40,
          QStringLiteral("Golden ratio\nSecond line\n\nFourth"),
          QStringLiteral("Footer"),
          false,
          QPoint(50, 60),
          Color::FromRgb(12, 34, 56),
          QStringLiteral("Expert"),
          QString(),
          QStringLiteral("HorVer"),
          QPoint(10, 20),
          QPoint(300, 400),
          true};
}

SettingsTest::UserState NonAscii() {
  SettingsTest::UserState s = Plain();
  s.title = QStringLiteral("Goldener Schnitt \u2014 \u00DCbersicht\nPhi \u03C6 = 1,618\n\u9EC4\u91D1\u6BD4 \U0001F600");
  s.footer = QStringLiteral("Fu\u00DFzeile \u2713 \u00E9t\u00E9");
  s.language = QStringLiteral("English");
  s.sizeMode = QStringLiteral("Icons");
  return s;
}

SettingsTest::UserState TypedNumbers() {
  SettingsTest::UserState s = Plain();
  s.shape = LM::Text(LM::WordTriangleInside);
  s.aspect = QStringLiteral("0.75");
  s.ratio = QStringLiteral("2.5");
  s.axisH = LM::Text(LM::WordCenter);
  s.axisV = LM::Text(LM::WordNone);
  s.orientation = LM::Text(LM::WordPortrait);
  s.gridWidth = QStringLiteral("300");
  s.border = QStringLiteral("0");
  s.brush = QStringLiteral("1");
  s.transparency = 0;
  s.title.clear();
  s.footer.clear();
  s.indicator = true;
  s.saveLast = false;
  s.sizeMode = QStringLiteral("Advanced");
  s.crossHair = QStringLiteral("None");
  return s;
}

SettingsTest::UserState OvalAndWideLine() {
  SettingsTest::UserState s = Plain();
  // The oval's preset sets the light-only border type; a line wider than twice the
  // border widens the border.
  s.shape = LM::Text(LM::WordOval);
  s.borderType = LM::Text(LM::WordLightOnly);
  s.border = QStringLiteral("2");
  s.brush = QStringLiteral("9");
  s.sizeMode = QStringLiteral("Basic");
  return s;
}

INSTANTIATE_TEST_SUITE_P(States, SettingsRoundTrip,
                         ::testing::Values(RoundTripCase{"Plain", Plain()}, RoundTripCase{"NonAscii", NonAscii()},
                                           RoundTripCase{"TypedNumbers", TypedNumbers()},
                                           RoundTripCase{"OvalAndWideLine", OvalAndWideLine()}),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

// --- Texts ---

struct TitleCase {
  const char* name;
  QString title;
  QString stored;  // what reads back
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class TitleLength : public ::testing::TestWithParam<TitleCase> {};

// The length byte counts UTF-8 bytes; a longer text is cut at a character boundary.
TEST_P(TitleLength, LongTitlesAreCutAtACharacterBoundary) {
  CM::SettingsRecord record;
  record.CWGridTitle = GetParam().title;
  const QByteArray bytes = CM::EncodeSettings(record);
  const std::optional<CM::SettingsRecord> back = CM::DecodeSettings(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->CWGridTitle, GetParam().stored);
  EXPECT_LE(back->CWGridTitle.toUtf8().size(), 255);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleLength,
    ::testing::Values(TitleCase{"Exactly255", QString(255, QLatin1Char('a')), QString(255, QLatin1Char('a'))},
                      TitleCase{"Ascii300", QString(300, QLatin1Char('a')), QString(255, QLatin1Char('a'))},
                      // 2-byte characters: 127 fit (254 bytes).
                      TitleCase{"TwoByte", QString(200, QChar(0x00E9)), QString(127, QChar(0x00E9))},
                      // 3-byte characters: 85 fit exactly.
                      TitleCase{"ThreeByte", QString(100, QChar(0x20AC)), QString(85, QChar(0x20AC))},
                      // One byte first, then 3-byte characters: 1 + 3 x 84 = 253.
                      TitleCase{"Shifted", QStringLiteral("a") + QString(100, QChar(0x20AC)),
                                QStringLiteral("a") + QString(84, QChar(0x20AC))},
                      // A 4-byte character would end at byte 256: it goes whole.
                      TitleCase{"FourByte",
                                QString(252, QLatin1Char('a')) + QStringLiteral("\U0001F600"),
                                QString(252, QLatin1Char('a'))}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

// Lines are stored with carriage returns between them.
TEST(SettingsEncoding, TitleLinesAreStoredWithCarriageReturns) {
  CM::SettingsRecord record;
  record.CWGridTitle = ToCarriageReturns(QStringLiteral("one\ntwo"));
  const QByteArray bytes = CM::EncodeSettings(record);
  EXPECT_TRUE(bytes.contains(QByteArray("\x07one\rtwo", 8)));
}

// --- Damaged and foreign files ---

// Cut anywhere short of its end, a file is no settings file: nothing changes.
TEST_F(SettingsFileFormat, EveryTruncationLeavesTheSettingsAsTheyWere) {
  SetUserState(Plain());
  const QByteArray whole = CM::EncodeSettings(CM::CaptureSettings());
  CM::ResetAllSub();
  const std::vector<std::string> before = Snapshot();
  for (qsizetype length = 0; length < whole.size(); ++length) {
    EXPECT_FALSE(CM::ReadSettingsBytes(whole.left(length))) << "cut at " << length;
    ASSERT_TRUE(SameState(Snapshot(), before)) << "cut at " << length;
  }
  EXPECT_TRUE(CM::ReadSettingsBytes(whole));
  EXPECT_NE(Snapshot(), before);
}

struct DamageCase {
  const char* name;
  std::function<QByteArray(const QByteArray& whole)> damage;
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedFile : public SettingsTest, public ::testing::WithParamInterface<DamageCase> {};

// A file the user opens that is not a whole settings file changes nothing and says so.
TEST_P(DamagedFile, ChangesNothingAndSaysSo) {
  SetUserState(Plain());
  const QByteArray whole = CM::EncodeSettings(CM::CaptureSettings());
  CM::ResetAllSub();
  CM::Files.DefaultSettings = true;
  const std::vector<std::string> before = Snapshot();
  const QString path = DataPath(QStringLiteral("damaged.lvx"));
  WriteAll(path, GetParam().damage(whole));

  OpenAsUser(path);
  EXPECT_TRUE(SameState(Snapshot(), before));
  EXPECT_TRUE(CM::Files.DefaultSettings);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].contains(path));
}

QByteArray Replace(QByteArray bytes, const QByteArray& from, const QByteArray& to) {
  return bytes.replace(from, to);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFile,
    ::testing::Values(
        DamageCase{"Empty", [](const QByteArray&) { return QByteArray(); }},
        DamageCase{"Truncated", [](const QByteArray& w) { return w.left(w.size() - 1); }},
        DamageCase{"HalfFile", [](const QByteArray& w) { return w.left(w.size() / 2); }},
        // A picture file is long enough, but not one of ours.
        DamageCase{"Foreign",
                   [](const QByteArray&) {
                     return QByteArray::fromHex("89504E470D0A1A0A0000000D49484452") + QByteArray(400, '\x11');
                   }},
        DamageCase{"PlainText", [](const QByteArray&) { return QByteArray(300, 'x'); }},
        DamageCase{"WrongPlaceholderText",
                   [](const QByteArray& w) { return Replace(w, "ExtraPString6", "ExtraPString7"); }},
        DamageCase{"WrongPlaceholderBytes",
                   [](const QByteArray& w) { return w.left(w.size() - 3) + QByteArray::fromHex("010209"); }},
        DamageCase{"WrongPlaceholderSingle",
                   [](const QByteArray& w) { return Replace(w, Hex("40A0000040C00000"), Hex("40A0000040E00000")); }},
        // A whole settings file, but past the size any settings file can have.
        DamageCase{"Oversized",
                   [](const QByteArray& w) { return w + QByteArray(CM::kMaxSettingsFileBytes + 1 - w.size(), 0); }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// A whole file padded with zeros to exactly the 64 KiB a settings file may hold is
// read when the user opens it; one byte more is the Oversized damage above.
TEST_F(SettingsFileFormat, AFileOfExactlyTheSizeCapOpens) {
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("at the cap"));
  QByteArray bytes = CM::EncodeSettings(CM::CaptureSettings());
  bytes.append(QByteArray(64 * 1024 - bytes.size(), '\0'));
  const QString path = DataPath(QStringLiteral("cap.lvx"));
  WriteAll(path, bytes);
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("before"));

  OpenAsUser(path);

  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(Cw().CWGridFooter()->text(), QStringLiteral("at the cap"));
}

// Neither a missing file nor a folder, a device or a pipe is read, and none holds the
// program up.
TEST_F(SettingsFileFormat, WhatIsNoPlainFileIsNotReadAndSaysSo) {
  const QString pipe = DataPath(QStringLiteral("pipe.lvx"));
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  const std::vector<std::string> before = Snapshot();
  OpenAsUser(DataPath(QStringLiteral("missing.lvx")));
  OpenAsUser(dataHome_.path());
  OpenAsUser(QStringLiteral("/dev/zero"));
  OpenAsUser(pipe);
  EXPECT_TRUE(SameState(Snapshot(), before));
  EXPECT_EQ(messages_.size(), 4u);
}

// Trailing bytes after the 41 fields do not make a file foreign.
TEST(SettingsEncoding, TrailingBytesAreIgnored) {
  CM::SettingsRecord record;
  record.CWGridFooter = QStringLiteral("kept");
  const std::optional<CM::SettingsRecord> back = CM::DecodeSettings(CM::EncodeSettings(record) + "tail");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->CWGridFooter, QStringLiteral("kept"));
}

// --- Numbers and places from the file ---

class StoredNumbers : public SettingsTest {
 protected:
  // The current state with some fields changed, read as a file.
  void Read(const std::function<void(CM::SettingsRecord&)>& change) {
    CM::SettingsRecord record = CM::CaptureSettings();
    change(record);
    ASSERT_TRUE(CM::ReadSettingsBytes(CM::EncodeSettings(record)));
  }
};

// Numbers that are not finite or out of range are ignored field by field.
TEST_F(StoredNumbers, BadTransparencyIsIgnored) {
  WriteKit::SetValue(Cw().CWTransparency(), 70);
  const double alpha = CM::Pictures.o->Alpha();
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -1.0, 100.5,
                     1e30}) {
    Read([bad](CM::SettingsRecord& r) { r.CWTransparency = bad; });
    EXPECT_EQ(Cw().CWTransparency()->value(), 70) << bad;
    EXPECT_EQ(CM::Pictures.o->Alpha(), alpha) << bad;
  }
  Read([](CM::SettingsRecord& r) { r.CWTransparency = 25; });
  EXPECT_EQ(Cw().CWTransparency()->value(), 25);
}

TEST_F(StoredNumbers, ABadCoordinateKeepsThatCoordinateOnly) {
  CM::Pictures.o->Move(400, 300);
  Read([](CM::SettingsRecord& r) {
    r.OverlayLeft = std::numeric_limits<double>::quiet_NaN();
    r.OverlayTop = 120;
  });
  EXPECT_EQ(CM::Pictures.o->Left(), 400);
  EXPECT_EQ(CM::Pictures.o->Top(), 120);
  Cw().move(30, 40);
  Read([](CM::SettingsRecord& r) {
    r.WindowLeft = 55;
    r.WindowTop = -std::numeric_limits<double>::infinity();
  });
  EXPECT_EQ(Cw().x(), 55);
  EXPECT_EQ(Cw().y(), 40);
}

// Where each window stands after reading the stored place: there, or at its launch
// or default place.
struct OffScreenCase {
  const char* name;
  QPoint stored;
  bool overlayKept;
  bool windowsKept;  // the main window and the coordinates window
};
void PrintTo(const OffScreenCase& c, std::ostream* os) { *os << c.name; }

class OffScreenPlaces : public StoredNumbers, public ::testing::WithParamInterface<OffScreenCase> {};

// A place counts as on the screen only where the window can be used there: the
// overlay with enough of it showing to take hold of it with the mouse, a window with
// its title bar (and the main window's menu bar) whole on the screen. Any other place
// gives way to the launch or default place.
TEST_P(OffScreenPlaces, WindowsComeBackOntoTheScreen) {
  const QPoint at = GetParam().stored;
  Read([at](CM::SettingsRecord& r) {
    r.OverlayLeft = r.WindowLeft = r.DataWindowLeft = at.x();
    r.OverlayTop = r.WindowTop = r.DataWindowTop = at.y();
  });
  EXPECT_EQ(QPoint(CM::Pictures.o->Left(), CM::Pictures.o->Top()),
            GetParam().overlayKept ? at : QPoint(855, 338));  // the launch place
  EXPECT_EQ(Cw().pos(), GetParam().windowsKept ? at : QPoint(625, 311));  // centred
  EXPECT_EQ(QPoint(CM::Places.PositionDWLeft, CM::Places.PositionDWTop),
            GetParam().windowsKept ? at : QPoint(100, 100));
}

INSTANTIATE_TEST_SUITE_P(Places, OffScreenPlaces,
                         ::testing::Values(OffScreenCase{"Inside", QPoint(500, 400), true, true},
                                           OffScreenCase{"PartlyLeftAbove", QPoint(-20, -10), true, false},
                                           OffScreenCase{"AtTheTopLeftCorner", QPoint(0, 0), true, true},
                                           OffScreenCase{"LastPixel", QPoint(1439, 899), false, false},
                                           OffScreenCase{"FarLeft", QPoint(-5000, 100), false, false},
                                           OffScreenCase{"Below", QPoint(100, 900), false, false},
                                           OffScreenCase{"Right", QPoint(1440, 0), false, false},
                                           OffScreenCase{"Huge", QPoint(1000000, 1000000), false, false}),
                         [](const ::testing::TestParamInfo<OffScreenCase>& info) { return info.param.name; });

// The edges of a usable place: the overlay with 40 pixels of it showing each way on
// one screen, the main window with its title bar and menu bar whole on the screens,
// across the join of two screens too.
TEST_F(StoredNumbers, APlaceIsUsableOnlyWithEnoughOfTheWindowOnTheScreens) {
  const int ow = CM::Pictures.o->Width();
  const int oh = CM::Pictures.o->Height();
  const int ww = Cw().frameGeometry().width();
  ASSERT_GT(ow, 40);
  ASSERT_GT(oh, 40);
  const QRect single(0, 0, 1440, 900);
  const QList<QRect> twoSideBySide = {single, QRect(1440, 0, 1440, 900)};
  struct Case {
    QPoint stored;
    QList<QRect> screens;
    bool overlayKept;
    bool windowKept;
  };
  const Case cases[] = {
      {{40 - ow, 40 - oh}, {single}, true, false},   // 40 x 40 of the overlay shows
      {{39 - ow, 40 - oh}, {single}, false, false},  // 39 x 40
      {{40 - ow, 39 - oh}, {single}, false, false},  // 40 x 39
      {{1400, 100}, {single}, true, false},          // the overlay's 40 leftmost columns
      {{1401, 100}, {single}, false, false},         // 39 columns
      {{1440 - ww, 100}, {single}, true, true},      // the window's right edge on the screen's
      {{1441 - ww, 100}, {single}, true, false},     // a column of it past the screen's
      {{1300, 100}, twoSideBySide, true, true},      // both across the join
      {{2880 - ww, 100}, twoSideBySide, true, true},
      {{2881 - ww, 100}, twoSideBySide, true, false},
      {{1439, 899}, {single}, false, false},         // one pixel of each
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored.x() << ", " << c.stored.y() << " on " << c.screens.size());
    Desk().OnScreenAreas = [&c] { return c.screens; };
    Read([&c](CM::SettingsRecord& r) {
      r.OverlayLeft = r.WindowLeft = c.stored.x();
      r.OverlayTop = r.WindowTop = c.stored.y();
    });
    EXPECT_EQ(QPoint(CM::Pictures.o->Left(), CM::Pictures.o->Top()), c.overlayKept ? c.stored : QPoint(855, 338));
    EXPECT_EQ(Cw().pos(), c.windowKept ? c.stored : QPoint(625, 311));
  }
}

// An overlay narrower and lower than the 40 pixels the mouse needs is usable where
// all of it shows; the main window's place only where its menu bar shows whole below
// its title bar, at the bottom of the screen as at its sides.
TEST_F(StoredNumbers, ASmallOverlayAndTheMainWindowsMenuBarCountWhole) {
  using OptionControls::Option;
  const auto smallGrid = [](CM::SettingsRecord& r) {
    r.Option(Option::CWAspect) = LM::Text(LM::WordVariable2);
    r.Option(Option::CWGridWidth) = QStringLiteral("20");
    r.Option(Option::CWGridHeight) = QStringLiteral("16");
    r.Option(Option::CWBorder) = QStringLiteral("2");
  };
  Read(smallGrid);
  ASSERT_EQ(QSize(CM::Pictures.o->Width(), CM::Pictures.o->Height()), QSize(24, 20));
  struct OverlayCase {
    QPoint stored;
    bool kept;
  };
  const OverlayCase overlays[] = {
      {{500, 400}, true}, {{0, 0}, true},       {{1416, 880}, true},   // wholly on the screen
      {{-1, 0}, false},   {{1417, 880}, false}, {{1416, 881}, false},  // a column or a row off it
  };
  for (const OverlayCase& c : overlays) {
    SCOPED_TRACE(testing::Message() << "overlay at " << c.stored.x() << ", " << c.stored.y());
    Read([&](CM::SettingsRecord& r) {
      smallGrid(r);
      r.OverlayLeft = c.stored.x();
      r.OverlayTop = c.stored.y();
    });
    EXPECT_EQ(QPoint(CM::Pictures.o->Left(), CM::Pictures.o->Top()), c.kept ? c.stored : QPoint(855, 338));
  }

  // The title bar, then the menu bar below it, must end within the screen's 900 rows.
  const QMenuBar* bar = Cw().menuBar();
  ASSERT_NE(bar, nullptr);
  const int menuBar = bar->height();
  ASSERT_GT(menuBar, 0);
  const int lowest = 900 - TitleBarHeight(&Cw()) - menuBar;
  struct WindowCase {
    int top;
    bool kept;
  };
  for (const WindowCase& c :
       {WindowCase{lowest, true}, WindowCase{lowest + 1, false}, WindowCase{lowest + menuBar, false}}) {
    SCOPED_TRACE(testing::Message() << "main window at top " << c.top << ", the lowest usable " << lowest);
    Read([&](CM::SettingsRecord& r) {
      r.WindowLeft = 100;
      r.WindowTop = c.top;
    });
    // A usable place is taken, and the window, whose rest lies below the screen there,
    // moves up to stand whole; any other is the centred place.
    EXPECT_EQ(Cw().pos(), c.kept ? QPoint(100, 900 - Cw().frameGeometry().height()) : QPoint(625, 311));
  }
}

// 1.0 and 2.0 leave the main window where it is; 3.0 and 4.0 leave the coordinates
// window's place to the module, which takes them all the same.
TEST_F(StoredNumbers, PlaceholderCoordinatesLeaveTheMainWindow) {
  Cw().move(333, 222);
  Read([](CM::SettingsRecord& r) {
    r.WindowLeft = 1.0;
    r.WindowTop = 2.0;
    r.DataWindowLeft = 3.0;
    r.DataWindowTop = 4.0;
  });
  EXPECT_EQ(Cw().pos(), QPoint(333, 222));
  EXPECT_EQ(CM::Places.PositionDWLeft, 3);
  EXPECT_EQ(CM::Places.PositionDWTop, 4);
}

// A main window that stands where a placeholder would say comes back there: its file
// does not hold the placeholder.
TEST_F(StoredNumbers, AMainWindowAtThePlaceholdersPlaceComesBackThere) {
  for (const QPoint at : {QPoint(1, 300), QPoint(300, 2), QPoint(1, 2)}) {
    SCOPED_TRACE(testing::Message() << at.x() << ", " << at.y());
    Cw().move(at);
    const QByteArray saved = CM::EncodeSettings(CM::CaptureSettings());
    Cw().move(500, 400);
    ASSERT_TRUE(CM::ReadSettingsBytes(saved));
    EXPECT_EQ(Cw().pos(), at);
  }
}

TEST_F(StoredNumbers, OldRectanglePlaceholderBecomesTheRectangleWord) {
  WriteKit::SetText(Cw().CWShape(), LM::Text(LM::WordSpiral));
  Read([](CM::SettingsRecord& r) { r.Option(OptionControls::Option::CWShape) = QStringLiteral("ExtraPString4"); });
  EXPECT_EQ(Cw().CWShape()->currentText(), LM::Text(LM::WordRectangle));
}

// Absurd sizes in the number fields end at the largest overlay, not in a crash. The
// limits are lowered so that the largest overlay is quick to draw.
TEST_F(StoredNumbers, AbsurdSizesAreBounded) {
  const LoweredSizeLimits lowered(2048, 2048LL * 1024);
  Read([](CM::SettingsRecord& r) {
    r.Option(OptionControls::Option::CWAspect) = LM::Text(LM::WordVariable2);
    r.Option(OptionControls::Option::CWGridWidth) = QStringLiteral("99999999999");
    r.Option(OptionControls::Option::CWGridHeight) = QStringLiteral("-7");
    r.Option(OptionControls::Option::CWBorder) = QStringLiteral("1e300");
    r.Option(OptionControls::Option::CWBrush) = QStringLiteral("-1e300");
    r.Option(OptionControls::Option::CWLineCountH) = QStringLiteral("1e12");
  });
  EXPECT_GE(CM::Pictures.o->Width(), 1);
  EXPECT_LE(CM::Pictures.o->Width(), 2048);
  EXPECT_GE(CM::Pictures.o->Height(), 1);
  EXPECT_LE(CM::Pictures.o->Height(), 2048);
  EXPECT_LE(static_cast<long long>(CM::Pictures.o->Width()) * CM::Pictures.o->Height(), 2048LL * 1024);
  EXPECT_EQ(CM::Grid.OverlayWidth, CM::Pictures.o->Width());
  EXPECT_EQ(CM::Grid.OverlayHeight, CM::Pictures.o->Height());
}

// The reader applies the stored size mode itself, with its own sizes.
TEST_F(StoredNumbers, SizeModesSizeTheMainWindow) {
  struct Mode {
    const char* name;
    int width, height;
  };
  const Mode modes[] = {{"Advanced", 190, 418}, {"Icons", 28, 702}, {"Expert", 190, 534}, {"Basic", 190, 277}};
  for (const Mode& m : modes) {
    Read([&m](CM::SettingsRecord& r) { r.CWHeight = QString::fromLatin1(m.name); });
    EXPECT_EQ(Cw().Width(), m.width) << m.name;
    EXPECT_EQ(Cw().Height(), m.height) << m.name;
    EXPECT_EQ(Cw().TabPanel()->height(), m.height) << m.name;
  }
  // An unknown name is kept, and the window keeps its size.
  Read([](CM::SettingsRecord& r) { r.CWHeight = QStringLiteral("Huge"); });
  EXPECT_EQ(CM::Figure.CWHeight, QStringLiteral("Huge"));
  EXPECT_EQ(Cw().Height(), 277);
}

// The border read from the file is the one that stands, whatever the line width's
// handler did to the field on the way.
TEST_F(StoredNumbers, TheStoredBorderIsWrittenBackLast) {
  Read([](CM::SettingsRecord& r) {
    r.Option(OptionControls::Option::CWBorder) = QStringLiteral("7");
    r.Option(OptionControls::Option::CWBrush) = QStringLiteral("1");
    r.Option(OptionControls::Option::CWGridWidth) = QStringLiteral("300");
    r.Option(OptionControls::Option::CWGridHeight) = QStringLiteral("180");
    r.Option(OptionControls::Option::CWAspect) = LM::Text(LM::WordVariable2);
  });
  EXPECT_EQ(CM::Grid.Border, 7);
  EXPECT_EQ(Cw().CWBorder()->text(), QStringLiteral("7"));
  EXPECT_EQ(CM::Pictures.o->Width(), 314);
  EXPECT_EQ(CM::Pictures.o->Height(), 194);
  EXPECT_EQ(CM::Grid.GridWidth, 300);
  EXPECT_EQ(CM::Grid.GridHeight, 180);
  EXPECT_EQ(CM::Pictures.p->Width(), 314);
}

// --- The overlay's place and the border ---

struct OverlayPlaceCase {
  const char* name;
  const char* border;  // field 4
  const char* brush;   // field 6
  QPoint stored;       // fields 19 and 20
  QPoint place;        // where the overlay stands once the file is read
};
void PrintTo(const OverlayPlaceCase& c, std::ostream* os) { *os << c.name; }

class OverlayPlace : public StoredNumbers, public ::testing::WithParamInterface<OverlayPlaceCase> {};

// A line wider than twice the border widens the ring while the file is read (by half
// the line width), and the border written back at the end narrows it again, which
// moves the overlay by the difference. The file's place stands all the same, judged on
// the screen at the size the whole file gives the overlay; and the state read writes
// a file that reads back as the same overlay.
TEST_P(OverlayPlace, TheFilesPlaceStandsOnceTheWholeFileIsRead) {
  const OverlayPlaceCase& c = GetParam();
  Read([&c](CM::SettingsRecord& r) {
    r.Option(OptionControls::Option::CWBorder) = QString::fromLatin1(c.border);
    r.Option(OptionControls::Option::CWBrush) = QString::fromLatin1(c.brush);
    r.OverlayLeft = c.stored.x();
    r.OverlayTop = c.stored.y();
  });
  const int border = QString::fromLatin1(c.border).toInt();
  EXPECT_EQ(QPoint(CM::Pictures.o->Left(), CM::Pictures.o->Top()), c.place);
  EXPECT_EQ(CM::Grid.Border, border);
  EXPECT_EQ(QSize(CM::Pictures.o->Width(), CM::Pictures.o->Height()), QSize(324 + 2 * border, 200 + 2 * border));
  EXPECT_EQ(QSize(CM::Grid.GridWidth, CM::Grid.GridHeight), QSize(324, 200));
  EXPECT_EQ(QPoint(CM::Grid.GridCenterX, CM::Grid.GridCenterY),
            c.place + QPoint((324 + 2 * border) / 2, (200 + 2 * border) / 2));

  const std::vector<std::string> read = Snapshot();
  const QByteArray saved = CM::EncodeSettings(CM::CaptureSettings());
  CM::ResetAllSub();
  CM::Pictures.o->Move(10, 10);
  ASSERT_TRUE(CM::ReadSettingsBytes(saved));
  EXPECT_TRUE(SameState(Snapshot(), read));
}

INSTANTIATE_TEST_SUITE_P(
    Places, OverlayPlace,
    ::testing::Values(
        OverlayPlaceCase{"OrdinaryFile", "20", "3", QPoint(100, 80), QPoint(100, 80)},
        // The ring grows to 2500 and back to 0.
        OverlayPlaceCase{"WideLine", "0", "5000", QPoint(100, 80), QPoint(100, 80)},
        // Half of 16385 is 8192: the overlay reaches its side limit on the way.
        OverlayPlaceCase{"WidestLine", "0", "16385", QPoint(100, 80), QPoint(100, 80)},
        OverlayPlaceCase{"LineWiderThanTheBorder", "3", "9", QPoint(100, 80), QPoint(100, 80)},
        // On the screen at 324 x 200 in its far corner.
        OverlayPlaceCase{"NearTheFarCorner", "0", "5000", QPoint(1400, 860), QPoint(1400, 860)},
        // Wholly off the screen at 324 x 200, though not at the size it passes through:
        // the launch place.
        OverlayPlaceCase{"OffScreenOnceRead", "0", "5000", QPoint(-3000, -3000), QPoint(855, 338)}),
    [](const ::testing::TestParamInfo<OverlayPlaceCase>& info) { return info.param.name; });

// Every redraw while Control is held keeps the overlay's centre where it was recorded;
// the file's place still stands, and its centre is the one recorded.
TEST_F(StoredNumbers, ControlHeldWhileReadingKeepsTheFilesPlace) {
  Desk().OnControlKey = [] { return true; };
  Read([](CM::SettingsRecord& r) {
    r.OverlayLeft = 100;
    r.OverlayTop = 80;
  });
  Desk().OnControlKey = Desk().OnShiftKey = Desk().OnOptionKey = Desk().OnSpaceBar = nullptr;
  Desk().OnPointer = nullptr;
  EXPECT_EQ(QPoint(CM::Pictures.o->Left(), CM::Pictures.o->Top()), QPoint(100, 80));
  EXPECT_EQ(QPoint(CM::Grid.GridCenterX, CM::Grid.GridCenterY), QPoint(100 + 162, 80 + 100));
}

// A stored border below 0 is no ring at all: the field is ignored, the border in force
// stays and the grid keeps the file's size, which is what the next file written stores
// and reads back.
TEST_F(StoredNumbers, ABorderBelowNoneIsIgnored) {
  for (const char* stored : {"-1", "-1000", "-2147483648", "-1e308"}) {
    SCOPED_TRACE(stored);
    WriteKit::SetText(Cw().CWBorder(), QStringLiteral("20"));
    Read([stored](CM::SettingsRecord& r) {
      r.Option(OptionControls::Option::CWBorder) = QString::fromLatin1(stored);
      r.Option(OptionControls::Option::CWGridWidth) = QStringLiteral("324");
      r.Option(OptionControls::Option::CWGridHeight) = QStringLiteral("200");
      r.OverlayLeft = 100;
      r.OverlayTop = 80;
    });
    const QRect inForce(100, 80, 364, 240);
    EXPECT_EQ(CM::Grid.Border, 20);
    EXPECT_EQ(QSize(CM::Grid.GridWidth, CM::Grid.GridHeight), QSize(324, 200));
    EXPECT_EQ(QRect(CM::Pictures.o->Left(), CM::Pictures.o->Top(), CM::Pictures.o->Width(), CM::Pictures.o->Height()), inForce);
    const CM::SettingsRecord written = CM::CaptureSettings();
    EXPECT_EQ(written.Option(OptionControls::Option::CWBorder), QStringLiteral("20"));
    EXPECT_EQ(written.Option(OptionControls::Option::CWGridWidth), QStringLiteral("324"));
    EXPECT_EQ(written.Option(OptionControls::Option::CWGridHeight), QStringLiteral("200"));

    CM::ResetAllSub();
    ASSERT_TRUE(CM::ReadSettingsBytes(CM::EncodeSettings(written)));
    EXPECT_EQ(QRect(CM::Pictures.o->Left(), CM::Pictures.o->Top(), CM::Pictures.o->Width(), CM::Pictures.o->Height()), inForce);
  }
}

// The stored border stands whatever ring is in force when the file is read, none (0)
// included: the overlay is the file's grid with that ring on every side, the field
// shows it, and the file written afterwards stores it.
TEST_F(StoredNumbers, TheStoredBorderStandsWhateverRingIsInForce) {
  struct Case {
    const char* inForce;  // typed before the read
    const char* stored;   // field 4
    int border;
  };
  const Case cases[] = {
      {"20", "0", 0}, {"593", "0", 0}, {"1", "0", 0}, {"20", "5", 5}, {"20", "21", 21}, {"0", "20", 20},
      {"20", "20", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " read over a ring of " << c.inForce);
    CM::ResetAllSub();
    WriteKit::SetText(Cw().CWBorder(), QString::fromLatin1(c.inForce));
    ASSERT_EQ(CM::Grid.Border, QString::fromLatin1(c.inForce).toInt());
    Read([&c](CM::SettingsRecord& r) {
      r.Option(OptionControls::Option::CWBorder) = QString::fromLatin1(c.stored);
      r.Option(OptionControls::Option::CWGridWidth) = QStringLiteral("324");
      r.Option(OptionControls::Option::CWGridHeight) = QStringLiteral("200");
      r.OverlayLeft = 100;
      r.OverlayTop = 80;
    });
    EXPECT_EQ(CM::Grid.Border, c.border);
    EXPECT_EQ(Cw().CWBorder()->text(), QString::number(c.border));
    EXPECT_EQ(QSize(CM::Grid.GridWidth, CM::Grid.GridHeight), QSize(324, 200));
    EXPECT_EQ(QRect(CM::Pictures.o->Left(), CM::Pictures.o->Top(), CM::Pictures.o->Width(), CM::Pictures.o->Height()),
              QRect(100, 80, 324 + 2 * c.border, 200 + 2 * c.border));
    EXPECT_EQ(QSize(CM::Grid.OverlayWidth, CM::Grid.OverlayHeight), QSize(324 + 2 * c.border, 200 + 2 * c.border));
    EXPECT_EQ(CM::CaptureSettings().Option(OptionControls::Option::CWBorder), QString::number(c.border));
  }
}

// A border below 0 in the file is no ring: the ring in force before the read stays,
// though a field written before the border narrowed it on the way. Here the aspect,
// 1000 to 1, first makes the grid of before (324 wide) 324,000 high, which the side
// limit cuts to 16384 and which then carries no ring; the file's own grid, 1 x 1000,
// carries the ring of 20: the overlay is 41 x 1040.
TEST_F(StoredNumbers, ABorderBelowZeroKeepsTheRingInForceBeforeTheRead) {
  CM::ResetAllSub();
  WriteKit::SetText(Cw().CWBorder(), QStringLiteral("20"));
  ASSERT_EQ(CM::Grid.Border, 20);
  Read([](CM::SettingsRecord& r) {
    r.Option(OptionControls::Option::CWAspect) = QStringLiteral("1000");
    r.Option(OptionControls::Option::CWBorder) = QStringLiteral("-40");
    r.Option(OptionControls::Option::CWGridWidth) = QStringLiteral("1");
    r.Option(OptionControls::Option::CWGridHeight) = QStringLiteral("1000");
  });
  EXPECT_EQ(CM::Grid.Border, 20);
  EXPECT_EQ(Cw().CWBorder()->text(), QStringLiteral("20"));
  EXPECT_EQ(QSize(CM::Grid.GridWidth, CM::Grid.GridHeight), QSize(1, 1000));
  EXPECT_EQ(QSize(CM::Pictures.o->Width(), CM::Pictures.o->Height()), QSize(41, 1040));
}

// One rule for a border wider than its grid can carry within the size limits, typed or
// read from a file: it narrows to the widest ring that grid carries, the grid keeping
// its size. At the 8K limits a ring of b around w x h needs (w + 2b) x (h + 2b) within
// 7680 x 4320 = 33177600 pixels:
//   7000 x 200: 1544 gives 10088 x 3288 = 33169344, 1545 gives 10090 x 3290 = 33196100;
//   600 x 200: 2681 gives 5962 x 5562 = 33160644, 2682 gives 5964 x 5564 = 33183696;
//   324 x 200: 2749 gives 5822 x 5698 = 33173756, 2750 gives 5824 x 5700 = 33196800.
TEST_F(StoredNumbers, ABorderTooWideForItsGridNarrowsAlikeTypedOrRead) {
  using OptionControls::Option;
  struct Case {
    const char* border;
    int width, height;
    int narrowed;
  };
  const Case cases[] = {
      {"1545", 7000, 200, 1544}, {"2749", 600, 200, 2681},  {"2750", 324, 200, 2749},
      {"99999", 324, 200, 2749}, {"1e300", 324, 200, 2749}, {"2749", 324, 200, 2749},
  };
  const auto expectNarrowed = [](const Case& c) {
    EXPECT_EQ(CM::Grid.Border, c.narrowed);
    EXPECT_EQ(Cw().CWBorder()->text(), QString::number(c.narrowed));
    EXPECT_EQ(QSize(CM::Grid.GridWidth, CM::Grid.GridHeight), QSize(c.width, c.height));
    EXPECT_EQ(QSize(CM::Pictures.o->Width(), CM::Pictures.o->Height()),
              QSize(c.width + 2 * c.narrowed, c.height + 2 * c.narrowed));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.border << " around " << c.width << " x " << c.height);
    {
      SCOPED_TRACE("typed");
      CM::ResetAllSub();
      WriteKit::SetText(Cw().CWAspect(), LM::Text(LM::WordVariable2));
      WriteKit::SetText(Cw().CWGridWidth(), QString::number(c.width));
      WriteKit::SetText(Cw().CWGridHeight(), QString::number(c.height));
      WriteKit::SetText(Cw().CWBorder(), QString::fromLatin1(c.border));
      expectNarrowed(c);
    }
    {
      SCOPED_TRACE("read");
      CM::ResetAllSub();
      Read([&c](CM::SettingsRecord& r) {
        r.Option(Option::CWAspect) = LM::Text(LM::WordVariable2);
        r.Option(Option::CWGridWidth) = QString::number(c.width);
        r.Option(Option::CWGridHeight) = QString::number(c.height);
        r.Option(Option::CWBorder) = QString::fromLatin1(c.border);
      });
      expectNarrowed(c);
    }
  }
}

// The stored border is judged against the file's grid, not the one in force when it
// is read; a border in force that the file's grid cannot carry narrows to the widest
// it can. With the area lowered to 2048 x 1024: a 100 x 100 grid carries 674 (1448 x
// 1448), the 324 x 200 grid in force only 593, and a 1400 x 1000 grid 130 (1660 x 1260).
TEST_F(StoredNumbers, TheStoredBorderIsJudgedAgainstTheFilesGrid) {
  const LoweredSizeLimits lowered(2048, 2048LL * 1024);
  struct Case {
    const char* border;
    const char* width;
    const char* height;
    int kept;
    QSize grid;
  };
  const Case cases[] = {
      {"650", "100", "100", 650, QSize(100, 100)},
      {"674", "100", "100", 674, QSize(100, 100)},
      {"-5", "1400", "1000", 130, QSize(1400, 1000)},  // ignored; the 593 in force narrows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.border);
    CM::ResetAllSub();
    WriteKit::SetText(Cw().CWBorder(), QStringLiteral("593"));
    ASSERT_EQ(CM::Grid.Border, 593);
    Read([&c](CM::SettingsRecord& r) {
      r.Option(OptionControls::Option::CWBorder) = QString::fromLatin1(c.border);
      r.Option(OptionControls::Option::CWGridWidth) = QString::fromLatin1(c.width);
      r.Option(OptionControls::Option::CWGridHeight) = QString::fromLatin1(c.height);
    });
    EXPECT_EQ(CM::Grid.Border, c.kept);
    EXPECT_EQ(Cw().CWBorder()->text(), QString::number(c.kept));
    EXPECT_EQ(QSize(CM::Grid.GridWidth, CM::Grid.GridHeight), c.grid);
    EXPECT_EQ(QSize(CM::Pictures.o->Width(), CM::Pictures.o->Height()), c.grid + QSize(2 * c.kept, 2 * c.kept));
  }
}

// The widest border is the ring that the largest overlay holds around one grid pixel.
// With the area lowered to 2048 x 1024 the largest square is 1448 x 1448 (1449 x 1449
// is past it), so a ring of 723 around a 1 x 1 grid fits and one of 724 does not: it
// narrows to 723.
TEST_F(StoredNumbers, TheWidestBorderHoldsOneGridPixel) {
  const LoweredSizeLimits lowered(2048, 2048LL * 1024);
  struct Case {
    const char* border;
    int kept;
    int side;  // of the square overlay
  };
  for (const Case& c : {Case{"723", 723, 1447}, Case{"724", 723, 1447}, Case{"1e300", 723, 1447}}) {
    CM::ResetAllSub();
    Read([&c](CM::SettingsRecord& r) {
      r.Option(OptionControls::Option::CWBorder) = QString::fromLatin1(c.border);
      r.Option(OptionControls::Option::CWGridWidth) = QStringLiteral("1");
      r.Option(OptionControls::Option::CWGridHeight) = QStringLiteral("1");
    });
    EXPECT_EQ(CM::Grid.Border, c.kept) << c.border;
    EXPECT_EQ(QSize(CM::Grid.GridWidth, CM::Grid.GridHeight), QSize(1, 1)) << c.border;
    EXPECT_EQ(QSize(CM::Pictures.o->Width(), CM::Pictures.o->Height()), QSize(c.side, c.side)) << c.border;
  }
}

// --- The stored language ---

struct LanguageCase {
  const char* name;
  const char* inForce;
  const char* stored;
  bool reapplied;
};
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class StoredLanguage : public StoredNumbers, public ::testing::WithParamInterface<LanguageCase> {};

// The stored language is re-applied unless it is English and English is in force;
// the re-application refills the option boxes, and the file's words stand after it.
TEST_P(StoredLanguage, IsReappliedAndTheOptionWordsStand) {
  const LanguageCase& c = GetParam();
  SetUserState(Plain());
  LM::Choice.LanguageSetting = QString::fromUtf8(c.inForce);
  const CM::SettingsRecord stored = [&] {
    CM::SettingsRecord r = CM::CaptureSettings();
    r.LanguageSetting = QString::fromUtf8(c.stored);
    return r;
  }();
  const std::vector<std::string> expected = Snapshot();
  CM::ResetAllSub();

  int runs = 0;
  QString languageSeen;
  QString footerSeen;
  Desk().OnReapplyLanguage = [&] {
    ++runs;
    languageSeen = LM::Choice.LanguageSetting;
    footerSeen = Cw().CWGridFooter()->text();
    // What a language's text function does last: every option box back to its first row.
    for (OptionBox* box : {Cw().CWAspect(), Cw().CWAxisH(), Cw().CWAxisV(), Cw().CWBorderType(),
                           Cw().CWProgressionH(), Cw().CWProgressionV(), Cw().CWOrientation(), Cw().CWRatio(),
                           Cw().CWShape()})
      WriteKit::SetText(box, box->itemText(0));
  };
  ASSERT_TRUE(CM::ReadSettingsBytes(CM::EncodeSettings(stored)));

  EXPECT_EQ(runs, c.reapplied ? 1 : 0);
  if (c.reapplied) {
    EXPECT_EQ(languageSeen, QString::fromUtf8(c.stored));
    EXPECT_EQ(footerSeen, stored.CWGridFooter);  // after the fields, before the words again
  }
  EXPECT_EQ(LM::Choice.LanguageSetting, QString::fromUtf8(c.stored));
  std::vector<std::string> now = Snapshot();
  // The language is the file's; everything else is the state that was saved.
  std::erase_if(now, [](const std::string& l) { return l.rfind("LanguageSetting=", 0) == 0; });
  std::vector<std::string> want = expected;
  std::erase_if(want, [](const std::string& l) { return l.rfind("LanguageSetting=", 0) == 0; });
  EXPECT_TRUE(SameState(now, want));
}

INSTANTIATE_TEST_SUITE_P(Languages, StoredLanguage,
                         ::testing::Values(LanguageCase{"EnglishUnderEnglish", "English", "English", false},
                                           LanguageCase{"GermanUnderEnglish", "English", "German", true},
                                           LanguageCase{"GermanUnderGerman", "German", "German", true},
                                           LanguageCase{"EnglishUnderGerman", "German", "English", true},
                                           LanguageCase{"EmptyUnderEmpty", "", "", true},
                                           LanguageCase{"UnknownName", "English", "../../etc", true}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

}  // namespace
