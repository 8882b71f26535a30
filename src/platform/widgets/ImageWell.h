#pragma once

#include <QLabel>

// Shows one picture; takes no focus and handles no events.
class ImageWell : public QLabel {
  Q_OBJECT
 public:
  explicit ImageWell(QWidget* parent = nullptr);
};
