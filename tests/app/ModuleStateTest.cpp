// The reset of the module state: every global back at the value its declaration
// gives, the windows made anew as they start up, the real sources in place again.
#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "FreshStateFixture.h"
#include "controlwindow/ControlWindow.h"
#include "menus/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "platform/KeyState.h"
#include "platform/OverlayWindow.h"
#include "platform/Screen.h"
#include "platform/ScreenAreas.h"
#include "platform/ScreenCapture.h"
#include "platform/WriteKit.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "texts/LanguageModule.h"
#include "texts/ReplacedWords.h"
#include "windows/DataWindow.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

namespace {

using ModuleStateTest = FreshStateTest;

// The globals ControlModule.h declares that may change, read from the header itself:
// name -> the initialiser's text (empty when the declaration has none).
std::map<QString, QString> DeclaredGlobals() {
  QFile header(QStringLiteral(LX_SOURCE_DIR "/src/settings/ControlModule.h"));
  std::map<QString, QString> globals;
  if (!header.open(QIODevice::ReadOnly | QIODevice::Text)) return globals;
  static const QRegularExpression declaration(QStringLiteral(R"(^inline\s+(.+?)\s+(\w+)\s*(?:=\s*(.+?))?\s*;)"));
  for (const QString& line : QString::fromUtf8(header.readAll()).split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch match = declaration.match(line);
    if (!match.hasMatch() || match.captured(1).startsWith(QStringLiteral("const "))) continue;
    globals[match.captured(2)] = match.captured(3);
  }
  return globals;
}

QStringList ListedGlobals() {
#define LX_NAME(name) QStringLiteral(#name),
  return {LX_CONTROL_MODULE_STATE(LX_NAME)};
#undef LX_NAME
}

// A value unlike the one held.
void Change(int& v) { v += 7; }
void Change(double& v) { v += 0.25; }
void Change(bool& v) { v = !v; }
void Change(QString& v) { v += QStringLiteral("changed"); }
void Change(Color& v) { v = Color::FromHex(v.Hex() ^ 0x102030); }
void Change(PicturePtr& v) { v = Picture::Create(3, 2); }
void Change(Surface& v) { v = Surface(Picture::Create(3, 2)); }
void Change(std::shared_ptr<MyOverlay>& v) { v = std::make_shared<MyOverlay>(10, 10, 30, 20, false, true); }
void Change(std::shared_ptr<OverlayWindow>& v) { v = std::make_shared<OverlayWindow>(10, 10, 30, 20, false, true); }

// Whether a global holds what its declaration's initialiser says; no initialiser
// means zero, false, empty or nothing.
bool HoldsDeclared(int v, const QString& init) { return v == (init.isEmpty() ? 0 : init.toInt()); }
bool HoldsDeclared(double v, const QString& init) { return v == (init.isEmpty() ? 0.0 : init.toDouble()); }
bool HoldsDeclared(bool v, const QString& init) { return v == (init == QStringLiteral("true")); }
bool HoldsDeclared(const QString& v, const QString& init) {
  if (init.isEmpty()) return v.isEmpty();
  static const QRegularExpression literal(QStringLiteral(R"re(^QStringLiteral\("(.*)"\)$)re"));
  const QRegularExpressionMatch match = literal.match(init);
  if (match.hasMatch()) return v == match.captured(1);
  // A mode name given by the constant its table names it by.
  static const QRegularExpression named(QStringLiteral(R"re(^QLatin1String\((\w+)\)$)re"));
  const QRegularExpressionMatch constant = named.match(init);
  if (!constant.hasMatch()) return false;
  const std::map<QString, QString> constants = {{QStringLiteral("kNoCrossHair"), QLatin1String(kNoCrossHair)},
                                                {QStringLiteral("kFirstSizeMode"), QLatin1String(kFirstSizeMode)}};
  const auto found = constants.find(constant.captured(1));
  return found != constants.end() && v == found->second;
}
bool HoldsDeclared(const Color& v, const QString& init) {
  static const QRegularExpression hex(QStringLiteral(R"(^Color::FromHex\(0x([0-9A-Fa-f]{6})\)$)"));
  const QRegularExpressionMatch match = hex.match(init);
  return match.hasMatch() && v == Color::FromHex(match.captured(1).toUInt(nullptr, 16));
}
template <typename T>
bool HoldsDeclared(const std::shared_ptr<T>& v, const QString& init) {
  return init.isEmpty() && !v;
}
bool HoldsDeclared(const Surface& v, const QString& init) { return init.isEmpty() && v.IsNull(); }

class CountingGrabber : public ScreenGrabber {
 public:
  explicit CountingGrabber(int* calls) : calls_(calls) {}
  PicturePtr Grab(int, int, int width, int height) override {
    ++*calls_;
    return Picture::Create(width, height);
  }

 private:
  int* calls_;
};

}  // namespace

// The reset's list and the header agree, so that no global is left out of the reset.
TEST_F(ModuleStateTest, ListNamesEveryGlobalTheHeaderDeclares) {
  const std::map<QString, QString> declared = DeclaredGlobals();
  ASSERT_GT(declared.size(), 50u) << "the header was not read";
  QStringList declaredNames;
  for (const auto& [name, init] : declared) declaredNames << name;
  QStringList listed = ListedGlobals();
  EXPECT_EQ(listed.removeDuplicates(), 0);
  listed.sort();
  declaredNames.sort();
  EXPECT_EQ(listed, declaredNames);
}

TEST_F(ModuleStateTest, EveryGlobalGoesBackToItsDeclaredValue) {
  const std::map<QString, QString> declared = DeclaredGlobals();
  std::vector<QString> words;
  for (const LM::Word word : AllWords()) words.push_back(LM::Text(word));

#define LX_CHANGE(name) Change(CM::name);
  LX_CONTROL_MODULE_STATE(LX_CHANGE)
#undef LX_CHANGE
  LM::WordTable changed;
  for (const LM::Word word : AllWords()) changed.Set(word, LM::Text(word) + QStringLiteral("!"));
  LM::PutWordsInForce(changed);
  LM::LanguageSetting = QStringLiteral("Deutsch");
  std::weak_ptr<MyOverlay> overlay = CM::o;

  ResetModuleState();

#define LX_CHECK(name)                                                                \
  {                                                                                   \
    const auto found = declared.find(QStringLiteral(#name));                          \
    ASSERT_NE(found, declared.end()) << #name;                                        \
    EXPECT_TRUE(HoldsDeclared(CM::name, found->second)) << #name << " = " << found->second.toStdString(); \
  }
  LX_CONTROL_MODULE_STATE(LX_CHECK)
#undef LX_CHECK
  EXPECT_TRUE(overlay.expired()) << "the overlay is dropped, not kept alive";
  ASSERT_EQ(AllWords().size(), words.size());
  for (std::size_t i = 0; i < words.size(); ++i)
    EXPECT_EQ(LM::Text(AllWords()[i]), words[i]) << LM::WordName(AllWords()[i]);
  EXPECT_TRUE(LM::LanguageSetting.isEmpty());
}

// The main window, the menus and the coordinates window are made anew as they are at
// start-up, and the new controls run their own handlers once.
TEST_F(ModuleStateTest, WindowsAreMadeAnewAsTheyStartUp) {
  ControlWindow& first = ControlWindow::Instance();
  first.show();
  WriteKit::SetQuietly(first.CWGridWidth(), QStringLiteral("999"));
  WriteKit::SetQuietly(first.CWShape(), LM::Text(LM::WordOval));
  {
    const QSignalBlocker quiet(first.CWAxisH());
    first.CWAxisH()->clear();
    first.CWAxisH()->addItem(QStringLiteral("only"));
  }
  first.SetSize(28, 702);
  CWMenu& menu = CWMenu::Instance();
  menu.FileMenu()->setTitle(QStringLiteral("Datei"));
  menu.AppendItem(menu.ViewMenu(), QStringLiteral("ProbeItem"), QStringLiteral("Probe"));
  DataWindow::Instance()->Lists().DisplayChoice = QStringLiteral("changed");
  const QPointer<ControlWindow> old(&first);
  const QPointer<QMenuBar> oldBar(menu.MenuBar());

  ResetModuleState();

  EXPECT_TRUE(old.isNull());
  EXPECT_TRUE(oldBar.isNull());
  EXPECT_FALSE(ControlWindow::Exists());
  EXPECT_FALSE(DataWindow::Exists());

  ControlWindow& again = ControlWindow::Instance();
  EXPECT_FALSE(again.isVisible());
  EXPECT_EQ(again.CWGridWidth()->text(), QStringLiteral("324"));
  EXPECT_EQ(again.CWShape()->currentText(), QStringLiteral("Rectangle"));
  EXPECT_EQ(again.CWAxisH()->Rows(), (QStringList{"Top", "Bottom", "Top&Bottom", "Center", "None"}));
  EXPECT_EQ(again.Width(), 190);
  EXPECT_EQ(again.Height(), 277);
  ASSERT_NE(CWMenu::Instance().MenuBar(), nullptr);
  EXPECT_EQ(again.menuBar(), CWMenu::Instance().MenuBar());
  EXPECT_EQ(CWMenu::Instance().FileMenu()->title(), QStringLiteral("&File"));
  EXPECT_EQ(CWMenu::Instance().Item(QStringLiteral("ProbeItem")), nullptr);

  // The new window's handlers are bound: the start-up box's handler copies its value.
  ASSERT_FALSE(ControlModule::SaveLastSettings);
  WriteKit::SetValue(again.CWSaveLast(), true);
  EXPECT_TRUE(ControlModule::SaveLastSettings);
  // Made with no overlay, the coordinates window launches one, whose settings write
  // the main window\'s controls; so it comes last here.
  EXPECT_TRUE(DataWindow::Instance()->Lists().DisplayChoice.isEmpty());
}

TEST_F(ModuleStateTest, ReplacedSourcesAreTheRealOnesAgain) {
  const QSize screen = MainScreenSize();
  const QList<QRect> areas = ScreenAreas();
  SetMainScreenSizeSource([] { return QSize(3, 2); });
  SetScreenAreasSource([] { return QList<QRect>{QRect(-50, -50, 3, 2)}; });
  int reapplied = 0;
  CM::SetLanguageReapplier([&reapplied] { ++reapplied; });
  KeyState::ControlKeyDown = [] { return true; };
  KeyState::ShiftKeyDown = [] { return true; };
  KeyState::OptionKeyDown = [] { return true; };
  int grabs = 0;
  SetScreenGrabber(std::make_unique<CountingGrabber>(&grabs));

  ResetModuleState();

  EXPECT_EQ(MainScreenSize(), screen);
  EXPECT_EQ(ScreenAreas(), areas);
  CM::ReapplyStoredLanguage();
  EXPECT_EQ(reapplied, 0);
  // No key is held on the headless platform.
  EXPECT_FALSE(KeyState::ControlKeyDown());
  EXPECT_FALSE(KeyState::ShiftKeyDown());
  EXPECT_FALSE(KeyState::OptionKeyDown());
  ScreenshotRect(0, 0, 2, 2);
  EXPECT_EQ(grabs, 0);
}
