// A picture of the palette window as a real display shows it, for a person to look
// at: written into $LX_ARTIFACTS when it is set.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QSlider>
#include <QWindow>

#include "e2e/E2EFixture.h"
#include "palette/PaletteWindow.h"
#include "platform/widgets/WriteKit.h"
#include "platform/widgets/PictureCanvas.h"

namespace {

using PaletteWindowScreenshot = e2e::E2ETest;

TEST_F(PaletteWindowScreenshot, ShowsThePaletteItComputed) {
  PaletteWindow* w = SingleWindow<PaletteWindow>::Instance();
  WriteKit::SetValue(w->SliderColor1(), 20);
  WriteKit::SetValue(w->SliderColor2(), 150);
  ASSERT_TRUE(e2e::WaitUntil([&] { return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); },
                             kPatienceMs));
  QImage shot;
  ASSERT_TRUE(e2e::ScreenShows(*w, &shot)) << "the screen does not show the window as it draws itself";
  ASSERT_EQ(shot.size(), QSize(1020, 395));
  e2e::SaveArtifact(shot, QStringLiteral("PaletteWindow.png"));

  // The window is black around its controls; the palette and the gradients show
  // what the computation drew.
  const QRgb want = w->Canvas1()->grab().toImage().pixel(40, 10);
  EXPECT_TRUE(e2e::Near(shot.pixel(692 + 40, 58 + 10), want));
  EXPECT_TRUE(e2e::Near(shot.pixel(692 + 26, 58 + 10), 0xFF000000));  // a gap
  EXPECT_TRUE(e2e::Near(shot.pixel(1015, 390), 0xFF000000));
  EXPECT_FALSE(e2e::Near(shot.pixel(93 + 500, 126 + 5), 0xFF000000));  // the spectrum
  SingleWindow<PaletteWindow>::Discard();
}

}  // namespace
