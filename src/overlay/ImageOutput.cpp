// Saving, copying and printing the screen area under the overlay: what the screen
// shows there, the grid with what lies below it, but without the overlay's frame.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <algorithm>

#include "overlay/FrameOff.h"
#include "overlay/MyOverlay.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/files/ImageWriters.h"
#include "platform/desktop/Messages.h"
#include "platform/base/Numbers.h"
#include "platform/desktop/Printing.h"
#include "platform/desktop/ScreenCapture.h"
#include "platform/floating/PresentNow.h"
#include "settings/ControlModule.h"
#include "settings/FileTypes.h"

namespace CM = ControlModule;

namespace {

// The types the save dialog offers, in its order. GIF and TIFF are written too, when
// their ending is typed.
const FileType kPict{QStringLiteral("image/pict"), QStringLiteral(".pict"), QStringLiteral("PICT"),
                     QStringLiteral("ttxt")};
const FileType kPng{QStringLiteral("image/png"), QStringLiteral(".png"), QStringLiteral("PNGf"),
                    QStringLiteral("ogle")};
const FileType kJpeg{QStringLiteral("image/jpeg"), QStringLiteral(".jpg"), QStringLiteral("JPEG"),
                     QStringLiteral("prvw")};
const FileType kBmp{QStringLiteral("image/x-bmp"), QStringLiteral(".bmp"), QStringLiteral("BMPf"),
                    QStringLiteral("ogle")};

const QString kNothingCaptured =
    QStringLiteral("The screen under the grid could not be captured, so there is no picture to use.");

// The capture, taken while a FrameOff is in force: the frameless grid is put on the
// screen first, at the place the overlay is to have.
QImage CaptureWithoutFrame(MyOverlay& overlay) {
  overlay.ImageScrape();
  PresentNow(overlay);
  PicturePtr shot = ScreenshotRect(CM::Mouse.ImageX, CM::Mouse.ImageY, CM::Mouse.ImageW, CM::Mouse.ImageH);
  if (!shot || shot->Image().isNull()) return QImage();
  return shot->Image().copy();
}

}  // namespace

void MyOverlay::ImageScrape() {
  CM::Mouse.ImageX = Left();
  CM::Mouse.ImageY = Top();
  CM::Mouse.ImageW = CM::Grid.OverlayWidth;
  CM::Mouse.ImageH = CM::Grid.OverlayHeight;
}

void MyOverlay::ImageSave() {
  FrameOff frameOff;
  // Taken before the dialog opens: the picture is the screen at the moment of the command.
  const QImage picture = CaptureWithoutFrame(*this);
  if (picture.isNull()) {
    Messages::Show(kNothingCaptured + QStringLiteral(" Nothing was saved."));
    return;
  }
  const QString file =
      FileDialogs::SaveFileName(QStringLiteral("Save Image File"), QStringLiteral("Prompt Text"),
                                QStringLiteral("untitled.pict"), JoinFilters({&kPict, &kPng, &kJpeg, &kBmp}), QString());
  if (file.isEmpty()) return;
  const QFileInfo chosen(file);
  const QString name = chosen.fileName();
  QString error;
  switch (ImageWriters::Write(picture, file, &error)) {
    case ImageWriters::Outcome::Written:
      break;
    case ImageWriters::Outcome::NoFormat:
      Messages::Show(QStringLiteral("Nothing was saved: the name \"%1\" does not end in gif, png, jpg, tif, bmp "
                                    "or pict, the endings that name a picture format.")
                         .arg(name));
      break;
    case ImageWriters::Outcome::Failed:
      Messages::Show(QStringLiteral("The picture could not be written to \"%1\" in the folder \"%2\": %3.")
                         .arg(name, QDir::toNativeSeparators(chosen.absolutePath()), error));
      break;
  }
}

void MyOverlay::ImagePrint() {
  PrintSetup setup;
  // A square overlay prints in portrait; the resolution follows the width alone, so a
  // wide capture still fits the page.
  setup.Landscape = Height() < Width();
  const int resolution = Int(std::max(100.0, std::min(300.0, static_cast<double>(Width()) / 6.5)));
  setup.MaxHorizontalResolution = resolution;
  setup.MaxVerticalResolution = resolution;

  FrameOff frameOff;
  const QImage picture = CaptureWithoutFrame(*this);
  if (picture.isNull()) {
    Messages::Show(kNothingCaptured + QStringLiteral(" Nothing was printed."));
    return;
  }
  Printer& printer = CurrentPrinter();
  if (!printer.PageSetupDialog(setup)) return;
  if (printer.PrintDialogAndDraw(setup, picture) == Printer::Outcome::Failed)
    Messages::Show(QStringLiteral("The picture could not be printed."));
}

void MyOverlay::ImageCopy() {
  QImage picture;
  {
    FrameOff frameOff;
    picture = CaptureWithoutFrame(*this);
  }
  if (picture.isNull()) {
    // The clipboard keeps what it held.
    Messages::Show(kNothingCaptured + QStringLiteral(" Nothing was copied."));
    return;
  }
  Clipboard::SetText(QString());
  Clipboard::SetPicture(picture);
}
