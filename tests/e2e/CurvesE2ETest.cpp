#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <set>
#include <vector>

#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/ScreenCapture.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

// A golden spiral with its arcs and the centre cross over a white window, on a real
// display: the cuts and the cross show in the grid colour exactly where the step
// rules put them, the arcs in the grid colour without its red.

namespace {

using e2e::Capture;
using e2e::kGridColour;
using e2e::kLeft;
using e2e::kTop;
using e2e::Near;
using e2e::SaveArtifact;
using e2e::WaitUntil;

namespace CM = ControlModule;
namespace LM = LanguageModule;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kArc = 0xFF001010;  // the grid colour with its red taken out

// A 324 x 200 grid in a ring of 12, four spiral steps from the top, landscape, phi:
// cuts at x = 200 (column 211, rows 11..211), y = 76 (row 87, columns 211..335),
// x = 247 (column 258, rows 11..87), y = 46 (row 57, columns 211..258); the grid
// rectangle on rows 12 and 211 and columns 12 and 335; the centre cross at column
// int(12 + 162 - 1) = 173 and row int(12 + 100 - 1) = 111.
// Along row 150 and down column 300 the grid colour shows at exactly these places:
const std::set<int> kColumnsOnRow150 = {12, 173, 211, 335};
const std::set<int> kRowsOnColumn300 = {12, 87, 111, 211};

// Grid colour exactly at `lines` along the probe, the arc colour only inside the
// windows where an arc crosses it (and in each at least once), white elsewhere.
struct Window {
  int from, to;
};
struct Line {
  bool alongRow;
  int at;
  std::set<int> lines;
  std::vector<Window> arcs;
};
::testing::AssertionResult Probe(const QImage& shot, const Line& probe) {
  const bool alongRow = probe.alongRow;
  const int at = probe.at;
  const std::set<int>& lines = probe.lines;
  const std::vector<Window>& arcs = probe.arcs;
  if (shot.isNull()) return ::testing::AssertionFailure() << "nothing captured";
  std::set<int> arcsSeen;
  const int n = alongRow ? shot.width() : shot.height();
  for (int k = 0; k < n; ++k) {
    const QRgb got = alongRow ? shot.pixel(k, at) : shot.pixel(at, k);
    const bool line = lines.count(k) > 0;
    if (line) {
      if (!Near(got, kGridColour.Argb()))
        return ::testing::AssertionFailure()
               << "place " << k << " should show the grid colour, shows " << std::hex << got;
      continue;
    }
    int w = 0;
    bool inWindow = false;
    for (const Window& window : arcs) {
      if (k >= window.from && k <= window.to) {
        inWindow = true;
        break;
      }
      ++w;
    }
    if (inWindow && Near(got, kArc, 40)) {
      arcsSeen.insert(w);
      continue;
    }
    if (!Near(got, kWhite))
      return ::testing::AssertionFailure() << "place " << k << " should be white, shows " << std::hex << got;
  }
  if (arcsSeen.size() != arcs.size()) return ::testing::AssertionFailure() << "an arc is missing along the probe";
  return ::testing::AssertionSuccess();
}

class CurvesE2E : public e2e::E2ETest {
 protected:
  void Arrange() override {
    ASSERT_TRUE(e2e::ShowBelow(below_, e2e::kGridScene.Below, kWhite, {kLeft, kTop}));

    ControlWindow& cw = ControlWindow::Instance();
    e2e::MakeOverlay(kLeft, kTop);
    WriteKit::SetQuietly(cw.CWRatio(), LM::Text(LM::WordPhi));
    // No indicator notes over the border: only the lines show.
    WriteKit::SetQuietly(cw.CWIndicator(), false);
    WriteKit::SetQuietly(cw.CWAxisH(), LM::Text(LM::WordTop));
    WriteKit::SetQuietly(cw.CWAxisV(), LM::Text(LM::WordNone));
    // The plain grid, landscape, with one line each way and the axes the curves below
    // were worked out for.
    e2e::SetPlainGrid(e2e::kBorder, e2e::kGridWidth, e2e::kGridHeight, kGridColour);
    CM::Figure.LineCountH = 1;
    CM::Figure.LineCountV = 1;
    CM::Grid.Orientation = 0;
    CM::Figure.AxisH = 0;
    CM::Figure.AxisV = 3;
  }

  // Draws `shape` on a gw x gh grid in a ring of 12 and shows it; (x, y) is a pixel of
  // the overlay that shows the grid colour once it is on screen.
  ::testing::AssertionResult Show(const QString& shape, int gw, int gh, int x, int y) {
    WriteKit::SetQuietly(ControlWindow::Instance().CWShape(), shape);
    CM::Pictures.o->ApplySize(gw + 24, gh + 24);
    CM::Pictures.o->RecreateGrid();
    CM::Pictures.o->UpdateShow();
    if (!e2e::ComesToShow({kLeft + x, kTop + y}, kGridColour.Argb()))
      return ::testing::AssertionFailure() << "the overlay never showed";
    return ::testing::AssertionSuccess();
  }

  // The overlay's capture once both probes hold (or the last one tried), kept as an
  // artifact, with both probes checked.
  static QImage Checked(const char* artifact, int w, int h, const Line& row, const Line& column) {
    QImage shot;
    WaitUntil(
        [&] {
          shot = Capture(kLeft, kTop, w, h);
          return Probe(shot, row) && Probe(shot, column);
        },
        kPatienceMs);
    SaveArtifact(shot, artifact);
    EXPECT_TRUE(Probe(shot, row));
    EXPECT_TRUE(Probe(shot, column));
    return shot;
  }

  std::unique_ptr<e2e::BelowWindow> below_;
};

TEST_F(CurvesE2E, SpiralAndCrossShowWhereTheStepRulesPutThem) {
  CM::Figure.LineCountH = 4;
  CM::Figure.CWCrossHair = QStringLiteral("HorVer");
  ASSERT_TRUE(Show(LM::Text(LM::WordSpiral), 324, 200, 211, 150));
  if (CM::Pictures.o->ShapedFallback()) GTEST_SKIP() << "no compositing manager on this display";
  // Row 150 meets the first arc near column 68 and the second near 316; column 300
  // meets the third near row 25 and the second near row 172.
  const QImage shot = Checked("curves-spiral-e2e.png", 348, 224, {true, 150, kColumnsOnRow150, {{55, 80}, {305, 325}}},
                              {false, 300, kRowsOnColumn300, {{15, 35}, {160, 185}}});
  // The cuts of steps 3 and 4 inside the square the second cut left.
  EXPECT_TRUE(Near(shot.pixel(258, 40), kGridColour.Argb()));
  EXPECT_TRUE(Near(shot.pixel(230, 57), kGridColour.Argb()));
}

// The face preset's grid, 200 x 324 in a ring of 12: its mid-height row 174 crosses
// the oval and the rounded rectangle at columns 12 and 211, the left segment (29 to
// 76), the cross (98 to 102) and the right segment (123 to 170), each moved by 12;
// its centre column 112 crosses the shapes at rows 12 and 335, the cross from 172 to
// 176, and the three lower segments at rows 235, 259 and 274.
TEST_F(CurvesE2E, FaceShowsItsLinesAndShapesAtTheTemplatesPlaces) {
  ASSERT_TRUE(Show(LM::Text(LM::WordFace), 200, 324, 50, 174));
  if (CM::Pictures.o->ShapedFallback()) GTEST_SKIP() << "no compositing manager on this display";
  std::set<int> columns = {12, 211};
  for (int x = 41; x <= 88; ++x) columns.insert(x);
  for (int x = 110; x <= 114; ++x) columns.insert(x);
  for (int x = 135; x <= 182; ++x) columns.insert(x);
  std::set<int> rows = {12, 235, 259, 274, 335};
  for (int y = 172; y <= 176; ++y) rows.insert(y);
  Checked("curves-face-e2e.png", 224, 348, {true, 174, columns, {}}, {false, 112, rows, {}});
}

}  // namespace
