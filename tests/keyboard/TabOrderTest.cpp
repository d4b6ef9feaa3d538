// Tab and Shift+Tab on the real main window: the focus walks the four bars in the order
// of the rows, round and back again, never stops on a value text, and shows where it is.
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <vector>

#include "resources/CommandIds.h"
#include "tests/common/LabFixture.h"
#include "tests/keyboard/KeyboardSupport.h"

namespace {

class TabOrderTest : public LabFixture {
 protected:
  void SetUp() override {
    LabFixture::SetUp();
    ASSERT_TRUE(Activate(*window));
    bars = {WidgetOf(*window->VolumeBar), WidgetOf(*window->MolesBar),
            WidgetOf(*window->TemperatureBar), WidgetOf(*window->PressureBar)};
  }

  std::vector<QWidget*> bars;
};

TEST_F(TabOrderTest, TabWalksTheBarsTopToBottomAndShiftTabWalksBack) {
  // After start-up the window itself has the focus, not one of its bars.
  ASSERT_EQ(QApplication::focusWidget(), CanvasOf(*window));

  std::vector<QWidget*> forward;
  for (int i = 0; i < 5; ++i) {
    PressKey(Qt::Key_Tab);
    forward.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(forward, (std::vector<QWidget*>{bars[0], bars[1], bars[2], bars[3], bars[0]}));

  std::vector<QWidget*> backward;
  for (int i = 0; i < 5; ++i) {
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    backward.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(backward, (std::vector<QWidget*>{bars[3], bars[2], bars[1], bars[0], bars[3]}));
  // Shift with Tab itself, as some keyboards send it, goes back too.
  PressKey(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), bars[2]);
}

TEST_F(TabOrderTest, KeysActOnTheBarTheFocusReached) {
  PressKey(Qt::Key_Tab);
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), bars[1]);
  PressKey(Qt::Key_End);
  EXPECT_EQ(window->MolesBar->GetPosition(), 100);
  EXPECT_EQ(window->MolesText->GetText(), "0.200");
  EXPECT_EQ(window->PressureText->GetText(), " 9.786 atm");
  EXPECT_EQ(window->lab.MoleculeCount, 50);
  // The other bars did not move.
  EXPECT_EQ(window->VolumeBar->GetPosition(), 0);
  EXPECT_EQ(window->TemperatureBar->GetPosition(), 98);
}

// Relative luminance and contrast ratio as accessibility guidelines define them.
double Luminance(QRgb c) {
  const auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(TabOrderTest, TheFocusedBarIsFramedInAColourThatStandsOut) {
  QWidget* bar = bars[2];
  const QImage unfocused = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
  PressKey(Qt::Key_Tab);
  PressKey(Qt::Key_Tab);
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), bar);
  const QImage focused = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(focused.size(), unfocused.size());

  // Every pixel of the bar's outer two rings changes and stands out against the white
  // window around the bar, by at least the 3:1 that guidelines ask of a focus indicator.
  const int w = focused.width(), h = focused.height();
  int ring = 0, changed = 0, visible = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int depth = std::min({x, y, w - 1 - x, h - 1 - y});
      if (depth > 1) continue;
      ++ring;
      if (focused.pixel(x, y) != unfocused.pixel(x, y)) ++changed;
      if (Contrast(focused.pixel(x, y), qRgb(255, 255, 255)) >= 3.0) ++visible;
    }
  }
  EXPECT_EQ(changed, ring);
  EXPECT_EQ(visible, ring);

  // Leaving the bar takes the frame away again.
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(bar->grab().toImage().convertToFormat(QImage::Format_RGB32), unfocused);
}

TEST_F(TabOrderTest, TheRateWindowsBarTakesTheFocusAndTheSameKeys) {
  window->OnCommand(CM_CHANGE_RATE);
  RateWindow& rate = *window->RateWin;
  ASSERT_TRUE(Activate(rate));
  QWidget* rateBar = WidgetOf(*rate.RateBar);
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), rateBar);

  struct Case {
    Qt::Key key;
    int position;  // the speed number, 101 - rate
  };
  // From 51 (rate 50): right is faster, Home is the slowest end, End the fastest.
  const Case cases[] = {{Qt::Key_Right, 52},  {Qt::Key_PageDown, 53}, {Qt::Key_Left, 52},
                        {Qt::Key_PageUp, 51}, {Qt::Key_Home, 1},      {Qt::Key_End, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    PressKey(c.key);
    EXPECT_EQ(rate.RateBar->GetPosition(), c.position);
    EXPECT_EQ(rate.Rate, 101 - c.position);
    EXPECT_EQ(rate.RateText->GetText(), std::to_string(c.position));
  }
}

}  // namespace
