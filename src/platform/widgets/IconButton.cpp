/*
 * Paints a button in layers: background, bevel, picture, caption, focus frame, each over the one
 * before. The picture, bevel and background setters store their value and ask for a repaint; a
 * picture set by name is loaded by Picture(), which both sizeHint and painting call, and is then
 * kept. ShownText works out the caption's visible form afresh for painting and for the tooltip, so
 * the two agree. Enter and move hooks run after the base class has handled the event, the wheel
 * hook before it.
 */
#include "platform/widgets/IconButton.h"

#include <QEnterEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include "platform/drawing/IconStore.h"
#include "platform/widgets/FittedText.h"
#include "platform/widgets/WheelSteps.h"

IconButton::IconButton(QWidget* parent) : QAbstractButton(parent) {
  // Move events must come without a pressed button too.
  setMouseTracking(true);
}

void IconButton::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  pictureName_.clear();
  // Marks the picture as read, or a name still waiting from SetPictureNamed would make Picture()
  // replace this pixmap with one from the store.
  pictureRead_ = true;
  update();
}

void IconButton::SetPictureNamed(const QString& name) {
  picture_ = QPixmap();
  pictureName_ = name;
  pictureRead_ = false;
  update();
}

const QPixmap& IconButton::Picture() const {
  if (!pictureRead_) {
    picture_ = IconStore::Icon(pictureName_);
    // Set whatever the store returned, so a name that yields a null pixmap is looked up once and
    // not at every paint.
    pictureRead_ = true;
  }
  return picture_;
}

void IconButton::SetBevel(Bevel bevel) {
  bevel_ = bevel;
  update();
}

void IconButton::SetBackground(const QColor& color) {
  background_ = color;
  update();
}

QSize IconButton::sizeHint() const {
  const QPixmap& picture = Picture();
  QSize size = picture.isNull() ? QSize(16, 16) : picture.deviceIndependentSize().toSize();
  // Picture and caption share one centre, so the larger extent counts, not the sum: a 16 by 16
  // picture with a caption 40 wide and 13 high gives 40 by 16, then 48 by 24 with the margin.
  if (!text().isEmpty()) size = size.expandedTo(QSize(fontMetrics().horizontalAdvance(text()), fontMetrics().height()));
  return size + QSize(8, 8);
}

void IconButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool sunken = isDown() || isChecked();

  if (background_.isValid()) painter.fillRect(rect(), background_);

  if (bevel_ != Bevel::None) {
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    if (bevel_ == Bevel::Small) {
      // A thin frame: the small bevel is no more than an outline that sinks when pressed.
      const QColor light = palette().color(QPalette::Light);
      const QColor dark = palette().color(QPalette::Dark);
      const QRect r = rect().adjusted(0, 0, -1, -1);
      // A button with its own background keeps that colour while pressed; only one without gets
      // the pressed fill.
      if (!background_.isValid() && sunken) painter.fillRect(rect(), palette().color(QPalette::Midlight));
      painter.setPen(sunken ? dark : light);
      painter.drawLine(r.topLeft(), r.topRight());
      painter.drawLine(r.topLeft(), r.bottomLeft());
      painter.setPen(sunken ? light : dark);
      painter.drawLine(r.bottomLeft(), r.bottomRight());
      painter.drawLine(r.topRight(), r.bottomRight());
    } else {
      // The panel is drawn over the background fill, so it takes the same colour through the
      // palette.
      if (background_.isValid()) option.palette.setColor(QPalette::Button, background_);
      style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
    }
  } else if (sunken) {
    // Black at alpha 40 of 255 darkens what lies below by about 16%; drawn before the picture, it
    // leaves the picture's own colours alone.
    painter.fillRect(rect(), QColor(0, 0, 0, 40));
  }

  // With a bevel, pressing moves picture and caption one pixel right and down: a 16-pixel picture
  // in a 40-pixel button goes from x 12 to 13. Without one they stay put.
  const int shift = (sunken && bevel_ != Bevel::None) ? 1 : 0;
  const QPixmap& picture = Picture();
  if (!picture.isNull()) {
    const QSize size = picture.deviceIndependentSize().toSize();
    const QPoint at((width() - size.width()) / 2 + shift, (height() - size.height()) / 2 + shift);
    if (isEnabled()) {
      painter.drawPixmap(at, picture);
    } else {
      QStyleOption option;
      option.initFrom(this);
      painter.drawPixmap(at, style()->generatedIconPixmap(QIcon::Disabled, picture, &option));
    }
  }
  if (!text().isEmpty()) {
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(rect().translated(shift, shift), Qt::AlignCenter | Qt::TextSingleLine, ShownText());
  }
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

// Inside the one-pixel outline.
QString IconButton::ShownText() const {
  const QRect line = FittedText::LineIn(rect().adjusted(1, 1, -1, -1), fontMetrics(), Qt::AlignVCenter);
  const int room = FittedText::ShownPart(this, line).width();
  if (FittedText::Fits(text(), fontMetrics(), room, Qt::AlignHCenter)) return text();
  return FittedText::Elided(text(), fontMetrics(), room);
}

bool IconButton::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && !text().isEmpty() &&
      FittedText::ShowWholeText(this, static_cast<QHelpEvent*>(event), text(), ShownText()))
    return true;
  return QAbstractButton::event(event);
}

void IconButton::wheelEvent(QWheelEvent* event) {
  const QPoint steps = WheelSteps(event);
  const QPoint at = event->position().toPoint();
  // The hook gets the position in the button's coordinates. With no hook, or one answering false,
  // the base class handles the event, which leaves it ignored so that a parent can take it.
  if (wheelHook_ && wheelHook_(at.x(), at.y(), steps.x(), steps.y())) {
    event->accept();
    return;
  }
  QAbstractButton::wheelEvent(event);
}

void IconButton::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  if (enterHook_) enterHook_();
}

void IconButton::mouseMoveEvent(QMouseEvent* event) {
  QAbstractButton::mouseMoveEvent(event);
  if (moveHook_) {
    const QPoint at = event->position().toPoint();
    moveHook_(at.x(), at.y());
  }
}
