// A menu's states without a window system: what is drawn when, and what a choice sends.
// The look is recorded as a window system would be told it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MenuState.h"

using namespace platform;

namespace {

constexpr int kStart = 10;   // on the bar itself
constexpr int kPause = 11;   // on the bar itself
constexpr int kManual = 20;  // in a pop-up
constexpr int kExit = 21;    // in a pop-up, after a separator

const MenuTemplate kMenu = {
    {"&Start", kStart, {}},
    {"&Pause", kPause, {}},
    {"&Tour", 0, {{"&Manual", kManual, {}}, {"", 0, {}}, {"E&xit", kExit, {}}}},
};

class RecordedMenu final : public MenuState {
 public:
  explicit RecordedMenu(std::vector<int>& sent)
      : MenuState([&sent](int id) { sent.push_back(id); }, kMenu) {}
  std::vector<std::string> shown;
  int barRedraws = 0;

 protected:
  void ShowItem(std::size_t index) override {
    const Item& item = Items()[index];
    shown.push_back(
        std::to_string(item.id) + ":" + std::to_string(item.drawnEnable) + ":" +
        (item.drawnCheckable ? (item.drawnChecked ? "checked" : "unchecked") : "plain"));
  }
  void BarRedrawn() override { ++barRedraws; }
};

class MenuStateTest : public ::testing::Test {
 protected:
  std::vector<int> sent;
  RecordedMenu menu{sent};
};

TEST_F(MenuStateTest, ItemsAreTheTemplatesCommandsWithoutPopupsOrSeparators) {
  EXPECT_EQ(menu.ItemText(kExit), "E&xit");
  EXPECT_EQ(menu.EnableState(kManual), static_cast<int>(MF_ENABLED));
  EXPECT_EQ(menu.EnableState(0), -1) << "a pop-up or separator is no item";
  EXPECT_EQ(menu.EnableMenuItem(99, MF_GRAYED), -1);
  EXPECT_EQ(menu.CheckMenuItem(99, MF_CHECKED), -1);
  EXPECT_TRUE(menu.shown.empty()) << "nothing to draw until a state changes";
}

// A bar item keeps its look until the bar is redrawn, and the bar is told only when one
// of its own items changed; a pop-up item is drawn in its new state at once.
TEST_F(MenuStateTest, BarItemsLookNewOnlyAfterRedrawPopupItemsAtOnce) {
  EXPECT_EQ(menu.EnableMenuItem(kStart, MF_GRAYED), static_cast<int>(MF_ENABLED));
  EXPECT_EQ(menu.EnableMenuItem(kManual, MF_DISABLED | MF_GRAYED), static_cast<int>(MF_ENABLED));
  EXPECT_EQ(menu.shown, std::vector<std::string>{"20:1:plain"}) << "grayed wins over disabled";
  EXPECT_EQ(menu.DrawnEnableState(kStart), static_cast<int>(MF_ENABLED));
  EXPECT_EQ(menu.EnableState(kStart), static_cast<int>(MF_GRAYED));

  menu.Redraw();
  EXPECT_EQ(menu.shown.back(), "10:1:plain");
  EXPECT_EQ(menu.DrawnEnableState(kStart), static_cast<int>(MF_GRAYED));
  EXPECT_EQ(menu.barRedraws, 1);

  menu.shown.clear();
  menu.CheckMenuItem(kExit, MF_CHECKED);
  menu.Redraw();
  EXPECT_EQ(menu.shown, std::vector<std::string>{"21:0:checked"}) << "drawn once, at the change";
  EXPECT_EQ(menu.barRedraws, 1) << "only a pop-up item changed";
}

TEST_F(MenuStateTest, ChecksReturnThePreviousStateAndMakeTheItemAChoice) {
  EXPECT_EQ(menu.CheckMenuItem(kManual, MF_UNCHECKED), static_cast<int>(MF_UNCHECKED));
  EXPECT_EQ(menu.shown, std::vector<std::string>{"20:0:unchecked"});
  EXPECT_EQ(menu.CheckMenuItem(kManual, MF_CHECKED), static_cast<int>(MF_UNCHECKED));
  EXPECT_EQ(menu.CheckMenuItem(kManual, MF_CHECKED), static_cast<int>(MF_CHECKED));
  EXPECT_TRUE(menu.IsChecked(kManual));
  EXPECT_TRUE(menu.IsDrawnChecked(kManual));
  EXPECT_EQ(menu.shown.size(), 2u) << "checking a checked item draws nothing";
}

// The state decides a choice, never the look: a bar item grayed but not yet redrawn sends
// nothing, one enabled but still drawn gray sends, and a disabled one keeps its look and
// its check but sends nothing.
TEST_F(MenuStateTest, AChoiceIsSentByTheStateNotTheLook) {
  menu.EnableMenuItem(kStart, MF_GRAYED);
  menu.Choose(kStart);
  EXPECT_TRUE(sent.empty());

  menu.Redraw();
  menu.EnableMenuItem(kStart, MF_ENABLED);
  ASSERT_EQ(menu.DrawnEnableState(kStart), static_cast<int>(MF_GRAYED));
  menu.Choose(kStart);
  EXPECT_EQ(sent, std::vector<int>{kStart});

  menu.CheckMenuItem(kManual, MF_CHECKED);
  menu.EnableMenuItem(kManual, MF_DISABLED);
  menu.Choose(kManual);
  menu.Choose(99);
  EXPECT_EQ(sent, std::vector<int>{kStart});
  EXPECT_EQ(menu.DrawnEnableState(kManual), static_cast<int>(MF_DISABLED));
  EXPECT_TRUE(menu.IsDrawnChecked(kManual));

  menu.Choose(kPause);
  EXPECT_EQ(sent, (std::vector<int>{kStart, kPause}));
}

}  // namespace
