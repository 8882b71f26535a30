#pragma once

#include <functional>

namespace ControlModule {
struct SettingsRecord;
}

// What the settings files know of the main window that shows them and of the overlay
// it drives: its "Open with last settings used" box, the settings as the two hold
// them, writing a settings record into them, and the factory reset. The application
// binds it at start-up; until then the box reads unchecked, the settings read as a
// record of nothing, and writing, applying or resetting goes nowhere.
namespace MainWindowView {

struct Binding {
  std::function<bool()> SaveLast;
  std::function<void(bool)> WriteSaveLast;
  std::function<ControlModule::SettingsRecord()> Capture;
  std::function<void(const ControlModule::SettingsRecord&)> Apply;
  std::function<void()> FactoryReset;
};

void Bind(Binding binding);

bool SaveLast();
void WriteSaveLast(bool checked);
ControlModule::SettingsRecord Capture();
void Apply(const ControlModule::SettingsRecord& record);
void FactoryReset();

}  // namespace MainWindowView
