#pragma once

#include <gtest/gtest.h>

#include "TestDesktop.h"
#include "app/ModuleState.h"

// Every test that reaches the program's module state starts from the state the
// program starts with, whatever ran before it in the same process, and leaves
// nothing behind for the tests that follow: no window, no overlay, no service a test
// answered. The desktop is a fresh, quiet test desktop (TestDesktop.h), which the test
// answers through Desk().
class FreshStateTest : public ::testing::Test {
 protected:
  void SetUp() override { StartFresh(); }
  void TearDown() override { StartFresh(); }

 private:
  static void StartFresh() {
    ResetModuleState();
    UseQuietDesktop();
  }
};
