// The reset of the module state: every state object back at its start-up values,
// the windows made anew as they start up, the real sources in place again.
#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalBlocker>
#include <QStringList>
#include <memory>
#include <vector>

#include "FreshStateFixture.h"
#include "TestDesktop.h"
#include "controlwindow/ControlWindow.h"
#include "menus/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/KeyState.h"
#include "platform/floating/OverlayWindow.h"
#include "platform/desktop/Screen.h"
#include "platform/desktop/ScreenAreas.h"
#include "platform/desktop/ScreenCapture.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "texts/LanguageModule.h"
#include "texts/ReplacedWords.h"
#include "windows/DataWindow.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

namespace {

using ModuleStateTest = FreshStateTest;

// Stands in for the real screen source and tells the test, through a counter the test owns, how
// often it was asked for a picture.
class CountingGrabber : public ScreenGrabber {
 public:
  explicit CountingGrabber(int* calls) : calls_(calls) {}
  PicturePtr Grab(int, int, int width, int height) override {
    ++*calls_;
    // The position is ignored and no screen is read: the caller gets a new picture of the size it
    // asked for.
    return Picture::Create(width, height);
  }

 private:
  // Not owned: the counter must outlive the grabber, which is handed over to the desk and can't be
  // asked directly afterwards.
  int* calls_;
};

}  // namespace

// Every state object is made afresh: fields changed in each read their start-up
// values again, and the overlay, the splash and the pictures are let go.
TEST_F(ModuleStateTest, EveryStateObjectGoesBackToItsStartUpValues) {
  // The words in force before the change are the reference. They are kept in the order of
  // AllWords(), since the last loop pairs the two by index.
  std::vector<QString> words;
  for (const LM::Word word : AllWords()) words.push_back(LM::Text(word));

  // Each value set here differs from the one expected after the reset, so a field that the reset
  // passes over fails its check: GridWidth is 999 here and must read 324 again.
  CM::Grid.GridWidth = 999;
  CM::Grid.OverlayHeight = 17;
  CM::Grid.Brush = 5;
  CM::Grid.Handle = 3;
  CM::Grid.Aspect = 2.5;
  CM::Grid.AspectLockStatus = true;
  CM::Figure.SymmetryH = 2;
  CM::Figure.LineCountV = 9;
  CM::Figure.Ratio = 3;
  CM::Figure.BorderType = QStringLiteral("Solid");
  CM::Figure.GridColor = Color::FromHex(0x123456);
  CM::Figure.GridColorHold = Color::FromHex(0x654321);
  CM::Figure.CWCrossHair = QStringLiteral("Cross");
  CM::Figure.CWHeight = QStringLiteral("Icons");
  CM::Figure.CWWidth = 28;
  // The test keeps no shared pointer of its own to the overlay or the splash, so dropping these
  // two fields can free them.
  CM::Pictures.o = std::make_shared<MyOverlay>(10, 10, 30, 20, false, true);
  CM::Pictures.SplashO = std::make_shared<OverlayWindow>(10, 10, 30, 20, false, true);
  CM::Pictures.p = Picture::Create(3, 2);
  CM::Pictures.mg = Surface(Picture::Create(3, 2));
  CM::Pictures.PalettePic = Picture::Create(3, 2);
  CM::Mouse.BorderSelect = QStringLiteral("Left");
  CM::Mouse.LastX = 40;
  CM::Mouse.GridLockStatus = true;
  CM::Mouse.ImageH = 12;
  CM::Files.FileActive = QStringLiteral("/tmp/a.lvx");
  CM::Files.DefaultSettings = true;
  CM::Files.SaveLastSettings = true;
  CM::Places.PositionDWLeft = 7;
  CM::Places.PositionPHTop = 8;
  CM::Places.VisibleStatusPW = true;
  CM::Counters.ClosingFlag = true;
  CM::Counters.BorderHold = 28;
  CM::Counters.GridColorNow = 3;
  CM::Counters.DiagonalNow = 2;
  CM::Limits.Side = 64;
  CM::Limits.Area = 4096;
  // The table is filled completely before it is put in force, so LM::Text still gives the old
  // words in the loop. The added mark makes every word differ from its old text, even an empty
  // one.
  LM::WordTable changed;
  for (const LM::Word word : AllWords()) changed.Set(word, LM::Text(word) + QStringLiteral("!"));
  LM::PutWordsInForce(changed);
  LM::Choice.LanguageSetting = QStringLiteral("German");
  // Weak pointers watch the two windows without owning them; a shared copy here would keep them
  // alive and expired() could never become true.
  const std::weak_ptr<MyOverlay> overlay = CM::Pictures.o;
  const std::weak_ptr<OverlayWindow> splash = CM::Pictures.SplashO;

  ResetModuleState();

  // The expected values are written out as literals, so a changed start-up value has to be changed
  // here as well.
  EXPECT_EQ(CM::Grid.GridWidth, 324);
  EXPECT_EQ(CM::Grid.OverlayHeight, 200);
  EXPECT_EQ(CM::Grid.Brush, 1);
  EXPECT_EQ(CM::Grid.Handle, 12);
  // Compared exactly, as is Figure.Ratio below. The two literals have different numbers of digits
  // and are different doubles, so one can't replace the other.
  EXPECT_EQ(CM::Grid.Aspect, 1.6180339887);
  EXPECT_FALSE(CM::Grid.AspectLockStatus);
  EXPECT_EQ(CM::Figure.SymmetryH, 1);
  EXPECT_EQ(CM::Figure.LineCountV, 1);
  EXPECT_EQ(CM::Figure.Ratio, 1.61803398874989);
  EXPECT_TRUE(CM::Figure.BorderType.isEmpty());
  EXPECT_EQ(CM::Figure.GridColor, Color::FromRgb(255, 204, 0));
  EXPECT_EQ(CM::Figure.GridColorHold, Color::FromRgb(255, 0, 0));
  EXPECT_EQ(CM::Figure.CWCrossHair, QStringLiteral("None"));
  EXPECT_EQ(CM::Figure.CWHeight, QStringLiteral("Basic"));
  EXPECT_EQ(CM::Figure.CWWidth, 190);
  EXPECT_TRUE(overlay.expired()) << "the overlay is dropped, not kept alive";
  EXPECT_TRUE(splash.expired()) << "the splash is dropped, not kept alive";
  EXPECT_FALSE(CM::Pictures.p);
  EXPECT_TRUE(CM::Pictures.mg.IsNull());
  EXPECT_FALSE(CM::Pictures.PalettePic);
  EXPECT_TRUE(CM::Mouse.BorderSelect.isEmpty());
  EXPECT_EQ(CM::Mouse.LastX, 0);
  EXPECT_FALSE(CM::Mouse.GridLockStatus);
  EXPECT_EQ(CM::Mouse.ImageH, 0);
  EXPECT_TRUE(CM::Files.FileActive.isEmpty());
  EXPECT_FALSE(CM::Files.DefaultSettings);
  EXPECT_FALSE(CM::Files.SaveLastSettings);
  EXPECT_EQ(CM::Places.PositionDWLeft, 100);
  EXPECT_EQ(CM::Places.PositionPHTop, 100);
  EXPECT_FALSE(CM::Places.VisibleStatusPW);
  EXPECT_FALSE(CM::Counters.ClosingFlag);
  EXPECT_EQ(CM::Counters.BorderHold, 0);
  EXPECT_EQ(CM::Counters.GridColorNow, 0);
  EXPECT_EQ(CM::Counters.DiagonalNow, 0);
  EXPECT_EQ(CM::Limits.Side, 16384);
  EXPECT_EQ(CM::Limits.Area, 33177600LL);  // 7680 x 4320
  // Stops the test when the counts differ, because the loop would otherwise index past the end of
  // words.
  ASSERT_EQ(AllWords().size(), words.size());
  for (std::size_t i = 0; i < words.size(); ++i)
    EXPECT_EQ(LM::Text(AllWords()[i]), words[i]) << LM::WordName(AllWords()[i]);
  EXPECT_TRUE(LM::Choice.LanguageSetting.isEmpty());
}

// The main window, the menus and the coordinates window are made anew as they are at
// start-up, and the new controls run their own handlers once.
TEST_F(ModuleStateTest, WindowsAreMadeAnewAsTheyStartUp) {
  ControlWindow& first = ControlWindow::Instance();
  first.show();
  WriteKit::SetQuietly(first.CWGridWidth(), QStringLiteral("999"));
  WriteKit::SetQuietly(first.CWShape(), LM::Text(LM::WordOval));
  {
    // While the blocker lives, the box sends no signals, so emptying and refilling it runs no
    // handler connected to them. The inner braces end the blocking before the test goes on.
    const QSignalBlocker quiet(first.CWAxisH());
    first.CWAxisH()->clear();
    first.CWAxisH()->addItem(QStringLiteral("only"));
  }
  first.SetSize(28, 702);
  CWMenu& menu = CWMenu::Instance();
  menu.FileMenu()->setTitle(QStringLiteral("Datei"));
  menu.AppendItem(menu.ViewMenu(), QStringLiteral("ProbeItem"), QStringLiteral("Probe"));
  DataWindow::Instance()->Lists().DisplayChoice = QStringLiteral("changed");
  // A QPointer turns null when its object is destroyed, so the old window and bar can be checked
  // after the reset. The references first and menu must not be used from then on.
  const QPointer<ControlWindow> old(&first);
  const QPointer<QMenuBar> oldBar(menu.MenuBar());

  ResetModuleState();

  EXPECT_TRUE(old.isNull());
  EXPECT_TRUE(oldBar.isNull());
  // Asked before Instance() is called again below, since that call makes a new window and Exists()
  // would no longer tell what the reset left.
  EXPECT_FALSE(ControlWindow::Exists());
  EXPECT_FALSE(DataWindow::Exists());

  ControlWindow& again = ControlWindow::Instance();
  // The old window was shown, so a hidden one here means that visibility is not carried over.
  EXPECT_FALSE(again.isVisible());
  EXPECT_EQ(again.CWGridWidth()->text(), QStringLiteral("324"));
  EXPECT_EQ(again.CWShape()->currentText(), QStringLiteral("Rectangle"));
  EXPECT_EQ(again.CWAxisH()->Rows(), (QStringList{"Top", "Bottom", "Top&Bottom", "Center", "None"}));
  EXPECT_EQ(again.Width(), 190);
  EXPECT_EQ(again.Height(), 277);
  ASSERT_NE(CWMenu::Instance().MenuBar(), nullptr);
  EXPECT_EQ(again.menuBar(), CWMenu::Instance().MenuBar());
  EXPECT_EQ(CWMenu::Instance().FileMenu()->title(), QStringLiteral("&File"));
  // The item was appended to the old View menu only; finding none by that name shows that the
  // menus were rebuilt and not just retitled.
  EXPECT_EQ(CWMenu::Instance().Item(QStringLiteral("ProbeItem")), nullptr);

  // The new window's handlers are bound: the start-up box's handler copies its value.
  ASSERT_FALSE(ControlModule::Files.SaveLastSettings);
  // The flag was just seen to be false, so only the handler run by this call can make it true.
  WriteKit::SetValue(again.CWSaveLast(), true);
  EXPECT_TRUE(ControlModule::Files.SaveLastSettings);
  // Made with no overlay, the coordinates window launches one, whose settings write
  // the main window\'s controls; so it comes last here.
  EXPECT_TRUE(DataWindow::Instance()->Lists().DisplayChoice.isEmpty());
}

// Reads the real screen values first, replaces each source with one giving a recognisable answer,
// and after the reset asks again through the ordinary functions.
TEST_F(ModuleStateTest, ReplacedSourcesAreTheRealOnesAgain) {
  const QSize screen = MainScreenSize();
  const QList<QRect> areas = ScreenAreas();
  // A 3 x 2 screen, and below an area at -50, -50, are unlike the readings taken above, so a
  // replacement left in place would show.
  Desk().OnMainScreenSize = [] { return QSize(3, 2); };
  Desk().OnScreenAreas = [] { return QList<QRect>{QRect(-50, -50, 3, 2)}; };
  int reapplied = 0;
  Desk().OnReapplyLanguage = [&reapplied] { ++reapplied; };
  Desk().OnControlKey = [] { return true; };
  Desk().OnShiftKey = [] { return true; };
  Desk().OnOptionKey = [] { return true; };
  int grabs = 0;
  // The desk takes ownership of the grabber; the test keeps only the counter, which stays valid
  // whenever the grabber is destroyed.
  Desk().ScreensInPlace = std::make_unique<CountingGrabber>(&grabs);

  ResetModuleState();

  EXPECT_EQ(MainScreenSize(), screen);
  EXPECT_EQ(ScreenAreas(), areas);
  // Called for its side effect: with the replacement still in place, reapplied would be 1.
  CM::ReapplyStoredLanguage();
  EXPECT_EQ(reapplied, 0);
  // No key is held on the headless platform.
  EXPECT_FALSE(KeyState::ControlKeyDown());
  EXPECT_FALSE(KeyState::ShiftKeyDown());
  EXPECT_FALSE(KeyState::OptionKeyDown());
  // The picture itself is not looked at. What counts is who served the request: the replaced
  // grabber would have raised grabs to 1.
  ScreenshotRect(0, 0, 2, 2);
  EXPECT_EQ(grabs, 0);
}
