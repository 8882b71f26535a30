#pragma once

#include <QComboBox>
#include <QStringList>

// An editable drop-down list of option words. The typed text never adds a row; the
// mouse wheel over the box does not change the row. The list opens wide enough for its
// longest row; the box keeps its own size.
class OptionBox : public QComboBox {
  Q_OBJECT
 public:
  explicit OptionBox(QWidget* parent = nullptr);

  // Completion of typed text from the rows, case-sensitive; off for boxes whose typed
  // text is a value of its own (a number).
  void SetCompletion(bool on);
  bool Completion() const { return completion_; }

  // The rows in order.
  QStringList Rows() const;

  void showPopup() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void HomeWhenIdle();
  void FitListToRows();

  bool completion_ = true;
};
