// Keys typed on the keyboard, through the X server to the window that has the input
// focus, as a user types them: the menus' shortcuts leave the overlay where it stands
// after a typed size and work while the overlay or a secondary window has the focus,
// a border typed wider than the grid can carry stops at the widest it can, and a
// width typed too wide for the border narrows the border.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "FreshStateFixture.h"
#include "TestDesktop.h"
#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "menus/CWMenu.h"
#include "overlay/LoweredSizeLimits.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/Messages.h"
#include "platform/base/SingleWindow.h"
#include "windows/DataWindow.h"
#include "windows/ZoomWindow.h"

namespace {

namespace CM = ControlModule;

using e2e::WaitUntil;

// Where the overlay stands on the screen once the turn that moved it has ended.
QRect Geometry(MyOverlay& overlay) {
  WaitUntil([&overlay] { return !overlay.RenderPending(); }, kPatienceMs);
  return overlay.geometry();
}

class KeyboardE2E : public e2e::E2ETest {
 protected:
  KeyboardE2E() : E2ETest({"xdotool"}) {}
  void Arrange() override {
    // No dialog, printer or message box waits for a person.
    UseQuietDesktop();
    Desk().OnMessage = [this](const QString& text, Messages::Kind) { messages_.push_back(text); };

    ControlWindow& w = ControlWindow::Instance();
    w.SetSize(190, 418);  // Advanced: the border row shows
    w.move(20, 40);
    w.show();
    e2e::MakePlainOverlay(600, 300);
    e2e::SetPlainGrid(0, e2e::kGridWidth, e2e::kGridHeight, e2e::kGridColour);
    WriteKit::SetQuietly(w.CWGridWidth(), QStringLiteral("324"));
    WriteKit::SetQuietly(w.CWGridHeight(), QStringLiteral("200"));
    WriteKit::SetQuietly(w.CWBorder(), QStringLiteral("0"));
    O().ApplySize(324, 200);
    O().RecreateGrid();
    O().UpdateShow();
    ASSERT_TRUE(WaitUntil([] { return O().isVisible(); }, kPatienceMs));
    ASSERT_TRUE(ToTheFront(&w));
  }

  void CleanUp() override { e2e::Xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")}); }

  static MyOverlay& O() { return *CM::Pictures.o; }
  static ControlWindow& Cw() { return ControlWindow::Instance(); }

  // A click at a point of a window: the window system gives it the focus.
  ::testing::AssertionResult ClickOn(QWidget* window, QPoint local) {
    if (auto clicked = e2e::ClickAt(window->mapToGlobal(local)); !clicked) return clicked;
    if (WaitUntil([window] { return window->isActiveWindow(); }, kPatienceMs)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << window->objectName().toStdString() << " did not take the focus";
  }

  static ::testing::AssertionResult ToTheFront(QWidget* window) {
    window->raise();
    window->activateWindow();
    if (QTest::qWaitForWindowActive(window, kPatienceMs)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << window->objectName().toStdString() << " never became active";
  }

  // Types a number into a field of the main window and leaves it by Tab; then the
  // window itself has the keyboard, as after a click on its empty bottom.
  ::testing::AssertionResult TypeInto(QLineEdit* field, const char* number) {
    if (auto active = ToTheFront(&Cw()); !active) return active;
    field->setFocus();
    field->selectAll();
    if (auto typed = e2e::TypeText(QLatin1String(number)); !typed) return typed;
    if (auto tab = e2e::Keys({"Tab"}); !tab) return tab;
    if (!WaitUntil([field] { return !field->hasFocus(); }, kPatienceMs))
      return ::testing::AssertionFailure() << "Tab left the focus in the field";
    Cw().setFocus();
    return ::testing::AssertionSuccess();
  }

  std::vector<QString> messages_;
};

// The overlay at (600, 300); 500 typed as the grid's width, then Ctrl+C, Ctrl+I and
// Ctrl+P take the picture there, and Ctrl+H and Ctrl+D, each pressed to hide and then
// to show, leave the grid where it stands.
TEST_F(KeyboardE2E, ShortcutsThatReadOrHideLeaveTheOverlayWhereItStands) {
  ASSERT_TRUE(TypeInto(Cw().CWGridWidth(), "500"));
  const QRect grid(600, 300, 500, 200);
  ASSERT_EQ(Geometry(O()), grid);
  for (const char* keys : {"ctrl+c", "ctrl+i", "ctrl+p"}) {
    SCOPED_TRACE(keys);
    CM::Mouse.ImageX = CM::Mouse.ImageY = -1;
    ASSERT_TRUE(ToTheFront(&Cw()));
    ASSERT_TRUE(e2e::Keys({QLatin1String(keys)}));
    ASSERT_TRUE(WaitUntil([] { return CM::Mouse.ImageX != -1; }, kPatienceMs)) << "the shortcut took no picture";
    EXPECT_EQ(QPoint(CM::Mouse.ImageX, CM::Mouse.ImageY), grid.topLeft());
    EXPECT_EQ(Geometry(O()), grid);
  }
  ASSERT_TRUE(ToTheFront(&Cw()));
  ASSERT_TRUE(e2e::Keys({"ctrl+h"}));
  ASSERT_TRUE(WaitUntil([] { return !O().isVisible(); }, kPatienceMs));
  ASSERT_TRUE(ToTheFront(&Cw()));
  ASSERT_TRUE(e2e::Keys({"ctrl+h"}));
  ASSERT_TRUE(WaitUntil([] { return O().isVisible(); }, kPatienceMs));
  EXPECT_EQ(Geometry(O()), grid);

  // The coordinates window rings the grid with 28 pixels and gives the ring back.
  ASSERT_TRUE(ToTheFront(&Cw()));
  ASSERT_TRUE(e2e::Keys({"ctrl+d"}));
  ASSERT_TRUE(WaitUntil([] { return DataWindow::Exists() && DataWindow::Instance()->isVisible(); }, kPatienceMs));
  EXPECT_EQ(Geometry(O()), grid.adjusted(-28, -28, 28, 28));
  ASSERT_TRUE(ToTheFront(&Cw()));
  ASSERT_TRUE(e2e::Keys({"ctrl+d"}));
  ASSERT_TRUE(WaitUntil([] { return !DataWindow::Instance()->isVisible(); }, kPatienceMs));
  EXPECT_EQ(Geometry(O()), grid);
  e2e::SaveArtifact(e2e::Capture(grid.x(), grid.y(), grid.width(), grid.height()),
                    QStringLiteral("shortcuts-overlay-in-place.png"));
}

// Clicked, the overlay takes the focus, and the shortcuts work from it: Ctrl+C copies
// it, Ctrl+H hides it; clicked, the zoom window takes the focus, and Ctrl+H shows the
// grid again from there.
TEST_F(KeyboardE2E, ShortcutsWorkWhileTheOverlayOrASecondaryWindowHasTheFocus) {
  ASSERT_TRUE(ClickOn(&O(), QPoint(160, 100)));
  CM::Mouse.ImageX = -1;
  ASSERT_TRUE(e2e::Keys({"ctrl+c"}));
  EXPECT_TRUE(WaitUntil([] { return CM::Mouse.ImageX == 600; }, kPatienceMs)) << "Ctrl+C copied nothing";
  ASSERT_TRUE(ClickOn(&O(), QPoint(160, 100)));
  ASSERT_TRUE(e2e::Keys({"ctrl+h"}));
  EXPECT_TRUE(WaitUntil([] { return !O().isVisible(); }, kPatienceMs)) << "Ctrl+H left the grid showing";

  ZoomWindow* zoom = SingleWindow<ZoomWindow>::Instance();
  zoom->move(300, 600);
  ASSERT_TRUE(WaitUntil([zoom] { return zoom->isVisible(); }, kPatienceMs));
  ASSERT_TRUE(ClickOn(zoom, QPoint(zoom->width() - 4, zoom->height() - 4)));
  ASSERT_TRUE(e2e::Keys({"ctrl+h"}));
  EXPECT_TRUE(WaitUntil([] { return O().isVisible(); }, kPatienceMs)) << "Ctrl+H did not show the grid";
  // The zoom factor field keeps Ctrl+Z for itself: it undoes the typing, and the zoom
  // entry's command does not run.
  QLineEdit* factor = zoom->ZoomFactorPercent();
  const QString before = factor->text();
  factor->setFocus();
  factor->selectAll();
  ASSERT_TRUE(e2e::TypeText("150"));
  ASSERT_TRUE(WaitUntil([factor] { return factor->text() == QLatin1String("150"); }, kPatienceMs));
  QSignalSpy zoomed(CWMenu::Instance().Item(QStringLiteral("ViewZoom")), &QAction::triggered);
  ASSERT_TRUE(e2e::Keys({"ctrl+z"}));
  EXPECT_TRUE(WaitUntil([factor, before] { return factor->text() == before; }, kPatienceMs))
      << factor->text().toStdString();
  EXPECT_EQ(zoomed.count(), 0);
}

// In Advanced mode 9999 typed as the border of the 324 x 200 grid, the size limits
// lowered to 2048 x 1024 pixels: the border is the widest the grid carries, 593
// (1510 x 1386 = 2,092,860 pixels), around the same grid in the same place; 0 typed
// after it gives the grid's own overlay back.
TEST_F(KeyboardE2E, ABorderTypedTooWideStopsAtTheWidestTheGridCarries) {
  const LoweredSizeLimits lowered(2048, 2048LL * 1024);
  ASSERT_TRUE(TypeInto(Cw().CWBorder(), "9999"));
  EXPECT_TRUE(WaitUntil([] { return Cw().CWBorder()->text() == QLatin1String("593"); }, kPatienceMs))
      << Cw().CWBorder()->text().toStdString();
  EXPECT_EQ(Cw().CWGridWidth()->text(), QStringLiteral("324"));
  EXPECT_EQ(Cw().CWGridHeight()->text(), QStringLiteral("200"));
  EXPECT_EQ(Geometry(O()), QRect(600 - 593, 300 - 593, 1510, 1386));
  e2e::SaveArtifact(Cw().grab().toImage(), QStringLiteral("border-typed-9999-main-window.png"));

  Cw().CWBorder()->setFocus();
  Cw().CWBorder()->selectAll();
  ASSERT_TRUE(e2e::TypeText("0"));
  ASSERT_TRUE(e2e::Keys({"Tab"}));
  EXPECT_TRUE(WaitUntil([] { return Geometry(O()) == QRect(600, 300, 324, 200); }, kPatienceMs));
  EXPECT_EQ(Cw().CWGridHeight()->text(), QStringLiteral("200"));
}

// The same limits and 9999 typed as the border (593), then 600 typed as the grid's
// width: a 600 x 200 grid carries a ring of at most 530 (1660 x 1260 = 2,091,600
// pixels; 531 makes 1662 x 1262 = 2,097,444), so the border narrows to 530 and the
// grid keeps the width typed, its height and its place.
TEST_F(KeyboardE2E, AWidthTypedTooWideForTheBorderNarrowsTheBorder) {
  const LoweredSizeLimits lowered(2048, 2048LL * 1024);
  ASSERT_TRUE(TypeInto(Cw().CWBorder(), "9999"));
  ASSERT_TRUE(WaitUntil([] { return Cw().CWBorder()->text() == QLatin1String("593"); }, 3000));
  ASSERT_TRUE(TypeInto(Cw().CWGridWidth(), "600"));
  EXPECT_TRUE(WaitUntil([] { return Cw().CWBorder()->text() == QLatin1String("530"); }, 3000))
      << Cw().CWBorder()->text().toStdString();
  EXPECT_EQ(Cw().CWGridWidth()->text(), QStringLiteral("600"));
  EXPECT_EQ(Cw().CWGridHeight()->text(), QStringLiteral("200"));
  EXPECT_EQ(Geometry(O()), QRect(600 - 530, 300 - 530, 1660, 1260));
}

}  // namespace
