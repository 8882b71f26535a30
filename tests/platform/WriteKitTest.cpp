/*
 * Checks how handlers bound to Qt input controls run when code writes a value, when the user
 * changes one and when a start-up value is set quietly. A table of control kinds lets the same
 * checks run over line edits, combo boxes, text areas, sliders and check boxes through one set of
 * functions. Handlers count their runs and note what the control shows at that moment, so the
 * tests cover order as well as number. Later tests cover handlers that write to each other, throw,
 * delete or rebind, and then the rows, wheel and completion of option boxes. Tests that depend on
 * Qt's own wheel or completion first prove that it acts in their set-up.
 */
#include "platform/widgets/WriteKit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSlider>
#include <QTest>
#include <QTextCursor>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <stdexcept>

#include "Patience.h"

namespace {

// One kind of control with the ways code and user change it. Values are small
// numbers; a check box knows only 0 and 1.
struct ControlKind {
  const char* name;
  // Returns a new control without a parent, so the caller owns it; the tests put it in a
  // unique_ptr.
  std::function<QWidget*()> make;
  // A write from code, which is expected to run the bound handler.
  std::function<void(QWidget*, int)> write;
  // A start-up write, which sets the value and is expected to run no handler.
  std::function<void(QWidget*, int)> quiet;
  std::function<int(QWidget*)> shown;
  // Sends real key events, so the change takes the user's path through the control's signals. Each
  // call must alter the value: a digit is added, the slider steps by one or the check box toggles.
  std::function<void(QWidget*)> userChange;
};

QString Number(int n) { return QString::number(n); }

// The functions cast the widget without a check, so an entry may only be given controls made by
// its own make. A new kind must show 0 and 1 as different values, since the tests write both.
std::vector<ControlKind> Kinds() {
  return {
      {"line edit", [] { return new QLineEdit; },
       [](QWidget* w, int n) { WriteKit::SetText(static_cast<QLineEdit*>(w), Number(n)); },
       [](QWidget* w, int n) { WriteKit::SetQuietly(static_cast<QLineEdit*>(w), Number(n)); },
       [](QWidget* w) { return static_cast<QLineEdit*>(w)->text().toInt(); },
       [](QWidget* w) { QTest::keyClicks(w, QStringLiteral("7")); }},
      {"editable combo box",
       [] {
         auto* box = new QComboBox;
         box->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
         // The user change below types into the inner line edit, which exists only once the box is
         // editable.
         WriteKit::ConfigureOptionBox(box, true);
         return box;
       },
       [](QWidget* w, int n) { WriteKit::SetText(static_cast<QComboBox*>(w), Number(n)); },
       [](QWidget* w, int n) { WriteKit::SetQuietly(static_cast<QComboBox*>(w), Number(n)); },
       [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText().toInt(); },
       [](QWidget* w) { QTest::keyClicks(static_cast<QComboBox*>(w)->lineEdit(), QStringLiteral("7")); }},
      {"text area", [] { return new QPlainTextEdit; },
       [](QWidget* w, int n) { WriteKit::SetText(static_cast<QPlainTextEdit*>(w), Number(n)); },
       [](QWidget* w, int n) { WriteKit::SetQuietly(static_cast<QPlainTextEdit*>(w), Number(n)); },
       [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText().toInt(); },
       [](QWidget* w) { QTest::keyClicks(w, QStringLiteral("7")); }},
      {"slider",
       [] {
         auto* slider = new QSlider(Qt::Horizontal);
         // The right arrow key needs room above the value: from 0 or 1 it always moves the slider,
         // while at 100 it would change nothing.
         slider->setRange(0, 100);
         return slider;
       },
       [](QWidget* w, int n) { WriteKit::SetValue(static_cast<QSlider*>(w), n); },
       [](QWidget* w, int n) { WriteKit::SetQuietly(static_cast<QSlider*>(w), n); },
       [](QWidget* w) { return static_cast<QSlider*>(w)->value(); },
       [](QWidget* w) { QTest::keyClick(w, Qt::Key_Right); }},
      {"check box", [] { return new QCheckBox; },
       [](QWidget* w, int n) { WriteKit::SetValue(static_cast<QCheckBox*>(w), n != 0); },
       [](QWidget* w, int n) { WriteKit::SetQuietly(static_cast<QCheckBox*>(w), n != 0); },
       [](QWidget* w) { return static_cast<QCheckBox*>(w)->isChecked() ? 1 : 0; },
       [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }},
  };
}

TEST(WriteKitTest, CodeWriteRunsHandlerAlsoWhenUnchanged) {
  for (const ControlKind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    std::unique_ptr<QWidget> control(kind.make());
    int runs = 0;
    // No control shows -1 here, so a handler that never ran cannot look like one that saw the
    // value.
    int seen = -1;
    WriteKit::Bind(control.get(), [&] {
      ++runs;
      seen = kind.shown(control.get());
    });
    kind.write(control.get(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen, 1) << "the handler sees the new value";
    // Qt's own change signals stay silent when the value is the same, so this run has to come from
    // WriteKit itself.
    kind.write(control.get(), 1);
    EXPECT_EQ(runs, 2) << "an unchanged value runs the handler too";
    kind.write(control.get(), 0);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(kind.shown(control.get()), 0);
  }
}

// The handler chains write a control's own text back into it while the user types
// there: the caret and the selection stay where the user has them. A new text puts
// the caret where setting the text puts it.
TEST(WriteKitTest, TextWrittenBackUnchangedKeepsCaretAndSelection) {
  // Like ControlKind, but with whole texts and access to caret and selection, which sliders and
  // check boxes do not have.
  struct TextKind {
    const char* name;
    std::function<QWidget*()> make;
    std::function<void(QWidget*, const QString&)> write;
    std::function<void(QWidget*, const QString&)> quiet;
    std::function<QString(QWidget*)> shown;
    std::function<void(QWidget*, int, int)> select;  // caret at the first, selection to the second
    std::function<int(QWidget*)> caret;
    std::function<QString(QWidget*)> selected;
    // Setting a text leaves the caret at the end of a line edit, here 3, but at the start of a
    // text area, here 0.
    int caretAfterNewText;  // for "305"
  };
  // Caret and selection of a combo box belong to its inner line edit, which is null unless the box
  // is editable.
  auto edit = [](QWidget* w) { return static_cast<QComboBox*>(w)->lineEdit(); };
  const std::vector<TextKind> kinds = {
      {"line edit", [] { return new QLineEdit; },
       [](QWidget* w, const QString& t) { WriteKit::SetText(static_cast<QLineEdit*>(w), t); },
       [](QWidget* w, const QString& t) { WriteKit::SetQuietly(static_cast<QLineEdit*>(w), t); },
       [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); },
       [](QWidget* w, int from, int to) { static_cast<QLineEdit*>(w)->setSelection(from, to - from); },
       [](QWidget* w) { return static_cast<QLineEdit*>(w)->cursorPosition(); },
       [](QWidget* w) { return static_cast<QLineEdit*>(w)->selectedText(); }, 3},
      {"editable box",
       [] {
         auto* box = new QComboBox;
         box->setEditable(true);
         // "30500" is a row and "305" is only the start of one, so the box is tested with both
         // sorts of text.
         box->addItems({QStringLiteral("1"), QStringLiteral("30500")});
         return box;
       },
       [](QWidget* w, const QString& t) { WriteKit::SetText(static_cast<QComboBox*>(w), t); },
       [](QWidget* w, const QString& t) { WriteKit::SetQuietly(static_cast<QComboBox*>(w), t); },
       [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); },
       [edit](QWidget* w, int from, int to) { edit(w)->setSelection(from, to - from); },
       [edit](QWidget* w) { return edit(w)->cursorPosition(); },
       [edit](QWidget* w) { return edit(w)->selectedText(); }, 3},
      {"text area", [] { return new QPlainTextEdit; },
       [](QWidget* w, const QString& t) { WriteKit::SetText(static_cast<QPlainTextEdit*>(w), t); },
       [](QWidget* w, const QString& t) { WriteKit::SetQuietly(static_cast<QPlainTextEdit*>(w), t); },
       [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); },
       [](QWidget* w, int from, int to) {
         auto* area = static_cast<QPlainTextEdit*>(w);
         QTextCursor cursor = area->textCursor();
         cursor.setPosition(from);
         // KeepAnchor holds the anchor at the first position while the caret moves on, which
         // selects what lies between.
         cursor.setPosition(to, QTextCursor::KeepAnchor);
         // textCursor() returns a copy, so the selection takes effect only once it is set back.
         area->setTextCursor(cursor);
       },
       [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->textCursor().position(); },
       [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->textCursor().selectedText(); }, 0},
  };
  for (const TextKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    std::unique_ptr<QWidget> control(kind.make());
    int runs = 0;
    WriteKit::Bind(control.get(), [&runs] { ++runs; });
    kind.write(control.get(), QStringLiteral("30500"));
    // Equal positions select nothing and put the caret between "305" and "00", away from both
    // places a reset would move it to.
    kind.select(control.get(), 3, 3);
    kind.write(control.get(), QStringLiteral("30500"));
    EXPECT_EQ(kind.caret(control.get()), 3);
    // Positions 1 to 3 of "30500" cover "05", which the quiet write of the same text must leave
    // selected.
    kind.select(control.get(), 1, 3);
    kind.quiet(control.get(), QStringLiteral("30500"));
    EXPECT_EQ(kind.selected(control.get()), QStringLiteral("05"));
    kind.write(control.get(), QStringLiteral("305"));
    EXPECT_EQ(kind.shown(control.get()), QStringLiteral("305"));
    EXPECT_EQ(kind.caret(control.get()), kind.caretAfterNewText);
    EXPECT_EQ(kind.selected(control.get()), QString());
    // The three runs are the two writes of "30500" and the one of "305"; the quiet write adds
    // none.
    EXPECT_EQ(runs, 3) << "every write from code runs the handler, an unchanged one too";
  }
}

// The handler writes to the control it is bound to. Without a guard for the running handler this
// would recurse without end.
TEST(WriteKitTest, WriteFromOwnHandlerSetsAndRunsNothing) {
  for (const ControlKind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    std::unique_ptr<QWidget> control(kind.make());
    int runs = 0;
    bool runningInside = false;
    WriteKit::Bind(control.get(), [&] {
      ++runs;
      runningInside = WriteKit::IsRunning(control.get());
      // The outer write sets 0 and starts the handler; this one sets 1 while IsRunning is true, so
      // the value changes but runs stays at 1.
      kind.write(control.get(), 1);
    });
    kind.write(control.get(), 0);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(runningInside);
    EXPECT_FALSE(WriteKit::IsRunning(control.get()));
    EXPECT_EQ(kind.shown(control.get()), 1) << "the inner write still sets the control";
  }
}

TEST(WriteKitTest, UserChangeRunsHandlerOncePerChange) {
  for (const ControlKind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    std::unique_ptr<QWidget> control(kind.make());
    // Starting from 0 gives every kind a known value: the slider then goes 0, 1, 2 and the check
    // box on, off.
    kind.quiet(control.get(), 0);
    int runs = 0;
    WriteKit::Bind(control.get(), [&] { ++runs; });
    kind.userChange(control.get());
    EXPECT_EQ(runs, 1);
    kind.userChange(control.get());
    EXPECT_EQ(runs, 2);
    // A code write in between leaves the control's own change tracking in step.
    kind.write(control.get(), 1);
    EXPECT_EQ(runs, 3);
    kind.userChange(control.get());
    EXPECT_EQ(runs, 4);
  }
}

TEST(WriteKitTest, StartUpValuesRunNothing) {
  for (const ControlKind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    std::unique_ptr<QWidget> control(kind.make());
    int runs = 0;
    WriteKit::Bind(control.get(), [&] { ++runs; });
    // The handler is already bound, so the zero runs come from the quiet write and not from a
    // missing handler.
    kind.quiet(control.get(), 1);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(kind.shown(control.get()), 1);
    kind.write(control.get(), 1);
    EXPECT_EQ(runs, 1) << "the same value written by code afterwards still runs";
  }
}

// The grid-size fields: each handler writes both fields (as the grid rebuild does).
// Every handler runs once and the exchange ends.
TEST(WriteKitTest, HandlersWritingEachOtherTerminate) {
  QLineEdit width;
  QLineEdit height;
  int widthRuns = 0;
  int heightRuns = 0;
  WriteKit::Bind(&width, [&] {
    ++widthRuns;
    WriteKit::SetText(&width, QStringLiteral("324"));
    WriteKit::SetText(&height, QStringLiteral("200"));
  });
  WriteKit::Bind(&height, [&] {
    ++heightRuns;
    WriteKit::SetText(&width, QStringLiteral("324"));
    WriteKit::SetText(&height, QStringLiteral("200"));
  });

  // The width handler starts, sets its own field without a new run, then writes the height. That
  // starts the height handler, whose write to the width only sets the text because the width
  // handler is still running.
  WriteKit::SetText(&width, QStringLiteral("1"));
  EXPECT_EQ(widthRuns, 1);
  EXPECT_EQ(heightRuns, 1);
  EXPECT_EQ(width.text(), QStringLiteral("324"));
  EXPECT_EQ(height.text(), QStringLiteral("200"));

  // The key turns "200" into "2009" and enters the ring from the other side: the height handler
  // writes the width, whose handler writes "200" back while the height handler is still running.
  QTest::keyClicks(&height, QStringLiteral("9"));
  EXPECT_EQ(widthRuns, 2);
  EXPECT_EQ(heightRuns, 2);
  EXPECT_EQ(height.text(), QStringLiteral("200"));
}

// The exception must reach the caller of SetText and still end the running state on its way out.
TEST(WriteKitTest, GuardIsReleasedWhenHandlerThrows) {
  QLineEdit field;
  int runs = 0;
  WriteKit::Bind(&field, [&] {
    ++runs;
    throw std::runtime_error("handler failed");
  });
  EXPECT_THROW(WriteKit::SetText(&field, QStringLiteral("a")), std::runtime_error);
  EXPECT_FALSE(WriteKit::IsRunning(&field));
  // Were the field still marked as running, this write would count as an inner one: it would set
  // the text, throw nothing and leave runs at 1.
  EXPECT_THROW(WriteKit::SetText(&field, QStringLiteral("b")), std::runtime_error);
  EXPECT_EQ(runs, 2);
}

TEST(WriteKitTest, HandlerMayDeleteOrRebindItsControl) {
  // QPointer turns null when the widget is destroyed, which is how the deletion is observed. The
  // write must not touch the control after its handler returns.
  QPointer<QLineEdit> doomed = new QLineEdit;
  WriteKit::Bind(doomed, [&] { delete doomed.data(); });
  WriteKit::SetText(doomed, QStringLiteral("x"));
  EXPECT_TRUE(doomed.isNull());

  // The first handler goes on using what it holds after it has replaced itself.
  QLineEdit field;
  QStringList runs;
  const QString first = QStringLiteral("first handler, after rebinding");
  // The closure holds its own copy of first. Rebinding replaces the stored handler while this one
  // still runs, so the running closure has to outlive its replacement for the copy to stay valid.
  WriteKit::Bind(&field, [&runs, &field, first] {
    WriteKit::Bind(&field, [&runs] { runs << QStringLiteral("second"); });
    runs << first;
  });
  WriteKit::SetText(&field, QStringLiteral("a"));
  // The write that ran the first handler does not also run the one bound meanwhile.
  EXPECT_EQ(runs, QStringList{first});
  // Rebinding keeps one connection to the user's signal, not one per Bind.
  QTest::keyClicks(&field, QStringLiteral("b"));
  EXPECT_EQ(runs, (QStringList{first, QStringLiteral("second")}));
}

TEST(WriteKitTest, UnboundAndMissingControlsAreSafe) {
  QLineEdit field;
  WriteKit::SetText(&field, QStringLiteral("plain"));
  EXPECT_EQ(field.text(), QStringLiteral("plain"));
  EXPECT_FALSE(WriteKit::IsRunning(&field));
  // The cast names the control type, which a bare nullptr would leave open. A null control is
  // expected to make each of these calls do nothing.
  WriteKit::SetText(static_cast<QLineEdit*>(nullptr), QStringLiteral("x"));
  WriteKit::SetValue(static_cast<QSlider*>(nullptr), 3);
  WriteKit::RunHandler(nullptr);
  WriteKit::Bind(nullptr, [] {});
  EXPECT_FALSE(WriteKit::IsRunning(nullptr));
}

TEST(WriteKitTest, ComboBoxRowPickAndPlainBox) {
  QComboBox option;
  option.addItems({QStringLiteral("Golden"), QStringLiteral("Silver"), QStringLiteral("Bronze")});
  WriteKit::ConfigureOptionBox(&option, true);
  QStringList seen;
  WriteKit::Bind(&option, [&] { seen << option.currentText(); });
  // The first row added became current, so one step down goes from "Golden" to "Silver". The pick
  // changes both row and edit text, yet counts as one change.
  QTest::keyClick(&option, Qt::Key_Down);
  EXPECT_EQ(seen, QStringList{QStringLiteral("Silver")}) << "a picked row runs the handler once";

  // A box that is not editable selects the row of the written text.
  QComboBox plain;
  plain.addItems({QStringLiteral("A"), QStringLiteral("B")});
  int runs = 0;
  WriteKit::Bind(&plain, [&] { ++runs; });
  WriteKit::SetText(&plain, QStringLiteral("B"));
  EXPECT_EQ(plain.currentIndex(), 1);
  EXPECT_EQ(runs, 1);
  // The key steps up from row 1, which the write selected, so the user's path is checked on a
  // plain box as well.
  QTest::keyClick(&plain, Qt::Key_Up);
  EXPECT_EQ(plain.currentIndex(), 0);
  EXPECT_EQ(runs, 2);
}

// Sends one wheel notch over the box, the way a user's wheel reaches it.
void TurnWheel(QComboBox& box) {
  const QPointF at(box.width() / 2.0, box.height() / 2.0);
  // An angle delta of -120 is one notch towards the user, which moves a plain box one row down the
  // list.
  QWheelEvent wheel(at, box.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // sendEvent delivers before it returns, so callers can check the row at once.
  QCoreApplication::sendEvent(&box, &wheel);
}

TEST(WriteKitTest, OptionBoxIgnoresTheWheel) {
  const QStringList words{QStringLiteral("Golden"), QStringLiteral("Silver"), QStringLiteral("Bronze")};
  QComboBox unconfigured;
  unconfigured.addItems(words);
  TurnWheel(unconfigured);
  // Without this check the test could pass merely because the event had no effect on any box.
  ASSERT_EQ(unconfigured.currentIndex(), 1) << "the wheel event used here does reach a plain box";

  QComboBox option;
  option.addItems(words);
  WriteKit::ConfigureOptionBox(&option, false);
  WriteKit::ConfigureOptionBox(&option, false);  // configuring twice is harmless
  int runs = 0;
  WriteKit::Bind(&option, [&] { ++runs; });
  TurnWheel(option);
  EXPECT_EQ(option.currentIndex(), 0);
  EXPECT_EQ(runs, 0);
}

// Inline completion only acts in a focused box, so these boxes are shown.
bool ShowFocused(QComboBox& box) {
  box.show();
  box.activateWindow();
  // The box must be editable before this call, since lineEdit() is null otherwise.
  box.lineEdit()->setFocus();
  // Activation depends on the window system and comes later, so this waits up to kPatienceMs and
  // returns false if the window never became active.
  return QTest::qWaitForWindowActive(&box, kPatienceMs);
}

TEST(WriteKitTest, OptionBoxTypingInsertsNoRowAndCompletesCaseSensitively) {
  const QStringList words{QStringLiteral("Golden"), QStringLiteral("Silver")};
  QComboBox unconfigured;
  unconfigured.setEditable(true);
  unconfigured.addItems(words);
  ASSERT_TRUE(ShowFocused(unconfigured));
  // Adding rows filled the edit field with "Golden", which would otherwise stand before the typed
  // letters.
  unconfigured.setEditText(QString());
  QTest::keyClicks(unconfigured.lineEdit(), QStringLiteral("sil"));
  // Qt's default completer ignores letter case: it keeps the typed "sil" and appends "ver" from
  // the row "Silver".
  ASSERT_EQ(unconfigured.currentText().toStdString(), "silver") << "completion does act in this set-up";
  unconfigured.hide();

  for (bool completion : {true, false}) {
    SCOPED_TRACE(completion);
    QComboBox option;
    option.addItems(words);
    WriteKit::ConfigureOptionBox(&option, completion);
    ASSERT_TRUE(ShowFocused(option));
    EXPECT_TRUE(option.isEditable());
    EXPECT_EQ(option.completer() != nullptr, completion);

    // Empties the field without running a handler, so that the typed letters are the whole text.
    WriteKit::SetQuietly(&option, QString());
    QTest::keyClicks(option.lineEdit(), QStringLiteral("sil"));
    EXPECT_EQ(option.currentText().toStdString(), "sil") << "no completion across letter case";
    // Return is the key at which an editable box by default adds an unknown text to its rows.
    QTest::keyClick(option.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(option.count(), 2) << "a typed text is never added as a row";

    WriteKit::SetQuietly(&option, QString());
    QTest::keyClicks(option.lineEdit(), QStringLiteral("Sil"));
    // With matching case the completer fills in "Silver"; without a completer the three typed
    // letters stay alone.
    EXPECT_EQ(option.currentText().toStdString(), completion ? "Silver" : "Sil");
  }
}

// An option box whose text is one of its rows has that row current: its drop-down
// highlights the word the box shows, and the arrow keys step from there. A text that is
// no row leaves the current row as it was: the box cannot select "no row" without
// emptying its text, and the row is then the last word the box showed.
TEST(WriteKitTest, OptionBoxTextThatIsARowMakesThatRowCurrent) {
  // "Top" is both a row and the start of "Top&Bottom", so a match on the beginning of a text would
  // pick the wrong row.
  const QStringList rows{QStringLiteral("Top"), QStringLiteral("Top&Bottom"), QStringLiteral("Bottom"),
                         QStringLiteral("None")};
  QComboBox box;
  box.addItems(rows);
  WriteKit::ConfigureOptionBox(&box, true);
  WriteKit::SetQuietly(&box, QStringLiteral("Top"));
  int runs = 0;
  // Qt reports -1 when no row is current, so -2 can only mean that the handler has not run.
  int rowSeen = -2;
  WriteKit::Bind(&box, [&] {
    ++runs;
    rowSeen = box.currentIndex();
  });

  struct Write {
    const char* text;
    int row;  // the current row afterwards
  };
  // The order matters, since a text that is no row keeps the row of the write before it: "Bottom"
  // sets 2, and "top&bottom", "1.5" and the empty text all leave it there until "Top" sets 0.
  const Write writes[] = {
      {"Top&Bottom", 1}, {"Bottom", 2}, {"Bottom", 2}, {"top&bottom", 2},  // letter case counts
      {"1.5", 2},        {"", 2},       {"Top", 0},    {"Top ", 0},        // a row's word and a blank is no row
  };
  int expectedRuns = 0;
  for (const Write& w : writes) {
    SCOPED_TRACE(w.text);
    WriteKit::SetText(&box, QString::fromUtf8(w.text));
    EXPECT_EQ(box.currentText(), QString::fromUtf8(w.text)) << "the text is shown as written";
    EXPECT_EQ(box.currentIndex(), w.row);
    EXPECT_EQ(runs, ++expectedRuns) << "one write, one handler run";
    EXPECT_EQ(rowSeen, w.row) << "the handler already sees the row";
  }

  WriteKit::SetQuietly(&box, QStringLiteral("None"));
  EXPECT_EQ(box.currentIndex(), 3);
  EXPECT_EQ(runs, expectedRuns) << "a start-up value runs nothing";

  // What the user saw: the drop-down opened on another row than the word shown.
  WriteKit::SetText(&box, QStringLiteral("Top&Bottom"));
  // Opening the list marks the box's current row in the view, so a stale row would show up here as
  // a wrong highlight.
  box.showPopup();
  EXPECT_EQ(box.view()->currentIndex().row(), 1);
  box.hidePopup();
}

TEST(WriteKitTest, OptionBoxTypedOrCompletedRowBecomesCurrent) {
  const QStringList rows{QStringLiteral("Top"), QStringLiteral("Top&Bottom"), QStringLiteral("Bottom")};
  {
    SCOPED_TRACE("typed, no completion");
    QComboBox box;
    box.addItems(rows);
    WriteKit::ConfigureOptionBox(&box, false);
    // Starts on "Bottom", a row that the first typed word has to leave.
    box.setCurrentIndex(2);
    int runs = 0;
    int rowSeen = -2;
    WriteKit::Bind(&box, [&] {
      ++runs;
      rowSeen = box.currentIndex();
    });
    // With everything selected, the first letter replaces "Bottom" instead of being added to it.
    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("Top"));
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(rowSeen, 0) << "the handler already sees the row";
    QTest::keyClicks(box.lineEdit(), QStringLiteral("&Bott"));
    EXPECT_EQ(box.currentIndex(), 0) << "a text that is no row keeps the row";
    QTest::keyClicks(box.lineEdit(), QStringLiteral("om"));
    EXPECT_EQ(box.currentText(), QStringLiteral("Top&Bottom"));
    EXPECT_EQ(box.currentIndex(), 1);
    // Three letters, then five, then two make ten. The two changes of row that happen on the way
    // add no runs of their own.
    EXPECT_EQ(runs, 10) << "one handler run per typed letter, none more";
  }
  {
    SCOPED_TRACE("completed");
    QComboBox box;
    box.addItems(rows);
    WriteKit::ConfigureOptionBox(&box, true);
    ASSERT_TRUE(ShowFocused(box));
    WriteKit::SetQuietly(&box, QString());
    // The "&" rules out the row "Top", so only "Top&Bottom" is left to complete, and the row must
    // follow the completed text rather than the four typed characters.
    QTest::keyClicks(box.lineEdit(), QStringLiteral("Top&"));
    ASSERT_EQ(box.currentText(), QStringLiteral("Top&Bottom")) << "completion does act here";
    EXPECT_EQ(box.currentIndex(), 1);
  }
}

}  // namespace
