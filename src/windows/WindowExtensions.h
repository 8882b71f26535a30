#pragma once

#include <cstdint>

class QWidget;

// The always-on-top property every window carries. It is inert: the answer is always
// false and setting it changes nothing, so no caller may rely on a window staying on
// top. Its callers use it as if it were live (the settings file stores the main
// window's answer, the Always on Top item and the problem report set it).
namespace WindowExtensions {

bool Topmost(const QWidget& window);
void SetTopmost(QWidget& window, bool value);

// Whether the window carries the given extended style bit; never looks.
bool TestWindowStyleEx(const QWidget& window, std::int32_t styleBit);

}  // namespace WindowExtensions
