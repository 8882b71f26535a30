/*
 * Swaps a word in the shared settings and redraws. The setting must change before each redraw,
 * because RedrawAppBorder reads it while drawing; without an overlay only the setting changes.
 */
#include "overlay/FrameOff.h"

#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

FrameOff::FrameOff() : kept_(ControlModule::Figure.BorderType) {
  ControlModule::Figure.BorderType = LanguageModule::Text(LanguageModule::WordNoBorder);
  if (ControlModule::Pictures.o) ControlModule::Pictures.o->RedrawGrid();
}

FrameOff::~FrameOff() {
  ControlModule::Figure.BorderType = kept_;
  if (ControlModule::Pictures.o) ControlModule::Pictures.o->RedrawGrid();
}
