// Every unit-test process gets an application-data folder of its own before any test
// runs, so that no test reads or writes the settings folder of the person running
// them, and a configuration folder (where Qt's file dialogs keep what they remember)
// in it, so that no run sees another's; and no test can stop at a real dialog or
// message box.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "FreshStateFixture.h"
#include "TestDesktop.h"

namespace {

class IsolatedDataHome : public ::testing::Environment {
 public:
  void SetUp() override {
    dir_ = std::make_unique<QTemporaryDir>();
    if (dir_->isValid()) {
      qputenv("XDG_DATA_HOME", QFile::encodeName(dir_->path()));
      qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_->filePath(QStringLiteral("config"))));
    }
    // Tests that expect a dialog or a message install their own.
    UseQuietDesktop();
  }
  void TearDown() override { dir_.reset(); }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};

[[maybe_unused]] ::testing::Environment* const kIsolatedDataHome =
    ::testing::AddGlobalTestEnvironment(new IsolatedDataHome);

}  // namespace
