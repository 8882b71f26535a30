// The menus' shortcuts pressed from the overlay and from the secondary windows, and
// what the shortcuts that only read or hide the grid do to its place.
//
// The keys go where the window system sends them: to the focused widget of the active
// window, which is asked first whether it claims the key, then the shortcut map looks
// for an entry.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "Patience.h"
#include "TestDesktop.h"
#include "menus/CWMenu.h"
#include "menus/MenuTable.h"
#include "menus/ShortcutFixture.h"
#include "overlay/OverlayPictures.h"
#include "palette/PaletteHelpWindow.h"
#include "palette/PaletteWindow.h"
#include "platform/desktop/KeyState.h"
#include "platform/base/SingleWindow.h"
#include "windows/AboutBox.h"
#include "windows/SupportWindow.h"
#include "windows/ZoomWindow.h"

namespace {

// Makes the window the active one, as a click on it does.
::testing::AssertionResult Activate(QWidget* window) {
  // The overlay a shortcut showed appears when the turn ends, and the offscreen
  // platform activates a window it shows: that comes first.
  if (ControlModule::Pictures.o) ControlModule::Pictures.o->FlushRender();
  window->show();
  window->activateWindow();
  if (QTest::qWaitForWindowActive(window, kPatienceMs)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << window->objectName().toStdString() << " never became active";
}

void PressCtrl(QWidget* at, char letter) { QTest::keyClick(at, Qt::Key(letter), Qt::ControlModifier); }

// The letter of an entry's shortcut, from the menu table.
char MenuKey(const char* entry) {
  for (const MenuEntry& e : MenuTable::Entries())
    if (qstrcmp(e.Name, entry) == 0) return e.Key;
  ADD_FAILURE() << entry << " is not in the menu table";
  return 0;
}

class ShortcutsFromEveryWindow : public ShortcutTest {
 protected:
  static MyOverlay& O() { return *CM::Pictures.o; }
  static QRect OverlayRect() { return {O().Left(), O().Top(), O().Width(), O().Height()}; }
  // The grid's own rectangle on the screen: the overlay less its ring.
  static QRect GridRect() {
    return OverlayRect().adjusted(CM::Grid.Border, CM::Grid.Border, -CM::Grid.Border, -CM::Grid.Border);
  }

  // Where the user leaves the overlay: dragged to (600, 300) and let go, which records
  // its centre.
  static void PlaceOverlay() {
    O().Move(600, 300);
    O().GridCenter();
  }

  // Types a size into a size field of the main window and leaves it by Tab, then
  // clicks the window's empty bottom: the window has the keyboard, no field does.
  static void TypeSize(QLineEdit* field, const char* size) {
    Cw().TabPanel()->SetValue(0);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QLatin1String(size));
    QTest::keyClick(field, Qt::Key_Tab);
    Cw().setFocus();
  }
};

// After a typed size the overlay stands where it stood; Ctrl+C, Ctrl+I and Ctrl+P
// capture it there and Ctrl+H and Ctrl+D, pressed to hide and to show, leave the grid
// where it is (the coordinates window widens the ring around it to 28 and gives the
// ring back).
TEST_F(ShortcutsFromEveryWindow, ShortcutsThatReadOrHideNeverMoveTheGrid) {
  struct Typed {
    const char* name;
    QLineEdit* field;
    const char* size;
    QSize grid;
  };
  const Typed typed[] = {{"width", Cw().CWGridWidth(), "500", QSize(500, 200)},
                         {"height", Cw().CWGridHeight(), "300", QSize(324, 300)}};
  struct Key {
    char letter;
    int presses;
    bool captures;
  };
  const Key keys[] = {{'C', 1, true}, {'I', 1, true}, {'P', 1, true}, {'H', 2, false}, {'D', 2, false}};
  for (const Typed& t : typed) {
    for (const Key& k : keys) {
      SCOPED_TRACE(testing::Message() << "typed " << t.name << ", Ctrl+" << k.letter);
      ASSERT_TRUE(Activate(&Cw()));
      WriteKit::SetText(Cw().CWGridWidth(), QStringLiteral("324"));
      WriteKit::SetText(Cw().CWGridHeight(), QStringLiteral("200"));
      PlaceOverlay();
      TypeSize(t.field, t.size);
      ASSERT_EQ(OverlayRect(), QRect(QPoint(600, 300), t.grid));
      CM::Mouse.ImageX = CM::Mouse.ImageY = -1;
      for (int press = 0; press < k.presses; ++press) {
        ASSERT_TRUE(Activate(&Cw()));
        PressCtrl(&Cw(), k.letter);
        EXPECT_EQ(GridRect(), QRect(QPoint(600, 300), t.grid)) << "press " << press + 1;
      }
      EXPECT_EQ(OverlayRect(), QRect(QPoint(600, 300), t.grid));
      if (k.captures) {
        EXPECT_EQ(QPoint(CM::Mouse.ImageX, CM::Mouse.ImageY), QPoint(600, 300));
      }
      EXPECT_TRUE(O().Visible());
    }
  }
}

// A size changed while Control is held keeps the centre the overlay has when the change
// starts, also after a typed size or a move that recorded no centre; steps of odd sizes
// keep it without creeping.
TEST_F(ShortcutsFromEveryWindow, ControlKeepsTheCentreTheOverlayHasWhenTheChangeStarts) {
  ASSERT_TRUE(Activate(&Cw()));
  PlaceOverlay();
  TypeSize(Cw().CWGridWidth(), "500");  // centre (850, 400)
  Desk().OnControlKey = [] { return true; };
  WriteKit::SetText(Cw().CWGridWidth(), QStringLiteral("400"));
  EXPECT_EQ(OverlayRect(), QRect(650, 300, 400, 200));
  WriteKit::SetText(Cw().CWGridHeight(), QStringLiteral("100"));
  EXPECT_EQ(OverlayRect(), QRect(650, 350, 400, 100));

  // Moved a pixel at a time with no centre recorded: the new centre holds.
  Desk().OnControlKey = [] { return false; };
  Desk().OnShiftKey = [] { return true; };
  for (int i = 0; i < 5; ++i) Cw().CWGridWidth_MouseWheel(0, 0, 0, -1);  // five pixels right
  Desk().OnShiftKey = [] { return false; };
  ASSERT_EQ(OverlayRect(), QRect(655, 350, 400, 100));
  Desk().OnControlKey = [] { return true; };
  for (int i = 0; i < 11; ++i) Cw().CWGridWidthArrow_Down();
  EXPECT_EQ(O().Width(), 389);
  EXPECT_EQ(O().Left(), 655 + 200 - 195);  // Int(855 - 194.5)
  for (int i = 0; i < 11; ++i) Cw().CWGridWidthArrow_Up();
  EXPECT_EQ(OverlayRect(), QRect(655, 350, 400, 100));
  Desk().OnControlKey = Desk().OnShiftKey = Desk().OnOptionKey = Desk().OnSpaceBar = nullptr;
  Desk().OnPointer = nullptr;
}

// Each entry's shortcut, pressed while the overlay or a secondary window is the active
// window, runs the entry's command as from the main window.
TEST_F(ShortcutsFromEveryWindow, TheShortcutsWorkFromTheOverlayAndTheSecondaryWindows) {
  struct Window {
    const char* name;
    std::function<QWidget*()> make;
  };
  const Window windows[] = {
      {"overlay", [] { return static_cast<QWidget*>(CM::Pictures.o.get()); }},
      {"coordinates", [] { return static_cast<QWidget*>(DataWindow::Instance()); }},
      {"zoom", [] { return static_cast<QWidget*>(SingleWindow<ZoomWindow>::Instance()); }},
      {"about", [] { return static_cast<QWidget*>(SingleWindow<AboutBox>::Instance()); }},
      {"problem report", [] { return static_cast<QWidget*>(SingleWindow<SupportWindow>::Instance()); }},
      {"palette instructions", [] { return static_cast<QWidget*>(SingleWindow<PaletteHelpWindow>::Instance()); }},
  };
  CWMenu& menus = CWMenu::Instance();
  int closes = 0;
  for (const Window& w : windows) {
    SCOPED_TRACE(w.name);
    QWidget* window = w.make();
    ASSERT_TRUE(Activate(window));
    // Nothing that takes keys has the focus: the window itself has the keyboard.
    window->setFocus();

    const bool locked = CM::Mouse.GridLockStatus;
    PressCtrl(window, 'L');
    EXPECT_NE(CM::Mouse.GridLockStatus, locked);
    PressCtrl(window, 'L');
    EXPECT_EQ(CM::Mouse.GridLockStatus, locked);

    for (const char* entry : {"ImageCopy", "ImageSave", "FileQuit"}) {
      QSignalSpy ran(menus.Item(QLatin1String(entry)), &QAction::triggered);
      ASSERT_TRUE(Activate(window));
      PressCtrl(window, MenuKey(entry));
      EXPECT_EQ(ran.count(), 1) << entry;
    }
    EXPECT_EQ(closes_.requests, ++closes);

    // The grid hides; pressed again from the main window it shows.
    if (window != CM::Pictures.o.get()) {
      PressCtrl(window, 'H');
      EXPECT_FALSE(O().Visible());
      ASSERT_TRUE(Activate(&Cw()));
      PressCtrl(&Cw(), 'H');
      EXPECT_TRUE(O().Visible());
    }
  }
  // From the overlay itself: it hides and so can take no second key.
  ASSERT_TRUE(Activate(&O()));
  PressCtrl(&O(), 'H');
  EXPECT_FALSE(O().Visible());
}

// A text field of a secondary window keeps its editing keys: undo, copy, cut and
// select all edit the field and run no command; a text that is only shown keeps copy
// and select all.
TEST_F(ShortcutsFromEveryWindow, SecondaryWindowsTextFieldsKeepTheirEditingKeys) {
  struct Field {
    const char* name;
    std::function<QWidget*()> widget;
    bool editable;
  };
  const Field fields[] = {
      {"zoom factor", [] { return static_cast<QWidget*>(SingleWindow<ZoomWindow>::Instance()->ZoomFactorPercent()); },
       true},
      {"user width", [] { return static_cast<QWidget*>(DataWindow::Instance()->DWUserWidth()); }, true},
      {"report name", [] { return static_cast<QWidget*>(SingleWindow<SupportWindow>::Instance()->NameFld()); }, true},
      {"report issue", [] { return static_cast<QWidget*>(SingleWindow<SupportWindow>::Instance()->IssueFld()); },
       true},
      {"instructions",
       [] { return static_cast<QWidget*>(SingleWindow<PaletteHelpWindow>::Instance()->PWInstructions()); }, false},
  };
  CWMenu& menus = CWMenu::Instance();
  struct Key {
    char letter;
    const char* entry;
    bool editsShownText;
  };
  const Key keys[] = {{'Z', "ViewZoom", false}, {'C', "ImageCopy", true}, {'X', "DefaultDelete", false},
                      {'A', "DefaultSave", true}};
  for (const Field& f : fields) {
    QWidget* widget = f.widget();
    for (const Key& k : keys) {
      if (!f.editable && !k.editsShownText) continue;
      SCOPED_TRACE(testing::Message() << f.name << ", Ctrl+" << k.letter);
      ASSERT_TRUE(Activate(widget->window()));
      widget->setFocus();
      ASSERT_EQ(QApplication::focusWidget(), widget);
      QSignalSpy ran(menus.Item(QLatin1String(k.entry)), &QAction::triggered);
      auto* line = qobject_cast<QLineEdit*>(widget);
      auto* area = qobject_cast<QPlainTextEdit*>(widget);
      if (f.editable) {
        // "3" typed, then "7" over it: undo brings back "3".
        for (const char* text : {"3", "7"}) {
          if (line) line->selectAll();
          if (area) area->selectAll();
          QTest::keyClicks(widget, QLatin1String(text));
        }
      }
      const QString shown = line ? line->text() : area->toPlainText();
      if (k.letter == 'C' || k.letter == 'X') {
        if (line) line->selectAll();
        if (area) area->selectAll();
      }
      QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
      PressCtrl(widget, k.letter);
      EXPECT_EQ(ran.count(), 0);
      const QString now = line ? line->text() : area->toPlainText();
      switch (k.letter) {
        case 'Z': EXPECT_EQ(now, QStringLiteral("3")); break;
        case 'C': EXPECT_EQ(QGuiApplication::clipboard()->text(), shown); break;
        case 'X': EXPECT_EQ(now, QString()); break;
        case 'A': {
          const QString selected = line ? line->selectedText() : area->textCursor().selectedText();
          EXPECT_EQ(selected.size(), shown.size());
          break;
        }
      }
    }
  }
}

}  // namespace
