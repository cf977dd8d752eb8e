/*
 * Registers a GoogleTest environment that builds the QApplication when the test run starts and
 * destroys it when the run ends.
 */
#include "tests/support/qt_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace lormika::test {

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  explicit QtEnvironment(const char* programName) : name_(programName) {}

  void SetUp() override {
    // Must come before the QApplication, which picks its platform plugin while it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    argv_[0] = name_.data();
    application_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { application_.reset(); }

 private:
  std::string name_;
  // QApplication keeps a reference to argc, so it and argv live as long as the object.
  int argc_ = 1;
  char* argv_[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> application_;
};

}  // namespace

bool useQtApplication(const char* programName) {
  ::testing::AddGlobalTestEnvironment(new QtEnvironment(programName));
  return true;
}

}  // namespace lormika::test
