#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "platform/desktop/Clipboard.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Messages.h"
#include "platform/x11/NativeWindow.h"
#include "platform/desktop/Printing.h"
#include "platform/desktop/QtDesktop.h"
#include "platform/desktop/ScreenCapture.h"

// A printer whose page-setup dialog is declined at once.
class DecliningPrinter : public Printer {
 public:
  bool PageSetupDialog(PrintSetup&) override { return false; }
  Outcome PrintDialogAndDraw(const PrintSetup&, const QImage&) override { return Outcome::Cancelled; }
};

// The desktop of the tests: the real one, with every service a test can answer in its
// place. A hook or object left empty is the real service; a fresh one starts quiet,
// so that nothing waits for a person or reaches the real desktop: dialogs and the
// colour picker are cancelled, messages go to standard error, links open nothing, the
// printer declines. The screens, their pixels, the clipboard, the keyboard and the
// compositing manager are the platform's until a test answers them.
class TestDesktop : public QtDesktop {
 public:
  TestDesktop() {
    OnMessage = [](const QString& text, Messages::Kind) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); };
    OnSaveDialog = [](const QString&, const QString&, const QString&) { return QString(); };
    OnOpenDialog = [](const QString&) { return QString(); };
    OnPickColor = [](const QString&, const QColor&) { return std::optional<QColor>(); };
    OnOpenLink = [](const QUrl&) { return true; };
    PrinterInPlace = std::make_unique<DecliningPrinter>();
  }

  std::function<void(const QString& text, Messages::Kind kind)> OnMessage;
  // The dialog's answer: a path, or an empty text for a cancel.
  std::function<QString(const QString& proposedName, const QString& filter, const QString& defaultSuffix)>
      OnSaveDialog;
  std::function<QString(const QString& filter)> OnOpenDialog;
  std::function<std::optional<QColor>(const QString& title, const QColor& start)> OnPickColor;
  // Whether the link could be opened.
  std::function<bool(const QUrl&)> OnOpenLink;
  std::function<QSize()> OnMainScreenSize;
  std::function<QList<QRect>()> OnScreenAreas;
  // The screens' available areas; without an answer, the screens' areas as answered.
  std::function<QList<QRect>()> OnAvailableAreas;
  std::function<bool()> OnControlKey;
  std::function<bool()> OnShiftKey;
  std::function<bool()> OnOptionKey;
  std::function<bool()> OnSpaceBar;
  std::function<QPoint()> OnPointer;
  // Runs in place of the re-application of the stored language.
  std::function<void()> OnReapplyLanguage;
  std::unique_ptr<ScreenGrabber> ScreensInPlace;
  std::unique_ptr<ClipboardBackend> ClipboardInPlace;
  std::unique_ptr<Printer> PrinterInPlace;
  std::unique_ptr<CompositingWatch> CompositingInPlace;

  void ShowMessage(const QString& text, Messages::Kind kind) override {
    if (OnMessage) return OnMessage(text, kind);
    QtDesktop::ShowMessage(text, kind);
  }
  QString SaveFileName(const QString& title, const QString& prompt, const QString& proposedName,
                       const QString& filter, const QString& defaultSuffix) override {
    if (OnSaveDialog) return OnSaveDialog(proposedName, filter, defaultSuffix);
    return QtDesktop::SaveFileName(title, prompt, proposedName, filter, defaultSuffix);
  }
  QString OpenFileName(const QString& filter) override {
    return OnOpenDialog ? OnOpenDialog(filter) : QtDesktop::OpenFileName(filter);
  }
  std::optional<QColor> PickColor(const QString& title, const QColor& start, QWidget* parent) override {
    return OnPickColor ? OnPickColor(title, start) : QtDesktop::PickColor(title, start, parent);
  }
  bool OpenLink(const QUrl& url) override { return OnOpenLink ? OnOpenLink(url) : QtDesktop::OpenLink(url); }
  QSize MainScreenSize() override { return OnMainScreenSize ? OnMainScreenSize() : QtDesktop::MainScreenSize(); }
  QList<QRect> ScreenAreas() override { return OnScreenAreas ? OnScreenAreas() : QtDesktop::ScreenAreas(); }
  QList<QRect> AvailableAreas() override {
    if (OnAvailableAreas) return OnAvailableAreas();
    return OnScreenAreas ? OnScreenAreas() : QtDesktop::AvailableAreas();
  }
  ScreenGrabber& Screens() override { return ScreensInPlace ? *ScreensInPlace : QtDesktop::Screens(); }
  ClipboardBackend& Clipboard() override { return ClipboardInPlace ? *ClipboardInPlace : QtDesktop::Clipboard(); }
  Printer& Printing() override { return PrinterInPlace ? *PrinterInPlace : QtDesktop::Printing(); }
  CompositingWatch& Compositing() override {
    return CompositingInPlace ? *CompositingInPlace : QtDesktop::Compositing();
  }
  bool ControlKeyDown() override { return OnControlKey ? OnControlKey() : QtDesktop::ControlKeyDown(); }
  bool ShiftKeyDown() override { return OnShiftKey ? OnShiftKey() : QtDesktop::ShiftKeyDown(); }
  bool OptionKeyDown() override { return OnOptionKey ? OnOptionKey() : QtDesktop::OptionKeyDown(); }
  bool SpaceBarDown() override { return OnSpaceBar ? OnSpaceBar() : QtDesktop::SpaceBarDown(); }
  QPoint PointerPosition() override { return OnPointer ? OnPointer() : QtDesktop::PointerPosition(); }
  void ReapplyStoredLanguage(const std::function<void()>& reapply) override {
    OnReapplyLanguage ? OnReapplyLanguage() : QtDesktop::ReapplyStoredLanguage(reapply);
  }
};

// Puts a fresh, quiet test desktop in place of the desktop there.
inline TestDesktop& UseQuietDesktop() {
  auto desktop = std::make_unique<TestDesktop>();
  TestDesktop& quiet = *desktop;
  UseDesktop(std::move(desktop));
  return quiet;
}

// The test desktop in place; one is put there first when the desktop is another.
inline TestDesktop& Desk() {
  if (auto* desktop = dynamic_cast<TestDesktop*>(&TheDesktop())) return *desktop;
  return UseQuietDesktop();
}
