#pragma once

#include <QString>
#include <array>

// The main window's size modes, in the order the size-mode button steps through them:
// each shows the tab panel down to its own row group. The name is the same in every
// language and is what ControlModule::Figure.CWHeight and the settings file hold.
struct SizeMode {
  const char* Name;
  int Height;         // of the window's content and its tab panel
  int RestoredWidth;  // the width a settings file restores it at; 0 for ControlModule::Figure.CWWidth
};

inline constexpr std::array<SizeMode, 4> kSizeModes = {{
    {"Basic", 277, 0},
    {"Advanced", 418, 0},
    {"Expert", 534, 0},
    // A restored icon mode shows the icon column alone.
    {"Icons", 702, 28},
}};

// The mode the window is made in, and the one the factory reset names.
inline constexpr const char* kFirstSizeMode = kSizeModes[0].Name;

// The mode of exactly that name, or nullptr.
const SizeMode* SizeModeNamed(const QString& name);
