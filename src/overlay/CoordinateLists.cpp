#include "overlay/CoordinateLists.h"

#include <QLineEdit>

#include "platform/Numbers.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

namespace {

// Adds the entry of the line at picture row or column `position` to `list`, in the
// unit the coordinates window shows. Values count from the grid's first row or column.
void AddEntry(const QString& choice, QString& list, int position, int origin, int extent, const QString& userSize,
              int progression) {
  const double v = static_cast<double>(position) - origin + 1;
  // Equal and Fibonacci divisions drawn inward list in drawing order; every other
  // figure puts the latest line first.
  const bool atEnd = (CM::Figure.Ratio == 1 || CM::Figure.Ratio == 1.1235) && progression == 1;

  QString entry;
  if (choice == LM::Text(LM::WordPixels)) {
    entry = Format(v, QStringLiteral("#####")) + QStringLiteral("  ");
  } else if (choice == LM::Text(LM::WordPercent)) {
    if (extent == 0) return;
    entry = Format((v / extent) * 100, QStringLiteral("#####.0")) + QStringLiteral("%  ");
  } else if (choice == LM::Text(LM::WordUser)) {
    if (extent == 0) return;
    entry = Format((v / extent) * Val(userSize), QStringLiteral("#####.0")) +
            (atEnd ? QStringLiteral(" ") : QStringLiteral("  "));
  } else {
    return;
  }
  list = atEnd ? list + entry : entry + list;
}

}  // namespace

void ListYCoordinatesHor(FigurePass& pass, int y) {
  DataWindow& dw = pass.Entries;
  AddEntry(dw.DisplayChoice, dw.ListY, y, pass.Origin, pass.Height, dw.DWUserHeight()->text(), CM::Figure.ProgressionH);
}

void ListXCoordinatesVer(FigurePass& pass, int x) {
  DataWindow& dw = pass.Entries;
  AddEntry(dw.DisplayChoice, dw.ListX, x, pass.Origin, pass.Width, dw.DWUserWidth()->text(), CM::Figure.ProgressionV);
}
