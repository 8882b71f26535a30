#pragma once

#include <QWidget>

#include "platform/base/SingleWindow.h"

class QPlainTextEdit;

// The palette's instructions window: one read-only text area. Made hidden; the
// palette's Instructions button shows and hides it. Reached only through
// SingleWindow<PaletteHelpWindow>; closing it discards it.
class PaletteHelpWindow : public QWidget {
  Q_OBJECT
  friend class SingleWindow<PaletteHelpWindow>;

 public:
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 468;

  // Opening logic, run once when the instance is made.
  void Event_Open();
  void Event_Close();
  void Event_Minimize() {}
  void Event_Restore();

  QPlainTextEdit* PWInstructions() const { return instructions_; }
  // The instructions as set, paragraphs parted by carriage returns.
  const QString& Instructions() const { return text_; }
  void SetInstructions(const QString& text);

  // The English instructions a new window holds.
  static QString EnglishInstructions();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  PaletteHelpWindow();

  QPlainTextEdit* instructions_ = nullptr;
  QString text_;
};
