#pragma once

#include <QPlainTextEdit>

// A multi-line plain-text area with a vertical scroll bar only. Tab moves the focus
// on instead of typing a tab.
class TitleArea : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TitleArea(QWidget* parent = nullptr);
};
