// The menus' shortcuts pressed while a text field of the main window has the keyboard
// focus. The four that edit text (Ctrl+Z, Ctrl+C, Ctrl+X, Ctrl+A: undo, copy, cut,
// select all) edit the field, as Linux programs have it; pressed by habit while a
// number is selected they would otherwise zoom, copy the screen, delete the settings
// files and overwrite the default file. A text that is only shown keeps copy and
// select all. Every other shortcut runs its command from the field as from anywhere
// in the window, and the one entry that is never enabled runs nothing.
//
// The keys go where the window system sends them, to the focused field: the field is
// asked first whether it claims the key, then the shortcut map looks for an entry.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "menus/CWMenu.h"
#include "menus/MenuTable.h"
#include "menus/ShortcutFixture.h"
#include "platform/base/SingleWindow.h"
#include "windows/ZoomWindow.h"

namespace {

// What a text field does with a letter pressed with Ctrl; None: the letter has no
// editing meaning there. A field that only shows its text can be copied and selected
// but not cut or undone.
enum class Edit { None, Undo, Copy, Cut, SelectAll };

Edit EditOf(char letter, bool editable) {
  switch (letter) {
    case 'Z':
      return editable ? Edit::Undo : Edit::None;
    case 'C':
      return Edit::Copy;
    case 'X':
      return editable ? Edit::Cut : Edit::None;
    case 'A':
      return Edit::SelectAll;
    default:
      return Edit::None;
  }
}

// A text field of the main window, seen through what the test needs of it.
struct Field {
  const char* name;
  int page;  // the tab panel's page that shows it
  bool editable;
  QWidget* widget;
  std::function<QString()> text;
  std::function<QString()> selected;  // line breaks as in text()
  std::function<void()> selectAll;
  std::function<void()> deselect;
};

Field LineField(const char* name, int page, QLineEdit* edit) {
  return {name,
          page,
          !edit->isReadOnly(),
          edit,
          [edit] { return edit->text(); },
          [edit] { return edit->selectedText(); },
          [edit] { edit->selectAll(); },
          [edit] { edit->deselect(); }};
}

Field AreaField(const char* name, int page, QPlainTextEdit* area) {
  return {name,
          page,
          !area->isReadOnly(),
          area,
          [area] { return area->toPlainText(); },
          [area] { return area->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')); },
          [area] { area->selectAll(); },
          [area] {
            QTextCursor cursor = area->textCursor();
            cursor.clearSelection();
            area->setTextCursor(cursor);
          }};
}

class ShortcutsInTextFields : public ShortcutTest {
 protected:
  // The main window in front and active, as the user works in it; some commands
  // minimise or close it, or bring another window forward.
  static void ToTheFront() { MainWindowToTheFront(); }

  // Ctrl with the letter, pressed while the field has the focus. In a field that can
  // be edited the user has typed "3" and then "7" over it, so that undo brings back
  // "3". For copy and cut the whole text is selected, for select all nothing is.
  void PressInField(const Field& field, char letter) {
    ToTheFront();
    if (HasFatalFailure()) return;
    Cw().TabPanel()->SetValue(field.page);
    field.widget->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field.widget);
    if (field.editable) {
      for (const char* typed : {"3", "7"}) {
        field.selectAll();
        QTest::keyClicks(field.widget, QLatin1String(typed));
      }
      ASSERT_EQ(field.text(), QStringLiteral("7"));
    }
    const Edit edit = EditOf(letter, field.editable);
    if (edit == Edit::Copy || edit == Edit::Cut)
      field.selectAll();
    else
      field.deselect();
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(letter), Qt::ControlModifier);
  }

  // One row for each shortcut of the menu table: the key edits the field or runs its
  // entry's command, never both.
  void PressEveryShortcut(const Field& field) {
    SCOPED_TRACE(field.name);
    CWMenu& bar = CWMenu::Instance();
    int shortcuts = 0;
    int edits = 0;
    for (const MenuEntry& entry : MenuTable::Entries()) {
      if (entry.Key == 0) continue;
      SCOPED_TRACE(entry.Name);
      ++shortcuts;
      QAction* action = bar.Item(QLatin1String(entry.Name));
      ASSERT_NE(action, nullptr);
      QSignalSpy ran(action, &QAction::triggered);
      const int imagesBefore = record_.Images;
      const int closesBefore = closes_.requests;
      const QString shown = field.editable ? QStringLiteral("7") : field.text();

      PressInField(field, entry.Key);
      if (HasFatalFailure()) return;

      const Edit edit = EditOf(entry.Key, field.editable);
      // "Activate 'Always on Top'" is never enabled: its key runs nothing.
      const bool neverEnabled = qstrcmp(entry.Name, "AlwaysOnTop") == 0;
      EXPECT_EQ(ran.count(), edit == Edit::None && !neverEnabled ? 1 : 0);
      EXPECT_EQ(closes_.requests - closesBefore, entry.Kind == MenuKind::Quit ? 1 : 0);
      switch (edit) {
        case Edit::None:
          break;
        case Edit::Undo:
          ++edits;
          EXPECT_EQ(field.text(), QStringLiteral("3"));
          EXPECT_FALSE(SingleWindow<ZoomWindow>::Exists());
          break;
        case Edit::Copy:
          ++edits;
          EXPECT_EQ(QGuiApplication::clipboard()->text(), shown);
          EXPECT_EQ(field.text(), shown);
          EXPECT_EQ(record_.Images, imagesBefore);
          break;
        case Edit::Cut:
          ++edits;
          EXPECT_EQ(QGuiApplication::clipboard()->text(), shown);
          EXPECT_EQ(field.text(), QString());
          break;
        case Edit::SelectAll:
          ++edits;
          EXPECT_EQ(field.selected(), shown);
          EXPECT_FALSE(QFile::exists(SettingsPath(QStringLiteral("default.lvx"))));
          break;
      }
    }
    EXPECT_EQ(shortcuts, 16);
    EXPECT_EQ(edits, field.editable ? 4 : 2);
  }

};

TEST_F(ShortcutsInTextFields, EditingKeysEditTheFieldAndTheOthersRunTheirCommands) {
  PressEveryShortcut(LineField("CWLineCountH", 0, Cw().CWLineCountH()));
  PressEveryShortcut(AreaField("CWGridTitle", 1, Cw().CWGridTitle()));
}

// The Keys page shows its text without letting it be edited. Its text is copied and
// selected like a field's; cut and undo mean nothing there, and their keys run their
// commands as from anywhere in the window.
TEST_F(ShortcutsInTextFields, AShownTextKeepsCopyAndSelectAll) {
  ASSERT_TRUE(Cw().CWTabKeysText()->isReadOnly());
  ASSERT_FALSE(Cw().CWTabKeysText()->toPlainText().isEmpty());
  PressEveryShortcut(AreaField("CWTabKeysText", 2, Cw().CWTabKeysText()));
}

}  // namespace
