#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>

// A single-line text field. With a digit mask ("###" and the like) the keyboard may
// type at most as many digits as the mask has places and nothing else, while text
// set by code is kept whole. The mouse wheel and typed keys go first to hooks; a hook
// answering true consumes the event.
class DigitField : public QLineEdit {
  Q_OBJECT
 public:
  using WheelHook = std::function<bool(int x, int y, int dx, int dy)>;
  using KeyHook = std::function<bool(const QString& key)>;

  explicit DigitField(QWidget* parent = nullptr);

  // "" for no mask; otherwise the count of '#' signs is the most digits typed.
  void SetMask(const QString& mask);
  const QString& Mask() const { return mask_; }
  int MaxDigits() const { return maxDigits_; }

  void SetWheelHook(WheelHook hook) { wheelHook_ = std::move(hook); }
  void SetKeyHook(KeyHook hook) { keyHook_ = std::move(hook); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool AcceptsTyped(const QString& typed) const;

  QString mask_;
  int maxDigits_ = 0;
  WheelHook wheelHook_;
  KeyHook keyHook_;
};
