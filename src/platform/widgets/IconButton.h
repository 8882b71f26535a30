#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <functional>

// A push button that shows a picture, centred, and optionally a caption. Its bevel is
// normal, small or absent; it may carry a background fill. Wheel, enter and move
// events go to hooks; a wheel hook answering true consumes the event.
class IconButton : public QAbstractButton {
  Q_OBJECT
 public:
  enum class Bevel { Normal, Small, None };
  using WheelHook = std::function<bool(int x, int y, int dx, int dy)>;
  using EnterHook = std::function<void()>;
  using MoveHook = std::function<void(int x, int y)>;

  explicit IconButton(QWidget* parent = nullptr);

  void SetPicture(const QPixmap& picture);
  // The picture shown; one set by name is read from the icon store when first drawn
  // or asked for, so the buttons of pages not shown read none at start-up.
  const QPixmap& Picture() const;
  // Name of the picture last set through SetPictureNamed (empty when set otherwise).
  const QString& PictureName() const { return pictureName_; }
  void SetPictureNamed(const QString& name);

  void SetBevel(Bevel bevel);
  Bevel BevelStyle() const { return bevel_; }
  // An invalid colour means no fill.
  void SetBackground(const QColor& color);
  const QColor& Background() const { return background_; }

  void SetWheelHook(WheelHook hook) { wheelHook_ = std::move(hook); }
  void SetEnterHook(EnterHook hook) { enterHook_ = std::move(hook); }
  void SetMoveHook(MoveHook hook) { moveHook_ = std::move(hook); }

  QSize sizeHint() const override;
  // What the button shows of its caption: elided when it does not fit inside the
  // outline, the whole caption then showing as the tooltip.
  QString ShownText() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  mutable QPixmap picture_;
  QString pictureName_;
  mutable bool pictureRead_ = true;  // false while a named picture waits to be read
  Bevel bevel_ = Bevel::Normal;
  QColor background_;
  WheelHook wheelHook_;
  EnterHook enterHook_;
  MoveHook moveHook_;
};
