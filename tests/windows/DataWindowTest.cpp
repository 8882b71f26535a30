#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "RecordingClipboard.h"
#include "overlay/OverlayFixture.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/Clipboard.h"
#include "platform/widgets/IconButton.h"
#include "texts/ReplacedWords.h"

// The coordinates window: its controls, its show-and-hide procedure with the border
// it widens and gives back, its display modes, its copy text and its window events.

namespace {

class DataWindowTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    ClipboardRecorder::Install(&clipboard_);
  }

  static DataWindow& Dw() { return *DataWindow::Instance(); }

  // A grid of 324 x 200 inside a ring of `border`, its border field showing it.
  static void GridWithBorder(int border) {
    MakeGrid(324, 200, border, 1);
    WriteKit::SetQuietly(Cw().CWBorder(), QString::number(border));
  }

  static int Redraws(const std::function<void()>& action) {
    std::vector<QString> trace;
    O().RedrawTrace = &trace;
    action();
    O().RedrawTrace = nullptr;
    return static_cast<int>(std::count(trace.begin(), trace.end(), QStringLiteral("RedrawGrid")));
  }

  // Runs what a close leaves for the event loop: the closed instance goes.
  static void LetClosedWindowsGo() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  ClipboardRecord clipboard_;
};

// Every control in its place with its start-up text, help tag and focus.
TEST_F(DataWindowTest, ControlsStandWhereTheLayoutPutsThem) {
  DataWindow& dw = Dw();
  EXPECT_EQ(dw.windowTitle(), QStringLiteral("XY Coordinates"));
  EXPECT_EQ(dw.size(), QSize(619, 68));
  EXPECT_EQ(dw.minimumSize(), dw.maximumSize()) << "the window is not resizable";
  EXPECT_FALSE(dw.isVisible());
  EXPECT_TRUE(dw.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(dw.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(dw.windowFlags() & Qt::WindowMaximizeButtonHint);

  const QString userTag =
      QStringLiteral("To convert the Grid dimensions to those of your own project, enter the %1 of your project here.");
  struct Row {
    QWidget* control;
    const char* name;
    QRect geometry;
    const char* text;  // nullptr: a list, which the opening redraw has filled
    QString tag;
    bool focus;
  };
  const Row rows[] = {
      {dw.DWCoordinatesY(), "DWCoordinatesY", {71, 24, 546, 20}, nullptr, "", true},
      {dw.DWDisplayText(), "DWDisplayText", {4, 4, 67, 15}, "Display Mode:", "", false},
      {dw.DWYHorizontalText(), "DWYHorizontalText", {4, 26, 55, 15}, "Y - Height:", "", false},
      {dw.DisplayModeBttn(0), "DisplayModeBttn", {77, 2, 47, 20}, "Pixels", "", true},
      {dw.DisplayModeBttn(1), "DisplayModeBttn", {136, 2, 56, 20}, "Percent", "", true},
      {dw.DisplayModeBttn(2), "DisplayModeBttn", {202, 2, 141, 20}, "User Project Dimensions:", "", true},
      {dw.DWUserWidth(), "DWUserWidth", {486, 2, 60, 20}, "", userTag.arg("width"), true},
      {dw.DWUserHeight(), "DWUserHeight", {387, 2, 60, 20}, "", userTag.arg("height"), true},
      {dw.DWHeightText(), "DWHeightText", {349, 4, 32, 15}, "Height", "", false},
      {dw.DWWidthText(), "DWWidthText", {449, 4, 32, 15}, "Width", "", false},
      {dw.DWXVerticalText(), "DWXVerticalText", {4, 48, 55, 15}, "X - Width:", "", false},
      {dw.DWCoordinatesX(), "DWCoordinatesX", {71, 46, 546, 20}, nullptr, "", true},
      {dw.CWCopyBttn(), "CWCopyBttn", {551, 0, 24, 24}, " ", "Copy data values to clipboard", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(row.control, nullptr);
    EXPECT_EQ(row.control->objectName(), QString::fromLatin1(row.name));
    EXPECT_EQ(row.control->parentWidget(), &dw);
    EXPECT_EQ(row.control->geometry(), row.geometry);
    EXPECT_EQ(ControlWindow::HelpTag(row.control), row.tag);
    EXPECT_EQ(row.control->focusPolicy() != Qt::NoFocus, row.focus);
    EXPECT_EQ(row.control->font().family(), QStringLiteral("Tahoma"));
    // The copy button keeps the platform's text size.
    if (row.control != dw.CWCopyBttn()) {
      EXPECT_EQ(row.control->font().pixelSize(), 11);
    }
    EXPECT_FALSE(row.control->font().bold());
    QString text;
    if (auto* label = qobject_cast<QLabel*>(row.control)) text = label->text();
    if (auto* field = qobject_cast<QLineEdit*>(row.control)) {
      text = field->text();
      EXPECT_FALSE(field->isReadOnly());
      EXPECT_GE(field->maxLength(), 1 << 20) << "the lists have no length limit";
    }
    if (auto* button = qobject_cast<QAbstractButton*>(row.control)) text = button->text();
    if (row.text) {
      EXPECT_EQ(text, QString::fromLatin1(row.text));
    }
  }
  // Three members of one set, told apart by their index; none checked before the
  // window opens, button 0 once it has.
  for (int index = 0; index < 3; ++index) EXPECT_EQ(dw.DisplayModeBttn(index)->property("Index").toInt(), index);
  EXPECT_EQ(dw.DisplayModeBttn(3), nullptr);
  EXPECT_TRUE(dw.DisplayModeBttn(0)->isChecked());
  EXPECT_EQ(dw.CWCopyBttn()->PictureName(), QStringLiteral("lxicon20copy"));
  EXPECT_EQ(dw.DWHeightText()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(dw.DWYHorizontalText()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(dw.DWDisplayText()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

  // Focus runs through the three buttons, the height, the width and the two lists.
  const std::vector<QWidget*> chain = {dw.DisplayModeBttn(0), dw.DisplayModeBttn(1), dw.DisplayModeBttn(2),
                                       dw.DWUserHeight(),     dw.DWUserWidth(),      dw.DWCoordinatesY(),
                                       dw.DWCoordinatesX()};
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    QWidget* next = chain[i]->nextInFocusChain();
    while (next != chain[i] && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    EXPECT_EQ(next, chain[i + 1]) << chain[i]->objectName().toStdString() << " is followed by "
                                  << next->objectName().toStdString();
  }
}

// Showing widens a border under 28 to 28 and remembers the one in force; hiding
// gives exactly that back, through the border field, and the grid keeps its size.
TEST_F(DataWindowTest, ShowingWidensANarrowBorderAndHidingGivesItBack) {
  struct Case {
    int border;
    int shown;       // the border while the window shows
    const char* back;  // the border field after hiding
  };
  const Case cases[] = {{0, 28, "0"}, {5, 28, "5"}, {27, 28, "27"}, {28, 28, "28"}, {40, 40, "40"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.border);
    GridWithBorder(c.border);
    CM::DataWindowOpenSub();
    EXPECT_TRUE(Dw().isVisible());
    EXPECT_TRUE(CM::Places.VisibleStatusDW);
    EXPECT_EQ(CM::Counters.BorderHold, c.border);
    EXPECT_EQ(CM::Grid.Border, c.shown);
    EXPECT_EQ(Cw().CWBorder()->text(), QString::number(c.shown));
    EXPECT_EQ(O().Width(), 324 + 2 * c.shown);
    EXPECT_EQ(O().Height(), 200 + 2 * c.shown);
    EXPECT_EQ(CM::Grid.GridWidth, 324);
    EXPECT_EQ(CM::Grid.GridHeight, 200);

    CM::DataWindowOpenSub();
    EXPECT_FALSE(Dw().isVisible());
    EXPECT_FALSE(CM::Places.VisibleStatusDW);
    EXPECT_EQ(CM::Grid.Border, c.border);
    EXPECT_EQ(Cw().CWBorder()->text(), QString::fromLatin1(c.back));
    EXPECT_EQ(O().Width(), 324 + 2 * c.border);
    EXPECT_EQ(CM::Grid.GridWidth, 324);
    EXPECT_EQ(CM::Grid.GridHeight, 200);
  }
}

// A border typed while the window shows gives way, at hiding, to the one remembered
// at showing; a window hidden behind the procedure's back is shown again by it and
// then remembers the border in force at that moment.
TEST_F(DataWindowTest, HidingRestoresTheBorderOfTheLastShowing) {
  GridWithBorder(10);
  CM::DataWindowOpenSub();
  WriteKit::SetText(Cw().CWBorder(), QStringLiteral("50"));
  EXPECT_EQ(CM::Grid.Border, 50);
  CM::DataWindowOpenSub();
  EXPECT_EQ(CM::Grid.Border, 10);
  EXPECT_EQ(Cw().CWBorder()->text(), QStringLiteral("10"));

  CM::DataWindowOpenSub();
  EXPECT_EQ(CM::Grid.Border, 28);
  Dw().hide();  // as a language re-application hides it: flag and border stay
  EXPECT_TRUE(CM::Places.VisibleStatusDW);
  CM::DataWindowOpenSub();
  EXPECT_TRUE(Dw().isVisible());
  EXPECT_EQ(CM::Counters.BorderHold, 28);
  CM::DataWindowOpenSub();
  EXPECT_EQ(CM::Grid.Border, 28);
}

// While the main window closes the procedure changes nothing and draws nothing.
TEST_F(DataWindowTest, ClosingFlagLeavesEverythingAsItIs) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    GridWithBorder(6);
    CM::Counters.ClosingFlag = false;
    if (shown) CM::DataWindowOpenSub();
    const int border = CM::Grid.Border;
    const int held = CM::Counters.BorderHold;
    const bool flag = CM::Places.VisibleStatusDW;
    CM::Counters.ClosingFlag = true;
    EXPECT_EQ(Redraws([] { CM::DataWindowOpenSub(); }), 0);
    EXPECT_EQ(Dw().isVisible(), shown);
    EXPECT_EQ(CM::Places.VisibleStatusDW, flag);
    EXPECT_EQ(CM::Grid.Border, border);
    EXPECT_EQ(CM::Counters.BorderHold, held);
    if (shown) {
      CM::Counters.ClosingFlag = false;
      CM::DataWindowOpenSub();
    }
  }
}

// Each button sets its mode and redraws, so both lists come in its unit; showing the
// window, and every new instance, start again in pixels.
TEST_F(DataWindowTest, DisplayModesListInTheirUnitAndShowingStartsInPixels) {
  CM::DataWindowOpenSub();
  CM::Figure.AxisH = 0;
  CM::Figure.AxisV = 3;
  CM::Figure.LineCountH = 2;
  CM::Figure.Ratio = 1.618033988749895;
  WriteKit::SetText(Dw().DWUserHeight(), QStringLiteral("8"));
  struct Case {
    int index;
    LM::Word word;
    const char* list;
  };
  // Rows 75, 123 and the far edge 199 of a 200-row grid, latest first:
  // 76 / 200 * 100 = 38.0, 124 / 200 * 8 = 4.96.
  const Case cases[] = {
      {1, LM::WordPercent, "38.0%  62.0%  100.0%  "},
      {2, LM::WordUser, "3.0  5.0  8.0  "},
      {0, LM::WordPixels, "76  124  200  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(Redraws([&] { Dw().DisplayModeBttn(c.index)->click(); }), 1);
    EXPECT_EQ(Dw().Lists().DisplayChoice, LM::Text(c.word));
    EXPECT_EQ(Dw().DWCoordinatesY()->text(), QString::fromLatin1(c.list));
    EXPECT_EQ(Dw().DWCoordinatesX()->text(), QString());
  }

  Dw().DisplayModeBttn(1)->click();
  CM::DataWindowOpenSub();
  CM::DataWindowOpenSub();
  EXPECT_EQ(Dw().Lists().DisplayChoice, LM::Text(LM::WordPixels));
  EXPECT_TRUE(Dw().DisplayModeBttn(0)->isChecked());
  EXPECT_EQ(Dw().DWCoordinatesY()->text(), QStringLiteral("76  124  200  "));

  Dw().DisplayModeBttn(2)->click();
  DataWindow::Discard();
  EXPECT_EQ(Dw().Lists().DisplayChoice, LM::Text(LM::WordPixels));
  EXPECT_TRUE(Dw().DisplayModeBttn(0)->isChecked());
  EXPECT_TRUE(Dw().DWUserHeight()->text().isEmpty());
}

// Every change of a project field redraws once, keystroke by keystroke; a field that
// is no number counts 0.
TEST_F(DataWindowTest, ProjectFieldsRedrawAtEveryChange) {
  CM::DataWindowOpenSub();
  CM::Figure.AxisH = 0;
  CM::Figure.AxisV = 3;
  CM::Figure.LineCountH = 1;
  CM::Figure.Ratio = 1.618033988749895;
  Dw().DisplayModeBttn(2)->click();
  // The far edge, then row 123 (value 124), latest first: 124 / 200 x the height.
  const struct {
    const char* typed;
    const char* list;
  } cases[] = {{"1", "0.6  1.0  "}, {"10", "6.2  10.0  "}, {"x", "0.0  0.0  "}, {"", "0.0  0.0  "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(Redraws([&] { WriteKit::SetText(Dw().DWUserHeight(), QString::fromLatin1(c.typed)); }), 1);
    EXPECT_EQ(Dw().DWCoordinatesY()->text(), QString::fromLatin1(c.list));
    EXPECT_EQ(Redraws([&] { WriteKit::SetText(Dw().DWUserWidth(), QString::fromLatin1(c.typed)); }), 1);
  }
  WriteKit::SetText(Dw().DWUserHeight(), QString());
  Dw().DWUserHeight()->setFocus();
  EXPECT_EQ(Redraws([] { QTest::keyClicks(Dw().DWUserHeight(), QStringLiteral("200")); }), 3);
  EXPECT_EQ(Dw().DWCoordinatesY()->text(), QStringLiteral("124.0  200.0  "));
}

// The copy puts one text on the clipboard: both lists with their fixed headings, five
// blanks, then a line feed before a carriage return; typed text goes with it.
TEST_F(DataWindowTest, CopyPutsBothListsWithTheirHeadingsOnTheClipboard) {
  const QString y = QStringLiteral("Y (Height) Coordinates") + QStringLiteral(":   ");
  const QString x = QStringLiteral("X (Width)") + QStringLiteral("  ") + QStringLiteral("Coordinates:   ");
  const QString between = QString(5, QLatin1Char(' ')) + QChar(10) + QChar(13);
  struct Case {
    const char* listY;
    const char* listX;
  };
  const Case cases[] = {{"", ""}, {"76  124  200  ", "124  200  324  "}, {"typed by hand", ""}};
  for (const Case& c : cases) {
    Dw().Lists().ListY = QString::fromLatin1(c.listY);
    Dw().Lists().ListX = QString::fromLatin1(c.listX);
    Dw().ShowLists();
    clipboard_ = ClipboardRecord{};
    Dw().CWCopyBttn()->click();
    ASSERT_EQ(clipboard_.Texts, 1);
    EXPECT_EQ(clipboard_.Text, y + QString::fromLatin1(c.listY) + between + x + QString::fromLatin1(c.listX));
  }
  EXPECT_EQ(clipboard_.Text.size(), 26 + 13 + 7 + 26);
  // A list longer than its field shows from its start.
  Dw().Lists().ListY = QString(400, QLatin1Char('9'));
  Dw().ShowLists();
  EXPECT_EQ(Dw().DWCoordinatesY()->cursorPosition(), 0);

  // What the user types into a list stays until the next redraw empties it.
  Dw().Lists().ListY.clear();
  Dw().ShowLists();
  Dw().DWCoordinatesY()->setFocus();
  QTest::keyClicks(Dw().DWCoordinatesY(), QStringLiteral("12  "));
  clipboard_ = ClipboardRecord{};
  Dw().CWCopyBttn_Action();
  EXPECT_EQ(clipboard_.Text, y + QStringLiteral("12  ") + between + x);
  CM::Figure.AxisH = 3;
  CM::Figure.AxisV = 3;
  O().RedrawGrid();
  EXPECT_EQ(Dw().DWCoordinatesY()->text(), QString());
}

// The close box hides the window through the procedure, keeps its place and lets the
// instance go; the next one opens hidden at that place, in pixels.
TEST_F(DataWindowTest, CloseBoxGivesTheBorderBackAndKeepsThePlace) {
  GridWithBorder(10);
  CM::DataWindowOpenSub();
  Dw().move(321, 222);
  Dw().close();
  EXPECT_FALSE(CM::Places.VisibleStatusDW);
  EXPECT_EQ(CM::Grid.Border, 10);
  EXPECT_EQ(CM::Places.PositionDWLeft, 321);
  EXPECT_EQ(CM::Places.PositionDWTop, 222);
  LetClosedWindowsGo();
  EXPECT_FALSE(DataWindow::Exists());

  O().RedrawGrid();  // the first redraw after a close makes the new window
  ASSERT_TRUE(DataWindow::Exists());
  EXPECT_FALSE(Dw().isVisible());
  EXPECT_EQ(Dw().pos(), QPoint(321, 222));
  EXPECT_EQ(Dw().Lists().DisplayChoice, LM::Text(LM::WordPixels));
}

// At shut-down the procedure is idle: only the place is kept, the widened border and
// the shown flag stay.
TEST_F(DataWindowTest, CloseAtShutDownOnlyKeepsThePlace) {
  GridWithBorder(10);
  CM::DataWindowOpenSub();
  Dw().move(150, 160);
  CM::Counters.ClosingFlag = true;
  Dw().close();
  EXPECT_TRUE(CM::Places.VisibleStatusDW);
  EXPECT_EQ(CM::Grid.Border, 28);
  EXPECT_EQ(CM::Places.PositionDWLeft, 150);
  EXPECT_EQ(CM::Places.PositionDWTop, 160);
}

// Minimising clears the shown flag; restoring sets it and puts the window back where
// it was last closed, not where it was minimised.
TEST_F(DataWindowTest, MinimiseClearsTheFlagAndRestoreReturnsToTheRememberedPlace) {
  CM::DataWindowOpenSub();
  CM::Places.PositionDWLeft = 140;
  CM::Places.PositionDWTop = 130;
  Dw().move(400, 300);
  Dw().setWindowState(Qt::WindowMinimized);
  EXPECT_FALSE(CM::Places.VisibleStatusDW);
  Dw().setWindowState(Qt::WindowNoState);
  EXPECT_TRUE(CM::Places.VisibleStatusDW);
  EXPECT_EQ(Dw().pos(), QPoint(140, 130));
  EXPECT_FALSE(Dw().windowState() & Qt::WindowMinimized);
}

// Both coordinates buttons of the main window toggle the window alike, also from the
// minimised state, where the procedure goes by the window's real visibility.
TEST_F(DataWindowTest, BothMainWindowButtonsToggleTheWindow) {
  for (IconButton* button : {Cw().CWDataWindowBttn(), Cw().CWDataWindowBttn2()}) {
    SCOPED_TRACE(button->objectName().toStdString());
    GridWithBorder(4);
    button->click();
    EXPECT_TRUE(Dw().isVisible());
    EXPECT_TRUE(CM::Places.VisibleStatusDW);
    EXPECT_EQ(CM::Grid.Border, 28);
    button->click();
    EXPECT_FALSE(Dw().isVisible());
    EXPECT_FALSE(CM::Places.VisibleStatusDW);
    EXPECT_EQ(CM::Grid.Border, 4);

    // Minimised while shown: the button restores it and, as it is still on the
    // screen, the procedure then hides it and gives the border back.
    button->click();
    Dw().setWindowState(Qt::WindowMinimized);
    ASSERT_FALSE(CM::Places.VisibleStatusDW);
    button->click();
    EXPECT_FALSE(Dw().windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(Dw().isVisible());
    EXPECT_FALSE(CM::Places.VisibleStatusDW);
    EXPECT_EQ(CM::Grid.Border, 4);
  }
}

// After a language changes the words, the mode follows the checked button in the new
// words, so the lists do not go empty.
TEST_F(DataWindowTest, ModeFollowsTheCheckedButtonInNewWords) {
  CM::DataWindowOpenSub();
  Dw().DisplayModeBttn(1)->click();
  const ReplacedWords words{{LM::WordPercent, QStringLiteral("Percent")}};
  CM::Figure.AxisH = 0;
  CM::Figure.AxisV = 3;
  O().RedrawGrid();
  EXPECT_EQ(Dw().DWCoordinatesY()->text(), QString()) << "the old word matches no mode";
  Dw().FollowCheckedMode();
  EXPECT_EQ(Dw().Lists().DisplayChoice, QStringLiteral("Percent"));
  O().RedrawGrid();
  EXPECT_TRUE(Dw().DWCoordinatesY()->text().endsWith(QStringLiteral("100.0%  ")));
}

// Made before the overlay exists, the window launches it and applies nothing of its
// own: no mode, no checked button, no entries.
using DataWindowBeforeLaunch = FreshStateTest;

TEST_F(DataWindowBeforeLaunch, OpeningWithoutAnOverlayLaunchesIt) {
  ControlWindow::Instance();
  ASSERT_FALSE(CM::Pictures.o);
  DataWindow* dw = DataWindow::Instance();
  ASSERT_TRUE(CM::Pictures.o);
  EXPECT_EQ(DataWindow::Instance(), dw);
  EXPECT_TRUE(dw->Lists().DisplayChoice.isEmpty());
  EXPECT_FALSE(dw->isVisible());
  for (int index = 0; index < 3; ++index) EXPECT_FALSE(dw->DisplayModeBttn(index)->isChecked());
  dw->show();
  CM::Pictures.o->RedrawGrid();
  EXPECT_EQ(dw->DWCoordinatesY()->text(), QString());
  EXPECT_EQ(dw->DWCoordinatesX()->text(), QString());
}

}  // namespace
