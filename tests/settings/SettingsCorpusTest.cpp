// The fuzz target's seed corpus, replayed through the same entry point the fuzzer
// uses; and the program that wrote it.
#include <QDirIterator>
#include <gmock/gmock.h>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "SettingsReaderChecks.h"
#include "overlay/OverlayPictures.h"
#include "platform/ScopedEnvironment.h"
#include "platform/widgets/WriteKit.h"
#include "settings/SettingsFixture.h"

namespace {

QString CorpusFolder() { return QStringLiteral(LX_SOURCE_DIR "/fuzz/corpus"); }

using SettingsCorpus = SettingsTest;

// Files named valid-* are read; damaged-* change nothing. Neither may crash, hang or
// leave the overlay beyond its limits.
TEST_F(SettingsCorpus, EveryFileReplaysAsNamed) {
  QDirIterator it(CorpusFolder(), QDir::Files);
  int files = 0;
  while (it.hasNext()) {
    const QString path = it.next();
    const QString name = QFileInfo(path).fileName();
    const std::vector<std::string> before = Snapshot();
    const bool read = CM::ReadSettingsBytes(ReadAll(path));
    ++files;
    if (name.startsWith(QStringLiteral("valid-"))) {
      EXPECT_TRUE(read) << name.toStdString();
    } else {
      EXPECT_FALSE(read) << name.toStdString();
      EXPECT_TRUE(SameState(Snapshot(), before)) << name.toStdString();
    }
    EXPECT_GE(CM::Pictures.o->Width(), 1) << name.toStdString();
    EXPECT_LE(CM::Pictures.o->Width(), kMaxPictureSide) << name.toStdString();
    EXPECT_GE(CM::Pictures.o->Height(), 1) << name.toStdString();
    EXPECT_LE(CM::Pictures.o->Height(), kMaxPictureSide) << name.toStdString();
  }
  EXPECT_GE(files, 10) << "no corpus under " << CorpusFolder().toStdString();
}

// Writes the seed corpus into the folder named by LX_WRITE_CORPUS; skipped otherwise.
// Run it after a change of the format and commit the files.
TEST_F(SettingsCorpus, WriteSeedCorpus) {
  const QString out = qEnvironmentVariable("LX_WRITE_CORPUS");
  if (out.isEmpty()) GTEST_SKIP() << "set LX_WRITE_CORPUS to a folder to write the corpus";
  QDir().mkpath(out);
  auto write = [&out](const char* name, const QByteArray& bytes) { WriteAll(out + QLatin1Char('/') + name, bytes); };

  const CM::SettingsRecord factory = CM::CaptureSettings();
  write("valid-factory.lvx", CM::EncodeSettings(factory));

  CM::SettingsRecord user = factory;
  user.Option(OptionControls::Option::CWAspect) = LM::Text(LM::Word1Phi);
  user.Option(OptionControls::Option::CWAxisH) = LM::Text(LM::WordCenter);
  user.Option(OptionControls::Option::CWAxisV) = LM::Text(LM::WordRight);
  user.Option(OptionControls::Option::CWBorder) = QStringLiteral("28");
  user.Option(OptionControls::Option::CWBorderType) = LM::Text(LM::WordLineDark);
  user.Option(OptionControls::Option::CWBrush) = QStringLiteral("3");
  user.Option(OptionControls::Option::CWProgressionV) = LM::Text(LM::WordOutward);
  user.Option(OptionControls::Option::CWGridWidth) = QStringLiteral("480");
  user.Option(OptionControls::Option::CWLineCountH) = QStringLiteral("6");
  user.Option(OptionControls::Option::CWOrientation) = LM::Text(LM::WordPortrait);
  user.Option(OptionControls::Option::CWRatio) = LM::Text(LM::WordFibonacciSeries);
  user.CWTransparency = 45;
  user.CWGridTitle = QStringLiteral("Golden ratio\rsecond line");
  user.CWGridFooter = QStringLiteral("footer");
  user.CWIndicator = false;
  user.Red = 12;
  user.Green = 200;
  user.Blue = 90;
  user.CWHeight = QStringLiteral("Expert");
  user.LanguageSetting = QStringLiteral("English");
  user.CWCrossHair = QStringLiteral("Diag-618a");
  user.Option(OptionControls::Option::CWShape) = LM::Text(LM::WordSpiral);
  user.CWSaveLast = true;
  write("valid-user.lvx", CM::EncodeSettings(user));

  CM::SettingsRecord text = user;
  text.CWGridTitle = QStringLiteral("\u00DCbersicht \u2014 \u03C6\r\u9EC4\u91D1\u6BD4 \U0001F600");
  text.CWGridFooter = QStringLiteral("Fu\u00DFzeile \u2713");
  text.LanguageSetting = QStringLiteral("German");
  text.CWHeight = QStringLiteral("Icons");
  write("valid-non-ascii.lvx", CM::EncodeSettings(text));

  CM::SettingsRecord longTitle = factory;
  longTitle.CWGridTitle = QString(84, QChar(0x20AC)) + QStringLiteral("abc");
  write("valid-long-title.lvx", CM::EncodeSettings(longTitle));

  CM::SettingsRecord placeholders = factory;
  placeholders.Option(OptionControls::Option::CWShape) = QStringLiteral("ExtraPString4");
  placeholders.WindowLeft = 1.0;
  placeholders.WindowTop = 2.0;
  placeholders.DataWindowLeft = 3.0;
  placeholders.DataWindowTop = 4.0;
  write("valid-placeholders.lvx", CM::EncodeSettings(placeholders));

  CM::SettingsRecord numbers = factory;
  numbers.CWTransparency = std::numeric_limits<double>::quiet_NaN();
  numbers.OverlayLeft = std::numeric_limits<double>::infinity();
  numbers.OverlayTop = -1e30;
  numbers.WindowLeft = -5000;
  numbers.DataWindowTop = 1e9;
  numbers.Option(OptionControls::Option::CWBorder) = QStringLiteral("-40");
  numbers.Option(OptionControls::Option::CWBrush) = QStringLiteral("0");
  numbers.Option(OptionControls::Option::CWGridWidth) = QStringLiteral("0");
  numbers.Option(OptionControls::Option::CWGridHeight) = QStringLiteral("-300");
  numbers.Option(OptionControls::Option::CWLineCountH) = QStringLiteral("100000");
  numbers.Option(OptionControls::Option::CWLineCountV) = QStringLiteral("-3");
  numbers.Option(OptionControls::Option::CWAspect) = QStringLiteral("1e308");
  numbers.Option(OptionControls::Option::CWRatio) = QStringLiteral("-0.5");
  write("valid-absurd-numbers.lvx", CM::EncodeSettings(numbers));

  CM::SettingsRecord names = factory;
  names.CWHeight = QStringLiteral("Huge");
  names.LanguageSetting = QStringLiteral("../Klingon");
  names.CWCrossHair = QStringLiteral("Bogus");
  names.Option(OptionControls::Option::CWAxisH) = QStringLiteral("sideways");
  names.Option(OptionControls::Option::CWShape) = QStringLiteral("Dodecahedron");
  names.Option(OptionControls::Option::CWBorderType) = QString();
  write("valid-unknown-names.lvx", CM::EncodeSettings(names));

  const QByteArray whole = CM::EncodeSettings(user);
  write("damaged-empty.lvx", QByteArray());
  write("damaged-one-byte.lvx", QByteArray(1, '\x08'));
  write("damaged-half.lvx", whole.left(whole.size() / 2));
  write("damaged-last-byte-missing.lvx", whole.chopped(1));
  write("damaged-text-past-end.lvx", whole.left(40) + QByteArray(1, '\xFF') + "short");
  write("damaged-placeholder.lvx", QByteArray(whole).replace("ExtraPString5", "ExtraPString9"));
  write("damaged-foreign-png.lvx", QByteArray::fromHex("89504E470D0A1A0A0000000D4948445200000010000000100806000000") +
                                       QByteArray(200, '\0'));
  write("damaged-plain-text.lvx", QByteArray("This is a plain text file, not settings.\n").repeated(8));

  // A file the program writes, with something of the user's in every field and the
  // words of the language it names: reading it must give it back byte for byte.
  CM::SettingsRecord english = factory;
  english.LanguageSetting = QStringLiteral("English");
  ASSERT_TRUE(CM::ReadSettingsBytes(CM::EncodeSettings(english)));
  CM::SettingsRecord written = CM::CaptureSettings();
  written.Option(OptionControls::Option::CWAspect) = LM::Text(LM::Word11);
  written.Option(OptionControls::Option::CWAxisH) = LM::Text(LM::WordCenter);
  written.Option(OptionControls::Option::CWAxisV) = LM::Text(LM::WordRight);
  written.Option(OptionControls::Option::CWBorder) = QStringLiteral("20");
  written.Option(OptionControls::Option::CWBorderType) = LM::Text(LM::WordLineDark);
  written.Option(OptionControls::Option::CWBrush) = QStringLiteral("3");
  written.Option(OptionControls::Option::CWProgressionH) = LM::Text(LM::WordOutward);
  written.Option(OptionControls::Option::CWGridWidth) = QStringLiteral("400");
  written.Option(OptionControls::Option::CWGridHeight) = QStringLiteral("400");
  written.Option(OptionControls::Option::CWLineCountH) = QStringLiteral("5");
  written.Option(OptionControls::Option::CWLineCountV) = QStringLiteral("3");
  written.Option(OptionControls::Option::CWRatio) = LM::Text(LM::WordSqRoot2);
  written.Option(OptionControls::Option::CWShape) = LM::Text(LM::WordTriangleInside);
  written.CWTransparency = 45;
  written.CWGridTitle = QStringLiteral("Golden\rratio");
  written.CWGridFooter = QStringLiteral("footer");
  written.CWIndicator = false;
  written.OverlayLeft = 300;
  written.OverlayTop = 200;
  written.Red = 12;
  written.Green = 200;
  written.Blue = 90;
  written.CWHeight = QStringLiteral("Advanced");
  written.CWCrossHair = QStringLiteral("Diag-618a");
  written.WindowLeft = 40;
  written.WindowTop = 60;
  written.DataWindowLeft = 500;
  written.DataWindowTop = 520;
  written.CWSaveLast = true;
  ASSERT_TRUE(CM::ReadSettingsBytes(CM::EncodeSettings(written)));
  const QByteArray asWritten = CM::EncodeSettings(CM::CaptureSettings());
  write("valid-as-written.lvx", asWritten);

  // The same with values at their limits, where a limit that reading and writing draw
  // differently shows: a grid of one pixel with no ring, fully transparent, in black,
  // the overlay in the screen's corner.
  CM::SettingsRecord limits = written;
  limits.Option(OptionControls::Option::CWAspect) = LM::Text(LM::WordVariable2);
  limits.Option(OptionControls::Option::CWBorder) = QStringLiteral("0");
  limits.Option(OptionControls::Option::CWBrush) = QStringLiteral("1");
  limits.Option(OptionControls::Option::CWGridWidth) = QStringLiteral("1");
  limits.Option(OptionControls::Option::CWGridHeight) = QStringLiteral("1");
  limits.CWTransparency = 0;
  limits.Red = limits.Green = limits.Blue = 0;
  limits.OverlayLeft = 0;
  limits.OverlayTop = 0;
  ASSERT_TRUE(CM::ReadSettingsBytes(CM::EncodeSettings(limits)));
  write("valid-at-limits.lvx", CM::EncodeSettings(CM::CaptureSettings()));

  // Places on the fuzz session's second screen, colour channels past 127 and the title
  // and footer as long as a field holds them: a reader that takes a byte as signed, or a
  // place on one screen for another, shows from these seeds on. The first is a file the
  // program could have written there.
  const QRect second = settings_reader_checks::SessionScreens().at(1);
  CM::SettingsRecord far = CM::DecodeSettings(asWritten).value();
  far.OverlayLeft = second.left() + 300;
  far.OverlayTop = second.top() + 150;
  far.WindowLeft = second.left() + 760;
  far.WindowTop = second.top() + 300;
  far.DataWindowLeft = second.left() + 40;
  far.DataWindowTop = second.bottom() - 200;
  far.Red = 128;
  far.Green = 254;
  far.Blue = 255;
  const auto filled = [](const QString& line, const QString& between) {
    QString text = line;
    while (text.toUtf8().size() + between.size() + line.size() <= 255) text += between + line;
    return text + QString(255 - text.toUtf8().size(), QLatin1Char('.'));
  };
  far.CWGridTitle = filled(QStringLiteral("Proportions on the second screen"), QStringLiteral("\r"));
  far.CWGridFooter = filled(QStringLiteral("footer"), QStringLiteral(" "));
  write("valid-second-screen.lvx", CM::EncodeSettings(far));

  // The overlay across the join of the screens, the coordinates window too, and the main
  // window in the icon mode low on the second screen, which the mode's height moves up
  // to stand whole; texts longer than a field, which the writer cuts at a character.
  CM::SettingsRecord across = far;
  across.OverlayLeft = second.left() - 200;
  across.OverlayTop = 300;
  across.DataWindowLeft = second.left() - 300;
  across.DataWindowTop = 20;
  across.WindowTop = second.bottom() - 400;
  across.CWHeight = QStringLiteral("Icons");
  across.Red = 255;
  across.Green = 128;
  across.Blue = 200;
  across.CWGridTitle = QString(60, QChar(0x03C6)) + QStringLiteral("\r") + QString(60, QChar(0x9EC4));
  across.CWGridFooter = QString(130, QChar(0x00FC));
  write("valid-across-screens.lvx", CM::EncodeSettings(across));

  // Borders wider than their grids carry within the size limits, one seed each way: a
  // reader that narrows a stored ring otherwise than typing it does shows from these on.
  // A grid of 16380 x 1 carries a ring of 2 (16384 wide, the side limit), and so does
  // one of 1 x 16380 upright; the stored 9 is wider than the grid's short side too. The
  // line is a pixel wide, so that half of it asks for no ring of its own.
  using OptionControls::Option;
  CM::SettingsRecord pastSide = CM::DecodeSettings(asWritten).value();
  pastSide.Option(Option::CWAspect) = LM::Text(LM::WordVariable2);
  pastSide.Option(Option::CWOrientation) = LM::Text(LM::WordLandscape);
  pastSide.Option(Option::CWBrush) = QStringLiteral("1");
  pastSide.Option(Option::CWBorder) = QStringLiteral("9");
  pastSide.Option(Option::CWGridWidth) = QStringLiteral("16380");
  pastSide.Option(Option::CWGridHeight) = QStringLiteral("1");
  write("valid-border-past-side.lvx", CM::EncodeSettings(pastSide));
  CM::SettingsRecord pastSideUpright = pastSide;
  pastSideUpright.Option(Option::CWOrientation) = LM::Text(LM::WordPortrait);
  pastSideUpright.Option(Option::CWGridWidth) = QStringLiteral("1");
  pastSideUpright.Option(Option::CWGridHeight) = QStringLiteral("16380");
  write("valid-border-past-side-upright.lvx", CM::EncodeSettings(pastSideUpright));
}

}  // namespace

namespace {

// Each seed as the fuzz target takes it: read by a program fresh from its start-up on
// the platform's own screens, it leaves the windows on a screen and the overlay within
// its limits, and its settings written to a file read back to the same bytes.
class SettingsCorpusChecks : public FreshStateTest {
 protected:
  void SetUp() override {
    FreshStateTest::SetUp();
    ASSERT_TRUE(dataHome_.isValid());
    useDataHome_.emplace("XDG_DATA_HOME", dataHome_.path().toLocal8Bit().constData());
  }
  void TearDown() override {
    FreshStateTest::TearDown();
    // An XDG_DATA_HOME the process did not have is unset again, not left empty.
    useDataHome_.reset();
  }

  static QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private:
  QTemporaryDir dataHome_;
  std::optional<ScopedEnvironment> useDataHome_;
};

// Each seed as the fuzz loop takes it, in one program put back at its start before
// each: no fault, and the start's own settings put the program back whole every time,
// so a finding reproduces from its file alone.
TEST_F(SettingsCorpusChecks, EverySeedPassesTheFuzzLoopsChecks) {
  settings_reader_checks::Session session;
  QDirIterator it(CorpusFolder(), QDir::Files);
  int files = 0;
  while (it.hasNext()) {
    const QString path = it.next();
    SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
    ++files;
    for (const std::string& fault : session.Check(ReadAll(path))) ADD_FAILURE() << fault;
    session.Reset();
    EXPECT_EQ(session.DifferenceFromStart(), "");
    EXPECT_EQ(session.Relaunches(), 0) << session.LastRelaunch();
  }
  EXPECT_GE(files, 10);
}

// The seeds the program wrote itself are files it could have written, so the check
// that such a file comes back byte for byte has something to check from the start.
TEST_F(SettingsCorpusChecks, TheSeedsTheProgramWroteAreFilesItCouldHaveWritten) {
  settings_reader_checks::Session session;
  for (const char* name :
       {"valid-factory.lvx", "valid-as-written.lvx", "valid-at-limits.lvx", "valid-second-screen.lvx"}) {
    SCOPED_TRACE(name);
    const QByteArray bytes = ReadAll(CorpusFolder() + QLatin1Char('/') + QLatin1String(name));
    EXPECT_EQ(session.WhyNotWritable(bytes), "");
    EXPECT_EQ(session.Check(bytes), std::vector<std::string>());
  }
  EXPECT_EQ(session.Tally().WrittenAsRead, 4);
}

// What is in force after a read is held to what the file says, also where the writer
// would give the file back as read: each value put otherwise, after the read of a
// seed, is named by its field, and by nothing else. One change for each value the
// check compares (the option boxes by one of them; no window is ever kept on top, so
// that one has no change to make).
TEST_F(SettingsCorpusChecks, WhatIsInForceIsHeldToTheFile) {
  settings_reader_checks::Session session;
  const QByteArray bytes = ReadAll(CorpusFolder() + QStringLiteral("/valid-second-screen.lvx"));
  ControlWindow& cw = ControlWindow::Instance();
  struct Case {
    const char* Change;
    std::function<void()> Make;
    std::vector<std::string> Fields;
  };
  const Case cases[] = {
      {"red and blue exchanged", [] { std::swap(CM::Figure.GridColor.Red, CM::Figure.GridColor.Blue); },
       {"field 21 (Red)", "field 23 (Blue)"}},
      {"the indicators' box turned", [&cw] { WriteKit::SetQuietly(cw.CWIndicator(), !cw.CWIndicator()->isChecked()); },
       {"field 18 (CWIndicator)"}},
      {"the coordinates window remembered on the main screen", [] { CM::Places.PositionDWLeft = 100; },
       {"field 32 (DataWindowLeft)"}},
      {"the overlay a pixel up", [] { CM::Pictures.o->Move(CM::Pictures.o->Left(), CM::Pictures.o->Top() - 1); },
       {"field 19 (OverlayLeft)"}},
      {"the main window a pixel left", [] { OptionControls::PlaceWindow(OptionControls::WindowPlace() - QPoint(1, 0)); },
       {"field 30 (WindowLeft)"}},
      {"the footer's last letter lost",
       [&cw] { WriteKit::SetQuietly(cw.CWGridFooter(), cw.CWGridFooter()->text().chopped(1)); },
       {"field 17 (CWGridFooter)"}},
      {"the line ratio box's word another", [&cw] { WriteKit::SetQuietly(cw.CWRatio(), LM::Text(LM::WordPhi)); },
       {"field 14 (CWRatio)"}},
      {"the size mode another", [] { CM::Figure.CWHeight = QStringLiteral("Basic"); }, {"field 24 (CWHeight)"}},
      {"the ring a pixel narrower", [] { --CM::Grid.Border; }, {"field 4 (CWBorder)"}},
      {"the grid a pixel wider", [] { ++CM::Grid.GridWidth; }, {"field 9 (CWGridWidth)"}},
      {"the overlay a pixel wider",
       [] { CM::Pictures.o->SetSize(CM::Pictures.o->Width() + 1, CM::Pictures.o->Height()); },
       {"field 9 (CWGridWidth)"}},
      {"the transparency a step lower",
       [&cw] { WriteKit::SetQuietly(cw.CWTransparency(), cw.CWTransparency()->value() - 1); },
       {"field 15 (CWTransparency)"}},
      {"the title's last letter lost",
       [&cw] { WriteKit::SetQuietly(cw.CWGridTitle(), cw.CWGridTitle()->toPlainText().chopped(1)); },
       {"field 16 (CWGridTitle)"}},
      {"green a step up", [] { CM::Figure.GridColor.Green ^= 1; }, {"field 22 (Green)"}},
      {"the language setting lost", [] { LM::Choice.LanguageSetting.clear(); }, {"field 25 (LanguageSetting)"}},
      {"the cross-hair mode lost", [] { CM::Figure.CWCrossHair.clear(); }, {"field 26 (CWCrossHair)"}},
      {"the main window a pixel taller", [&cw] { cw.SetSize(cw.Width(), cw.Height() + 1); }, {"field 24 (CWHeight)"}},
      {"the last-settings box turned", [&cw] { WriteKit::SetQuietly(cw.CWSaveLast(), !cw.CWSaveLast()->isChecked()); },
       {"field 36 (CWSaveLast)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Change);
    ASSERT_EQ(session.Check(bytes), std::vector<std::string>());
    ASSERT_EQ(session.AgainstFile(bytes), std::vector<std::string>());
    c.Make();
    std::vector<std::string> named;
    for (const std::string& fault : session.AgainstFile(bytes)) named.push_back(fault.substr(0, fault.find(')') + 1));
    EXPECT_EQ(named, c.Fields);
  }
}

// The seeds hold the borders a narrowing or a kept ring shows on: one stored wider than
// its grid carries within the size limits (worked by the checks' own rule, not the
// program's), and one of none, which the fuzz loop reads over a ring.
TEST_F(SettingsCorpusChecks, TheSeedsHoldABorderPastItsGridAndOneOfNone) {
  namespace SF = stored_fields;
  int past = 0;
  int none = 0;
  QDirIterator it(CorpusFolder(), QDir::Files);
  while (it.hasNext()) {
    const QByteArray bytes = ReadAll(it.next());
    const std::optional<SF::StoredFile> f = SF::Walk(bytes);
    if (!SF::IsSettingsFile(bytes, f)) continue;
    const int border = FieldNumber((*f)[SF::kBorder].AsText());
    const QSize grid = read_in_force::rules::Limited(FieldNumber((*f)[SF::kGridWidth].AsText()),
                                                     FieldNumber((*f)[SF::kGridHeight].AsText()));
    if (border > read_in_force::rules::Widest(grid.width(), grid.height())) ++past;
    if (border == 0) ++none;
  }
  EXPECT_GE(past, 2);
  EXPECT_GE(none, 1);
}

TEST_F(SettingsCorpusChecks, EverySeedLeavesWhatAUserReliesOn) {
  QDirIterator it(CorpusFolder(), QDir::Files);
  int files = 0;
  while (it.hasNext()) {
    const QString path = it.next();
    SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
    ++files;
    for (const std::string& fault : settings_reader_checks::CheckInput(ReadAll(path))) ADD_FAILURE() << fault;
  }
  EXPECT_GE(files, 10);
}

}  // namespace
