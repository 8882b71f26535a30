// The option table against the window it stands for: each row names a control of the
// main window, a box exactly where it lists words, in the settings file's order.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "FreshStateFixture.h"
#include "controlwindow/ControlWindow.h"
#include "controlwindow/OptionControls.h"
#include "platform/widgets/WriteKit.h"
#include "settings/SettingsFileFormat.h"

namespace {

namespace OC = OptionControls;

using OptionControlsTest = FreshStateTest;

TEST_F(OptionControlsTest, EachRowIsTheMainWindowsControlOfThatName) {
  ControlWindow& cw = ControlWindow::Instance();
  int lastField = 0;
  int boxes = 0;
  for (const OC::OptionControl& c : OC::Table()) {
    SCOPED_TRACE(c.Name);
    QObject* control = c.Control();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->objectName(), QString::fromLatin1(c.Name));
    EXPECT_EQ(qobject_cast<QWidget*>(control)->window(), &cw);
    EXPECT_EQ(&OC::Entry(c.Id), &c);
    EXPECT_GT(c.Field, lastField);  // the settings file's order
    lastField = c.Field;
    if (c.Rows) {
      ++boxes;
      const auto* box = qobject_cast<QComboBox*>(control);
      ASSERT_NE(box, nullptr);
      for (const QString& row : c.Rows()) EXPECT_GE(box->findText(row, Qt::MatchExactly), 0) << row.toStdString();
    } else {
      EXPECT_NE(qobject_cast<QLineEdit*>(control), nullptr);
    }
  }
  EXPECT_EQ(boxes, 9);
}

// What the table writes is what the settings file stores at the row's place, and
// what the file brings back is written into that same control.
// Sets a control's text without running its handler.
void Mark(const OC::OptionControl& c, const QString& text) {
  if (auto* box = qobject_cast<QComboBox*>(c.Control())) {
    WriteKit::SetQuietly(box, text);
  } else {
    WriteKit::SetQuietly(qobject_cast<QLineEdit*>(c.Control()), text);
  }
}

TEST_F(OptionControlsTest, TheSettingsFileStoresEachControlAtItsRow) {
  ControlWindow::Instance();
  for (const OC::OptionControl& c : OC::Table()) {
    Mark(c, c.Rows ? QStringLiteral("mark ") + QLatin1String(c.Name) : QString::number(c.Field));
  }
  const std::optional<ControlModule::SettingsRecord> back =
      ControlModule::DecodeSettings(ControlModule::EncodeSettings(ControlModule::CaptureSettings()));
  ASSERT_TRUE(back.has_value());
  for (const OC::OptionControl& c : OC::Table()) {
    const QString expected =
        c.Rows ? QStringLiteral("mark ") + QLatin1String(c.Name) : QString::number(c.Field);
    EXPECT_EQ(back->Option(c.Id), expected) << c.Name;
    EXPECT_EQ(OC::Text(c.Id), expected) << c.Name;
  }
}

}  // namespace
