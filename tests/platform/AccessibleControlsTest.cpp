// What assistive technology finds in the controls: a bar's value in the program's words, a
// screen reader's move taken as a user's, and a value text read as it stands. (Qt sends no
// change events without a platform bridge; tests/accessibility listens to them over AT-SPI.)
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "tests/platform/WindowTestSupport.h"

using namespace platform;
using window_test::RecordingWindow;

namespace {

class AccessibleControlsTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;
  RecordingWindow main{nullptr, "main", log};
};

TEST_F(AccessibleControlsTest, ABarGivesItsValueInTheWordsItWasGiven) {
  ScrollBar bar(&main, 101, 10, 50, 200);
  bar.SetRange(0, 150);
  bar.SetAccessibleName("Volume in litres");
  bar.SetAccessibleValue("0.50 litres, constant");  // before the window exists
  main.Create();
  QWidget* widget = window_test::WidgetOf(bar);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::ScrollBar);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Volume in litres");
  EXPECT_EQ(accessible->text(QAccessible::Value), "0.50 litres, constant");
  // The Linux bridge carries no value text: the words go out as the description too.
  EXPECT_EQ(accessible->text(QAccessible::Description), "0.50 litres, constant");
  ASSERT_NE(accessible->valueInterface(), nullptr);
  EXPECT_EQ(accessible->valueInterface()->currentValue().toInt(), 0);
  EXPECT_EQ(accessible->valueInterface()->maximumValue().toInt(), 150);

  bar.SetAccessibleValue("0.50 litres, variable");
  EXPECT_EQ(accessible->text(QAccessible::Value), "0.50 litres, variable");
  EXPECT_EQ(bar.AccessibleValue(), "0.50 litres, variable");

  // Without words of its own, a bar gives its position.
  ScrollBar plain(&main, 102, 10, 100, 200);
  main.Destroy();
  main.Create();
  plain.SetPosition(42);
  QAccessibleInterface* plainAccessible =
      QAccessible::queryAccessibleInterface(window_test::WidgetOf(plain));
  EXPECT_EQ(plainAccessible->text(QAccessible::Value), "42");
  EXPECT_EQ(plainAccessible->text(QAccessible::Description), "");
}

TEST_F(AccessibleControlsTest, AScreenReaderMovesTheBarAsAUserWould) {
  ScrollBar bar(&main, 102, 10, 100, 200);
  main.Create();
  QAccessibleValueInterface* value =
      QAccessible::queryAccessibleInterface(window_test::WidgetOf(bar))->valueInterface();
  ASSERT_NE(value, nullptr);
  value->setCurrentValue(50);
  EXPECT_EQ(bar.GetPosition(), 50);
  // A thumb move and the end of the scroll, as a drag in one step.
  EXPECT_EQ(main.notifications, (std::vector<int>{102, 102}));
  value->setCurrentValue(1e12);
  EXPECT_EQ(bar.GetPosition(), 100) << "clamped to the range";
  value->setCurrentValue(QStringLiteral("not a number"));
  EXPECT_EQ(main.notifications.size(), 4u);
}

TEST_F(AccessibleControlsTest, AValueTextIsReadAsItStandsAndReportsItsChanges) {
  StaticText text(&main, 202, "0.000", 100, 120, 180, 15);
  int changes = 0;
  text.OnTextChanged([&] { ++changes; });
  main.Create();
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(window_test::WidgetOf(text));
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), "0.000");

  text.SetText("0.002");
  text.SetText("0.002");
  EXPECT_EQ(changes, 1) << "only a change is reported";
  EXPECT_EQ(accessible->text(QAccessible::Name), "0.002");
}

}  // namespace
