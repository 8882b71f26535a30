#include "platform/base/FloatedAtItsSize.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace {

// One a window, found by its name.
constexpr char kName[] = "FloatedAtItsSize";

}  // namespace

FloatedAtItsSize::FloatedAtItsSize(QWidget& window)
    : QObject(&window), window_(window), least_(window.minimumSize()), most_(window.maximumSize()) {
  setObjectName(QLatin1String(kName));
  window.installEventFilter(this);
}

void FloatedAtItsSize::Size(QWidget& window, QSize size, QSize least, QSize most) {
  auto* floated =
      static_cast<FloatedAtItsSize*>(window.findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly));
  if (!floated) floated = new FloatedAtItsSize(window);
  floated->least_ = least;
  floated->most_ = most;
  floated->given_.push_back(size);
  if (floated->fixed_) return window.setFixedSize(size);
  window.setMinimumSize(least);
  window.setMaximumSize(most);
  window.resize(size);
}

void FloatedAtItsSize::Watch() {
  QWindow* native = window_.windowHandle();
  if (!native || native == watched_) return;
  if (watched_) watched_->removeEventFilter(this);
  watched_ = native;
  native->installEventFilter(this);
}

bool FloatedAtItsSize::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    // A show from code comes before Qt maps the window and writes its hints again.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
      Watch();
      stood_ = window_.pos();
      if (tiled_ && !fixed_) {
        fixed_ = true;
        window_.setFixedSize(window_.size());
      }
    } else if (event->type() == QEvent::Resize && !unexposed_ && !takingOn_) {
      given_.push_back(window_.size());
    }
    return false;
  }
  if (watched != watched_ || event->type() != QEvent::Expose) return false;
  if (!watched_->isExposed()) {
    if (!unexposed_) stood_ = window_.pos();
    unexposed_ = true;
  } else if (unexposed_) {
    // A manager taking the window on gives it its size with the map, before or after it:
    // what Qt read with the exposure it hands on first, then this.
    unexposed_ = false;
    takingOn_ = true;
    QMetaObject::invokeMethod(this, &FloatedAtItsSize::Exposed, Qt::QueuedConnection);
  }
  return false;
}

void FloatedAtItsSize::Exposed() {
  if (!std::exchange(takingOn_, false)) return;
  const QSize size = window_.size();
  const bool tiled = !given_.empty() && std::find(given_.begin(), given_.end(), size) == given_.end();
  const QSize own = tiled ? given_.back() : size;
  given_.assign(1, own);
  if (fixed_) {
    fixed_ = false;
    window_.setMinimumSize(least_);
    window_.setMaximumSize(most_);
  }
  if (!tiled) return;
  // Shown again at its own size, fixed, once Qt has handled this exposure: the manager
  // takes it on anew, floating.
  tiled_ = true;
  const QPoint at = stood_;
  QMetaObject::invokeMethod(
      this,
      [this, own, at] {
        window_.hide();
        window_.resize(own);
        window_.move(at);
        window_.show();
      },
      Qt::QueuedConnection);
}
