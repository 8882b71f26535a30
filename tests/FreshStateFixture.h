#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <cstdio>

#include "app/ModuleState.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"

// What every test may meet when it expects no dialog or message: dialogs that are
// cancelled at once and messages that go to standard error.
inline void InstallQuietDialogs() {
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
