#include "platform/Printing.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <utility>

namespace {

// Qt's printing. One QPrinter lives from the page setup to the print dialog, so the
// user's page-setup choices reach the printout.
std::unique_ptr<QPrinter> MakePrinter(const PrintSetup& setup) {
  auto printer = std::make_unique<QPrinter>();
  printer->setPageOrientation(setup.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  // Qt's printer has one resolution for both directions.
  if (setup.MaxHorizontalResolution > 0) printer->setResolution(setup.MaxHorizontalResolution);
  return printer;
}

// Qt's printing. One QPrinter lives from the page setup to the print dialog, so the
// user's page-setup choices reach the printout.
class QtPrinter : public Printer {
 public:
  bool PageSetupDialog(PrintSetup& setup) override {
    printer_ = MakePrinter(setup);
    QPageSetupDialog dialog(printer_.get(), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) {
      printer_.reset();
      return false;
    }
    setup.Landscape = printer_->pageLayout().orientation() == QPageLayout::Landscape;
    return true;
  }

  Outcome PrintDialogAndDraw(const PrintSetup& setup, const QImage& picture) override {
    std::unique_ptr<QPrinter> printer = printer_ ? std::move(printer_) : MakePrinter(setup);
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return Outcome::Cancelled;
    QPainter painter;
    if (!painter.begin(printer.get())) return Outcome::Failed;
    const QRect whole(0, 0, picture.width(), picture.height());
    painter.drawImage(whole, picture, whole);
    return painter.end() ? Outcome::Printed : Outcome::Failed;
  }

 private:
  std::unique_ptr<QPrinter> printer_;
};

std::unique_ptr<Printer>& Installed() {
  static std::unique_ptr<Printer> printer;
  return printer;
}

}  // namespace

Printer& CurrentPrinter() {
  static QtPrinter qtPrinter;
  if (Printer* installed = Installed().get()) return *installed;
  return qtPrinter;
}

std::unique_ptr<Printer> SetPrinter(std::unique_ptr<Printer> printer) {
  return std::exchange(Installed(), std::move(printer));
}
