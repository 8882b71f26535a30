#include "overlay/MyOverlay.h"
#include "platform/Numbers.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

namespace {

// Adds the entry of the line at picture row or column `position` to `list`, in the
// unit the coordinates window shows. Values count from the grid's first row or column.
void AddEntry(QString& list, int position, int extent, const QString& userSize, int progression) {
  const QString& choice = DataWindow::Instance()->DisplayChoice;
  const double v = static_cast<double>(position) - CM::GridXYOrigin + 1;
  // Equal and Fibonacci divisions drawn inward list in drawing order; every other
  // figure puts the latest line first.
  const bool atEnd = (CM::Ratio == 1 || CM::Ratio == 1.1235) && progression == 1;

  QString entry;
  if (choice == LM::WordPixels) {
    entry = Format(v, QStringLiteral("#####")) + QStringLiteral("  ");
  } else if (choice == LM::WordPercent) {
    if (extent == 0) return;
    entry = Format((v / extent) * 100, QStringLiteral("#####.0")) + QStringLiteral("%  ");
  } else if (choice == LM::WordUser) {
    if (extent == 0) return;
    entry = Format((v / extent) * Val(userSize), QStringLiteral("#####.0")) +
            (atEnd ? QStringLiteral(" ") : QStringLiteral("  "));
  } else {
    return;
  }
  list = atEnd ? list + entry : entry + list;
}

}  // namespace

void MyOverlay::ListYCoordinatesHor(int y) {
  DataWindow* dw = DataWindow::Instance();
  AddEntry(dw->DWCoordinatesY, y, CM::GridHeight, dw->DWUserHeight, CM::ProgressionH);
}

void MyOverlay::ListXCoordinatesVer(int x) {
  DataWindow* dw = DataWindow::Instance();
  AddEntry(dw->DWCoordinatesX, x, CM::GridWidth, dw->DWUserWidth, CM::ProgressionV);
}
