#pragma once

#include <QString>
#include <functional>

// What the overlay knows of the main window: the option words it draws by, the texts
// it writes on the grid, and the number fields it keeps in step with the grid. The
// application binds it at start-up; until then every word reads empty and every
// write goes nowhere, so the overlay can be drawn on its own.
namespace OptionsView {

struct Binding {
  std::function<QString()> Shape;         // CWShape
  std::function<QString()> Ratio;         // CWRatio
  std::function<QString()> Aspect;        // CWAspect
  std::function<QString()> Title;         // CWGridTitle, lines separated by carriage returns
  std::function<QString()> Footer;        // CWGridFooter
  std::function<bool()> Indicator;        // CWIndicator
  std::function<int()> MainWindowWidth;   // content width of the main window
  // Each write runs the field's handler, as the user's typing would.
  std::function<void(const QString&)> WriteGridWidth;   // CWGridWidth
  std::function<void(const QString&)> WriteGridHeight;  // CWGridHeight
  std::function<void(const QString&)> WriteBorder;      // CWBorder
};

void Bind(Binding binding);
const Binding& Bound();

QString Shape();
QString Ratio();
QString Aspect();
QString Title();
QString Footer();
bool Indicator();
int MainWindowWidth();
void WriteGridWidth(const QString& text);
void WriteGridHeight(const QString& text);
void WriteBorder(const QString& text);

}  // namespace OptionsView
