#include "platform/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace FileDialogs {
namespace {

FileDialogs::SaveDialog& SaveReplacement() {
  static SaveDialog dialog;
  return dialog;
}

FileDialogs::OpenDialog& OpenReplacement() {
  static OpenDialog dialog;
  return dialog;
}

QString Chosen(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

}  // namespace

QString SaveFileName(const QString& proposedName, const QString& filter, const QString& defaultSuffix) {
  return SaveFileName(QString(), QString(), proposedName, filter, defaultSuffix);
}

QString SaveFileName(const QString& title, const QString& prompt, const QString& proposedName, const QString& filter,
                     const QString& defaultSuffix) {
  if (SaveReplacement()) return SaveReplacement()(proposedName, filter, defaultSuffix);
  QFileDialog dialog(QApplication::activeWindow());
  if (!title.isEmpty()) dialog.setWindowTitle(title);
  if (!prompt.isEmpty()) dialog.setLabelText(QFileDialog::FileName, prompt);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(defaultSuffix);
  dialog.selectFile(proposedName);
  return Chosen(dialog);
}

QString OpenFileName(const QString& filter) {
  if (OpenReplacement()) return OpenReplacement()(filter);
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(filter);
  return Chosen(dialog);
}

void SetSaveDialog(SaveDialog dialog) { SaveReplacement() = std::move(dialog); }
void SetOpenDialog(OpenDialog dialog) { OpenReplacement() = std::move(dialog); }

}  // namespace FileDialogs
