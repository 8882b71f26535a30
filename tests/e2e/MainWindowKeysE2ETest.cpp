// The main window's pages by keyboard, typed through the X server as a user types:
// Ctrl+Tab shows the next page, Ctrl+Shift+Tab the one before, Ctrl+Page Down and
// Ctrl+Page Up the same, and none of them changes a setting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <vector>

#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "overlay/OverlayPictures.h"
#include "settings/SettingsFileFormat.h"

namespace {

namespace CM = ControlModule;

class MainWindowKeysE2E : public e2e::E2ETest {
 protected:
  MainWindowKeysE2E() : E2ETest({"xdotool"}, e2e::Main::Active) {}
  void Arrange() override {
    e2e::MakeOverlay(500, 200);
    CM::Pictures.o->RecreateGrid();
  }
};

TEST_F(MainWindowKeysE2E, CtrlTabShowsTheNextPageAndChangesNoSetting) {
  ControlWindow& w = ControlWindow::Instance();
  w.CWLineCountH()->setFocus();
  ASSERT_TRUE(e2e::WaitUntil([&w] { return w.CWLineCountH()->hasFocus(); }, kPatienceMs));
  const QByteArray before = CM::EncodeSettings(CM::CaptureSettings());
  // A key the window handles as its own rewrites the number fields, whose handlers
  // redraw the grid: no page key may come to that.
  std::vector<QString> redraws;
  CM::Pictures.o->RedrawTrace = &redraws;

  struct Step {
    const char* keys;
    int page;
  };
  const Step steps[] = {
      {"ctrl+Tab", 1}, {"ctrl+Tab", 2}, {"ctrl+Tab", 0}, {"ctrl+shift+Tab", 2}, {"ctrl+Next", 0}, {"ctrl+Prior", 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.keys);
    ASSERT_TRUE(e2e::Keys({QLatin1String(step.keys)}));
    EXPECT_TRUE(e2e::WaitUntil([&] { return w.TabPanel()->Value() == step.page; }, kPatienceMs))
        << "the panel shows page " << w.TabPanel()->Value();
  }
  // The picture once the screen has caught up with the last page: on a busy machine
  // the compositing manager may still show an earlier one.
  QImage shown;
  EXPECT_TRUE(e2e::ScreenShows(w, &shown)) << "the screen does not show the page the keys turned to";
  e2e::SaveArtifact(shown, QStringLiteral("MainWindow-CtrlTab.png"));
  CM::Pictures.o->RedrawTrace = nullptr;
  EXPECT_EQ(CM::EncodeSettings(CM::CaptureSettings()), before);
  EXPECT_TRUE(redraws.empty()) << redraws.size() << " redraws";
}

}  // namespace
