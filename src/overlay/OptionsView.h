#pragma once

#include <QString>
#include <functional>

#include "settings/OptionIds.h"

// What the overlay knows of the main window: the option texts it draws by, the texts
// it writes on the grid, and the number fields it keeps in step with the grid. The
// application binds it at start-up; until then every text reads empty and every
// write goes nowhere, so the overlay can be drawn on its own.
namespace OptionsView {

using OptionControls::Option;

struct Binding {
  std::function<QString(Option)> Text;                  // an option control's text as it stands
  std::function<void(Option, const QString&)> Write;    // runs the control's handler, as typing would
  std::function<QString()> Title;        // CWGridTitle, lines separated by carriage returns
  std::function<QString()> Footer;       // CWGridFooter
  std::function<bool()> Indicator;       // CWIndicator
  std::function<int()> MainWindowWidth;  // content width of the main window
};

void Bind(Binding binding);
const Binding& Bound();

QString Text(Option option);
void Write(Option option, const QString& text);
QString Title();
QString Footer();
bool Indicator();
int MainWindowWidth();

}  // namespace OptionsView
