// The always-on-top property is inert: it reads false whatever was set, and the
// settings file carries its answer.
#include "settings/SettingsFixture.h"
#include "windows/WindowExtensions.h"

namespace {

using WindowExtensionsTest = SettingsTest;

TEST_F(WindowExtensionsTest, TopmostReadsFalseEvenRightAfterItWasSet) {
  ControlWindow& window = Cw();
  EXPECT_FALSE(WindowExtensions::Topmost(window));
  WindowExtensions::SetTopmost(window, true);
  EXPECT_FALSE(WindowExtensions::Topmost(window));
  // The setter must leave the real window flag alone too, not just the answer read back.
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(WindowExtensions::TestWindowStyleEx(window, 8));
}

TEST_F(WindowExtensionsTest, AStoredTrueChangesNothingAndIsSavedAsFalse) {
  const QString path = DataPath(QStringLiteral("ontop.lvx"));
  SaveAsUser(path);
  // Editing a file the program saved itself makes Topmost the one value that differs when it is
  // opened.
  CM::SettingsRecord record = *CM::DecodeSettings(ReadAll(path));
  ASSERT_FALSE(record.Topmost);
  record.Topmost = true;
  WriteAll(path, CM::EncodeSettings(record));
  // Taken before opening, as the reference for the comparison below.
  const Qt::WindowFlags flags = Cw().windowFlags();

  OpenAsUser(path);
  EXPECT_EQ(Cw().windowFlags(), flags);
  EXPECT_FALSE(WindowExtensions::Topmost(Cw()));
  // Overwrites the file that holds true, so the false read next comes from this save.
  SaveAsUser(path);
  EXPECT_FALSE(CM::DecodeSettings(ReadAll(path))->Topmost);
}

}  // namespace
