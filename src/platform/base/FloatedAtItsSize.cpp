#include "platform/base/FloatedAtItsSize.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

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
  if (floated->mapping_) {
    floated->given_.push_back(size);
    if (floated->tiled_) return window.setFixedSize(size);
  }
  window.setMinimumSize(least);
  window.setMaximumSize(most);
  window.resize(size);
}

void FloatedAtItsSize::Free() {
  if (mapping_) mapping_->removeEventFilter(this);
  mapping_ = nullptr;
  given_.clear();
  window_.setMinimumSize(least_);
  window_.setMaximumSize(most_);
}

bool FloatedAtItsSize::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && !event->spontaneous()) {
    // A show from code comes before Qt maps the window and writes its hints again.
    if (event->type() == QEvent::Show) {
      QWindow* native = window_.windowHandle();
      if (!native || native == mapping_) return false;
      Free();
      mapping_ = native;
      native->installEventFilter(this);
      given_.push_back(window_.size());
      shownAt_ = window_.pos();
      if (tiled_) window_.setFixedSize(window_.size());
    } else if (event->type() == QEvent::Hide) {
      Free();
    }
    return false;
  }
  if (watched != mapping_ || event->type() != QEvent::Expose || !mapping_->isExposed()) return false;
  // Qt takes the size a window manager gave the window before it hears of the map.
  const QSize size = window_.size();
  const bool tiled = !tiled_ && std::find(given_.begin(), given_.end(), size) == given_.end();
  const QSize own = given_.back();
  const QPoint at = shownAt_;
  Free();
  if (tiled) {
    // Shown again at its own size, fixed, once Qt has handled this exposure: the manager
    // takes it on anew, floating.
    tiled_ = true;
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
  return false;
}
