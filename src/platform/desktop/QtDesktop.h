#pragma once

#include <QObject>
#include <memory>

#include "platform/desktop/Desktop.h"

// The real desktop: Qt's message boxes, dialogs, screens, clipboard and printing, the
// system's browser and mail program, the keyboard and pointer as the application sees
// them, and the window system's word on the compositing manager (the watch app/ binds,
// platform/desktop/CompositingWatch.h). QtDesktop.cpp holds it, but for the stored
// language's re-application, which the real desktop runs at once (below); the services
// that only pass the program's question on are in Desktop.cpp, and a service with rules
// of its own (Links, ScreenAreas, ScreenCapture, KeyState, Screen) has its own file.
class QtDesktop : public Desktop {
 public:
  QtDesktop();
  ~QtDesktop() override;
  QtDesktop(const QtDesktop&) = delete;
  QtDesktop& operator=(const QtDesktop&) = delete;

  void ShowMessage(const QString& text, Messages::Kind kind) override;
  QString SaveFileName(const QString& title, const QString& prompt, const QString& proposedName,
                       const QString& filter, const QString& defaultSuffix) override;
  QString OpenFileName(const QString& filter) override;
  std::optional<QColor> PickColor(const QString& title, const QColor& start, QWidget* parent) override;
  bool OpenLink(const QUrl& url) override;
  QSize MainScreenSize() override;
  QList<QRect> ScreenAreas() override;
  QList<QRect> AvailableAreas() override;
  ScreenGrabber& Screens() override;
  ClipboardBackend& Clipboard() override;
  Printer& Printing() override;
  bool ControlKeyDown() override;
  bool ShiftKeyDown() override;
  bool OptionKeyDown() override;
  bool SpaceBarDown() override;
  bool ArrowKeyDown() override;
  QPoint PointerPosition() override;
  void FollowHeldKeys() override;
  CompositingWatch& Compositing() override;
  void ReapplyStoredLanguage(const std::function<void()>& reapply) override { reapply(); }

 private:
  // Each made when first asked for, and kept: the printer keeps the user's page setup
  // until the print dialog.
  std::unique_ptr<ScreenGrabber> screens_;
  std::unique_ptr<ClipboardBackend> clipboard_;
  std::unique_ptr<Printer> printing_;
  // What the window system said of the compositing manager, and has reported since.
  std::unique_ptr<CompositingWatch> compositing_;
  // Watches the application's key events for the space bar and the arrows while this
  // desktop serves.
  std::unique_ptr<QObject> heldKeysFollower_;
  bool spaceBarHeld_ = false;
  unsigned arrowsHeld_ = 0;  // a bit for each arrow key held, from the left arrow on
};
