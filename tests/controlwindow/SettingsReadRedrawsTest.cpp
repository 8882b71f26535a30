// A settings file read holds back the redraws of its closing steps' handler chains (the
// language refill, the size writes, the border) and draws the overlay once after each,
// where each handler used to draw it: what the program then shows, lists and writes
// must be what drawing at every handler gave. A redraw leaves memory for the next one (the last
// label drawn decides whether the next redraw's first label is drawn, the coordinate
// lists), so the comparison runs whole sequences of reads, the
// coordinates window hidden and shown, with labelled grids and grids of a few pixels
// among them.
#include <QDirIterator>
#include <QImage>
#include <algorithm>
#include <random>

#include "SettingsReaderChecks.h"
#include "settings/SettingsFixture.h"

namespace {

namespace OC = OptionControls;
using OC::Option;

// What one read leaves that anyone can see, read or save.
struct AfterRead {
  bool Read = false;
  QImage Frame;
  QString ListX, ListY;
  QByteArray Written;
  std::vector<std::string> State;
};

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
  void TearDown() override {
    CM::Pictures.Held.MadeWhenAsked = false;
    SettingsTest::TearDown();
  }

  // A program launched anew reads the files in turn, the coordinates window hidden
  // and then shown; with `everyRedraw`, each redraw asked for is made.
  static std::vector<AfterRead> ReadInTurn(const std::vector<QByteArray>& files, bool everyRedraw) {
    settings_reader_checks::LaunchFresh(settings_reader_checks::SessionScreens());
    CM::Pictures.Held.MadeWhenAsked = everyRedraw;
    std::vector<AfterRead> seen;
    for (const bool listsShown : {false, true}) {
      if (listsShown != CM::Places.VisibleStatusDW) ControlWindow::Instance().CWDataWindowBttn_Action();
      for (const QByteArray& file : files) {
        AfterRead after;
        after.Read = CM::ReadSettingsBytes(file);
        after.Frame = CM::Pictures.o->Frame();
        const CoordinateLists& lists = CoordinateLists::Instance();
        after.ListX = lists.ListX;
        after.ListY = lists.ListY;
        after.Written = CM::EncodeSettings(CM::CaptureSettings());
        after.State = settings_reader_checks::StateLines();
        // The held line counts are the redraw's scratch: it sets each before it reads
        // it, so what the last redraw left there is seen by nothing.
        std::erase_if(after.State, [](const std::string& line) {
          return line.starts_with("LineCountHHold=") || line.starts_with("LineCountVHold=");
        });
        seen.push_back(std::move(after));
      }
    }
    CM::Pictures.Held.MadeWhenAsked = false;
    return seen;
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
  for (int i = 0; i < 100; ++i) {
    files.push_back(RandomSettingsFile(random, base));
    names.push_back("random file " + std::to_string(i));
    // Read twice in a row, as the fuzz loop's reset reads the start's file again.
    if (i % 6 == 0) {
      files.push_back(files.back());
      names.push_back("random file " + std::to_string(i) + ", again");
    }
  }

  const std::vector<AfterRead> asBefore = ReadInTurn(files, true);
  const std::vector<AfterRead> now = ReadInTurn(files, false);
  ASSERT_EQ(asBefore.size(), now.size());
  int labelled = 0;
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
  }
  // The sequences reached grids whose lines are labelled.
  EXPECT_GE(labelled, 10);
}

}  // namespace
