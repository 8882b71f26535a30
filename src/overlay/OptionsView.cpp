/*
 * Forwards each call to a callback in one shared Binding, which Bind replaces as a whole. Ask
 * stands between them, so a callback that was not set yields a default value: empty text, 0, false
 * or nullptr.
 */
#include "overlay/OptionsView.h"
#include "platform/base/ViewBinding.h"

#include <QWidget>

namespace OptionsView {
namespace {

Binding& Current() { return BoundFunctions<Binding>(); }

template <typename R, typename... A>
R Ask(const std::function<R(A...)>& f, A... args) {
  if (f) return f(args...);
  return R();
}

}  // namespace

void Bind(Binding binding) { Current() = std::move(binding); }
const Binding& Bound() { return Current(); }

QString Text(Option option) { return Ask(Current().Text, option); }
// The template arguments are spelled out because deduction would give QString for text, in
// conflict with the callback's const QString&.
void Write(Option option, const QString& text) { Ask<void, Option, const QString&>(Current().Write, option, text); }
QString Title() { return Ask(Current().Title); }
QString Footer() { return Ask(Current().Footer); }
bool Indicator() { return Ask(Current().Indicator); }
int MainWindowWidth() { return Ask(Current().MainWindowWidth); }

QWidget* MainWindow() { return Ask(Current().MainWindow); }
void ShowPage(int page) { Ask(Current().ShowPage, page); }

// Existence is asked first, since MainWindow would otherwise make the window just to repaint it.
void RepaintMainWindow() {
  if (!Ask(Current().MainWindowExists)) return;
  if (QWidget* window = MainWindow()) window->update();
}

void RepaintSwatch() {
  if (Ask(Current().MainWindowExists)) Ask(Current().RepaintSwatch);
}

}  // namespace OptionsView
