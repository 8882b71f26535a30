#pragma once

#include <QWidget>
#include <functional>

// A pair of small arrows, one above the other; a click on the upper half calls Up,
// on the lower half Down. Never takes the keyboard focus.
class UpDownArrows : public QWidget {
  Q_OBJECT
 public:
  using Callback = std::function<void()>;

  explicit UpDownArrows(QWidget* parent = nullptr);

  void SetUp(Callback up) { up_ = std::move(up); }
  void SetDown(Callback down) { down_ = std::move(down); }

  QSize sizeHint() const override { return {13, 22}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  enum class Half { None, Upper, Lower };
  Half pressed_ = Half::None;
  Callback up_;
  Callback down_;
};
