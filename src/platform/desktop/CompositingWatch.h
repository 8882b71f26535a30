#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QWidget;

// Whether a compositing manager shows per-pixel translucency, and when that changes.
// The desktop keeps one (Desktop::Compositing); the real one learns the answer from the
// window system once and then follows the events it sends as a manager comes or goes,
// so that asking costs no request. This one is a desktop where nothing tells: always
// composited, never changing.
class CompositingWatch : public QObject {
  Q_OBJECT
 public:
  // On the screen of the window (the default screen without one).
  virtual bool Composited(const QWidget* window = nullptr);

 signals:
  // A compositing manager came or went.
  void Changed();
};

// The watch the real desktop keeps is the window system's, which only a floor above
// this one speaks: app/ binds its maker at start-up (NativeWindow::WatchCompositing).
// Until then the real desktop keeps the plain watch.
namespace RealCompositing {

struct Binding {
  std::function<std::unique_ptr<CompositingWatch>()> Make;
};

void Bind(Binding binding);

// The watch the real desktop takes when first asked: the bound maker's, else the plain one.
std::unique_ptr<CompositingWatch> Watch();

}  // namespace RealCompositing
