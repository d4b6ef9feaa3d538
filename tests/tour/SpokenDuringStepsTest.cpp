// What a screen reader is told while a tour step ticks: the bars' words follow every tick,
// as the texts under them do, but the picture's description waits for the step to end, so
// that ten ticks a second do not become ten announcements a second.
#include <QWidget>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/NativeWindow.h"
#include "resources/CommandIds.h"
#include "tests/tour/TourFixture.h"

namespace {

class SpokenDuringStepsTest : public TourFixture {
 protected:
  void SetUp() override {
    TourFixture::SetUp();
    recorder.onWait = [this] {
      descriptions.insert(Description());
      molesWords.push_back(window->MolesBar->AccessibleValue());
    };
  }
  std::string Description() const {
    return window->native()->Canvas()->accessibleDescription().toStdString();
  }

  std::set<std::string> descriptions;
  std::vector<std::string> molesWords;
};

TEST_F(SpokenDuringStepsTest, BarsFollowEachTickAndThePictureTheEndOfTheStep) {
  window->OnCommand(CM_AUTOMATIC);
  ASSERT_EQ(molesWords.size(), 100u);
  EXPECT_EQ(molesWords.front(), "0.002 mol, variable");
  EXPECT_EQ(molesWords[49], "0.100 mol, variable");
  EXPECT_EQ(molesWords.back(), "0.200 mol, variable");
  EXPECT_EQ(descriptions.size(), 1u) << "one description through all the ticks";
  EXPECT_EQ(descriptions.count(Description()), 1u) << "not yet painted after the step";

  Repaint();
  EXPECT_EQ(descriptions.count(Description()), 0u) << "the end of the step is told";
  EXPECT_NE(Description().find("amount 0.200 mol (variable)"), std::string::npos);
  EXPECT_NE(Description().find("50 molecules"), std::string::npos);
}

}  // namespace
