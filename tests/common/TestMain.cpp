// Every test program runs headless on the offscreen platform with a fixed 1024x768 screen,
// with the program's resources registered and a fake clock installed.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "platform/Clock.h"
#include "resources/Resources.h"
#include "tests/common/TestOutcome.h"

int main(int argc, char** argv) {
  std::string platform = std::string("offscreen:configfile=") + MOLVAP_TEST_SCREEN_CONFIG;
  setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  RegisterResources();
  platform::FakeClock clock(12345);
  platform::SetClock(&clock);
  const int result = RUN_ALL_TESTS();
  platform::SetClock(nullptr);
  return TestProgramExitCode(result);
}
