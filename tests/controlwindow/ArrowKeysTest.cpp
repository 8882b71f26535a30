// The main window's arrow keys: the table of changes by key and modifier, the order in
// which modifiers count, what a key press does to the overlay and the fields, and
// which of the window's controls leave the arrows to it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "TestDesktop.h"
#include "controlwindow/ArrowKeys.h"
#include "controlwindow/RowHandlerFixture.h"
#include "platform/desktop/KeyState.h"

namespace {

using ArrowKeys::Modifier;

// Shift moves a pixel toward the arrow; the space bar pushes the arrow's edge out;
// Option pulls the opposite edge in; with none, up and right add a line and down and
// left take one away.
TEST(ArrowKeyTable, ChangesForEachKeyAndModifier) {
  struct Case {
    int code;
    Modifier modifier;
    ArrowKeys::Changes want;  // top, left, width, height, count H, count V
  };
  const Case cases[] = {
      {30, Modifier::Shift, {-1, 0, 0, 0, 0, 0}},    {30, Modifier::SpaceBar, {-1, 0, 0, 1, 0, 0}},
      {30, Modifier::Option, {0, 0, 0, -1, 0, 0}},   {30, Modifier::None, {0, 0, 0, 0, 1, 0}},
      {31, Modifier::Shift, {1, 0, 0, 0, 0, 0}},     {31, Modifier::SpaceBar, {0, 0, 0, 1, 0, 0}},
      {31, Modifier::Option, {1, 0, 0, -1, 0, 0}},   {31, Modifier::None, {0, 0, 0, 0, -1, 0}},
      {28, Modifier::Shift, {0, -1, 0, 0, 0, 0}},    {28, Modifier::SpaceBar, {0, -1, 1, 0, 0, 0}},
      {28, Modifier::Option, {0, 0, -1, 0, 0, 0}},   {28, Modifier::None, {0, 0, 0, 0, 0, -1}},
      {29, Modifier::Shift, {0, 1, 0, 0, 0, 0}},     {29, Modifier::SpaceBar, {0, 0, 1, 0, 0, 0}},
      {29, Modifier::Option, {0, 1, -1, 0, 0, 0}},   {29, Modifier::None, {0, 0, 0, 0, 0, 1}},
      {'a', Modifier::None, {}},                     {13, Modifier::Shift, {}},
      {27, Modifier::SpaceBar, {}},                  {32, Modifier::Option, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " modifier " << static_cast<int>(c.modifier));
    const ArrowKeys::Changes got = ArrowKeys::For(c.code, c.modifier);
    EXPECT_EQ(got.Top, c.want.Top);
    EXPECT_EQ(got.Left, c.want.Left);
    EXPECT_EQ(got.Width, c.want.Width);
    EXPECT_EQ(got.Height, c.want.Height);
    EXPECT_EQ(got.CountH, c.want.CountH);
    EXPECT_EQ(got.CountV, c.want.CountV);
  }
}

// Shift before the space bar before Option; Control and Command do not count.
TEST(ArrowKeyTable, TheFirstHeldModifierCounts) {
  struct Case {
    bool shift, space, option;
    Modifier want;
  };
  const Case cases[] = {
      {true, true, true, Modifier::Shift},      {true, false, true, Modifier::Shift},
      {false, true, true, Modifier::SpaceBar},  {false, true, false, Modifier::SpaceBar},
      {false, false, true, Modifier::Option},   {false, false, false, Modifier::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shift << c.space << c.option);
    EXPECT_EQ(ArrowKeys::Held(c.shift, c.space, c.option), c.want);
  }
}

// A launched window (grid 324 x 200, no border) taking key presses as the window
// system gives them.
class ArrowKeysOnWindow : public RowHandlerTest {
 protected:
  void SetUp() override {
    RowHandlerTest::SetUp();
    HoldSpace(false);
    O().Move(100, 100);
  }
  static void HoldSpace(bool held) {
    Desk().OnSpaceBar = [held] { return held; };
  }
  static void Press(Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_A ? QStringLiteral("a") : QString());
    QCoreApplication::sendEvent(&Cw(), &event);
  }
};

// Space bar with up, no aspect: top 99, the overlay and the grid a pixel taller, and
// the height field showing the new grid height.
TEST_F(ArrowKeysOnWindow, SpaceBarWithUpPushesTheTopEdgeOut) {
  MakeGrid(348, 224, 0, 1);
  O().Move(100, 100);
  HoldSpace(true);
  Press(Qt::Key_Up);
  EXPECT_EQ(O().Top(), 99);
  EXPECT_EQ(O().Left(), 100);
  EXPECT_EQ(O().Height(), 225);
  EXPECT_EQ(CM::Grid.GridHeight, 225);
  EXPECT_EQ(CM::Grid.OverlayHeight, 225);
  EXPECT_EQ(Cw().CWGridHeight()->text(), QStringLiteral("225"));
  EXPECT_EQ(Cw().CWLineCountH()->text(), QStringLiteral("1"));
}

TEST_F(ArrowKeysOnWindow, ShiftMovesOptionShrinksNoneRecounts) {
  struct Step {
    bool shift, space, option;
    Qt::Key key;
    int left, top, width, height;
    const char* countH;
    const char* countV;
  };
  // From 100, 100, 324 x 200, one line each way.
  const Step steps[] = {
      {true, true, true, Qt::Key_Right, 101, 100, 324, 200, "1", "1"},    // Shift wins
      {false, true, true, Qt::Key_Left, 100, 100, 325, 200, "1", "1"},    // space bar wins over Option
      {false, false, true, Qt::Key_Right, 101, 100, 324, 200, "1", "1"},  // Option: left edge in
      {false, false, true, Qt::Key_Down, 101, 101, 324, 199, "1", "1"},
      {false, false, false, Qt::Key_Up, 101, 101, 324, 199, "2", "1"},
      {false, false, false, Qt::Key_Right, 101, 101, 324, 199, "2", "2"},
      {false, false, false, Qt::Key_Left, 101, 101, 324, 199, "2", "1"},
      {false, false, false, Qt::Key_Down, 101, 101, 324, 199, "1", "1"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.key << " " << s.shift << s.space << s.option);
    HoldKeys(false, s.option, s.shift);
    HoldSpace(s.space);
    Press(s.key);
    EXPECT_EQ(O().Left(), s.left);
    EXPECT_EQ(O().Top(), s.top);
    EXPECT_EQ(O().Width(), s.width);
    EXPECT_EQ(O().Height(), s.height);
    EXPECT_EQ(CM::Grid.GridWidth, s.width);
    EXPECT_EQ(CM::Grid.GridHeight, s.height);
    EXPECT_EQ(Cw().CWLineCountH()->text(), QLatin1String(s.countH));
    EXPECT_EQ(Cw().CWLineCountV()->text(), QLatin1String(s.countV));
  }
}

// While Control is held the overlay keeps the centre it has when the key is pressed:
// the space bar and Option resize about it, and Shift moves nothing.
TEST_F(ArrowKeysOnWindow, ControlKeepsTheCentre) {
  struct Step {
    bool shift, space, option;
    Qt::Key key;
    QRect after;
  };
  // From 100, 100, 324 x 200: the centre (262, 200).
  const Step steps[] = {
      {false, true, false, Qt::Key_Left, QRect(99, 100, 325, 200)},  // Int(262 - 162.5)
      {false, false, true, Qt::Key_Down, QRect(99, 100, 325, 199)},  // Int(200 - 99.5)
      {true, false, false, Qt::Key_Right, QRect(99, 100, 325, 199)},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.key << " " << s.shift << s.space << s.option);
    HoldKeys(true, s.option, s.shift);
    HoldSpace(s.space);
    Press(s.key);
    O().FlushRender();  // the window takes its place when the turn ends
    EXPECT_EQ(O().geometry(), s.after);
    EXPECT_EQ(QSize(CM::Grid.GridWidth, CM::Grid.GridHeight), s.after.size());
  }
}

// Down and left stop at no lines; a count never goes below 0, also from an empty text.
TEST_F(ArrowKeysOnWindow, CountsStopAtZero) {
  WriteKit::SetText(Cw().CWLineCountH(), QStringLiteral("1"));
  Press(Qt::Key_Down);
  EXPECT_EQ(Cw().CWLineCountH()->text(), QStringLiteral("0"));
  Press(Qt::Key_Down);
  EXPECT_EQ(Cw().CWLineCountH()->text(), QStringLiteral("0"));
  EXPECT_EQ(CM::Figure.LineCountH, 0);
  WriteKit::SetText(Cw().CWLineCountV(), QString());
  Press(Qt::Key_Left);
  EXPECT_EQ(Cw().CWLineCountV()->text(), QStringLiteral("0"));
  EXPECT_EQ(CM::Figure.LineCountV, 0);
}

// Option never takes the grid below one pixel; the edge that would move stays.
TEST_F(ArrowKeysOnWindow, TheGridKeepsAtLeastOnePixel) {
  MakeGrid(1, 1, 0, 1);
  O().Move(100, 100);
  HoldKeys(false, true, false);
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
    SCOPED_TRACE(key);
    Press(key);
    EXPECT_EQ(O().Left(), 100);
    EXPECT_EQ(O().Top(), 100);
    EXPECT_EQ(CM::Grid.GridWidth, 1);
    EXPECT_EQ(CM::Grid.GridHeight, 1);
  }
}

// Any other key moves nothing, but records the centre and rewrites the four fields
// from their own values.
TEST_F(ArrowKeysOnWindow, OtherKeysRewriteTheFields) {
  WriteKit::SetText(Cw().CWLineCountH(), QStringLiteral("007"));
  CM::Grid.GridCenterX = CM::Grid.GridCenterY = 0;
  Press(Qt::Key_A);
  EXPECT_EQ(Cw().CWLineCountH()->text(), QStringLiteral("7"));
  EXPECT_EQ(Cw().CWGridWidth()->text(), QStringLiteral("324"));
  EXPECT_EQ(O().Left(), 100);
  EXPECT_EQ(O().Top(), 100);
  EXPECT_EQ(CM::Grid.GridCenterX, 100 + 324 / 2);
  EXPECT_EQ(CM::Grid.GridCenterY, 100 + 200 / 2);
}

// Keys the focused control takes for itself never reach the window: a line-count
// field keeps left and right for its cursor, and leaves up and down to the window.
TEST_F(ArrowKeysOnWindow, OnlyKeysTheFieldLeavesReachTheWindow) {
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(Cw().CWLineCountV(), &event);
  }
  EXPECT_EQ(Cw().CWLineCountV()->text(), QStringLiteral("1"));
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(Cw().CWLineCountV(), &up);
  EXPECT_EQ(Cw().CWLineCountH()->text(), QStringLiteral("2"));
}

// The space bar is followed from the program's own key events and cannot stick: a
// press held while the program loses the keyboard counts as let go.
TEST_F(ArrowKeysOnWindow, TheSpaceBarIsFollowedAndLetGoWithTheKeyboard) {
  Desk().OnControlKey = Desk().OnShiftKey = Desk().OnOptionKey = Desk().OnSpaceBar = nullptr;
  Desk().OnPointer = nullptr;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QCoreApplication::sendEvent(Cw().CWLineCountH(), &press);
  EXPECT_TRUE(KeyState::SpaceBarDown());
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
  QCoreApplication::sendEvent(Cw().CWLineCountH(), &repeat);
  EXPECT_TRUE(KeyState::SpaceBarDown());
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QCoreApplication::sendEvent(Cw().CWLineCountH(), &release);
  EXPECT_FALSE(KeyState::SpaceBarDown());

  QCoreApplication::sendEvent(Cw().CWLineCountH(), &press);
  ASSERT_TRUE(KeyState::SpaceBarDown());
  QApplicationStateChangeEvent away(Qt::ApplicationInactive);
  QCoreApplication::sendEvent(qApp, &away);
  EXPECT_FALSE(KeyState::SpaceBarDown());
}

// The arrows are followed as the space bar is: held from a press to a release that is
// no repeat's, each on its own, and all let go when the program loses the keyboard.
TEST_F(ArrowKeysOnWindow, TheArrowsAreFollowedAndLetGoWithTheKeyboard) {
  const auto send = [](QEvent::Type type, Qt::Key key, bool repeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
    QCoreApplication::sendEvent(Cw().CWLineCountH(), &event);
  };
  EXPECT_FALSE(KeyState::ArrowKeyDown());
  send(QEvent::KeyPress, Qt::Key_Up);
  EXPECT_TRUE(KeyState::ArrowKeyDown());
  send(QEvent::KeyRelease, Qt::Key_Up, true);
  EXPECT_TRUE(KeyState::ArrowKeyDown()) << "a repeat's release let the arrow go";
  send(QEvent::KeyPress, Qt::Key_Up, true);
  send(QEvent::KeyPress, Qt::Key_Left);
  send(QEvent::KeyRelease, Qt::Key_Up);
  EXPECT_TRUE(KeyState::ArrowKeyDown()) << "letting go of up let go of left";
  send(QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_TRUE(KeyState::ArrowKeyDown());
  send(QEvent::KeyRelease, Qt::Key_Left);
  EXPECT_FALSE(KeyState::ArrowKeyDown());

  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down}) {
    SCOPED_TRACE(key);
    send(QEvent::KeyPress, key);
    ASSERT_TRUE(KeyState::ArrowKeyDown());
    QApplicationStateChangeEvent away(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(qApp, &away);
    EXPECT_FALSE(KeyState::ArrowKeyDown());
  }
}

// The window shown and active, the keys reaching it as the keyboard sends them: first
// to the control with the focus, and on to the window only when that control leaves
// them. The window starts in its tallest mode, so that every row shows.
class ArrowKeysThroughTheFocus : public ArrowKeysOnWindow {
 protected:
  void SetUp() override {
    ArrowKeysOnWindow::SetUp();
    Cw().SetSize(190, 702);
    Cw().show();
    Cw().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Cw()));
  }
  // The program reads Control from the last key event it took; none stays held.
  void TearDown() override {
    QTest::keyRelease(&Cw(), Qt::Key_Control, Qt::NoModifier);
    QTest::keyRelease(&Cw(), Qt::Key_Shift, Qt::NoModifier);
    ArrowKeysOnWindow::TearDown();
  }
  static void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  static QString CountH() { return Cw().CWLineCountH()->text(); }
  static QString CountV() { return Cw().CWLineCountV()->text(); }
};

// Before anything is clicked or tabbed to, and after the page keys have shown another
// page and the first again, the arrows re-count the lines: from 1 and 1, up and up
// give 3 horizontal lines, right 2 vertical ones, down and left 2 and 1. The space
// bar, held to enlarge the grid with the arrows, finds no button to press.
TEST_F(ArrowKeysThroughTheFocus, FromTheStartAndAfterThePageKeysTheArrowsAreTheWindows) {
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  Type(Qt::Key_Up);
  Type(Qt::Key_Up);
  Type(Qt::Key_Right);
  EXPECT_EQ(CountH(), QStringLiteral("3"));
  EXPECT_EQ(CountV(), QStringLiteral("2"));
  EXPECT_EQ(Cw().TabPanel()->Value(), 0);

  Type(Qt::Key_Tab, Qt::ControlModifier);
  ASSERT_EQ(Cw().TabPanel()->Value(), 1);
  Type(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(Cw().TabPanel()->Value(), 0);
  Type(Qt::Key_Down);
  Type(Qt::Key_Left);
  EXPECT_EQ(CountH(), QStringLiteral("2"));
  EXPECT_EQ(CountV(), QStringLiteral("1"));
  EXPECT_EQ(Cw().TabPanel()->Value(), 0);

  // The space bar held with up pushes the top edge out a pixel, and presses nothing.
  const QRect before = O().geometry();
  QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
  HoldSpace(true);
  Type(Qt::Key_Up);
  QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
  HoldSpace(false);
  O().FlushRender();  // the window takes its place when the turn ends
  EXPECT_EQ(O().geometry(), before.adjusted(0, -1, 0, 0));
  EXPECT_EQ(CM::Figure.CWHeight, QLatin1String("Basic")) << "the space bar pressed the size-mode button";
  EXPECT_EQ(Cw().Height(), 702);

  // Nor does the space bar alone, which would press a button with the focus.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(CM::Figure.CWHeight, QLatin1String("Basic")) << "the space bar pressed the size-mode button";
  EXPECT_EQ(Cw().Height(), 702);
}

// With the focus on a control of the window, its arrows reach the window unless the
// control has a use of its own for them: a button or a check box has none, and keeps
// the focus and its state; a text field keeps left and right (and Shift+Right) for
// its cursor and leaves up and down; an option box steps its rows and moves its
// cursor, a text area its caret, and the slider steps by one.
TEST_F(ArrowKeysThroughTheFocus, OnlyControlsWithAUseOfTheirOwnKeepTheArrows) {
  struct Case {
    const char* control;
    int page;
    const char* reaches;  // for Up, Right, Down, Left and Shift+Right: 1 the window, 0 not
  };
  const Case cases[] = {
      {"CWAppWidthBttn", 0, "11111"}, {"CWCrossBttn", 0, "11111"},    {"CWIndicator", 1, "11111"},
      {"CWSaveLast", 1, "11111"},     {"TabPanel", 0, "11111"},       {"CWLineCountH", 0, "10100"},
      {"CWAxisH", 0, "00000"},        {"CWTransparency", 0, "00000"}, {"CWGridTitle", 1, "00000"},
  };
  // From the table: the changes of the horizontal and vertical counts and of the
  // overlay's left edge.
  const struct {
    Qt::Key key;
    bool shift;
    int h, v, left;
  } arrows[] = {{Qt::Key_Up, false, 1, 0, 0},
                {Qt::Key_Right, false, 0, 1, 0},
                {Qt::Key_Down, false, -1, 0, 0},
                {Qt::Key_Left, false, 0, -1, 0},
                {Qt::Key_Right, true, 0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    QWidget* control = Cw().findChild<QWidget*>(QLatin1String(c.control));
    ASSERT_NE(control, nullptr);
    Cw().TabPanel()->SetValue(c.page);
    control->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), control);
    const auto* check = qobject_cast<QCheckBox*>(control);
    const bool ticked = check && check->isChecked();
    const QString mode = CM::Figure.CWHeight;
    WriteKit::SetText(Cw().CWLineCountH(), QStringLiteral("5"));
    WriteKit::SetText(Cw().CWLineCountV(), QStringLiteral("5"));
    WriteKit::SetValue(Cw().CWTransparency(), 50);
    for (std::size_t i = 0; i < std::size(arrows); ++i) {
      const auto& arrow = arrows[i];
      SCOPED_TRACE(testing::Message() << arrow.key << (arrow.shift ? " with Shift" : ""));
      const bool reaches = c.reaches[i] == '1';
      const int h = CountH().toInt();
      const int v = CountV().toInt();
      const int left = O().Left();
      HoldKeys(false, false, arrow.shift);
      Type(arrow.key, arrow.shift ? Qt::ShiftModifier : Qt::NoModifier);
      HoldKeys(false, false, false);
      EXPECT_EQ(CountH().toInt(), reaches ? h + arrow.h : h);
      EXPECT_EQ(CountV().toInt(), reaches ? v + arrow.v : v);
      EXPECT_EQ(O().Left(), reaches ? left + arrow.left : left);
      EXPECT_EQ(QApplication::focusWidget(), control) << "the arrow moved the focus";
    }
    EXPECT_EQ(CM::Figure.CWHeight, mode) << "an arrow pressed the size-mode button";
    if (check) {
      EXPECT_EQ(check->isChecked(), ticked) << "an arrow ticked the check box";
    }
    // The slider: up and right a step up, down and left a step down, Shift+Right up.
    if (control == Cw().CWTransparency()) {
      EXPECT_EQ(Cw().CWTransparency()->value(), 50 + 1 + 1 - 1 - 1 + 1);
    }
  }
}

// The space bar held with an arrow is the window's, with the focus on a button or a
// check box: the control is neither clicked nor left pressed, in whichever order the
// keys go down and up and however the keyboard repeats them, and the arrow-key table
// runs for each arrow press, the repeats' included. The space bar alone, held or not
// till it repeats, clicks the control once, as Qt's buttons are clicked.
TEST_F(ArrowKeysThroughTheFocus, TheSpaceBarWithAnArrowPressesNoButton) {
  Desk().OnSpaceBar = nullptr;  // followed from the keys, as the program does
  // Steps: the key (S the space bar, U up, L left), then + for a press and - for a
  // release, then r for the keyboard's repeat.
  const struct {
    const char* keys;
    int top, left, width, height, countH;  // changes of the overlay and of the count
    int clicks;
  } sequences[] = {
      {"S+ U+ U- S-", -1, 0, 0, 1, 0, 0},
      {"S+ U+ S- U-", -1, 0, 0, 1, 0, 0},
      {"U+ S+ S- U-", 0, 0, 0, 0, 1, 0},
      {"U+ S+ U- S-", 0, 0, 0, 0, 1, 0},
      {"S+ S-r S+r U+ U- S-r S+r S-", -1, 0, 0, 1, 0, 0},
      {"S+ U+ U-r U+r U- S-", -2, 0, 0, 2, 0, 0},
      {"S+ U+ U- L+ L- S-", -1, -1, 1, 1, 0, 0},
      {"U+ S+ S-r S+r U- S- U+ U-", 0, 0, 0, 0, 2, 0},
      {"S+ S-", 0, 0, 0, 0, 0, 1},
      {"S+ S-r S+r S-r S+r S-", 0, 0, 0, 0, 0, 1},
  };
  for (const char* name : {"CWAppWidthBttn", "CWCrossBttn", "CWIndicator", "CWSaveLast"}) {
    SCOPED_TRACE(name);
    auto* control = Cw().findChild<QAbstractButton*>(QLatin1String(name));
    ASSERT_NE(control, nullptr);
    Cw().TabPanel()->SetValue(qobject_cast<QCheckBox*>(control) ? 1 : 0);
    control->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), control);
    for (const auto& sequence : sequences) {
      SCOPED_TRACE(sequence.keys);
      const QRect before = O().geometry();
      const int countH = CountH().toInt();
      const bool ticked = control->isChecked();
      QSignalSpy clicks(control, &QAbstractButton::clicked);
      for (const QString& step : QString::fromLatin1(sequence.keys).split(QLatin1Char(' '))) {
        const bool space = step[0] == QLatin1Char('S');
        QKeyEvent event(step[1] == QLatin1Char('+') ? QEvent::KeyPress : QEvent::KeyRelease,
                        space ? Qt::Key_Space : step[0] == QLatin1Char('U') ? Qt::Key_Up : Qt::Key_Left,
                        Qt::NoModifier, space ? QStringLiteral(" ") : QString(), step.endsWith(QLatin1Char('r')));
        QCoreApplication::sendEvent(control, &event);
      }
      O().FlushRender();  // the window takes its place when the turn ends
      EXPECT_EQ(O().geometry(), before.adjusted(sequence.left, sequence.top, sequence.left + sequence.width,
                                                sequence.top + sequence.height));
      EXPECT_EQ(CountH().toInt(), countH + sequence.countH);
      EXPECT_EQ(clicks.count(), sequence.clicks);
      EXPECT_EQ(control->isChecked(), control->isCheckable() && sequence.clicks % 2 ? !ticked : ticked);
      EXPECT_FALSE(control->isDown()) << "the control is left pressed";
      EXPECT_EQ(QApplication::focusWidget(), control);
    }
  }
}

}  // namespace
