#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <cstdio>

#include "app/ModuleState.h"
#include "platform/FileDialogs.h"
#include "platform/Links.h"
#include "platform/Messages.h"
#include "platform/Printing.h"

// A printer whose page-setup dialog is declined at once.
class DecliningPrinter : public Printer {
 public:
  bool PageSetupDialog(PrintSetup&) override { return false; }
  Outcome PrintDialogAndDraw(const PrintSetup&, const QImage&) override { return Outcome::Cancelled; }
};

// What every test may meet when it expects no dialog, message or browser: dialogs
// that are cancelled at once, messages that go to standard error, links that open
// nothing.
inline void InstallQuietDialogs() {
  SetPrinter(std::make_unique<DecliningPrinter>());
  Links::SetOpener([](const QUrl&) { return true; });
  FileDialogs::SetSaveDialog([](const QString&, const QString&, const QString&) { return QString(); });
  FileDialogs::SetOpenDialog([](const QString&) { return QString(); });
  Messages::SetSink([](const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); });
}

// Every test that reaches the program's module state starts from the state the
// program starts with, whatever ran before it in the same process, and leaves
// nothing behind for the tests that follow: no window, no overlay, no replaced
// source. Dialogs and message boxes stay quiet unless a test installs its own.
class FreshStateTest : public ::testing::Test {
 protected:
  void SetUp() override { StartFresh(); }
  void TearDown() override { StartFresh(); }

 private:
  static void StartFresh() {
    ResetModuleState();
    InstallQuietDialogs();
  }
};
