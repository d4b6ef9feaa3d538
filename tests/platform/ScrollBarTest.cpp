// The scroll bar object: user actions move it and tell the parent, programmatic changes
// never do; positions are clamped; the page step is the object's own.
#include <gtest/gtest.h>

#include <climits>

#include "tests/platform/WindowTestSupport.h"

using namespace platform;
using Action = ScrollBar::Action;
using window_test::RecordingWindow;
using window_test::WidgetOf;

namespace {

class ScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override { parent.Create(); }

  std::vector<std::string> log;
  RecordingWindow parent{nullptr, "parent", log};
  ScrollBar bar{&parent, 104, 10, 200, 200};
};

TEST_F(ScrollBarTest, FreshBarRunsFromZeroToAHundredAtZero) {
  EXPECT_EQ(bar.GetMin(), 0);
  EXPECT_EQ(bar.GetMax(), 100);
  EXPECT_EQ(bar.GetPosition(), 0);
  EXPECT_EQ(bar.LineMagnitude(), 1);
  EXPECT_EQ(bar.PageMagnitude(), 1);
  EXPECT_EQ(WidgetOf(bar)->minimum(), 0);
  EXPECT_EQ(WidgetOf(bar)->maximum(), 100);
  EXPECT_EQ(WidgetOf(bar)->value(), 0);
}

TEST_F(ScrollBarTest, EachUserActionMovesTheBarThenNotifiesOnce) {
  struct Case {
    Action action;
    int thumb;
    int from;
    int expected;
  };
  // Range 0..150, page step 5.
  const Case cases[] = {
      {Action::LineLeft, 0, 20, 19},    {Action::LineRight, 0, 20, 21},
      {Action::PageLeft, 0, 20, 15},    {Action::PageRight, 0, 20, 25},
      {Action::Left, 0, 20, 0},         {Action::Right, 0, 20, 150},
      {Action::Thumb, 77, 20, 77},      {Action::Thumb, 151, 20, 150},
      {Action::Thumb, -3, 20, 0},       {Action::LineLeft, 0, 0, 0},
      {Action::LineRight, 0, 150, 150}, {Action::PageLeft, 0, 3, 0},
      {Action::PageRight, 0, 148, 150}, {Action::EndScroll, 0, 42, 42},
  };
  bar.SetRange(0, 150);
  bar.SetPageMagnitude(5);
  for (const Case& c : cases) {
    bar.SetPosition(c.from);
    parent.notifications.clear();
    int positionSeen = -1;
    parent.onNotify = [&](int) { positionSeen = bar.GetPosition(); };

    bar.UserAction(c.action, c.thumb);

    SCOPED_TRACE(::testing::Message()
                 << "action " << static_cast<int>(c.action) << " from " << c.from);
    EXPECT_EQ(bar.GetPosition(), c.expected);
    EXPECT_EQ(WidgetOf(bar)->value(), c.expected);
    // Even at an end, where nothing moves, the parent hears of the action.
    EXPECT_EQ(parent.notifications, std::vector<int>{104});
    EXPECT_EQ(positionSeen, c.expected) << "the bar moves before it tells";
  }
}

TEST_F(ScrollBarTest, ProgrammaticChangesNeverNotify) {
  bar.SetRange(0, 200);
  bar.SetPosition(0);
  bar.DeltaPos(298 - 200);
  EXPECT_EQ(bar.GetPosition(), 98);
  bar.SetPosition(250);
  EXPECT_EQ(bar.GetPosition(), 200);
  bar.SetRange(0, 150);  // the position follows into the new range
  EXPECT_EQ(bar.GetPosition(), 150);
  EXPECT_EQ(WidgetOf(bar)->value(), 150);
  bar.SetPosition(-5);
  EXPECT_EQ(bar.GetPosition(), 0);
  EXPECT_TRUE(parent.notifications.empty());
}

TEST_F(ScrollBarTest, UnchangedPositionIsNotSentToTheControlAgain) {
  bar.SetPosition(30);
  // Something moved the widget behind the object's back.
  WidgetOf(bar)->setValue(7);
  bar.SetPosition(30);
  EXPECT_EQ(WidgetOf(bar)->value(), 7);
  bar.SetPosition(200);  // clamps to 100, a change
  EXPECT_EQ(WidgetOf(bar)->value(), 100);
}

TEST_F(ScrollBarTest, StateSetBeforeTheWindowExistsIsAppliedAtCreation) {
  std::vector<std::string> otherLog;
  RecordingWindow other(nullptr, "other", otherLog);
  ScrollBar early(&other, 1, 0, 0, 100);
  early.SetRange(1, 100);
  early.SetPosition(51);
  early.UserAction(Action::LineRight);  // no window yet: the object still moves and tells
  EXPECT_EQ(early.GetPosition(), 52);
  EXPECT_EQ(other.notifications, std::vector<int>{1});
  other.Create();
  EXPECT_EQ(WidgetOf(early)->minimum(), 1);
  EXPECT_EQ(WidgetOf(early)->maximum(), 100);
  EXPECT_EQ(WidgetOf(early)->value(), 52);
}

TEST_F(ScrollBarTest, HandlerThatPutsTheBarBackWins) {
  bar.SetPosition(40);
  parent.onNotify = [&](int) { bar.SetPosition(40); };
  // Through the widget, as a click would: Qt sets its value after the notification.
  WidgetOf(bar)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar.GetPosition(), 40);
  EXPECT_EQ(WidgetOf(bar)->value(), 40);
  EXPECT_EQ(WidgetOf(bar)->sliderPosition(), 40);
  EXPECT_EQ(parent.notifications.size(), 1u);
}

TEST_F(ScrollBarTest, WidgetPagesByTheObjectsStepNotByItsThumbLength) {
  bar.SetRange(0, 100);
  bar.SetPageMagnitude(2);
  bar.SetPosition(50);
  // The thumb is sized for the look; a page step of 2 would make it a sliver.
  EXPECT_EQ(WidgetOf(bar)->pageStep(), 10);
  WidgetOf(bar)->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(bar.GetPosition(), 52);
  WidgetOf(bar)->triggerAction(QAbstractSlider::SliderPageStepSub);
  WidgetOf(bar)->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(bar.GetPosition(), 48);
  WidgetOf(bar)->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(bar.GetPosition(), 100);
  EXPECT_EQ(WidgetOf(bar)->value(), 100);
  EXPECT_EQ(parent.notifications.size(), 4u);
}

TEST_F(ScrollBarTest, ExtremeRangesNeitherOverflowNorMisbehave) {
  bar.SetRange(INT_MIN, INT_MAX);
  bar.SetPageMagnitude(INT_MAX);
  bar.SetPosition(INT_MAX);
  bar.UserAction(Action::PageRight);
  bar.UserAction(Action::LineRight);
  EXPECT_EQ(bar.GetPosition(), INT_MAX);
  bar.SetPosition(INT_MIN);
  bar.UserAction(Action::PageLeft);
  bar.UserAction(Action::LineLeft);
  EXPECT_EQ(bar.GetPosition(), INT_MIN);
  // A range given the wrong way round still clamps into it.
  bar.SetRange(100, 1);
  bar.SetPosition(500);
  EXPECT_EQ(bar.GetPosition(), 100);
  bar.UserAction(Action::Left);
  EXPECT_EQ(bar.GetPosition(), 1);
}

}  // namespace
