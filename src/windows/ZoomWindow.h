#pragma once

#include <QWidget>

#include "platform/base/SingleWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The zoom dialog: scales the grid and its border by a percentage, about the
// overlay's outer top-left corner. It keeps nothing but the text of its field.
// Reached only through SingleWindow<ZoomWindow>; closing it discards it.
class ZoomWindow : public QWidget {
  Q_OBJECT
  friend class SingleWindow<ZoomWindow>;

 public:
  // Opening logic, run once when the instance is made.
  void Event_Open();

  void EnterButton_Action();
  void ZoomCloseButton_Action();

  QLabel* ZoomFactorText() const { return wZoomFactorText; }
  QLineEdit* ZoomFactorPercent() const { return wZoomFactorPercent; }
  QPushButton* EnterButton() const { return wEnterButton; }
  QPushButton* ZoomCloseButton() const { return wZoomCloseButton; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  ZoomWindow();

  QLabel* wZoomFactorText = nullptr;
  QLineEdit* wZoomFactorPercent = nullptr;
  QPushButton* wEnterButton = nullptr;
  QPushButton* wZoomCloseButton = nullptr;
};
