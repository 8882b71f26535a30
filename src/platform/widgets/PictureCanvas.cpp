/*
 * Paints a picture at the widget's origin, taken from the kept sheet or, once a paint hook is set,
 * rendered anew by that hook. Shown picks between the two, and painting goes through it.
 */
#include "platform/widgets/PictureCanvas.h"

#include <QMouseEvent>
#include <QPainter>

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

const PicturePtr& PictureCanvas::Sheet() {
  // A new size brings a new sheet, and nothing drawn on the old one is carried over: after a
  // resize from 100 by 20 to 120 by 20 the caller must draw again.
  if (!sheet_ || sheet_->Width() != width() || sheet_->Height() != height())
    sheet_ = Picture::Create(width(), height());
  return sheet_;
}

PicturePtr PictureCanvas::Shown() const { return paintHook_ ? Render() : sheet_; }

void PictureCanvas::SetPaintHook(PaintHook hook) {
  paintHook_ = std::move(hook);
  // A hook's picture covers every pixel: nothing of the parent needs painting below.
  // A kept picture may not (none yet, or of a size the canvas no longer has).
  setAttribute(Qt::WA_OpaquePaintEvent, static_cast<bool>(paintHook_));
}

void PictureCanvas::PaintFramed(Surface& g, Color fill) {
  g.ForeColor = kFrameColor;
  g.FillRect(0, 0, g.Width(), g.Height());
  g.ForeColor = fill;
  g.FillRect(1, 1, g.Width() - 2, g.Height() - 2);
}

// Needs a paint hook, which Shown checks first: calling an empty std::function throws.
PicturePtr PictureCanvas::Render() const {
  PicturePtr picture = Picture::Create(width(), height());
  if (!picture) return nullptr;
  Surface g(picture);
  g.ForeColor = Color::FromQColor(palette().color(QPalette::Window));
  g.FillRect(0, 0, g.Width(), g.Height());
  paintHook_(g);
  return picture;
}

void PictureCanvas::paintEvent(QPaintEvent*) {
  const PicturePtr picture = Shown();
  if (!picture) return;
  QPainter painter(this);
  painter.drawImage(0, 0, picture->Image());
}

void PictureCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (pressHook_ && pressHook_(at.x(), at.y())) {
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}
