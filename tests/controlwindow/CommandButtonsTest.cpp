// The main window's command icons and the Options page's actions, pressed the way a
// user presses them, on a launched program.
#include <QAction>
#include <QMenu>
#include <QUrl>
#include <functional>
#include <memory>

#include "RecordingClipboard.h"
#include "TestDesktop.h"
#include "menus/CWMenu.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/Links.h"
#include "platform/desktop/ScreenCapture.h"
#include "settings/SettingsFixture.h"
#include "texts/ReplacedWords.h"

namespace {

class PlainScreen : public ScreenGrabber {
 public:
  explicit PlainScreen(int* grabs) : grabs_(grabs) {}
  PicturePtr Grab(int, int, int width, int height) override {
    ++*grabs_;
    PicturePtr picture = Picture::Create(width, height);
    picture->Image().fill(QColor(0x20, 0x40, 0xC0));
    return picture;
  }

 private:
  int* grabs_;
};

class CommandButtons : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Desk().ScreensInPlace = std::make_unique<PlainScreen>(&grabs_);
    ClipboardRecorder::Install(&clipboard_);
    Desk().OnOpenLink = [this](const QUrl& url) {
      opened_.push_back(url);
      return true;
    };
    CM::Pictures.o->RedrawTrace = &trace_;
  }
  void TearDown() override {
    if (CM::Pictures.o) CM::Pictures.o->RedrawTrace = nullptr;
    SettingsTest::TearDown();
  }

  // Redraws since the last call.
  int Redraws() {
    const auto n = std::count(trace_.begin(), trace_.end(), QStringLiteral("RedrawGrid"));
    trace_.clear();
    return static_cast<int>(n);
  }

  // The View menu's item of that name; made here when the menus do not carry it yet.
  static QAction* ViewItem(const char* name) {
    CWMenu& menu = CWMenu::Instance();
    if (QAction* item = menu.Item(QString::fromLatin1(name))) return item;
    return menu.AppendItem(menu.ViewMenu(), QString::fromLatin1(name), QString());
  }

  int grabs_ = 0;
  ClipboardRecord clipboard_;
  std::vector<QUrl> opened_;
  std::vector<QString> trace_;
};

// What each command leaves behind that a second press of the same command adds to.
struct Effects {
  int saveDialogs, openDialogs, grabs, clipboardPictures;
  bool operator==(const Effects&) const = default;
};

TEST_F(CommandButtons, BothIconsOfEachRowRunTheSameCommand) {
  struct Row {
    const char* command;
    IconButton* (ControlWindow::*top)() const;
    IconButton* (ControlWindow::*column)() const;
    Effects once;  // what one press does, worked from the command
  };
  const Row rows[] = {
      // Save image: one capture, then the save dialog (cancelled here).
      {"save image", &ControlWindow::CWSnapshotBttn, &ControlWindow::CWSnapshotBttn2, {1, 0, 1, 0}},
      // Copy image: one capture onto the clipboard; no dialog.
      {"copy image", &ControlWindow::CWCopyBttn, &ControlWindow::CWCopyBttn2, {0, 0, 1, 1}},
      {"save settings", &ControlWindow::CWFileWriteBttn, &ControlWindow::CWFileWriteBttn2, {1, 0, 0, 0}},
      {"open settings", &ControlWindow::CWFileReadBttn, &ControlWindow::CWFileReadBttn2, {0, 1, 0, 0}},
  };
  auto effects = [this] {
    return Effects{static_cast<int>(saveRequests_.size()), static_cast<int>(openFilters_.size()), grabs_,
                   clipboard_.Images};
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    for (auto button : {row.top, row.column}) {
      saveRequests_.clear();
      openFilters_.clear();
      grabs_ = 0;
      clipboard_ = ClipboardRecord{};
      (Cw().*button)()->click();
      EXPECT_EQ(effects(), row.once);
    }
  }
}

TEST_F(CommandButtons, SaveIconsOfferTheImageOrTheSettingsDialog) {
  Cw().CWSnapshotBttn2()->click();
  Cw().CWFileWriteBttn2()->click();
  ASSERT_EQ(saveRequests_.size(), 2u);
  EXPECT_EQ(saveRequests_[0].name, QStringLiteral("untitled.pict"));
  EXPECT_EQ(saveRequests_[1].name, QStringLiteral("LXSettings"));
  EXPECT_EQ(saveRequests_[1].filter, QStringLiteral("lvx/binary (*.lvx)"));
}

TEST_F(CommandButtons, ResetReloadsTheDefaultFileWhileItIsInForceElseMakesTheFactoryReset) {
  for (auto reset : {&ControlWindow::CWResetBttn, &ControlWindow::CWResetBttn2}) {
    SCOPED_TRACE(reset == &ControlWindow::CWResetBttn ? "top row" : "icon column");
    QFile::remove(CM::DefaultFilePath());
    WriteKit::SetText(Cw().CWLineCountH(), QStringLiteral("9"));
    CM::SaveDefaultSub();
    ASSERT_TRUE(CM::Files.DefaultSettings);
    WriteKit::SetText(Cw().CWLineCountH(), QStringLiteral("5"));
    Redraws();
    (Cw().*reset)()->click();
    EXPECT_EQ(Cw().CWLineCountH()->text(), QStringLiteral("9"));
    EXPECT_EQ(CM::Figure.LineCountH, 9);
    // The command ends with a redraw of its own.
    EXPECT_GE(Redraws(), 1);

    // A user file saved since: the factory settings, two lines.
    SaveAsUser(DataPath(QStringLiteral("mine.lvx")));
    ASSERT_FALSE(CM::Files.DefaultSettings);
    (Cw().*reset)()->click();
    EXPECT_EQ(Cw().CWLineCountH()->text(), QStringLiteral("2"));
    EXPECT_EQ(CM::Figure.LineCountH, 2);

    // The default file in force but deleted meanwhile: the factory settings too.
    WriteKit::SetText(Cw().CWLineCountH(), QStringLiteral("9"));
    CM::SaveDefaultSub();
    ASSERT_TRUE(CM::Files.DefaultSettings);
    ASSERT_TRUE(QFile::remove(CM::DefaultFilePath()));
    (Cw().*reset)()->click();
    EXPECT_EQ(CM::Figure.LineCountH, 2);
  }
}

TEST_F(CommandButtons, TheLockLetsClicksThroughAndKeepsIconAndItemInStep) {
  QAction* item = ViewItem("GridLock");
  IconButton* lock = Cw().CWGridLockBttn();
  ASSERT_FALSE(CM::Mouse.GridLockStatus);
  EXPECT_EQ(lock->PictureName(), QStringLiteral("lxicon15lockopen"));
  Redraws();

  lock->click();
  EXPECT_TRUE(CM::Mouse.GridLockStatus);
  EXPECT_TRUE(CM::Pictures.o->IgnoreMouseClicks());
  EXPECT_EQ(lock->PictureName(), QStringLiteral("lxicon15lockclosed"));
  EXPECT_EQ(item->text(), QStringLiteral("Unlock and Activate Grid"));
  // A locked grid's press picks no edge to drag.
  CM::Mouse.BorderSelect.clear();
  CM::Pictures.o->Event_MouseDown(2, 100);
  EXPECT_TRUE(CM::Mouse.BorderSelect.isEmpty());

  lock->click();
  EXPECT_FALSE(CM::Mouse.GridLockStatus);
  EXPECT_FALSE(CM::Pictures.o->IgnoreMouseClicks());
  EXPECT_EQ(lock->PictureName(), QStringLiteral("lxicon15lockopen"));
  EXPECT_EQ(item->text(), QStringLiteral("Lock and Deactivate Grid"));
  EXPECT_EQ(Redraws(), 0);
  CM::Pictures.o->Event_MouseDown(2, 100);
  EXPECT_FALSE(CM::Mouse.BorderSelect.isEmpty());

  // The item takes the texts of the language in force.
  const ReplacedWords words{{LM::WordUnlockActivate, QStringLiteral("Raster entsperren")}};
  lock->click();
  EXPECT_EQ(item->text(), QStringLiteral("Raster entsperren"));
}

TEST_F(CommandButtons, VisibilityFollowsWhetherTheOverlayReallyShows) {
  QAction* item = ViewItem("GridVisible");
  IconButton* onOff = Cw().CWGridVisibleBttn();
  ASSERT_TRUE(CM::Pictures.o->Visible());
  // A language switch may have put a translated text in the item: the toggle's texts
  // are English in every language.
  item->setText(QStringLiteral("Raster ausblenden"));
  Redraws();

  onOff->click();
  EXPECT_FALSE(CM::Pictures.o->Visible());
  EXPECT_EQ(item->text(), QStringLiteral("Show the Grid"));
  EXPECT_EQ(onOff->PictureName(), QStringLiteral("lxicon16onoff"));
  EXPECT_EQ(Redraws(), 0);

  onOff->click();
  EXPECT_TRUE(CM::Pictures.o->Visible());
  EXPECT_EQ(item->text(), QStringLiteral("Hide the Grid"));
  EXPECT_EQ(onOff->PictureName(), QStringLiteral("lxicon16onoff"));
  EXPECT_EQ(Redraws(), 1);

  // Hidden by someone else (the palette window hides it): the button shows it again.
  CM::Pictures.o->SetVisible(false);
  onOff->click();
  EXPECT_TRUE(CM::Pictures.o->Visible());
  EXPECT_EQ(item->text(), QStringLiteral("Hide the Grid"));
  EXPECT_EQ(Redraws(), 1);
}

TEST_F(CommandButtons, TitleFooterAndIndicatorRedrawAtEveryChange) {
  Redraws();
  WriteKit::SetText(Cw().CWGridTitle(), QStringLiteral("A"));
  EXPECT_EQ(Redraws(), 1);
  WriteKit::SetText(Cw().CWGridTitle(), QStringLiteral("AB"));
  EXPECT_EQ(Redraws(), 1);
  WriteKit::SetText(Cw().CWGridFooter(), QStringLiteral("foot"));
  EXPECT_EQ(Redraws(), 1);
  Cw().CWIndicator()->click();
  EXPECT_EQ(Redraws(), 1);
  Cw().CWIndicator()->click();
  EXPECT_EQ(Redraws(), 1);
}

TEST_F(CommandButtons, TheStartUpBoxIsCopiedIntoTheSettingWhoeverSetsIt) {
  QCheckBox* box = Cw().CWSaveLast();
  ASSERT_FALSE(box->isChecked());
  Redraws();
  box->click();
  EXPECT_TRUE(CM::Files.SaveLastSettings);
  EXPECT_EQ(Redraws(), 1);
  box->click();
  EXPECT_FALSE(CM::Files.SaveLastSettings);
  // Code that sets the box: the settings reader, the factory reset.
  WriteKit::SetValue(box, true);
  EXPECT_TRUE(CM::Files.SaveLastSettings);
  CM::ResetAllSub();
  EXPECT_EQ(CM::Files.SaveLastSettings, box->isChecked());
}

TEST_F(CommandButtons, TheHiddenWidthBoxChangesNothing) {
  const std::vector<std::string> before = Snapshot();
  Redraws();
  WriteKit::SetValue(Cw().CWWidthSetting(), false);
  WriteKit::SetValue(Cw().CWWidthSetting(), true);
  EXPECT_EQ(Redraws(), 0);
  EXPECT_TRUE(SameState(Snapshot(), before));
}

TEST_F(CommandButtons, WebButtonsOpenTheirFixedPagesAtOnce) {
  Cw().LunavarexBttn()->click();
  Cw().HollowbrightBttn()->click();
  Cw().QuickStartBttn()->click();
  ASSERT_EQ(opened_.size(), 3u);
  for (const QUrl& url : opened_) {
    EXPECT_EQ(url.scheme(), QStringLiteral("https")) << url.toString().toStdString();
    EXPECT_TRUE(url.host().endsWith(QStringLiteral(".example.com"))) << url.toString().toStdString();
  }
  // The quick start is a page of the maker's site; the companion is another site.
  EXPECT_EQ(opened_[2].host(), opened_[0].host());
  EXPECT_EQ(opened_[2].path(), QStringLiteral("/quickstart.htm"));
  EXPECT_NE(opened_[1].host(), opened_[0].host());
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
