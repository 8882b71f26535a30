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
  std::function<QString()> AxisH;         // CWAxisH
  std::function<QString()> AxisV;         // CWAxisV
  std::function<QString()> ProgressionH;  // CWProgressionH
  std::function<QString()> ProgressionV;  // CWProgressionV
  // The number fields' texts as they stand.
  std::function<QString()> GridWidth;     // CWGridWidth
  std::function<QString()> GridHeight;    // CWGridHeight
  std::function<QString()> LineCountH;    // CWLineCountH
  std::function<QString()> LineCountV;    // CWLineCountV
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
QString AxisH();
QString AxisV();
QString ProgressionH();
QString ProgressionV();
QString GridWidth();
QString GridHeight();
QString LineCountH();
QString LineCountV();
QString Title();
QString Footer();
bool Indicator();
int MainWindowWidth();
void WriteGridWidth(const QString& text);
void WriteGridHeight(const QString& text);
void WriteBorder(const QString& text);

}  // namespace OptionsView
