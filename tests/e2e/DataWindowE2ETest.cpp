#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStringList>
#include <memory>
#include <set>

#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

// The coordinates window on a real display beside the grid: shown through its
// procedure, it widens the border for the labels, and its two lists name exactly the
// rows and columns where the screen shows the grid's lines.

namespace {

using e2e::Capture;
using e2e::kBelowColour;
using e2e::kBorder;
using e2e::kGridColour;
using e2e::kGridHeight;
using e2e::kGridWidth;
using e2e::kLeft;
using e2e::kTop;
using e2e::Near;
using e2e::SaveArtifact;
using e2e::WaitUntil;

namespace CM = ControlModule;
namespace LM = LanguageModule;

// The grid tests' grid over a window below that reaches further left and down.
const e2e::GridScene kScene{QRect(40, 40, 900, 640), QPoint(kLeft, kTop)};
// The grid's top left on the screen; showing the window widens the ring around it,
// and the grid stays where it is.
constexpr int kGridLeft = kLeft + kBorder;
constexpr int kGridTop = kTop + kBorder;

// The values of a pixel list ("76  124  200  ").
std::set<int> Values(const QString& list) {
  std::set<int> values;
  for (const QString& entry : list.split(QLatin1Char(' '), Qt::SkipEmptyParts)) values.insert(entry.toInt());
  return values;
}

// The grid rows (values from 1) that show the grid colour down a screen column, and
// the grid columns along a screen row.
std::set<int> LinedRows(const QImage& shot, int column) {
  std::set<int> rows;
  for (int v = 1; v <= kGridHeight; ++v)
    if (Near(shot.pixel(column, kGridTop + v - 1), kGridColour.Argb())) rows.insert(v);
  return rows;
}
std::set<int> LinedColumns(const QImage& shot, int row) {
  std::set<int> columns;
  for (int v = 1; v <= kGridWidth; ++v)
    if (Near(shot.pixel(kGridLeft + v - 1, row), kGridColour.Argb())) columns.insert(v);
  return columns;
}

QString Listed(const std::set<int>& values) {
  QStringList texts;
  for (int v : values) texts << QString::number(v);
  return texts.join(QLatin1Char(' '));
}

class DataWindowE2E : public e2e::E2ETest {
 protected:
  void Arrange() override {
    // Below the grid, where the settings would put it: a window made anew at the
    // grid's first redraw opens there.
    DataWindow::Discard();
    CM::Places.PositionDWLeft = 120;
    CM::Places.PositionDWTop = 460;

    ASSERT_TRUE(e2e::ShowPlainGridOver(below_, kScene, [] {
      WriteKit::SetQuietly(ControlWindow::Instance().CWBorder(), QString::number(kBorder));
      CM::Figure.ProgressionH = 2;
      CM::Figure.ProgressionV = 2;
    }));
    if (CM::Pictures.o->ShapedFallback()) GTEST_SKIP() << "no compositing manager on this display";
  }

  std::unique_ptr<e2e::BelowWindow> below_;
};

TEST_F(DataWindowE2E, ListsNameTheLinesTheScreenShows) {
  CM::DataWindowOpenSub();
  DataWindow* dw = DataWindow::Instance();
  ASSERT_TRUE(dw->isVisible());
  EXPECT_EQ(CM::Grid.Border, 28);
  EXPECT_EQ(CM::Pictures.o->Left(), kGridLeft - 28);
  EXPECT_EQ(CM::Pictures.o->Top(), kGridTop - 28);

  // Two probes well inside bands, clear of lines and labels.
  const int probeColumn = kGridLeft + 40;
  const int probeRow = kGridTop + 20;
  struct Step {
    const char* name;
    std::function<void()> set;
  };
  const Step steps[] = {
      {"outward", [] {}},
      {"equal",
       [] {
         WriteKit::SetQuietly(ControlWindow::Instance().CWRatio(), LM::Text(LM::Word1));
         CM::Figure.Ratio = 1;
         CM::Figure.ProgressionH = 1;
         CM::Figure.ProgressionV = 1;
         CM::Figure.LineCountH = 3;
         CM::Figure.LineCountV = 5;
         CM::Pictures.o->RedrawGrid();
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.set();
    const std::set<int> rows = Values(dw->DWCoordinatesY()->text());
    const std::set<int> columns = Values(dw->DWCoordinatesX()->text());
    ASSERT_FALSE(rows.empty());
    ASSERT_FALSE(columns.empty());
    // The top and left edges of the grid's border are lines no list names.
    std::set<int> wantRows = rows;
    wantRows.insert(1);
    std::set<int> wantColumns = columns;
    wantColumns.insert(1);

    QImage shot;
    const auto matches = [&] {
      shot = Capture(0, 0, 1000, 600);
      return !shot.isNull() && LinedRows(shot, probeColumn) == wantRows &&
             LinedColumns(shot, probeRow) == wantColumns;
    };
    WaitUntil(matches, kPatienceMs);
    SaveArtifact(shot, QStringLiteral("data-window-%1-e2e.png").arg(QLatin1String(step.name)));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(Listed(LinedRows(shot, probeColumn)), Listed(wantRows)) << dw->DWCoordinatesY()->text().toStdString();
    EXPECT_EQ(Listed(LinedColumns(shot, probeRow)), Listed(wantColumns))
        << dw->DWCoordinatesX()->text().toStdString();
    // The window itself is on the screen where it was placed, its lists drawn.
    EXPECT_FALSE(Near(shot.pixel(CM::Places.PositionDWLeft + 300, CM::Places.PositionDWTop + 34), kBelowColour));
  }

  CM::DataWindowOpenSub();
  EXPECT_FALSE(dw->isVisible());
  EXPECT_EQ(CM::Grid.Border, kBorder);
}

}  // namespace
