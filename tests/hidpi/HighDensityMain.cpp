// The high-density tests run on a screen of the same logical size as the other tests'
// (1024x768) at two device pixels per logical pixel. The platform and its screens are
// fixed when the application is made, so these tests are a program of their own; this
// main takes the place of the common one, which the linker then leaves out.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "platform/Clock.h"
#include "resources/Resources.h"
#include "tests/common/TestOutcome.h"

int main(int argc, char** argv) {
  const std::string platform =
      std::string("offscreen:configfile=") + MOLVAP_SOURCE_DIR + "/tests/hidpi/offscreen-dpr2.json";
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
