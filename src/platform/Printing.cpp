#include "platform/Printing.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/QtDesktop.h"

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

}  // namespace

Printer& CurrentPrinter() { return TheDesktop().Printing(); }

Printer& QtDesktop::Printing() {
  if (!printing_) printing_ = std::make_unique<QtPrinter>();
  return *printing_;
}
