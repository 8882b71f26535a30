// The keyboard's way into the menus of the real main window: F10 opens the first menu
// whatever language has titled it, also while the window is the narrow icon column,
// and the arrow keys and Escape then work as the bar's own; a dialog, and a control
// that claims the key, keep F10.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "Patience.h"
#include "controlwindow/RowHandlerFixture.h"
#include "menus/CWMenu.h"
#include "menus/MenuCommands.h"
#include "texts/TextTable.h"

namespace {

class MenuBarKeysTest : public RowHandlerTest {
 protected:
  void SetUp() override {
    RowHandlerTest::SetUp();
    Cw().show();
    Cw().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Cw(), kPatienceMs));
    Cw().CWLineCountH()->setFocus();
  }

  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    RowHandlerTest::TearDown();
  }

  // A key pressed where the application hands it: to an open menu, else to the
  // focused control, which is asked first whether it claims the key, then the
  // shortcuts.
  static void Press(Qt::Key key) {
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    QTest::keyClick(target ? target : QApplication::activeWindow(), key);
  }

  static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
};

// The text a language's table gives a step, by the step's number.
QString TextOf(const TextTable& table, int number) {
  for (const TextRow& row : table)
    if (row.Number == number) return QString::fromUtf8(row.Text);
  return {};
}

TEST_F(MenuBarKeysTest, F10OpensTheFileMenuInEveryLanguage) {
  struct Case {
    const char* item;  // the language item chosen; nullptr for the start-up titles
    const TextTable* table;
  };
  const Case cases[] = {
      {nullptr, nullptr},
      {"LanguageEnglish", &TextTables::English},
      {"LanguageGermanDeutsch", &TextTables::German},
      {"LanguageSpanishEspanol", &TextTables::Spanish},
      {"LanguageFrenchFrancais", &TextTables::French},
      {"LanguageItalianItaliano", &TextTables::Italian},
      {"LanguageHungarianMagyar", &TextTables::Hungarian},
      {"LanguagePolishPolski", &TextTables::Polish},
      {"LanguagePortuguesePortugues", &TextTables::Portuguese},
  };
  CWMenu& menus = CWMenu::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item ? c.item : "start-up");
    if (c.item) {
      ASSERT_TRUE(MenuCommands::Run(QLatin1String(c.item)));
      // The title stands as the language gives it, with no access key added.
      EXPECT_EQ(menus.FileMenu()->title(), TextOf(*c.table, 395));
    }
    Cw().CWLineCountH()->setFocus();

    Press(Qt::Key_F10);
    ASSERT_EQ(OpenMenu(), menus.FileMenu());
    EXPECT_EQ(menus.MenuBar()->activeAction(), menus.FileMenu()->menuAction());
    Press(Qt::Key_Right);
    EXPECT_EQ(OpenMenu(), menus.ViewMenu());
    EXPECT_FALSE(menus.FileMenu()->isVisible());
    Press(Qt::Key_Escape);
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_FALSE(menus.ViewMenu()->isVisible());
    // The bar still holds the keyboard, as after the bar's own Escape; a second one
    // gives it back.
    Press(Qt::Key_Escape);
  }
}

// The icon column (the size a settings file restores "Icons" at) is too narrow for
// any title: the bar moves all four into its overflow button, and F10 still opens the
// File menu below the bar, the arrow keys still step to the next menu.
TEST_F(MenuBarKeysTest, F10OpensTheFileMenuInTheIconColumn) {
  CWMenu& menus = CWMenu::Instance();
  Cw().SetSize(28, 702);
  QMenuBar* bar = menus.MenuBar();
  ASSERT_LE(bar->width(), 28);
  ASSERT_FALSE(bar->rect().contains(bar->actionGeometry(menus.FileMenu()->menuAction())));

  Press(Qt::Key_F10);
  ASSERT_EQ(OpenMenu(), menus.FileMenu());
  EXPECT_GE(menus.FileMenu()->y(), bar->mapToGlobal(QPoint(0, bar->height())).y());
  Press(Qt::Key_Right);
  EXPECT_EQ(OpenMenu(), menus.ViewMenu());
  Press(Qt::Key_Escape);
  EXPECT_EQ(OpenMenu(), nullptr);
}

// A field that takes F10 for itself.
class F10Field : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  int presses = 0;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
      event->accept();
      return true;
    }
    return QLineEdit::event(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_F10) ++presses;
    QLineEdit::keyPressEvent(event);
  }
};

TEST_F(MenuBarKeysTest, ADialogAndAControlThatClaimsF10KeepIt) {
  CWMenu& menus = CWMenu::Instance();
  for (const bool modal : {true, false}) {
    SCOPED_TRACE(modal ? "modal dialog" : "dialog beside the window");
    QDialog dialog(&Cw());
    auto* field = new QLineEdit(&dialog);
    dialog.setModal(modal);
    dialog.show();
    dialog.activateWindow();
    // A window counts as active while a window it carries is; the dialog itself
    // must be the one.
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }, kPatienceMs));
    field->setFocus();
    Press(Qt::Key_F10);
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_FALSE(menus.FileMenu()->isVisible());
    dialog.close();
    Cw().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Cw(), kPatienceMs));
  }

  auto* claiming = new F10Field(Cw().centralWidget());
  claiming->show();
  claiming->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), claiming);
  Press(Qt::Key_F10);
  EXPECT_EQ(claiming->presses, 1);
  EXPECT_EQ(OpenMenu(), nullptr);
  delete claiming;
}

}  // namespace
