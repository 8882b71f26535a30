// What a change costs the overlay: its pictures are made only when its size changes,
// the frame is composed once however many nested redraws a change makes, and the
// shortcuts that make a redraw cheap (clearing only what was drawn, composing only
// what changed) leave exactly the pixels a full clear and compose would.
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <vector>

#include "TestDesktop.h"
#include "menus/CWMenu.h"
#include "overlay/OverlayPictures.h"
#include "overlay/figures/FigureTable.h"
#include "platform/desktop/KeyState.h"
#include "settings/SettingsFixture.h"

namespace {

namespace OC = OptionControls;

class RedrawCost : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Settle();
  }
  void TearDown() override {
    Desk().OnControlKey = Desk().OnShiftKey = Desk().OnOptionKey = Desk().OnSpaceBar = nullptr;
  Desk().OnPointer = nullptr;
    SettingsTest::TearDown();
  }

  // Lets the event loop run what the last change left for it (the compose).
  static void Settle() { QCoreApplication::processEvents(); }

  struct Counts {
    long long pictures, composes;
  };
  static Counts Now() { return {Picture::MadeCount(), OverlayWindow::ComposeCount()}; }
  // Pictures the change made, and frames composed once it has settled. The pictures
  // are counted before the event loop runs: painting the main window's canvases
  // later makes pictures of their own.
  static Counts Since(Counts before) {
    const long long pictures = Picture::MadeCount() - before.pictures;
    Settle();
    return {pictures, OverlayWindow::ComposeCount() - before.composes};
  }
};

TEST_F(RedrawCost, AChangeMakesThePicturesOnceAndComposesOnce) {
  // A redraw lets the main window paint what waits first, and its canvases make
  // pictures of their own as they paint: only the overlay's are counted here.
  Cw().hide();
  // A typed size: the field's handler re-creates the grid, which writes both fields,
  // whose handlers re-create it again.
  Counts before = Now();
  WriteKit::SetText(Cw().CWGridWidth(), QStringLiteral("400"));
  Counts made = Since(before);
  EXPECT_EQ(CM::Pictures.o->Width(), 400);
  EXPECT_EQ(made.pictures, 2) << "picture and mask, once";
  EXPECT_EQ(made.composes, 1);

  // The same size typed again makes nothing new.
  before = Now();
  WriteKit::SetText(Cw().CWGridWidth(), QStringLiteral("400"));
  made = Since(before);
  EXPECT_EQ(made.pictures, 0);
  EXPECT_EQ(made.composes, 1);

  // One step of dragging the right edge five pixels.
  QPoint pointer(CM::Pictures.o->Left() + CM::Pictures.o->Width() - 2, CM::Pictures.o->Top() + 100);
  Desk().OnPointer = [&pointer] { return pointer; };
  ASSERT_TRUE(CM::Pictures.o->Event_MouseDown(CM::Pictures.o->Width() - 2, 100));
  ASSERT_EQ(CM::Mouse.BorderSelect, QStringLiteral("Right"));
  Settle();
  before = Now();
  pointer += QPoint(5, 0);
  CM::Pictures.o->Event_MouseDragged(0, 0);
  made = Since(before);
  EXPECT_EQ(CM::Pictures.o->Width(), 405);
  EXPECT_EQ(made.pictures, 2);
  EXPECT_EQ(made.composes, 1);
  CM::Pictures.o->Event_MouseUp(0, 0);

  // A settings file that differs in one size.
  CM::SettingsRecord record = CM::CaptureSettings();
  record.Option(OC::Option::CWGridHeight) = QStringLiteral("260");
  Settle();
  before = Now();
  ASSERT_TRUE(CM::ReadSettingsBytes(CM::EncodeSettings(record)));
  made = Since(before);
  EXPECT_EQ(CM::Grid.GridHeight, 260);
  EXPECT_EQ(made.pictures, 2);
  EXPECT_EQ(made.composes, 1);

  // The same file again: nothing is made, one frame.
  before = Now();
  ASSERT_TRUE(CM::ReadSettingsBytes(CM::EncodeSettings(record)));
  made = Since(before);
  EXPECT_EQ(made.pictures, 0);
  EXPECT_EQ(made.composes, 1);
}

// Each of these user actions runs handler chains that ask for the grid to be redrawn
// many times; the grid is rendered once and its frame composed once, when control
// comes back to the event loop.
TEST_F(RedrawCost, EachUserActionRendersOnceAndComposesOnce) {
  QPoint pointer;
  struct Action {
    const char* what;
    std::function<void()> act;
  };
  const Action actions[] = {
      {"a border typed into its field",
       [] {
         QLineEdit* field = Cw().CWBorder();
         field->selectAll();
         QTest::keyClick(field, Qt::Key_7);
         ASSERT_EQ(CM::Grid.Border, 7);
       }},
      {"one step of dragging the right edge",
       [&pointer] {
         pointer = QPoint(CM::Pictures.o->Left() + CM::Pictures.o->Width() - 2, CM::Pictures.o->Top() + 100);
         Desk().OnPointer = [&pointer] { return pointer; };
         ASSERT_TRUE(CM::Pictures.o->Event_MouseDown(CM::Pictures.o->Width() - 2, 100));
         ASSERT_EQ(CM::Mouse.BorderSelect, QStringLiteral("Right"));
         Settle();
         const int width = CM::Pictures.o->Width();
         const long long renders = CM::Pictures.o->RenderCount();
         pointer += QPoint(5, 0);
         CM::Pictures.o->Event_MouseDragged(0, 0);
         ASSERT_EQ(CM::Pictures.o->Width(), width + 5);
         // The press itself asks for nothing.
         ASSERT_EQ(CM::Pictures.o->RenderCount(), renders);
       }},
      {"a View menu preset",
       [] { CWMenu::Instance().Item(QStringLiteral("PhiGridPhiGrid1Outwardby1618"))->trigger(); }},
      {"a settings file read",
       [] {
         CM::SettingsRecord record = CM::CaptureSettings();
         record.Option(OC::Option::CWGridHeight) = QStringLiteral("260");
         record.Option(OC::Option::CWLineCountH) = QStringLiteral("5");
         ASSERT_TRUE(CM::ReadSettingsBytes(CM::EncodeSettings(record)));
         ASSERT_EQ(CM::Grid.GridHeight, 260);
       }},
      {"a language chosen from the menu",
       [] {
         CWMenu::Instance().Item(QStringLiteral("LanguageGermanDeutsch"))->trigger();
         ASSERT_EQ(LM::Choice.LanguageSetting, QStringLiteral("German"));
       }},
  };
  for (const Action& action : actions) {
    SCOPED_TRACE(action.what);
    Settle();
    ASSERT_FALSE(CM::Pictures.o->RenderPending());
    std::vector<QString> trace;
    CM::Pictures.o->RedrawTrace = &trace;
    const long long renders = CM::Pictures.o->RenderCount();
    const long long composes = OverlayWindow::ComposeCount();
    action.act();
    const auto asked = std::count(trace.begin(), trace.end(), QStringLiteral("RedrawGrid"));
    Settle();
    CM::Pictures.o->RedrawTrace = nullptr;
    EXPECT_GT(asked, 1) << "the action asked for one redraw only";
    EXPECT_EQ(CM::Pictures.o->RenderCount() - renders, 1);
    EXPECT_EQ(OverlayWindow::ComposeCount() - composes, 1);
    // Each redraw asked for draws the grid anew, and the window shows the last; one
    // that a hold keeps back is drawn by the one its hold ends with.
    const auto held = std::count(trace.begin(), trace.end(), QStringLiteral("Held"));
    EXPECT_EQ(std::count(trace.begin(), trace.end(), QStringLiteral("Update")), asked - held);
  }
  CM::Pictures.o->Event_MouseUp(0, 0);
}

// After each change the pictures equal those a redraw makes on new pictures, and the
// frame equals a full compose of them.
TEST_F(RedrawCost, ShortcutsLeaveThePixelsOfAFullRedraw) {
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"more lines", [] { WriteKit::SetText(Cw().CWLineCountH(), QStringLiteral("7")); }},
      {"fewer lines", [] { WriteKit::SetText(Cw().CWLineCountH(), QStringLiteral("3")); }},
      {"centre axis", [] { WriteKit::SetText(Cw().CWAxisV(), LM::Text(LM::WordCenter)); }},
      {"no horizontal axis", [] { WriteKit::SetText(Cw().CWAxisH(), LM::Text(LM::WordNone)); }},
      {"both axes", [] { WriteKit::SetText(Cw().CWAxisH(), LM::Text(LM::WordTopBottom)); }},
      {"wide pen", [] { WriteKit::SetText(Cw().CWBrush(), QStringLiteral("4")); }},
      {"thin pen", [] { WriteKit::SetText(Cw().CWBrush(), QStringLiteral("1")); }},
      {"dark frame", [] { WriteKit::SetText(Cw().CWBorderType(), LM::Text(LM::WordDarkOnly)); }},
      {"no frame", [] { WriteKit::SetText(Cw().CWBorderType(), LM::Text(LM::WordNoBorder)); }},
      {"border", [] { WriteKit::SetText(Cw().CWBorder(), QStringLiteral("20")); }},
      {"colour", [] { CM::Pictures.o->SetGridColor(Color::FromHex(0x2080F0)); }},
      {"colour wheel", [] { Cw().CWColorBttn_MouseWheel(0, 0, 0, 1); }},
      {"colour wheel back", [] { Cw().CWColorBttn_MouseWheel(0, 0, 0, -1); }},
      {"colour button", [] { Cw().CWColorBttn_Action(); }},
      {"transparency", [] { WriteKit::SetValue(Cw().CWTransparency(), 55); }},
      {"outward", [] { WriteKit::SetText(Cw().CWProgressionV(), LM::Text(LM::WordOutward)); }},
      {"line width 0", [] { WriteKit::SetText(Cw().CWBrush(), QStringLiteral("0")); }},
      {"line width back", [] { WriteKit::SetText(Cw().CWBrush(), QStringLiteral("2")); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    Settle();
    const QImage frame = CM::Pictures.o->Frame().copy();
    QImage expected;
    ComposeImages(std::as_const(*CM::Pictures.p).Image(), std::as_const(*CM::Pictures.m).Image(), CM::Pictures.o->Alpha(), expected);
    EXPECT_TRUE(frame == expected) << "the frame differs from a full compose";

    const QImage pict = std::as_const(*CM::Pictures.p).Image().copy();
    const QImage mask = std::as_const(*CM::Pictures.m).Image().copy();
    CM::Pictures.p = Picture::Create(pict.width(), pict.height());
    CM::Pictures.m = Picture::Create(mask.width(), mask.height(), PictureUse::Mask);
    CM::Pictures.o->SetPict(CM::Pictures.p);
    CM::Pictures.o->SetMask(CM::Pictures.m);
    CM::Pictures.o->RedrawGrid();
    EXPECT_TRUE(std::as_const(*CM::Pictures.p).Image() == pict) << "the picture differs from a full redraw";
    EXPECT_TRUE(std::as_const(*CM::Pictures.m).Image() == mask) << "the mask differs from a full redraw";
    Settle();
  }
}

}  // namespace
