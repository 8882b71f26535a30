#pragma once

#include <QWidget>
#include <functional>

#include "platform/base/Color.h"
#include "platform/drawing/Surface.h"

// A canvas showing a picture the program draws, at its top left (clipped); it never
// takes the focus. The picture is drawn one of two ways. Kept: whoever changes what it
// shows draws on Sheet() and calls update(), and painting computes nothing. Or, with a
// paint hook, anew on each paint: a fresh picture of the canvas's size, erased to the
// window's background, then drawn by the hook. Presses go to a hook; answering true
// claims them.
class PictureCanvas : public QWidget {
  Q_OBJECT
 public:
  using PaintHook = std::function<void(Surface& g)>;
  using PressHook = std::function<bool(int x, int y)>;

  static constexpr Color kFrameColor = Color::FromHex(0x7F9DB9);

  explicit PictureCanvas(QWidget* parent = nullptr);

  // The kept picture, of the canvas's size: made on first use (or when the size
  // changed) and kept, to draw on.
  const PicturePtr& Sheet();
  // What the canvas shows now, as a picture: drawn anew by the paint hook when it has
  // one, else the kept picture (none before the first Sheet()).
  PicturePtr Shown() const;

  void SetPaintHook(PaintHook hook);
  void SetPressHook(PressHook hook) { pressHook_ = std::move(hook); }

  // A 1-pixel frame round a fill, over the whole surface: a colour swatch.
  static void PaintFramed(Surface& g, Color fill);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  PicturePtr Render() const;

  PicturePtr sheet_;
  PaintHook paintHook_;
  PressHook pressHook_;
};
