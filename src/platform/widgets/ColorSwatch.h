#pragma once

#include <QWidget>
#include <functional>

#include "platform/Color.h"
#include "platform/Surface.h"

// A canvas painted by the program. Each paint draws on a fresh picture of the canvas's
// size through the paint hook; without a hook it shows the colour from the colour
// getter inside a 1-pixel frame. Presses go to a hook; answering true claims them.
class ColorSwatch : public QWidget {
  Q_OBJECT
 public:
  using PaintHook = std::function<void(Surface& g)>;
  using ColorGetter = std::function<Color()>;
  using PressHook = std::function<bool(int x, int y)>;

  static constexpr Color kFrameColor = Color::FromHex(0x7F9DB9);

  explicit ColorSwatch(QWidget* parent = nullptr);

  void SetPaintHook(PaintHook hook) { paintHook_ = std::move(hook); }
  void SetColorGetter(ColorGetter getter) { colorGetter_ = std::move(getter); }
  void SetPressHook(PressHook hook) { pressHook_ = std::move(hook); }

  // The frame and colour fill on a surface of the canvas's size.
  static void PaintFramed(Surface& g, Color fill);
  // What the canvas shows now, as a picture of its size.
  PicturePtr Render() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  PaintHook paintHook_;
  ColorGetter colorGetter_;
  PressHook pressHook_;
};
