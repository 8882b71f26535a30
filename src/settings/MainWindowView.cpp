/*
 * Forwards each call to the function bound for it and tests for an empty one first, so that
 * callers need no check of their own.
 */
#include "settings/MainWindowView.h"

#include <utility>

#include "settings/SettingsFileFormat.h"
#include "platform/base/ViewBinding.h"

namespace MainWindowView {
namespace {

Binding& Current() { return BoundFunctions<Binding>(); }

}  // namespace

// Replaces the whole set at once: a member left empty in the new binding answers with its default,
// whatever was bound before.
void Bind(Binding binding) { Current() = std::move(binding); }

bool SaveLast() { return Current().SaveLast ? Current().SaveLast() : false; }

void WriteSaveLast(bool checked) {
  if (Current().WriteSaveLast) Current().WriteSaveLast(checked);
}

ControlModule::SettingsRecord Capture() {
  return Current().Capture ? Current().Capture() : ControlModule::SettingsRecord();
}

void Apply(const ControlModule::SettingsRecord& record) {
  if (Current().Apply) Current().Apply(record);
}

void FactoryReset() {
  if (Current().FactoryReset) Current().FactoryReset();
}

}  // namespace MainWindowView
