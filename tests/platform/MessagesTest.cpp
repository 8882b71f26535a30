// The real message box: what it makes of the texts it is given.
#include <gtest/gtest.h>

#include "FreshStateFixture.h"
#include "platform/RealMessageBox.h"

namespace {

using MessageBox = FreshStateTest;

// File names and typed text come into messages as they are; the box shows them as
// they are, never as markup, and lets them be selected for copying.
TEST_F(MessageBox, ShowsTheTextAsPlainTextThatCanBeSelected) {
  const QString texts[] = {
      QStringLiteral("Nothing was saved: the name \"<b>bold</b><img src=x>.txt\" does not end in gif."),
      QStringLiteral("<a href=\"https://elsewhere.example.com/\">click</a> &amp; <i>more</i>"),
      QStringLiteral("plain words\nover two lines"),
  };
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    const ShownBox box = AnswerTheRealBox([&text] { Messages::Show(text); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.title, QStringLiteral("Lunavarex"));
    EXPECT_EQ(box.boxFormat, Qt::PlainText);
    EXPECT_EQ(box.labelFormat, Qt::PlainText);
    EXPECT_EQ(box.labelText, text);
    EXPECT_TRUE(box.labelFlags.testFlag(Qt::TextSelectableByMouse));
    EXPECT_FALSE(box.labelFlags.testFlag(Qt::LinksAccessibleByMouse));
  }
}

// A note of something done and a failure look apart; a message that names no kind
// tells of a failure.
TEST_F(MessageBox, TheIconTellsANoteFromAFailure) {
  const struct {
    std::function<void()> show;
    QMessageBox::Icon icon;
  } cases[] = {
      {[] { Messages::Show(QStringLiteral("Grid color set to 255 000 000"), Messages::Kind::Note); },
       QMessageBox::Information},
      {[] { Messages::Show(QStringLiteral("The file could not be written."), Messages::Kind::Failure); },
       QMessageBox::Warning},
      {[] { Messages::Show(QStringLiteral("The file could not be written.")); }, QMessageBox::Warning},
  };
  for (const auto& c : cases) {
    const ShownBox box = AnswerTheRealBox(c.show);
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.icon, c.icon) << box.labelText.toStdString();
  }
}

}  // namespace
