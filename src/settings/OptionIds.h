#pragma once

// The main window's fifteen option controls by name, in the settings file's order.
// Their table, which reaches the controls themselves, is controlwindow/OptionControls;
// the ids and their fields in the settings file alone are here, so that the overlay
// and the settings can name an option, and the settings file place it, without
// knowing the main window.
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

// The option's field in the settings file: the fourteen before the shape open the
// file in this order; the shape comes later, as field 27.
inline constexpr int kLeadingOptionFields = 14;
inline int SettingsField(Option id) { return id == Option::CWShape ? 27 : IndexOf(id) + 1; }

}  // namespace OptionControls
