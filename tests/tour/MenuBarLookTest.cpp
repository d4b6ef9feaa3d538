// How the menu bar looks through the tour. Step one grays Start and Pause before its
// boxes, but redraws the bar only after the filling: until then both still look as they
// did, and from then on gray.
#include <QAction>
#include <QMenuBar>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Menu.h"
#include "platform/qt/WindowMenu.h"
#include "resources/CommandIds.h"
#include "tests/tour/TourFixture.h"

using namespace platform;

namespace {

constexpr int kEnabled = static_cast<int>(MF_ENABLED);
constexpr int kGrayed = static_cast<int>(MF_GRAYED);

// The look of the bar's own items Start, Pause and Next: the state they are drawn in, and
// whether the bar's widget shows them enabled.
struct BarLook {
  int start = -1, pause = -1, next = -1;
  bool startShown = false, pauseShown = false, nextShown = false;
  bool operator==(const BarLook&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BarLook& look) {
  return out << "{start " << look.start << ", pause " << look.pause << ", next " << look.next
             << "; widget " << look.startShown << look.pauseShown << look.nextShown << "}";
}

BarLook LookOf(LabWindow& window) {
  auto& menu = static_cast<WindowMenu&>(*window.GetMenu());
  return {menu.DrawnEnableState(CM_START),       menu.DrawnEnableState(CM_PAUSE),
          menu.DrawnEnableState(CM_NEXT),        menu.ActionFor(CM_START)->isEnabled(),
          menu.ActionFor(CM_PAUSE)->isEnabled(), menu.ActionFor(CM_NEXT)->isEnabled()};
}

constexpr BarLook kStartEnabledLook{kEnabled, kGrayed, kGrayed, true, false, false};
constexpr BarLook kRunningLook{kGrayed, kEnabled, kGrayed, false, true, false};

class MenuBarLookTest : public TourFixture {
 protected:
  void SetUp() override {
    TourFixture::SetUp();
    BindMessageBox([this](Window*, const std::string&, const std::string& caption, unsigned) {
      boxLooks.push_back(LookOf(*window));
      boxCaptions.push_back(caption);
      return IDOK;
    });
    recorder.onWait = [this] { tickLooks.push_back(LookOf(*window)); };
  }

  std::vector<BarLook> boxLooks;
  std::vector<std::string> boxCaptions;
  std::vector<BarLook> tickLooks;
};

TEST_F(MenuBarLookTest, StartAndPauseLookAsBeforeUntilTheFillingEndsThenGray) {
  EXPECT_EQ(LookOf(*window), kStartEnabledLook) << "start-up";
  window->OnCommand(CM_START);
  EXPECT_EQ(LookOf(*window), kRunningLook) << "Start redraws the bar at once";

  window->OnCommand(CM_AUTOMATIC);
  // Start was enabled again and the bar redrawn by the reset; Pause was left enabled.
  const BarLook asReset{kEnabled, kEnabled, kEnabled, true, true, true};
  ASSERT_EQ(boxCaptions, (std::vector<std::string>{"Automatic", "Step One"}));
  for (const BarLook& look : boxLooks) EXPECT_EQ(look, asReset) << "while a box is up";
  ASSERT_EQ(tickLooks.size(), 100u);
  for (const BarLook& look : tickLooks) ASSERT_EQ(look, asReset) << "while the vessel fills";

  const BarLook afterStep{kGrayed, kGrayed, kEnabled, false, false, true};
  EXPECT_EQ(LookOf(*window), afterStep);
  // Grayed from the first box on, whatever they looked like: neither is sent.
  EXPECT_EQ(window->GetMenu()->EnableState(CM_START), kGrayed);
  EXPECT_EQ(window->GetMenu()->EnableState(CM_PAUSE), kGrayed);
}

TEST_F(MenuBarLookTest, EveryOtherChangeOfTheBarIsRedrawnAtOnce) {
  window->OnCommand(CM_START);
  window->OnCommand(CM_PAUSE);
  EXPECT_EQ(LookOf(*window), kStartEnabledLook) << "Pause redraws the bar at once";

  RunTourTo(2);
  const BarLook inTour{kGrayed, kGrayed, kEnabled, false, false, true};
  EXPECT_EQ(LookOf(*window), inTour);
  for (const BarLook& look : tickLooks) ASSERT_EQ(look.next, kEnabled);

  window->OnCommand(CM_MANUAL);
  // Start enabled and Next grayed by the reset, which redraws; Pause stays grayed.
  EXPECT_EQ(LookOf(*window), kStartEnabledLook);
}

}  // namespace
