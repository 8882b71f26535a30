// The zoom dialog, the about box and the problem-report form on a real display: a
// picture of each for a person to look at, and the report's screenshot of the overlay
// and the main window together, the overlay's frame absent from the picture and back
// on the screen afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <memory>

#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"
#include "windows/AboutBox.h"
#include "windows/SupportWindow.h"
#include "windows/ZoomWindow.h"

namespace {

using e2e::Capture;
using e2e::kBelowColour;
using e2e::kBorder;
using e2e::kGridColour;
using e2e::Near;
using e2e::SaveArtifact;
using e2e::WaitUntil;

namespace CM = ControlModule;
namespace LM = LanguageModule;

using SecondaryWindowsE2E = e2e::E2ETest;

// Each window as the screen shows it: the window as it draws itself, at its size,
// with an empty field of it white where it stands.
TEST_F(SecondaryWindowsE2E, PictureOfEachWindow) {
  LM::Choice.LanguageSetting = QStringLiteral("English");
  struct Shot {
    QWidget* window;
    QSize size;
    const char* name;
    const char* emptyField;  // nullptr: none
  };
  const Shot shots[] = {
      {SingleWindow<ZoomWindow>::Instance(), QSize(229, 65), "ZoomWindow", "ZoomFactorPercent"},
      {SingleWindow<AboutBox>::Instance(), QSize(290, 386), "AboutBox", nullptr},
      {SingleWindow<SupportWindow>::Instance(), QSize(600, 616), "SupportWindow", "NameFld"},
  };
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    EXPECT_TRUE(shot.window->isVisible());
    shot.window->raise();
    QImage picture;
    EXPECT_TRUE(e2e::ScreenShows(*shot.window, &picture)) << "the screen does not show the window as it draws itself";
    EXPECT_EQ(picture.size(), shot.size);
    SaveArtifact(picture, QStringLiteral("%1.png").arg(QLatin1String(shot.name)));
    if (!shot.emptyField) continue;
    const QWidget* field = shot.window->findChild<QWidget*>(QLatin1String(shot.emptyField));
    ASSERT_NE(field, nullptr);
    const QPoint inside = field->mapTo(shot.window, QPoint(field->width() / 2, field->height() / 2));
    EXPECT_TRUE(Near(picture.pixel(inside), 0xFFFFFFFF)) << std::hex << picture.pixel(inside) << " inside the field";
  }
  SingleWindow<ZoomWindow>::Discard();
  SingleWindow<AboutBox>::Discard();
  SingleWindow<SupportWindow>::Discard();
}

constexpr int kOverlayLeft = 600;
constexpr int kOverlayTop = 150;
const QPoint kMainWindowLeftOfGrid(20, 40);

class SupportScreenshotE2E : public e2e::E2ETest {
 protected:
  void Arrange() override {
    ASSERT_TRUE(e2e::ShowBelow(below_, QRect(0, 0, 1280, 800), kBelowColour, {5, 5}));

    ControlWindow& cw = ControlWindow::Instance();
    cw.show();
    // With no window manager a window shown before keeps its old place in the
    // stacking order, which may be below the window of one colour.
    cw.raise();
    ASSERT_TRUE(e2e::DeliverPending());
    // Placed after its first showing, which centres it.
    cw.move(kMainWindowLeftOfGrid);
    e2e::MakeOverlay(kOverlayLeft, kOverlayTop);
    WriteKit::SetQuietly(cw.CWShape(), LM::Text(LM::WordRectangle));
    WriteKit::SetQuietly(cw.CWIndicator(), false);
    CM::Grid.Aspect = 0;
    CM::Grid.Border = kBorder;
    CM::Grid.Brush = 1;
    CM::Grid.GridXYOrigin = kBorder;
    CM::Grid.GridWidth = e2e::kGridWidth;
    CM::Grid.GridHeight = e2e::kGridHeight;
    CM::Figure.LineCountH = 1;
    CM::Figure.LineCountV = 1;
    CM::Figure.GridColor = kGridColour;
    // The outline of this frame is drawn in the grid colour along the overlay's edges.
    CM::Figure.BorderType = LM::Text(LM::WordLineDark);
    CM::Pictures.o->SetAlpha(1);
    CM::Pictures.o->RecreateGrid();
    CM::Pictures.o->UpdateShow();
    ASSERT_TRUE(WaitUntil([] { return FrameOnScreen(); }, kPatienceMs)) << "the overlay never showed its frame";
    if (CM::Pictures.o->ShapedFallback()) GTEST_SKIP() << "no compositing manager on this display";
  }

  void CleanUp() override {
    SingleWindow<SupportWindow>::Discard();
    e2e::CloseOverlay();
    if (ControlWindow::Exists()) ControlWindow::Instance().hide();
    below_.reset();
    e2e::DeliverPending();
  }

  // The frame's outline, in the grid colour, down the overlay's left edge.
  static bool FrameOnScreen() {
    return Near(Capture(kOverlayLeft, kOverlayTop + 60, 1, 1).pixel(0, 0), kGridColour.Argb());
  }

  std::unique_ptr<e2e::BelowWindow> below_;
};

TEST_F(SupportScreenshotE2E, PictureOfBothWindowsWithoutTheFrame) {
  QGuiApplication::clipboard()->clear();
  SupportWindow* form = SingleWindow<SupportWindow>::Instance();
  // Out of the way of the area captured: the form is not hidden for it.
  form->move(1000, 100);
  ASSERT_TRUE(e2e::DeliverPending());
  const QRect mainWindow = ControlWindow::Instance().geometry();
  const QRect overlay(CM::Pictures.o->Left(), CM::Pictures.o->Top(), CM::Pictures.o->Width(), CM::Pictures.o->Height());
  ASSERT_EQ(overlay, QRect(kOverlayLeft, kOverlayTop, e2e::kGridWidth + 2 * kBorder, e2e::kGridHeight + 2 * kBorder));

  form->findChild<QPushButton*>(QStringLiteral("ScreenshotBttn"))->click();

  const QImage shot = QGuiApplication::clipboard()->image();
  SaveArtifact(shot, QStringLiteral("SupportScreenshot.png"));
  ASSERT_FALSE(shot.isNull());
  const QRect area = overlay.united(mainWindow).intersected(QRect(0, 0, 1280, 800));
  EXPECT_EQ(shot.size(), area.size());
  const QPoint o = overlay.topLeft() - area.topLeft();
  // Where the frame's outline stood, the window below shows; the grid's own border
  // line, inside the ring, is there.
  EXPECT_TRUE(Near(shot.pixel(o.x(), o.y() + 60), kBelowColour)) << std::hex << shot.pixel(o.x(), o.y() + 60);
  EXPECT_TRUE(Near(shot.pixel(o.x() + kBorder, o.y() + 60), kGridColour.Argb()))
      << std::hex << shot.pixel(o.x() + kBorder, o.y() + 60);
  // The main window is in the picture too.
  const QPoint m = mainWindow.center() - area.topLeft();
  EXPECT_FALSE(Near(shot.pixel(m), kBelowColour, 8));
  // Afterwards the frame is back, on the screen and in the settings.
  EXPECT_EQ(CM::Figure.BorderType, LM::Text(LM::WordLineDark));
  EXPECT_TRUE(WaitUntil([] { return FrameOnScreen(); }, kPatienceMs)) << "the frame did not come back";
  EXPECT_EQ(ControlWindow::Instance().TabPanel()->Value(), 0);
}

}  // namespace
