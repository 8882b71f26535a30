// Pictures of the main window in each size mode and on each page, for a person to
// look at: written into $LX_ARTIFACTS when it is set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include "controlwindow/ControlWindow.h"
#include "e2e/E2ESupport.h"

namespace {

void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

}  // namespace

TEST(ControlWindowScreenshot, EachSizeModeAndPage) {
  if (!qApp) GTEST_SKIP() << "no display for end-to-end tests";
  ControlWindow& w = ControlWindow::Instance();
  w.show();
  Settle();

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
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    w.TabPanel()->SetValue(shot.page);
    w.SetSize(shot.width, shot.height);
    Settle();
    const QPixmap picture = w.grab();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), w.width());
    EXPECT_EQ(w.Height(), shot.height);
    e2e::SaveArtifact(picture.toImage(), QStringLiteral("ControlWindow-%1.png").arg(QLatin1String(shot.name)));
  }
  w.TabPanel()->SetValue(0);
  w.SetSize(190, 277);
  w.hide();
}
