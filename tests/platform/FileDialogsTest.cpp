// The real save dialog: what it asks before a file of the chosen name is replaced.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <vector>

#include "FreshStateFixture.h"
#include "Patience.h"
#include "TestDesktop.h"
#include "platform/desktop/FileDialogs.h"

namespace {

// What the question before a replace showed, and how it was answered.
struct Question {
  Qt::TextFormat labelFormat = Qt::AutoText;
  QString labelText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Runs the real save dialog for `proposed`, accepts the name it proposes each time the
// dialog shows, and answers the questions it asks with `answers` in turn; a dialog that
// asks more often than that is cancelled. Anything still open once the test's patience
// has run out is closed, so nothing hangs.
QString SaveAnswering(const QString& proposed, const std::vector<QMessageBox::StandardButton>& answers,
                      std::vector<Question>& asked) {
  Desk().OnSaveDialog = nullptr;
  std::size_t accepted = 0;
  QElapsedTimer waited;
  waited.start();
  QTimer look;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (waited.elapsed() > kPatienceMs) {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      return;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
        Question q;
        q.icon = box->icon();
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
          q.labelFormat = label->textFormat();
          q.labelText = label->text();
        }
        const QMessageBox::StandardButton answer = asked.size() < answers.size() ? answers[asked.size()]
                                                                                   : QMessageBox::No;
        asked.push_back(q);
        box->done(answer);
        return;
      }
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(widget);
      if (!dialog || !dialog->isVisible() || QApplication::activeModalWidget() != dialog) continue;
      // One press of Save for each answer and one more: a dialog still open after that is
      // asking again and again.
      const bool again = accepted++ <= answers.size();
      QMetaObject::invokeMethod(dialog, again ? "accept" : "reject", Qt::QueuedConnection);
      return;
    }
  });
  look.start();
  const QString chosen = FileDialogs::SaveFileName(proposed, QStringLiteral("PNG (*.png)"), QStringLiteral("png"));
  look.stop();
  UseQuietDesktop();
  return chosen;
}

using SaveDialog = FreshStateTest;

// A name that reads as markup is asked about as it stands; No keeps the dialog open
// and the file as it was, Yes chooses it.
TEST_F(SaveDialog, AsksBeforeReplacingWithTheNameAsPlainText) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString name = QStringLiteral("<b>bold<i>x<img src=x>.png");
  const QString path = dir.filePath(name);
  {
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("before");
  }

  std::vector<Question> asked;
  const QString chosen = SaveAnswering(path, {QMessageBox::No, QMessageBox::Yes}, asked);
  for (const Question& q : asked) {
    EXPECT_EQ(q.labelFormat, Qt::PlainText);
    EXPECT_EQ(q.labelText, name + QStringLiteral(" already exists.\nDo you want to replace it?"));
    EXPECT_EQ(q.icon, QMessageBox::Warning);
  }
  EXPECT_EQ(asked.size(), 2u) << "No should keep the dialog open, Yes end it";
  EXPECT_EQ(chosen, path);
  QFile kept(path);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("before"));
}

// A new name is chosen without a question.
TEST_F(SaveDialog, ANewNameIsChosenWithoutAQuestion) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("<b>new<i>x<img src=x>.png"));
  std::vector<Question> asked;
  EXPECT_EQ(SaveAnswering(path, {}, asked), path);
  EXPECT_TRUE(asked.empty());
}

}  // namespace
