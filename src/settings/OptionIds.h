#pragma once

// The main window's fifteen option controls by name, in the settings file's order.
// Their table, which reaches the controls themselves, is controlwindow/OptionControls;
// the ids alone are here, so that the overlay and the settings can name an option
// without knowing the main window.
namespace OptionControls {

enum class Option {
  CWAspect,
  CWAxisH,
  CWAxisV,
  CWBorder,
  CWBorderType,
  CWBrush,
  CWProgressionH,
  CWProgressionV,
  CWGridWidth,
  CWGridHeight,
  CWLineCountH,
  CWLineCountV,
  CWOrientation,
  CWRatio,
  CWShape,
};
inline constexpr int kOptionCount = 15;
inline int IndexOf(Option id) { return static_cast<int>(id); }

}  // namespace OptionControls
