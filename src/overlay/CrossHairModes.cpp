/*
 * Keeps the cross-hair modes in one ordered table and addresses them by positions counted from 1,
 * with 0 for a name not listed. Choosing a mode stores its name in the settings, while the
 * button's picture is that of the mode after it, so the row order is also the stepping order.
 */
#include "overlay/CrossHairModes.h"

#include "settings/ControlModule.h"

const std::array<CrossHairMode, kCrossHairModeCount>& CrossHairModes() {
  // The kNoCrossHair row must stay last, since CrossHairModeAt falls back to the last position.
  static constexpr std::array<CrossHairMode, kCrossHairModeCount> kModes = {{
      {"HorVer", "lxicon15crosshorver"},
      {"Diagonal", "lxicon15crossdiag"},
      {"AVVer", "lxicon15diagavver"},
      {"AVHor", "lxicon15diagavhor"},
      {"Corner382", "lxicon15corner382"},
      {"Corner382r", "lxicon15corner382r"},
      {"Corner618", "lxicon15corner618"},
      {"Corner618r", "lxicon15corner618r"},
      {"382-382", "lxicon15382382"},
      {"618-618", "lxicon15618618"},
      {"382-382r", "lxicon15382382r"},
      {"382-618", "lxicon15382618"},
      {"Diag-382a", "lxicon15diag382a"},
      {"Diag-382b", "lxicon15diag382b"},
      {"Diag-382c", "lxicon15diag382c"},
      {"Diag-382d", "lxicon15diag382d"},
      {"Diag-618a", "lxicon15diag618a"},
      {"Diag-618b", "lxicon15diag618b"},
      {"Diag-618c", "lxicon15diag618c"},
      {"Diag-618d", "lxicon15diag618d"},
      {"0-382-1000", "lxicon1503821000"},
      {"0-500-1000", "lxicon1505001000"},
      {"0-xxx-1000", "lxicon150xxx1000"},
      {kNoCrossHair, "lxicon15crossnone"},
  }};
  return kModes;
}

int CrossHairPosition(const QString& name) {
  const auto& modes = CrossHairModes();
  for (int k = 0; k < kCrossHairModeCount; ++k) {
    // Exact and case-sensitive: the program only ever stores the names as listed.
    if (name == QLatin1String(modes[static_cast<std::size_t>(k)].Name)) return k + 1;
  }
  return 0;
}

const CrossHairMode& CrossHairModeAt(int position) {
  if (position < 1 || position > kCrossHairModeCount) position = kCrossHairModeCount;
  return CrossHairModes()[static_cast<std::size_t>(position - 1)];
}

int NextCrossHairPosition(int position) {
  // The last position wraps to 1, and 0 from an unknown name also gives 1.
  return position >= 1 && position < kCrossHairModeCount ? position + 1 : 1;
}

// At position 1, HorVer, this is lxicon15crossdiag, the picture of position 2.
QString CrossHairButtonIcon(int position) {
  return QLatin1String(CrossHairModeAt(NextCrossHairPosition(position)).IconName);
}

void ChooseCrossHairMode(int position) {
  // Keeps the stored mode, where CrossHairModeAt's fallback would replace it with kNoCrossHair.
  if (position < 1 || position > kCrossHairModeCount) return;
  ControlModule::CWCrossHair = QLatin1String(CrossHairModeAt(position).Name);
}
