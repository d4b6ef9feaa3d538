// Faults in our own use of the platform layer stop the program with a message that names
// them: a resource that the program names but never registered, and drawing through a
// context already handed back. Each case runs in a child started afresh, so that the
// window system's threads are not forked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Resources.h"
#include "platform/Window.h"
#include "resources/ResourceNames.h"
#include "tests/platform/WindowTestSupport.h"

namespace {

class PlatformProgrammerErrors : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(PlatformProgrammerErrors, ALookupByATypedNameThatIsNotRegisteredStops) {
  EXPECT_DEATH((void)platform::LoadDialog(platform::DialogName{"NO_SUCH_DIALOG"}),
               "NO_SUCH_DIALOG");
  EXPECT_DEATH((void)platform::LoadAccelerators(platform::AcceleratorsName{"NO_SUCH_KEYS"}),
               "NO_SUCH_KEYS");
  EXPECT_DEATH((void)platform::LoadBitmap(platform::BitmapName{"NO_SUCH_PICTURE"}),
               "NO_SUCH_PICTURE");
  std::vector<std::string> log;
  window_test::RecordingWindow window(nullptr, "main", log);
  EXPECT_DEATH(window.SetMenu(platform::MenuName{"NO_SUCH_MENU"}), "NO_SUCH_MENU");
  EXPECT_DEATH(window.SetIcon(platform::IconName{"NO_SUCH_ICON"}), "NO_SUCH_ICON");
  // The program's own names are all there, in whatever case they are looked up.
  EXPECT_FALSE(platform::LoadBitmap(resources::kBeaker).IsNull());
  EXPECT_FALSE(platform::LoadBitmap(resources::kPiston).IsNull());
  EXPECT_FALSE(platform::LoadDialog(resources::kParametersDialog).controls.empty());
  EXPECT_FALSE(platform::LoadAccelerators(resources::kLabAccelerators).empty());
  window.SetMenu(resources::kLabMenu);
  window.SetMenu(resources::kRateMenu);
  window.SetIcon(resources::kLabIcon);
  EXPECT_NE(window.GetMenu(), nullptr);
}

TEST_F(PlatformProgrammerErrors, DrawingThroughAReleasedContextStops) {
  std::vector<std::string> log;
  window_test::RecordingWindow window(nullptr, "main", log);
  window.Create();
  platform::DeviceContext dc = window.GetDC();
  dc.FillRect({0, 0, 4, 4}, platform::WHITE_BRUSH);  // still held: draws
  window.ReleaseDC(dc);
  EXPECT_DEATH(dc.TextOut(0, 0, "x"), "after its release");
  EXPECT_DEATH(dc.LineTo(5, 5), "after its release");
  EXPECT_DEATH(dc.FillRect({0, 0, 4, 4}, platform::WHITE_BRUSH), "after its release");
  EXPECT_DEATH(dc.Ellipse(0, 0, 4, 4), "after its release");
  // A new context for the same window draws again.
  platform::DeviceContext again = window.GetDC();
  again.FillRect({0, 0, 4, 4}, platform::WHITE_BRUSH);
  window.ReleaseDC(again);
}

}  // namespace
