#include "overlay/OptionsView.h"

namespace OptionsView {
namespace {

Binding& Current() {
  static Binding binding;
  return binding;
}

template <typename R, typename... A>
R Ask(const std::function<R(A...)>& f, A... args) {
  if (f) return f(args...);
  return R();
}

}  // namespace

void Bind(Binding binding) { Current() = std::move(binding); }
const Binding& Bound() { return Current(); }

QString Shape() { return Ask(Current().Shape); }
QString Ratio() { return Ask(Current().Ratio); }
QString Aspect() { return Ask(Current().Aspect); }
QString AxisH() { return Ask(Current().AxisH); }
QString AxisV() { return Ask(Current().AxisV); }
QString ProgressionH() { return Ask(Current().ProgressionH); }
QString ProgressionV() { return Ask(Current().ProgressionV); }
QString GridWidth() { return Ask(Current().GridWidth); }
QString GridHeight() { return Ask(Current().GridHeight); }
QString LineCountH() { return Ask(Current().LineCountH); }
QString LineCountV() { return Ask(Current().LineCountV); }
QString Title() { return Ask(Current().Title); }
QString Footer() { return Ask(Current().Footer); }
bool Indicator() { return Ask(Current().Indicator); }
int MainWindowWidth() { return Ask(Current().MainWindowWidth); }
void WriteGridWidth(const QString& text) { Ask<void, const QString&>(Current().WriteGridWidth, text); }
void WriteGridHeight(const QString& text) { Ask<void, const QString&>(Current().WriteGridHeight, text); }
void WriteBorder(const QString& text) { Ask<void, const QString&>(Current().WriteBorder, text); }

}  // namespace OptionsView
