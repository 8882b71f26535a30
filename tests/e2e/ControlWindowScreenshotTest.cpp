// Pictures of the main window in each size mode and on each page, as the screen shows
// them, for a person to look at: written into $LX_ARTIFACTS when it is set. Each is
// the window as it draws itself, at the mode's size, with the grid colour in its
// swatch where the Controls page shows it.
#include <gtest/gtest.h>

#include <QImage>

#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "settings/ControlModule.h"

namespace {

class ControlWindowScreenshot : public e2e::E2ETest {
 protected:
  ControlWindowScreenshot() : E2ETest(e2e::Main::Shown) {}
};

TEST_F(ControlWindowScreenshot, EachSizeModeAndPage) {
  ControlWindow& w = ControlWindow::Instance();

  struct Shot {
    const char* name;
    int page;
    int width;
    int height;
  };
  const Shot shots[] = {
      {"basic", 0, 190, 277},    {"advanced", 0, 190, 418}, {"expert", 0, 190, 534}, {"icons", 0, 190, 702},
      {"wide", 0, 240, 702},     {"narrow", 0, 28, 702},    {"options", 1, 190, 418}, {"keys", 2, 190, 277},
  };
  const QRgb gridColour = ControlModule::Figure.GridColor.Argb();
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    w.TabPanel()->SetValue(shot.page);
    w.SetSize(shot.width, shot.height);
    QImage picture;
    ASSERT_TRUE(e2e::ScreenShows(w, &picture)) << "the screen does not show the window as it draws itself";
    // The mode's size below the menu bar.
    EXPECT_EQ(w.width(), shot.width);
    EXPECT_EQ(w.Height(), shot.height);
    EXPECT_EQ(picture.size(), w.size());
    e2e::SaveArtifact(picture, QStringLiteral("ControlWindow-%1.png").arg(QLatin1String(shot.name)));

    // The colour swatch, where the window is wide and tall enough for it, shows the
    // grid colour on the Controls page and nothing of it on the others.
    const QPoint swatch = w.CWColor()->mapTo(&w, w.CWColor()->rect().center());
    if (!QRect(QPoint(0, 0), picture.size()).contains(swatch)) continue;
    EXPECT_EQ(e2e::Near(picture.pixel(swatch), gridColour), shot.page == 0)
        << std::hex << picture.pixel(swatch) << " at the swatch";
  }
  w.TabPanel()->SetValue(0);
  w.SetSize(190, 277);
  w.hide();
}

}  // namespace
