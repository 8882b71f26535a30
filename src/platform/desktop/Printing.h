#pragma once

#include <QImage>
#include <memory>

// A printer setup as the program fills it before the dialogs: orientation and the
// largest resolutions (dots per inch) it asks the printer for.
struct PrintSetup {
  bool Landscape = false;
  int MaxHorizontalResolution = 0;
  int MaxVerticalResolution = 0;
};

// The printer and its dialogs.
class Printer {
 public:
  virtual ~Printer() = default;
  // The page-setup dialog; false when the user declines it. May change the setup.
  virtual bool PageSetupDialog(PrintSetup& setup) = 0;
  enum class Outcome { Printed, Cancelled, Failed };
  // The print dialog; when the user accepts it, draws picture at its own size with
  // its top left at the page's origin: that one drawing is the printed page.
  virtual Outcome PrintDialogAndDraw(const PrintSetup& setup, const QImage& picture) = 0;
};

// The printer of the desktop in place (platform/desktop/Desktop.h).
Printer& CurrentPrinter();
