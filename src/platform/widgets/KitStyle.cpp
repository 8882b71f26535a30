#include "platform/widgets/KitStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// An icon that asks the style for the real one the first time it is drawn or
// measured, then answers as that icon does.
class DeferredStandardIcon : public QIconEngine {
 public:
  DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Made().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Made().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Made().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Made().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Made().availableSizes(mode, state);
  }
  QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }
  QString key() const override { return QStringLiteral("DeferredStandardIcon"); }

 private:
  QIcon& Made() {
    if (!made_) {
      made_ = true;
      if (style_) icon_ = style_->standardIcon(which_);
    }
    return icon_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  bool made_ = false;
  QIcon icon_;
};

class KitStyle : public QProxyStyle {
 public:
  explicit KitStyle(QStyle* base) : QProxyStyle(base) {}

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    // The menu bar's overflow button. Made without an option or widget, the base
    // style's icon follows the application's layout direction, as the bar's own
    // request does.
    if (which == SP_ToolBarHorizontalExtensionButton) return QIcon(new DeferredStandardIcon(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
  }

  // The coordinates window's radio buttons were laid out for a narrower indicator
  // than the style's: half its gap before the caption lets their captions show whole.
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_RadioButtonLabelSpacing ? base / 2 : base;
  }
};

}  // namespace

void InstallKitStyle() {
  if (dynamic_cast<KitStyle*>(QApplication::style())) return;
  // A fresh copy of the chosen style to wrap: the application owns, and deletes on a
  // change of style, the one it has.
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  if (!base) return;
  QApplication::setStyle(new KitStyle(base));
}
