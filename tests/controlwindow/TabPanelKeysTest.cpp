// The tab panel by keyboard, as Qt's own tab widgets allow: Ctrl+Tab and
// Ctrl+PageDown to the next page, Ctrl+Shift+Tab and Ctrl+PageUp to the one before,
// from wherever the focus is in the window; the arrow keys of the focused tab bar
// turn the page and go no further; the Tab key passes over what the panel does not
// show. In the main window, none of these keys changes a setting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <vector>

#include "Patience.h"
#include "controlwindow/RowHandlerFixture.h"
#include "platform/widgets/TabPanel.h"
#include "settings/SettingsFileFormat.h"

namespace {

// The program reads Control from the last key event it took; a key clicked with
// Control leaves it held there. It is let go, so that no later test finds it held.
void LetGoOfModifiers(QWidget* widget) {
  QTest::keyRelease(widget, Qt::Key_Control, Qt::NoModifier);
  QTest::keyRelease(widget, Qt::Key_Shift, Qt::NoModifier);
}

// A window that notes the keys its controls leave to it, as the main window takes
// the arrows for its line counts; a modifier pressed alone is no key of its own.
class KeyCatcher : public QWidget {
 public:
  std::vector<int> keys;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Control && event->key() != Qt::Key_Shift) keys.push_back(event->key());
  }
};

// A panel 190 x 200 in that window, with a field and an option box on its first page,
// a field on each other page, and a field below what the panel shows.
class TabPanelKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(190, 200);
    panel_ = new TabPanelWidget({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, &window_);
    panel_->setGeometry(0, 0, 190, 200);
    first_ = new QLineEdit(panel_->Page(0));
    first_->setGeometry(10, 40, 60, 20);
    box_ = new QComboBox(panel_->Page(0));
    box_->setEditable(true);
    box_->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    box_->setGeometry(10, 70, 80, 20);
    hidden_ = new QLineEdit(panel_->Page(0));  // in the panel's page, below its bottom edge
    hidden_->setGeometry(10, 210, 60, 20);
    last_ = new QLineEdit(panel_->Page(0));
    last_->setGeometry(10, 100, 60, 20);
    second_ = new QLineEdit(panel_->Page(1));
    second_->setGeometry(10, 40, 60, 20);
    third_ = new QLineEdit(panel_->Page(2));
    third_->setGeometry(10, 40, 60, 20);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_, kPatienceMs));
  }
  void TearDown() override { LetGoOfModifiers(&window_); }

  static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }

  KeyCatcher window_;
  TabPanelWidget* panel_ = nullptr;
  QLineEdit* first_ = nullptr;
  QComboBox* box_ = nullptr;
  QLineEdit* hidden_ = nullptr;
  QLineEdit* last_ = nullptr;
  QLineEdit* second_ = nullptr;
  QLineEdit* third_ = nullptr;
};

TEST_F(TabPanelKeys, CtrlTabAndCtrlPageKeysTurnThePagesRoundFromAnyControl) {
  struct Case {
    int from;
    int key;
    Qt::KeyboardModifiers modifiers;
    int to;
  };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  const Case cases[] = {
      {0, Qt::Key_Tab, ctrl, 1},      {1, Qt::Key_Tab, ctrl, 2},         {2, Qt::Key_Tab, ctrl, 0},
      {0, Qt::Key_Backtab, ctrlShift, 2}, {2, Qt::Key_Backtab, ctrlShift, 1}, {0, Qt::Key_Tab, ctrlShift, 2},
      {0, Qt::Key_PageDown, ctrl, 1}, {2, Qt::Key_PageDown, ctrl, 0},    {0, Qt::Key_PageUp, ctrl, 2},
      {1, Qt::Key_PageUp, ctrl, 0},
  };
  QWidget* const fields[] = {first_, second_, third_};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.from << ", key " << c.key << ", modifiers " << c.modifiers);
    panel_->SetValue(c.from);
    fields[c.from]->setFocus();
    Press(c.key, c.modifiers);
    EXPECT_EQ(panel_->Value(), c.to);
    // The focus goes along to the page shown.
    EXPECT_TRUE(panel_->Page(c.to)->isAncestorOf(QApplication::focusWidget()));
  }
  // From an option box too, whose own Ctrl+PageDown would step its rows.
  panel_->SetValue(0);
  box_->setFocus();
  Press(Qt::Key_PageDown, ctrl);
  EXPECT_EQ(panel_->Value(), 1);
  EXPECT_EQ(box_->currentIndex(), 0);
  EXPECT_TRUE(window_.keys.empty());
}

TEST_F(TabPanelKeys, TheFocusedTabBarTurnsThePageWithItsArrowsAndKeepsThem) {
  panel_->SetValue(0);
  first_->setFocus();
  // The Tab key reaches the bar.
  for (int i = 0; i < 6 && QApplication::focusWidget() != panel_->TabBar(); ++i) Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), panel_->TabBar());
  Press(Qt::Key_Right);
  EXPECT_EQ(panel_->Value(), 1);
  Press(Qt::Key_Right);
  EXPECT_EQ(panel_->Value(), 2);
  Press(Qt::Key_Left);
  EXPECT_EQ(panel_->Value(), 1);
  Press(Qt::Key_Up);
  Press(Qt::Key_Down);
  EXPECT_EQ(panel_->Value(), 1);
  EXPECT_EQ(QApplication::focusWidget(), panel_->TabBar());
  EXPECT_TRUE(window_.keys.empty()) << "an arrow reached the window";
}

// The field below the panel's bottom edge is passed over both ways.
TEST_F(TabPanelKeys, TabPassesOverControlsThePanelDoesNotShow) {
  panel_->SetValue(0);
  std::vector<QWidget*> forward;
  first_->setFocus();
  for (int i = 0; i < 4; ++i) {
    Press(Qt::Key_Tab);
    forward.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(forward[0], box_);
  EXPECT_EQ(forward[1], last_);
  std::vector<QWidget*> backward;
  last_->setFocus();
  for (int i = 0; i < 4; ++i) {
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    backward.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(backward[0], box_);
  EXPECT_EQ(backward[1], first_);
  for (QWidget* w : forward) EXPECT_NE(w, hidden_);
  for (QWidget* w : backward) EXPECT_NE(w, hidden_);

  // Once the panel grows to show it, the field takes its turn.
  panel_->resize(190, 240);
  window_.resize(190, 240);
  last_->setFocus();
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  first_->setFocus();
  bool reached = false;
  for (int i = 0; i < 5 && !reached; ++i) {
    Press(Qt::Key_Tab);
    reached = QApplication::focusWidget() == hidden_;
  }
  EXPECT_TRUE(reached);
}

// The main window in its first size mode: Tab stops at the controls of the rows it
// shows, the tab bar included, and at none below its bottom edge; Ctrl+Tab and the
// arrows of the focused tab bar show another page and change no setting.
class MainWindowKeys : public RowHandlerTest {
 protected:
  void SetUp() override {
    RowHandlerTest::SetUp();
    Cw().SetSize(190, 277);
    Cw().show();
    Cw().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Cw(), kPatienceMs));
  }
  void TearDown() override {
    LetGoOfModifiers(&Cw());
    RowHandlerTest::TearDown();
  }
  static QByteArray Settings() { return CM::EncodeSettings(CM::CaptureSettings()); }
};

TEST_F(MainWindowKeys, TabStopsOnlyAtWhatTheWindowShows) {
  ControlWindow& w = Cw();
  const QStringList shown = {"CWAppWidthBttn", "CWLineCountH", "CWLineCountV", "CWAxisH",     "CWAxisV",
                             "CWGridWidth",    "CWGridHeight", "CWTransparency", "CWCrossBttn", "TabPanelBar"};
  w.CWAppWidthBttn()->setFocus();
  QStringList visited;
  for (int i = 0; i < shown.size(); ++i) {
    visited << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(QApplication::focusWidget(), w.CWAppWidthBttn()) << "the round is longer than the shown controls";
  QStringList sorted = visited;
  QStringList expected = shown;
  sorted.sort();
  expected.sort();
  EXPECT_EQ(sorted, expected) << visited.join(QLatin1Char(' ')).toStdString();
}

TEST_F(MainWindowKeys, PageKeysShowAnotherPageAndChangeNoSetting) {
  ControlWindow& w = Cw();
  w.CWLineCountH()->setFocus();
  const QByteArray before = Settings();
  Redraws();

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(w.TabPanel()->Value(), 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(w.TabPanel()->Value(), 2);

  // The Tab key reaches the bar; its arrows turn the page back.
  for (int i = 0; i < 30 && QApplication::focusWidget() != w.TabPanel()->TabBar(); ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w.TabPanel()->TabBar());
  QTest::keyClick(w.TabPanel()->TabBar(), Qt::Key_Left);
  EXPECT_EQ(w.TabPanel()->Value(), 1);
  QTest::keyClick(w.TabPanel()->TabBar(), Qt::Key_Right);
  QTest::keyClick(w.TabPanel()->TabBar(), Qt::Key_Up);
  QTest::keyClick(w.TabPanel()->TabBar(), Qt::Key_Down);
  EXPECT_EQ(w.TabPanel()->Value(), 2);

  EXPECT_EQ(Settings(), before);
  EXPECT_EQ(Redraws(), 0);
}

}  // namespace
