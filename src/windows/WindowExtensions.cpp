#include "windows/WindowExtensions.h"

namespace WindowExtensions {
namespace {
// The extended-style bit that marks a topmost window.
constexpr std::int32_t kTopmostStyle = 8;
}  // namespace

bool Topmost(const QWidget& window) { return TestWindowStyleEx(window, kTopmostStyle); }

void SetTopmost(QWidget& /*window*/, bool /*value*/) {}

bool TestWindowStyleEx(const QWidget& /*window*/, std::int32_t /*styleBit*/) { return false; }

}  // namespace WindowExtensions
