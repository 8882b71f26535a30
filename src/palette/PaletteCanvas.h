#pragma once

#include <QWidget>
#include <functional>

#include "platform/Picture.h"

// A canvas of the palette window. It shows the picture it was last given and never
// computes anything while it paints; whoever changes what it shows draws the
// picture and calls Show. Presses go to a hook.
class PaletteCanvas : public QWidget {
  Q_OBJECT
 public:
  using PressHook = std::function<bool(int x, int y)>;

  explicit PaletteCanvas(QWidget* parent = nullptr);

  // Shows picture from now on (drawn at the canvas's top left, clipped).
  void Show(PicturePtr picture);
  const PicturePtr& Shown() const { return picture_; }
  // A picture of the canvas's own size, made on first use and kept, to draw on.
  const PicturePtr& Surface();

  void SetPressHook(PressHook hook) { pressHook_ = std::move(hook); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  PicturePtr picture_;
  PressHook pressHook_;
};
