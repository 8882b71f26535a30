#include "overlay/FrameOff.h"

#include "overlay/MyOverlay.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

FrameOff::FrameOff() : kept_(ControlModule::BorderType) {
  ControlModule::BorderType = LanguageModule::Text(LanguageModule::WordNoBorder);
  if (ControlModule::o) ControlModule::o->RedrawGrid();
}

FrameOff::~FrameOff() {
  ControlModule::BorderType = kept_;
  if (ControlModule::o) ControlModule::o->RedrawGrid();
}
