// The scroll bar under a real mouse and keyboard: every intermediate thumb position is
// reported, the end of the scroll once more, and the keys act as the mouse does.
#include <gtest/gtest.h>

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "tests/platform/WindowTestSupport.h"

using namespace platform;
using window_test::RecordingWindow;
using window_test::WidgetOf;

namespace {

// The thumb's rectangle as the style lays it out.
QRect ThumbOf(QScrollBar& widget) {
  // Peek derives from QScrollBar only so that the protected initStyleOption can be reached through
  // a member pointer. Calling it on the plain bar fills the same option the bar paints from, so
  // the rectangle returned matches the thumb on screen.
  struct Peek : QScrollBar {
    static void Option(const QScrollBar& bar, QStyleOptionSlider& option) {
      (bar.*(&Peek::initStyleOption))(&option);
    }
  };
  QStyleOptionSlider option;
  Peek::Option(widget, option);
  return widget.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                        &widget);
}

class ScrollBarInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each notification to the parent records the bar's position at that moment. A test can then
    // check that the bar had already moved when the parent heard of it.
    parent.onNotify = [this](int) { seen.push_back(bar.GetPosition()); };
    parent.Create();
    parent.MoveWindow(0, 0, 400, 200, false);
    parent.ShowWindow(SW_SHOWNORMAL);
    // Range 0..100 with a page of 5 gives the numbers traced below: from 50, a line right reaches
    // 51 and a page right reaches 55.
    bar.SetRange(0, 100);
    bar.SetPageMagnitude(5);
  }

  QScrollBar& widget() { return *WidgetOf(bar); }

  std::vector<std::string> log;
  RecordingWindow parent{nullptr, "parent", log};
  ScrollBar bar{&parent, 102, 10, 100, 200};
  ScrollBar next{&parent, 103, 10, 150, 200};
  std::vector<int> seen;  // the bar's position at each notification
};

TEST_F(ScrollBarInputTest, DraggingTheThumbReportsEveryPositionThenTheEnd) {
  bar.SetPosition(10);
  // The press lands on the thumb's centre, so the moves that follow drag the thumb rather than
  // page through the groove.
  const QPoint grab = ThumbOf(widget()).center();
  QTest::mousePress(&widget(), Qt::LeftButton, Qt::NoModifier, grab);
  EXPECT_TRUE(seen.empty()) << "pressing the thumb moves nothing";

  std::vector<int> afterEachMove;
  // Fifteen moves of 4 pixels each carry the pointer 60 pixels right of where it pressed.
  for (int dx = 4; dx <= 60; dx += 4) {
    QTest::mouseMove(&widget(), grab + QPoint(dx, 0));
    afterEachMove.push_back(bar.GetPosition());
  }
  // The count is taken before the release so that the one extra notification the release sends can
  // be told apart from the drag's.
  const std::size_t duringDrag = seen.size();
  QTest::mouseRelease(&widget(), Qt::LeftButton, Qt::NoModifier, grab + QPoint(60, 0));

  ASSERT_GE(duringDrag, 5u);
  // One notification per position the thumb passed through, each already committed.
  for (std::size_t i = 1; i < duringDrag; ++i) EXPECT_GT(seen[i], seen[i - 1]);
  EXPECT_GT(seen.front(), 10);
  EXPECT_EQ(seen.back(), bar.GetPosition());
  // The end of the scroll: one more, with the position unchanged.
  ASSERT_EQ(seen.size(), duringDrag + 1);
  // The notification added by the release repeats the last dragged position rather than moving the
  // bar again.
  EXPECT_EQ(seen[duringDrag], seen[duringDrag - 1]);
  EXPECT_EQ(afterEachMove.back(), bar.GetPosition());
  EXPECT_EQ(widget().value(), bar.GetPosition());
}

TEST_F(ScrollBarInputTest, ArrowAndGrooveClicksStepByLineAndByTheObjectsPage) {
  bar.SetPosition(50);
  const QRect thumb = ThumbOf(widget());
  // A point 3 pixels in from the right end, at half height, is taken to fall on the right arrow
  // button.
  const QPoint rightArrow(widget().width() - 3, widget().height() / 2);
  QTest::mouseClick(&widget(), Qt::LeftButton, Qt::NoModifier, rightArrow);
  // One click gives two notifications, both at 51: the line step of 1 from 50, then the end of the
  // scroll with the position unchanged.
  EXPECT_EQ(seen, (std::vector<int>{51, 51}));

  seen.clear();
  // This point lies halfway between the thumb's right edge and the arrow point, then 4 pixels
  // further right. The assertion below makes sure it is clear of the thumb, so the click pages by
  // 5, from 51 to 56.
  const QPoint grooveRight((thumb.right() + rightArrow.x()) / 2 + 4, thumb.center().y());
  ASSERT_GT(grooveRight.x(), thumb.right());
  QTest::mouseClick(&widget(), Qt::LeftButton, Qt::NoModifier, grooveRight);
  EXPECT_EQ(seen, (std::vector<int>{56, 56}));
}

TEST_F(ScrollBarInputTest, KeysActLikeTheMouseAndEndTheScroll) {
  struct Case {
    Qt::Key key;
    int expected;
  };
  // From 50 in 0..100 with a page of 5, Left and Right step one line, PageUp and PageDown step one
  // page, and Home and End jump to the ends.
  const Case cases[] = {{Qt::Key_Left, 49},     {Qt::Key_Right, 51}, {Qt::Key_PageUp, 45},
                        {Qt::Key_PageDown, 55}, {Qt::Key_Home, 0},   {Qt::Key_End, 100}};
  for (const Case& c : cases) {
    bar.SetPosition(50);
    seen.clear();
    QTest::keyClick(&widget(), c.key);
    SCOPED_TRACE(c.key);
    EXPECT_EQ(bar.GetPosition(), c.expected);
    EXPECT_EQ(widget().value(), c.expected);
    EXPECT_EQ(seen, (std::vector<int>{c.expected, c.expected}));
  }
  // After the loop, End has left the bar at 100; Up and Alt+Right are expected neither to move it
  // nor to notify.
  seen.clear();
  QTest::keyClick(&widget(), Qt::Key_Up);
  QTest::keyClick(&widget(), Qt::Key_Right, Qt::AltModifier);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(bar.GetPosition(), 100);
}

TEST_F(ScrollBarInputTest, BarsTakeTheFocusWithTab) {
  // StrongFocus lets the bar take the focus by Tab, and Tab is then expected to pass the focus on
  // to `next`, the bar created after it.
  EXPECT_EQ(widget().focusPolicy(), Qt::StrongFocus);
  widget().setFocus(Qt::TabFocusReason);
  QTest::keyClick(&widget(), Qt::Key_Tab);
  EXPECT_EQ(window_test::FrameOf(parent)->focusWidget(), WidgetOf(next));
}

}  // namespace
