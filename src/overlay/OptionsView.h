#pragma once

#include <QString>
#include <functional>

class QWidget;

#include "settings/OptionIds.h"

// What the overlay and the windows beside it know of the main window: the option texts
// the overlay draws by, the texts it writes on the grid, the number fields it keeps in
// step with the grid, and the window itself for the few who show, paint or picture it.
// The application binds it at start-up; until then every text reads empty, every write
// goes nowhere and there is no main window, so each part can be used on its own.
namespace OptionsView {

using OptionControls::Option;

struct Binding {
  std::function<QString(Option)> Text;                  // an option control's text as it stands
  std::function<void(Option, const QString&)> Write;    // runs the control's handler, as typing would
  std::function<QString()> Title;        // CWGridTitle, lines separated by carriage returns
  std::function<QString()> Footer;       // CWGridFooter
  std::function<bool()> Indicator;       // CWIndicator
  std::function<int()> MainWindowWidth;  // content width of the main window
  std::function<bool()> MainWindowExists;
  std::function<QWidget*()> MainWindow;  // made on first use
  std::function<void(int)> ShowPage;     // shows that page of its tab panel
  std::function<void()> RepaintSwatch;   // the colour swatch paints the grid colour anew
};

void Bind(Binding binding);
const Binding& Bound();

QString Text(Option option);
void Write(Option option, const QString& text);
QString Title();
QString Footer();
bool Indicator();
int MainWindowWidth();

// The main window, made if need be; nullptr while nothing is bound.
QWidget* MainWindow();
// Shows that page of the main window's tab panel (made if need be).
void ShowPage(int page);
// Repaint the whole main window, or its colour swatch, when the window exists.
void RepaintMainWindow();
void RepaintSwatch();

}  // namespace OptionsView
