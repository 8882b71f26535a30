// A settings file read sketches the redraws of its handlers and holds back those of its
// closing steps' handler chains (the language refill, the size writes, the border), and
// draws the overlay once, where each handler used to draw it; so do a View preset and a
// language chosen from the menu, read in among the files: what the program then shows,
// lists and writes must be what drawing at every handler gave. A redraw leaves
// memory for the next one (the last label drawn decides whether the next redraw's first
// label is drawn, the coordinate lists), so the comparison runs whole sequences of
// reads, the coordinates window hidden and shown, with labelled grids and grids of a
// few pixels among them. The reads that draw at every handler are made by a second
// program, the same but for its holds and sketches, which stand for nothing there
// (tests/everyredraw).
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <random>

#include "Patience.h"
#include "controlwindow/SettingsReadsInTurn.h"
#include "menus/ViewPresets.h"
#include "settings/SettingsFixture.h"

namespace {

namespace OC = OptionControls;
using OC::Option;

using settings_reads_in_turn::AfterRead;

// A settings file the program could be given: each option box at one of its rows, the
// number fields at sizes from a pixel or two up to wide grids, borders and lines that
// labels and the ring must make room for, and the price/time chart, whose labels
// follow the overlay's size, in a third of them.
QByteArray RandomSettingsFile(std::mt19937& random, const CM::SettingsRecord& base) {
  const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  CM::SettingsRecord r = base;
  for (const OC::OptionControl& c : OC::Table()) {
    if (c.Rows) {
      const QStringList rows = c.Rows();
      if (!rows.isEmpty()) r.Option(c.Id) = rows[below(static_cast<int>(rows.size()))];
      continue;
    }
    int value = 0;
    switch (c.Id) {
      case Option::CWGridWidth:
      case Option::CWGridHeight: value = below(3) == 0 ? 1 + below(12) : 20 + below(900); break;
      case Option::CWBorder: value = below(40); break;
      case Option::CWBrush: value = below(6); break;
      default: value = below(14); break;  // the line counts
    }
    r.Option(c.Id) = QString::number(value);
  }
  if (below(3) == 0) r.Option(Option::CWShape) = LM::Text(LM::WordPriceTime);
  r.CWTransparency = below(101);
  r.CWGridTitle = below(2) ? QStringLiteral("Title\rsecond line") : QString();
  r.CWGridFooter = below(2) ? QStringLiteral("footer") : QString();
  r.CWIndicator = below(2) == 0;
  r.Red = static_cast<std::uint8_t>(below(256));
  r.Green = static_cast<std::uint8_t>(below(256));
  r.Blue = static_cast<std::uint8_t>(below(256));
  r.OverlayLeft = below(1200);
  r.OverlayTop = below(700);
  return CM::EncodeSettings(r);
}

class SettingsReadRedraws : public SettingsTest {
 protected:
  // The reads of the program that draws at every redraw, started on the files written
  // to `folder`; its findings go there too.
  static void StartEveryRedrawReads(QProcess& program, const QTemporaryDir& folder) {
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setStandardOutputFile(folder.filePath(QStringLiteral("log")));
    program.start(QStringLiteral(LX_EVERY_REDRAW_READS), {folder.filePath(QStringLiteral("files")), folder.filePath(QStringLiteral("seen"))});
  }
  static std::string Log(const QTemporaryDir& folder) {
    QFile log(folder.filePath(QStringLiteral("log")));
    return log.open(QIODevice::ReadOnly) ? log.readAll().toStdString() : std::string();
  }
};

TEST_F(SettingsReadRedraws, HeldRedrawsShowListAndWriteWhatARedrawAtEveryHandlerDid) {
  std::vector<QByteArray> files;
  std::vector<std::string> names;
  QStringList corpus;
  QDirIterator it(QString::fromUtf8(LX_SOURCE_DIR "/fuzz/corpus"), QDir::Files);
  while (it.hasNext()) corpus << it.next();
  corpus.sort();
  for (const QString& path : corpus) {
    files.push_back(ReadAll(path));
    names.push_back(QFileInfo(path).fileName().toStdString());
  }
  ASSERT_GE(files.size(), 10u);
  // Among these, random file 87 (ovals, an empty language name) comes out with other
  // pixels when the file-order writes are drawn once for all of them.
  std::mt19937 random(777);
  const CM::SettingsRecord base = CM::CaptureSettings();
  // Among the reads, each View preset and each language as the menu runs it; a preset
  // sketches its handlers' redraws and draws once too, a language its refill's but the
  // last (the words of Polish, French, Hungarian and Portuguese write the shape box
  // before the refill, whose handler draws as well).
  const QStringList presets = ViewPresets::EntryNames();
  ASSERT_GE(presets.size(), 30);
  const char* const languages[] = {"LanguageGermanDeutsch", "LanguagePolishPolski", "LanguageFrenchFrancais",
                                   "LanguageEnglish",       "LanguageItalianItaliano", "LanguageHungarianMagyar",
                                   "LanguagePortuguesePortugues", "LanguageEnglish"};
  int preset = 0;
  int language = 0;
  for (int i = 0; i < 100; ++i) {
    files.push_back(RandomSettingsFile(random, base));
    names.push_back("random file " + std::to_string(i));
    // Read twice in a row, as the fuzz loop's reset reads the start's file again.
    if (i % 6 == 0) {
      files.push_back(files.back());
      names.push_back("random file " + std::to_string(i) + ", again");
    }
    if (i % 3 == 1) {
      const QByteArray entry = presets[preset++ % presets.size()].toLatin1();
      files.push_back(settings_reads_in_turn::MenuEntryStep(entry.constData()));
      names.push_back("preset " + entry.toStdString());
    }
    if (i % 12 == 5) {
      const char* entry = languages[language++ % std::size(languages)];
      files.push_back(settings_reads_in_turn::MenuEntryStep(entry));
      names.push_back(std::string("language ") + entry);
    }
  }

  // The other program reads the same files meanwhile.
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("files")));
  for (std::size_t i = 0; i < files.size(); ++i) {
    QFile file(folder.filePath(QStringLiteral("files/%1").arg(i, 4, 10, QLatin1Char('0'))));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(files[i]) == files[i].size());
  }
  QProcess everyRedraw;
  StartEveryRedrawReads(everyRedraw, folder);
  const std::vector<AfterRead> now = settings_reads_in_turn::ReadInTurn(files);
  // Some 500 reads under the sanitizers on a busy machine take a while.
  ASSERT_TRUE(everyRedraw.waitForFinished(10 * kPatienceMs)) << Log(folder);
  ASSERT_TRUE(everyRedraw.exitStatus() == QProcess::NormalExit && everyRedraw.exitCode() == 0) << Log(folder);
  const std::vector<AfterRead> asBefore = settings_reads_in_turn::Load(folder.filePath(QStringLiteral("seen")));
  ASSERT_EQ(asBefore.size(), now.size());
  int labelled = 0;
  int drawnThere = 0, drawnHere = 0, heldHere = 0;
  for (std::size_t i = 0; i < now.size(); ++i) {
    const std::string what = names[i % names.size()] + (i < names.size() ? "" : ", the coordinates window shown");
    const AfterRead& a = asBefore[i];
    const AfterRead& b = now[i];
    EXPECT_EQ(a.Read, b.Read) << what;
    EXPECT_TRUE(a.Frame == b.Frame) << what << ": the overlay's frame differs";
    EXPECT_EQ(a.ListX, b.ListX) << what;
    EXPECT_EQ(a.ListY, b.ListY) << what;
    EXPECT_TRUE(a.Written == b.Written) << what << ": " << stored_fields::FirstDifference(a.Written, b.Written);
    EXPECT_TRUE(a.State == b.State) << what << ":" << settings_reader_checks::StateDifference(a.State, b.State);
    if (i >= names.size() && !b.ListX.isEmpty()) ++labelled;
    // The other program drew at every redraw; this one draws the grid once a read.
    EXPECT_EQ(a.Held, 0) << what;
    EXPECT_LE(b.Drawn, what.starts_with("language ") ? 2 : 1) << what;
    drawnThere += a.Drawn;
    drawnHere += b.Drawn;
    heldHere += b.Held;
  }
  EXPECT_GT(drawnThere, 10 * drawnHere);
  EXPECT_GT(heldHere, 0);
  // The sequences reached grids whose lines are labelled.
  EXPECT_GE(labelled, 10);
}

}  // namespace
