#include "platform/floating/AnsweredExposures.h"

#include <QEvent>
#include <QWindow>
#include <utility>

#include "platform/x11/NativeWindow.h"

void AnsweredExposures::Put(std::uint32_t mark, const QRegion& area) {
  mark_ = mark;
  put_ = area;
}

bool AnsweredExposures::Answered(const void* event, std::uint32_t window) {
  const std::optional<NativeWindow::WindowReport> report = NativeWindow::ReportOf(event, window);
  if (!report) return false;
  const bool answered = mark_ && report->Before(*mark_) && (QRegion(report->area) - put_).isEmpty();
  if (report->exposure) return answered;
  // Qt makes up an exposure of the whole window for a report that shrinks it.
  const QSize size = report->area.size();
  const bool shrunk =
      !reported_.isEmpty() && (size.width() < reported_.width() || size.height() < reported_.height());
  reported_ = size;
  madeUpAnswered_ = shrunk && answered;
  return false;
}

void AnsweredExposures::Watch(QWindow* window) {
  if (window == watched_) return;
  if (watched_) watched_->removeEventFilter(this);
  watched_ = window;
  if (window) window->installEventFilter(this);
  // A new native window: nothing reported of it, nothing put yet.
  mark_.reset();
  put_ = QRegion();
  reported_ = QSize();
  madeUpAnswered_ = false;
}

bool AnsweredExposures::eventFilter(QObject* watched, QEvent* event) {
  // Qt hands on the exposure it makes up right after the report it makes it for.
  if (watched == watched_ && event->type() == QEvent::Expose) return std::exchange(madeUpAnswered_, false);
  return false;
}
