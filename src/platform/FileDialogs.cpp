#include "platform/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/QtDesktop.h"

namespace {

// Qt's own question before a file is replaced hands the file's name to a box that
// guesses its format, and takes a name such as "<b>x.png" for markup. This dialog
// asks the same question, in Qt's words, with the name as plain text.
class SaveDialogBox : public QFileDialog {
 public:
  explicit SaveDialogBox(QWidget* parent) : QFileDialog(parent) {
    setAcceptMode(QFileDialog::AcceptSave);
    setOption(QFileDialog::DontConfirmOverwrite);
  }

  void accept() override {
    const QStringList files = selectedFiles();
    const QFileInfo chosen(files.isEmpty() ? QString() : files.first());
    if (chosen.exists() && !chosen.isDir() && !MayReplace(chosen.fileName())) return;
    QFileDialog::accept();
  }

 private:
  bool MayReplace(const QString& name) {
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(name),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
  }
};

// The first ending a filter entry names: "gif" for "image/gif (*.gif)".
QString FirstEnding(const QString& entry) {
  const qsizetype start = entry.indexOf(QLatin1String("*."));
  if (start < 0) return QString();
  qsizetype end = start + 2;
  while (end < entry.size() && entry.at(end).isLetterOrNumber()) ++end;
  return entry.mid(start + 2, end - start - 2);
}

QString Chosen(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

}  // namespace

namespace FileDialogs {

QString SaveFileName(const QString& proposedName, const QString& filter, const QString& defaultSuffix) {
  return SaveFileName(QString(), QString(), proposedName, filter, defaultSuffix);
}

QString SaveFileName(const QString& title, const QString& prompt, const QString& proposedName, const QString& filter,
                     const QString& defaultSuffix) {
  return TheDesktop().SaveFileName(title, prompt, proposedName, filter, defaultSuffix);
}

QString OpenFileName(const QString& filter) { return TheDesktop().OpenFileName(filter); }

}  // namespace FileDialogs

QString QtDesktop::SaveFileName(const QString& title, const QString& prompt, const QString& proposedName,
                                const QString& filter, const QString& defaultSuffix) {
  SaveDialogBox dialog(QApplication::activeWindow());
  if (!title.isEmpty()) dialog.setWindowTitle(title);
  if (!prompt.isEmpty()) dialog.setLabelText(QFileDialog::FileName, prompt);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(defaultSuffix);
  // The ending follows the type the user chooses. The dialog adds it before it looks
  // for a file to overwrite, so the question it asks is about the file that is written.
  if (!defaultSuffix.isEmpty())
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& entry) { dialog.setDefaultSuffix(FirstEnding(entry)); });
  dialog.selectFile(proposedName);
  return Chosen(dialog);
}

QString QtDesktop::OpenFileName(const QString& filter) {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(filter);
  return Chosen(dialog);
}
