/*
 * Sorts a window's exposures into those its last paint already answered and those Qt must see.
 * Answered checks each native report against the mark and area from Put, and may arm a flag that
 * eventFilter spends on Qt's own Expose event; Watch clears both.
 */
#include "platform/floating/AnsweredExposures.h"

#include <QEvent>
#include <QWindow>
#include <utility>

#include "platform/x11/NativeWindow.h"

using NativeWindow::WindowReport;

void AnsweredExposures::Put(std::uint32_t mark, const QRegion& area) {
  mark_ = mark;
  put_ = area;
}

bool AnsweredExposures::Answered(const void* event, std::uint32_t window) {
  const std::optional<WindowReport> report = NativeWindow::ReportOf(event, window);
  if (!report) return false;
  // With no put since Watch, mark_ is empty and nothing counts as answered.
  const bool answered = mark_ && report->Before(*mark_) && (QRegion(report->area) - put_).isEmpty();
  switch (report->kind) {
    case WindowReport::kExposure: {
      const bool dropped = answered && !(report->last && runPassed_);
      // Passed, dropped, last: the first sets this, the drop keeps it, so the last passes even if
      // answered and clears it.
      runPassed_ = !report->last && (runPassed_ || !dropped);
      if (!dropped) madeUpAnswered_ = false;
      return dropped;
    }
    case WindowReport::kSize: {
      const QSize size = report->area.size();
      // One smaller side is enough: 100x80 to 120x60 counts as shrunk.
      const bool shrunk =
          !reported_.isEmpty() && (size.width() < reported_.width() || size.height() < reported_.height());
      reported_ = size;
      madeUpAnswered_ = shrunk && answered;
      return false;
    }
    case WindowReport::kMapped:
    case WindowReport::kUnmapped:
      madeUpAnswered_ = false;
      return false;
  }
  return false;
}

void AnsweredExposures::Watch(QWindow* window) {
  if (window != watched_) {
    if (watched_) watched_->removeEventFilter(this);
    watched_ = window;
    if (window) window->installEventFilter(this);
  }
  // Cleared even for the same QWindow, whose native window may be new.
  mark_.reset();
  put_ = QRegion();
  reported_ = QSize();
  madeUpAnswered_ = false;
  runPassed_ = false;
}

bool AnsweredExposures::eventFilter(QObject* watched, QEvent* event) {
  // Reading the flag clears it, so one shrink drops at most one Expose.
  if (watched == watched_ && event->type() == QEvent::Expose) return std::exchange(madeUpAnswered_, false);
  return false;
}
