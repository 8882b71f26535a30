#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "platform/desktop/Messages.h"

class ClipboardBackend;
class CompositingWatch;
class Printer;
class QWidget;
class ScreenGrabber;

// What the program asks of the desktop it runs on: message boxes, file dialogs, the
// colour picker, the browser and mail program, the screens (their sizes, areas and
// pixels), the clipboard, the printer, the keyboard and pointer, whether a compositing
// manager runs, and the moment the stored language is re-applied. One object serves
// all of them. app/ makes the real one (QtDesktop) at start-up and puts it in place;
// a test puts its own in place instead, and a fresh one is all its reset takes. The
// program reaches the services through their own headers (Messages::Show,
// FileDialogs::SaveFileName, KeyState::ControlKeyDown, ...), which ask this object.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // A message box with the text as plain text (platform/desktop/Messages.h).
  virtual void ShowMessage(const QString& text, Messages::Kind kind) = 0;

  // The save and open dialogs: the chosen path, or an empty text when the user cancelled
  // (platform/desktop/FileDialogs.h). An empty title or prompt keeps the dialog's own.
  virtual QString SaveFileName(const QString& title, const QString& prompt, const QString& proposedName,
                               const QString& filter, const QString& defaultSuffix) = 0;
  virtual QString OpenFileName(const QString& filter) = 0;

  // The colour dialog: the chosen colour, or nothing when the user cancels.
  virtual std::optional<QColor> PickColor(const QString& title, const QColor& start, QWidget* parent) = 0;

  // Opens the link in the browser or mail program; false when none could be started
  // (platform/desktop/Links.h).
  virtual bool OpenLink(const QUrl& url) = 0;

  // The main screen's size, every screen's area, and the part of each that the
  // desktop's panels leave to windows (in the same order), in logical pixels from the
  // main screen's top left (platform/desktop/Screen.h, platform/desktop/ScreenAreas.h).
  virtual QSize MainScreenSize() = 0;
  virtual QList<QRect> ScreenAreas() = 0;
  virtual QList<QRect> AvailableAreas() = 0;

  // The screens' pixels, the clipboard and the printer, each a small object of its own
  // (platform/desktop/ScreenCapture.h, platform/desktop/Clipboard.h, platform/desktop/Printing.h).
  virtual ScreenGrabber& Screens() = 0;
  virtual ClipboardBackend& Clipboard() = 0;
  virtual Printer& Printing() = 0;

  // The keyboard and the pointer now (platform/desktop/KeyState.h).
  virtual bool ControlKeyDown() = 0;
  virtual bool ShiftKeyDown() = 0;
  virtual bool OptionKeyDown() = 0;
  virtual bool SpaceBarDown() = 0;
  virtual bool ArrowKeyDown() = 0;
  virtual QPoint PointerPosition() = 0;
  // Starts following the space bar and the arrow keys through the application's key
  // events; needs the application object.
  virtual void FollowHeldKeys() = 0;

  // Whether a compositing manager shows per-pixel translucency, and when that changes
  // (platform/desktop/CompositingWatch.h); known without asking the window system each time.
  virtual CompositingWatch& Compositing() = 0;

  // Re-applies the stored language by running `reapply` (settings/ hands it the
  // languages' re-application, which lies above this folder): it passes through here
  // so that a test can see when it happens, and in which state.
  virtual void ReapplyStoredLanguage(const std::function<void()>& reapply) = 0;
};

// The desktop in place: until app/ or a test puts one there, the real one.
Desktop& TheDesktop();
// Puts this desktop in place of the one there; answers that one.
std::unique_ptr<Desktop> UseDesktop(std::unique_ptr<Desktop> desktop);
