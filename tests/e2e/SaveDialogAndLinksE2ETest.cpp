// On a real display: the palette's save dialog, answered from the keyboard, and a Help
// link whose browser starts and then fails.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>
#include <utility>
#include <vector>

#include "FreshStateFixture.h"
#include "TestDesktop.h"
#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "menus/CWMenu.h"
#include "palette/PaletteWindow.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/files/ImageWriters.h"
#include "platform/desktop/Links.h"
#include "platform/desktop/Messages.h"

namespace {

class SaveDialogAndLinksE2E : public e2e::E2ETest {
 protected:
  void Arrange() override {
    UseQuietDesktop();
    Desk().OnMessage = [this](const QString& text, Messages::Kind) { messages_.push_back(text); };
  }

  std::vector<QString> messages_;
};

// "Untitled", as the dialog suggests it with the GIF type, accepted with Return typed
// on the keyboard: the palette is saved as Untitled.gif.
TEST_F(SaveDialogAndLinksE2E, ThePalettesSuggestedNameSavesWithTheChosenTypesEnding) {
  if (!e2e::Installed("xdotool")) GTEST_SKIP() << "needs xdotool";
  // A folder of this run's own: two runs at once never meet in it.
  const QTemporaryDir run;
  ASSERT_TRUE(run.isValid());
  const QDir folder(run.path());
  Desk().OnSaveDialog = nullptr;
  PaletteWindow* palette = SingleWindow<PaletteWindow>::Instance();
  ASSERT_TRUE(e2e::WaitUntil([palette] { return palette->isVisible(); }, kPatienceMs));

  bool answered = false;
  QTimer::singleShot(0, [&] {
    QFileDialog* dialog = nullptr;
    e2e::WaitUntil(
        [&dialog] {
          dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
          return dialog && dialog->isVisible();
        },
        kPatienceMs);
    if (!dialog) return;
    dialog->setDirectory(folder.path());
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog, kPatienceMs)) return;
    e2e::SaveArtifact(dialog->grab().toImage(), QStringLiteral("palette-save-dialog.png"));
    answered = static_cast<bool>(e2e::Keys({QStringLiteral("Return")}));
    // A dialog the key did not reach is closed, so that the test goes on.
    if (!e2e::WaitUntil([dialog] { return !dialog->isVisible(); }, kPatienceMs)) dialog->reject();
  });
  palette->SavePaletteBttn_Action();
  ASSERT_TRUE(answered) << "the save dialog did not come up";
  EXPECT_TRUE(messages_.empty()) << (messages_.empty() ? std::string() : messages_[0].toStdString());
  QFile saved(folder.filePath(QStringLiteral("Untitled.gif")));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << folder.entryList(QDir::Files).join(u' ').toStdString();
  const QImage read = ImageWriters::DecodeWithMagick(saved.readAll(), ImageWriters::Format::Gif);
  EXPECT_EQ(read.size(), QSize(314, 355));
}

// With BROWSER=/bin/false and no xdg-open, Help > Help (Online) starts a browser that
// fails: a message says so and gives the page's address.
TEST_F(SaveDialogAndLinksE2E, AHelpLinkWhoseBrowserFailsSaysSoWithTheAddress) {
  QTemporaryDir emptyPath;
  ASSERT_TRUE(emptyPath.isValid());
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved;
  for (const char* name : {"PATH", "BROWSER", "DEFAULT_BROWSER"})
    saved.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
  qputenv("PATH", QFile::encodeName(emptyPath.path()));
  qputenv("BROWSER", "/bin/false");
  qunsetenv("DEFAULT_BROWSER");
  Desk().OnOpenLink = nullptr;

  // The main window carries the menus and runs what is chosen from them.
  ControlWindow::Instance();
  CWMenu::Instance().Item(QStringLiteral("HelpOnline"))->trigger();
  const QString address = QStringLiteral("\nhttps://lunavarex.example.com/help.htm");
  const bool said =
      e2e::WaitUntil([this, &address] { return !messages_.empty() && messages_[0].endsWith(address); }, kPatienceMs);

  for (const auto& [name, value] : saved) {
    if (value) {
      qputenv(name, *value);
    } else {
      qunsetenv(name);
    }
  }
  EXPECT_TRUE(said) << "no message gave the address";
  EXPECT_EQ(messages_.size(), 1u);
}

}  // namespace
