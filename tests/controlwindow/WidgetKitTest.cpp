// The widget kit the main window's rows are made of: digit masks, wheel and key
// hooks, the arrows' halves, the canvas's two ways of drawing and the tab panel's pages.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTabBar>
#include <QWheelEvent>
#include <vector>

#include "platform/widgets/TabPanel.h"
#include "platform/widgets/WriteKit.h"
#include "platform/widgets/DigitField.h"
#include "platform/widgets/IconButton.h"
#include "platform/widgets/OptionBox.h"
#include "platform/widgets/PictureCanvas.h"
#include "platform/widgets/UpDownArrows.h"

namespace {

// Sends a press and a release for each character straight to the widget, so no focus or shown
// window is needed. Delivery is synchronous: the caller can check the widget's text as soon as
// this returns.
void Type(QWidget* w, const QString& text) {
  for (const QChar c : text) {
    // A digit's key code comes from its value, '7' giving Key_0 + 7. Other characters use their
    // upper-case code, since Qt's letter keys are numbered that way: 'a' becomes Key_A, while the
    // event's text stays "a".
    const int key = c.isDigit() ? Qt::Key_0 + c.digitValue() : c.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &release);
  }
}

// Only the angle delta is filled in, and the pixel delta stays empty. The position is fixed at (5,
// 6), which the wheel hook test expects back. Qt counts angles in eighths of a degree, so 120 is
// one notch of a usual wheel.
void Wheel(QWidget* w, QPoint angle) {
  QWheelEvent event(QPointF(5, 6), QPointF(5, 6), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &event);
}

// A full left click at one point. The buttons argument is the state after the event, so it holds
// the left button on the press and nothing on the release.
void Press(QWidget* w, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

}  // namespace

TEST(DigitField, KeyboardTakesOnlyDigitsUpToTheMask) {
  struct Case {
    const char* mask;
    const char* before;  // set by code
    const char* typed;
    const char* after;
  };
  // Refused characters are skipped one by one, so "1a2.3-" still ends as 123. With an empty mask
  // there is neither a digit rule nor a length limit, and "ab12" goes in whole.
  const Case cases[] = {
      {"###", "", "12345", "123"},        {"###", "", "1a2.3-", "123"},   {"#####", "", "99999999", "99999"},
      {"####", "12", "345", "1234"},      {"##", "", "x", ""},            {"", "", "ab12", "ab12"},
      {"###", "123456", "7", "123456"},  // code wrote more than the mask: kept, and no more typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " typed " + c.typed);
    DigitField field;
    field.SetMask(QString::fromLatin1(c.mask));
    field.setText(QString::fromLatin1(c.before));
    // Puts the cursor after the preset text with nothing selected, so typing appends: 12 followed
    // by 345 under four places gives 1234.
    field.end(false);
    Type(&field, QString::fromLatin1(c.typed));
    EXPECT_EQ(field.text(), QString::fromLatin1(c.after));
  }
}

TEST(DigitField, TypingOverASelectionCountsOnlyWhatStays) {
  DigitField field;
  field.SetMask(QStringLiteral("###"));
  field.setText(QStringLiteral("999"));
  // All three places are taken, so a check of the present length alone would refuse the 1. The
  // selected 999 has to be left out of the count, since the first digit replaces it.
  field.selectAll();
  Type(&field, QStringLiteral("12"));
  EXPECT_EQ(field.text(), QStringLiteral("12"));
}

TEST(DigitField, PasteObeysTheMask) {
  DigitField field;
  field.SetMask(QStringLiteral("####"));
  struct Case {
    const char* clip;
    const char* after;
  };
  // A paste is taken whole or not at all: 12345 is not cut to 1234, and 4x does not leave the 4
  // behind as typing it would.
  for (const Case& c : {Case{"42", "42"}, Case{"12345", ""}, Case{"4x", ""}}) {
    field.clear();
    QApplication::clipboard()->setText(QString::fromLatin1(c.clip));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(&field, &paste);
    // The application keeps the modifiers of the last key press it delivered: a press
    // of no key with none, so that Control does not stay held for the tests that follow.
    QKeyEvent none(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier);
    QApplication::sendEvent(&field, &none);
    EXPECT_EQ(field.text(), QString::fromLatin1(c.after)) << c.clip;
  }
}

TEST(DigitField, UserTypingRunsTheBoundHandlerOncePerChange) {
  DigitField field;
  field.SetMask(QStringLiteral("###"));
  int runs = 0;
  WriteKit::Bind(&field, [&] { ++runs; });
  Type(&field, QStringLiteral("12x34"));  // the letter and the fourth digit are refused
  EXPECT_EQ(field.text(), QStringLiteral("123"));
  // One run each for 1, 2 and 3; a refused key changes no text and so must not reach the handler.
  EXPECT_EQ(runs, 3);
}

TEST(DigitField, KeyHookSeesEveryKeyAndMayConsumeIt) {
  DigitField field;
  field.SetMask(QStringLiteral("#####"));
  QStringList seen;
  // Returning true consumes the key: 7 is recorded here but never reaches the text. The hook also
  // gets the "a" that the mask then refuses, so it has to run ahead of the mask's check.
  field.SetKeyHook([&](const QString& key) {
    seen << key;
    return key == QStringLiteral("7");
  });
  Type(&field, QStringLiteral("17a2"));
  EXPECT_EQ(seen, QStringList({"1", "7", "a", "2"}));
  EXPECT_EQ(field.text(), QStringLiteral("12"));
}

// A positive vertical step is the wheel turned toward the user; one event is one
// step whatever its size, never zero for a nonzero movement.
TEST(WheelHooks, StepsCarryTheProgramsSignConvention) {
  struct Case {
    QPoint angle;
    int dx, dy;
  };
  // The sign is turned round from Qt's: angle 120 gives -1. Two notches, -240, arrive as 2, while
  // 15, an eighth of a notch, still counts as a whole step of -1. An event with no movement
  // reaches the hook too, with both steps 0.
  const Case cases[] = {{{0, 120}, 0, -1}, {{0, -120}, 0, 1}, {{0, -240}, 0, 2}, {{0, 15}, 0, -1},
                        {{0, -15}, 0, 1},  {{120, 0}, -1, 0}, {{0, 0}, 0, 0}};
  DigitField field;
  IconButton button;
  for (const Case& c : cases) {
    for (bool consume : {true, false}) {
      std::vector<int> got;
      auto hook = [&](int x, int y, int dx, int dy) {
        got = {x, y, dx, dy};
        return consume;
      };
      // The hook refers to this pass's got and consume, so both widgets need it set anew before
      // the next wheel event is sent.
      field.SetWheelHook(hook);
      button.SetWheelHook(hook);
      for (QWidget* w : {static_cast<QWidget*>(&field), static_cast<QWidget*>(&button)}) {
        // Emptied so that a hook that is not called fails the size check instead of passing on the
        // previous widget's numbers.
        got.clear();
        Wheel(w, c.angle);
        ASSERT_EQ(got.size(), 4u);
        EXPECT_EQ(got[0], 5);
        EXPECT_EQ(got[1], 6);
        EXPECT_EQ(got[2], c.dx) << c.angle.x() << "," << c.angle.y();
        EXPECT_EQ(got[3], c.dy) << c.angle.x() << "," << c.angle.y();
      }
    }
  }
}

TEST(IconButton, EnterAndMoveReachTheirHooks) {
  IconButton button;
  button.resize(23, 23);
  int entered = 0;
  std::vector<QPoint> moves;
  button.SetEnterHook([&] { ++entered; });
  button.SetMoveHook([&](int x, int y) { moves.emplace_back(x, y); });
  QEnterEvent enter(QPointF(3, 4), QPointF(3, 4), QPointF(3, 4));
  QApplication::sendEvent(&button, &enter);
  // A move with no button held. Qt delivers such moves from a real pointer only to widgets with
  // mouse tracking on; sendEvent goes round that condition, which is why tracking is checked
  // separately below.
  QMouseEvent move(QEvent::MouseMove, QPointF(7, 8), QPointF(7, 8), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&button, &move);
  EXPECT_EQ(entered, 1);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], QPoint(7, 8));
  EXPECT_TRUE(button.hasMouseTracking());
}

TEST(IconButton, ClickEmitsClickedAndUnknownPictureIsEmpty) {
  IconButton button;
  button.resize(24, 24);
  button.SetPictureNamed(QStringLiteral("no such picture"));
  EXPECT_TRUE(button.Picture().isNull());
  int clicks = 0;
  QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
  // The release has to fall inside the button as well, or Qt emits no clicked signal; (12, 12) is
  // the middle of its 24 by 24 area.
  Press(&button, {12, 12});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.isDown());
}

TEST(UpDownArrows, UpperHalfIsUpLowerHalfIsDown) {
  UpDownArrows arrows;
  // A height of 22 splits at 11: y = 10 is the last row of the upper half and y = 11 the first of
  // the lower one, so the two middle presses pin the boundary.
  arrows.resize(13, 22);
  QStringList calls;
  arrows.SetUp([&] { calls << "up"; });
  arrows.SetDown([&] { calls << "down"; });
  Press(&arrows, {6, 2});
  Press(&arrows, {6, 10});
  Press(&arrows, {6, 11});
  Press(&arrows, {6, 20});
  EXPECT_EQ(calls, QStringList({"up", "up", "down", "down"}));
  EXPECT_EQ(arrows.focusPolicy(), Qt::NoFocus);
}

TEST(PictureCanvas, FramedPaintIsAOnePixelFrameAroundTheColour) {
  PictureCanvas swatch;
  swatch.resize(53, 24);
  swatch.SetPaintHook([](Surface& g) { PictureCanvas::PaintFramed(g, Color::FromHex(0x123456)); });
  const PicturePtr shown = swatch.Shown();
  ASSERT_NE(shown, nullptr);
  const QImage& image = shown->Image();
  const QRgb frame = 0xFF7F9DB9;
  const QRgb fill = 0xFF123456;
  struct Probe {
    int x, y;
    QRgb colour;
  };
  // In a 53 by 24 picture the last pixel is (52, 23). The corners and edge middles must be frame,
  // while (1, 1) and (51, 22), the outermost inner pixels, must already be fill, which holds the
  // frame to one pixel.
  for (const Probe& p : {Probe{0, 0, frame}, Probe{52, 23, frame}, Probe{26, 0, frame}, Probe{0, 12, frame},
                         Probe{52, 12, frame}, Probe{26, 23, frame}, Probe{1, 1, fill}, Probe{51, 22, fill},
                         Probe{26, 12, fill}})
    EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(PictureCanvas, PaintHookAndPressHookTakeOver) {
  PictureCanvas swatch;
  swatch.resize(10, 10);
  swatch.SetPaintHook([](Surface& g) {
    g.ForeColor = Color::FromHex(0x00FF00);
    g.FillRect(0, 0, 1, 1);
  });
  const PicturePtr shown = swatch.Shown();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Image().pixel(0, 0), 0xFF00FF00u);
  // Erased to the window background before the hook paints.
  EXPECT_EQ(QColor(shown->Image().pixel(5, 5)), swatch.palette().color(QPalette::Window));

  std::vector<QPoint> presses;
  // The hook gets the press position in the canvas's own coordinates. Press also sends a release,
  // yet one entry is expected, so the release must not run the hook.
  swatch.SetPressHook([&](int x, int y) {
    presses.emplace_back(x, y);
    return false;
  });
  Press(&swatch, {4, 3});
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0], QPoint(4, 3));

  // With no area there is nothing to paint on, so callers of Shown must be ready for null even
  // when a paint hook is set.
  swatch.resize(0, 0);
  EXPECT_EQ(swatch.Shown(), nullptr);
}

// Kept, a canvas shows what was drawn on its sheet until it is drawn again, and lets
// its parent show where it keeps nothing yet; a new size gets a new sheet.
TEST(PictureCanvas, ShowsItsKeptSheetUntilDrawnAgain) {
  QWidget parent;
  QPalette dark = parent.palette();
  dark.setColor(QPalette::Window, QColor(0x10, 0x20, 0x30));
  parent.setPalette(dark);
  parent.setAutoFillBackground(true);
  parent.resize(20, 20);
  PictureCanvas canvas(&parent);
  canvas.setGeometry(0, 0, 10, 10);
  // Asking what is shown makes no sheet; until Sheet is called there is none, and the parent's
  // background comes through.
  EXPECT_EQ(canvas.Shown(), nullptr);
  EXPECT_EQ(parent.grab().toImage().pixel(5, 5), 0xFF102030u);

  const PicturePtr sheet = canvas.Sheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(QSize(sheet->Width(), sheet->Height()), QSize(10, 10));
  Surface g(sheet);
  g.ForeColor = Color::FromHex(0xFF0000);
  // Fills x and y from 2 to 7, so the probe at (5, 5) is red. The one at (15, 15) lies outside the
  // 10 by 10 canvas and still shows the parent.
  g.FillRect(2, 2, 6, 6);
  // While the size stays the same, Sheet hands back the same picture, so earlier drawing is kept
  // and can be added to.
  EXPECT_EQ(canvas.Sheet(), sheet);
  EXPECT_EQ(canvas.Shown(), sheet);
  const QImage shot = parent.grab().toImage();
  EXPECT_EQ(shot.pixel(5, 5), 0xFFFF0000u);
  EXPECT_EQ(shot.pixel(15, 15), 0xFF102030u);

  canvas.resize(12, 10);
  // Resizing alone does not drop the old sheet. It stays on show until Sheet is next called, which
  // makes one of the new size and puts it in its place.
  EXPECT_EQ(canvas.Shown(), sheet);
  const PicturePtr wider = canvas.Sheet();
  ASSERT_NE(wider, nullptr);
  EXPECT_NE(wider, sheet);
  EXPECT_EQ(wider->Width(), 12);
  EXPECT_EQ(canvas.Shown(), wider);
}

TEST(OptionBox, WheelDoesNotChangeTheRow) {
  OptionBox box;
  box.addItems({"One", "Two", "Three"});
  box.setCurrentIndex(1);
  // In a box that reacted, the first two turns could cancel each other out; the third would then
  // leave it on another row than 1.
  for (int delta : {120, -120, 240}) Wheel(&box, {0, delta});
  EXPECT_EQ(box.currentIndex(), 1);
  EXPECT_EQ(box.Rows(), QStringList({"One", "Two", "Three"}));
  EXPECT_EQ(box.insertPolicy(), QComboBox::NoInsert);
}

// A drop-down as narrow as its box cut its longer words ("Sq R...Phi"): it opens wide
// enough for every row, while the box keeps its size.
TEST(OptionBox, DropDownOpensWideEnoughForItsLongestRow) {
  const QString longest = QStringLiteral("A row far longer than its box is wide");
  struct Case {
    const char* name;
    int shortRows;      // more than the drop-down shows at once bring a scroll bar
    bool atRightEdge;   // the box near the screen's right edge
  };
  const Case cases[] = {{"a few rows", 2, false}, {"a scrolling list", 25, false}, {"at the screen's edge", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    OptionBox box(&window);
    box.setGeometry(10, 10, 80, 24);
    QStringList rows;
    for (int i = 0; i < c.shortRows; ++i) rows << QStringLiteral("Row %1").arg(i);
    rows.insert(1, longest);
    box.addItems(rows);
    window.resize(100, 50);
    const QRect screen = window.screen()->availableGeometry();
    // In the edge case the box starts 110 pixels from the screen's right edge and ends about 30
    // from it, so a list opened wide at the box's left may have to shift to stay on the screen.
    window.move(c.atRightEdge ? screen.right() - 120 : screen.left() + 20, screen.top() + 40);
    window.show();
    const QRect before = box.geometry();

    box.showPopup();
    QAbstractItemView* view = box.view();
    ASSERT_TRUE(view->isVisible());
    // The viewport leaves out the scroll bar, so in the scrolling case the list must be widened by
    // the bar as well as by the longest row.
    EXPECT_GE(view->viewport()->width(), view->fontMetrics().horizontalAdvance(longest))
        << "the text area of the list is narrower than its longest word";
    // Each row's rectangle, as wide as its word needs, lies inside the list's text area.
    for (int row = 0; row < box.count(); ++row) {
      const QModelIndex index = box.model()->index(row, box.modelColumn());
      const QRect shown = view->visualRect(index);
      EXPECT_GE(shown.width(), view->sizeHintForIndex(index).width()) << "row " << row;
      EXPECT_LE(shown.right(), view->viewport()->rect().right()) << "row " << row << " is cut";
    }
    EXPECT_GE(view->window()->width(), box.width());
    EXPECT_TRUE(screen.contains(view->window()->geometry())) << "the list reaches past the screen";
    EXPECT_EQ(box.geometry(), before);
    box.hidePopup();
    EXPECT_EQ(box.geometry(), before);

    // Once the rows are short again, the list is as wide as the box.
    box.clear();
    box.addItems({QStringLiteral("A"), QStringLiteral("B")});
    box.showPopup();
    // The width must be worked out afresh at each opening; one kept from the long row would leave
    // the list wider than the box.
    EXPECT_EQ(view->window()->width(), box.width());
    box.hidePopup();
  }
}

TEST(TabPanel, PagesShareThePanelsOriginAndOneShowsAtATime) {
  TabPanelWidget panel({"A", "B", "C"});
  panel.resize(190, 300);
  // The panel is never shown, and Qt holds back resize events from hidden widgets, so the pages
  // are laid out by a direct call.
  panel.Arrange();
  ASSERT_EQ(panel.PageCount(), 3);
  // Pages take the panel's whole area, the strip under the tab bar included, so a control's place
  // in its page is also its place in the panel.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(panel.Page(i)->geometry(), QRect(0, 0, 190, 300));
  // Controls at top 29 lie below the bar.
  EXPECT_LE(panel.TabBar()->height(), 29);

  struct Step {
    int set;
    int shown;
  };
  int changes = 0;
  QObject::connect(&panel, &TabPanelWidget::PageChanged, [&] { ++changes; });
  // 5 and -1 name no page and leave page 1 showing. Only the moves to 2, 1 and 0 are changes,
  // hence the count of 3 below.
  for (const Step& s : {Step{2, 2}, Step{1, 1}, Step{5, 1}, Step{-1, 1}, Step{0, 0}}) {
    panel.SetValue(s.set);
    EXPECT_EQ(panel.Value(), s.shown) << s.set;
    // isHidden tells a page's own state. isVisible would be false for every page here, because the
    // panel itself is not shown.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(panel.Page(i)->isHidden(), i != s.shown) << s.set;
  }
  EXPECT_EQ(changes, 3);
  panel.SetCaption(1, QStringLiteral("Optionen"));
  EXPECT_EQ(panel.Caption(1), QStringLiteral("Optionen"));
}
