#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "texts/LanguageModule.h"

// Where each text step of a language writes, in the order the steps run. Every
// language runs the same steps on the same targets; a language's table (texts/
// tables/) gives only the texts, by step number. Step 1 records the language's
// name, step 399 refills the option lists and has no text.
namespace TextSteps {

// The window (or other holder) that a step's target lives in.
enum class Holder : std::uint8_t {
  Module,  // LanguageModule's own texts
  MenuBar,
  ControlWindow,
  DataWindow,
  PaletteWindow,
  PaletteHelpWindow,
  ZoomWindow,
  AboutBox,
};

// What a step writes, and so what kind of object its target must be.
enum class Property : std::uint8_t {
  LanguageName,  // LanguageModule::Choice.LanguageSetting
  MenuText,      // a menu entry's text (a menu's own entry: its title)
  WindowTitle,   // the holder window's title; the step names no control
  LabelText,     // a QLabel's text
  BoxText,       // an option box's text, written as code writes it (its handler runs)
  InitialValue,  // an option box's initial value, kept beside its rows
  TabCaption,    // a page caption of the tab panel, the page given by Index
  HelpTag,       // a widget's help tag
  Caption,       // a check box's or button's caption
  AreaText,      // a multi-line text area's text
  WordText,      // a word of the language's vocabulary
  Refill,        // the option lists refilled, the menus retitled
};

struct Step {
  int Number;
  Holder Where;
  const char* Name;  // the control or menu entry, or the Word; nullptr where none is named
  Property What;
  int Index = 0;            // the page of a TabCaption step
  std::optional<LanguageModule::Word> Word = {};  // the word of a WordText step
};

// The 385 steps in the order they run, numbers rising from 1 to 399.
std::span<const Step> All();

// Step 165 writes the shape row's label in some languages and the shape box's text
// in others: the step as a language of the first kind or of the second kind runs it.
const Step& ForLanguage(const Step& step, bool shapeBoxAt165);

}  // namespace TextSteps
