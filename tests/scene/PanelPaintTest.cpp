// The kinetic-energy panel as painted: its white ground, axes and curve.
#include <gtest/gtest.h>

#include "scene/KineticEnergyPanel.h"
#include "scene/SceneStyle.h"
#include "tests/scene/ScenePixels.h"

namespace {

class PanelPaint : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    const PanelOrigin origin = KineticEnergyPanelOrigin(client);
    gx = origin.gx;
    gy = origin.gy;
  }
  // The panel's white ground and the axis end just right of it.
  std::vector<platform::ColorRef> CapturePanel() const {
    return Capture(gx - 2, gy - 120, gx + 201, gy + 3);
  }
  int gx = 0, gy = 0;
};

TEST_F(PanelPaint, WhiteGroundCoversExactlyItsRectangleAndTheAxesMeet) {
  PaintErased();
  // Scribble over the panel and just past each of its edges.
  for (const int row : {gy - 121, gy - 120, gy - 60, gy + 2, gy + 3}) {
    DrawLine(gx - 10, row, gx + 215, row);
  }
  for (const int column : {gx - 3, gx - 2, gx + 100, gx + 199, gx + 200}) {
    DrawLine(column, gy - 130, column, gy + 10);
  }
  PaintOver();

  const auto black = scene::kBlack, white = scene::kWhite;
  // Just outside the ground the scribbles stay; just inside it they are gone.
  EXPECT_EQ(Pixel(gx + 150, gy - 121), black);
  EXPECT_EQ(Pixel(gx + 150, gy - 120), white);
  EXPECT_EQ(Pixel(gx + 150, gy + 2), white);
  EXPECT_EQ(Pixel(gx + 150, gy + 3), black);
  EXPECT_EQ(Pixel(gx - 3, gy - 100), black);
  EXPECT_EQ(Pixel(gx - 2, gy - 100), white);
  EXPECT_EQ(Pixel(gx + 199, gy - 100), white);
  EXPECT_EQ(Pixel(gx + 200, gy - 100), black);
  EXPECT_EQ(Pixel(gx + 150, gy - 60), white);
  EXPECT_EQ(Pixel(gx + 100, gy - 110), white);

  // The axes: along the bottom from gx + 200 back to gx, then up to just below gy - 120.
  // Near the origin and along the tail the curve's circles lie on the axis and cover it.
  for (int x = gx + 10; x <= gx + 80; ++x) ASSERT_EQ(Pixel(x, gy), black) << x;
  EXPECT_EQ(Pixel(gx + 200, gy), black);
  EXPECT_EQ(Pixel(gx + 201, gy), white);
  for (int y = gy - 119; y <= gy - 3; ++y) ASSERT_EQ(Pixel(gx, y), black) << y;
  EXPECT_EQ(Pixel(gx, gy - 120), white);
}

TEST_F(PanelPaint, NoTraceOfTheOldCurveAfterATemperatureChange) {
  window->lab.gas.temperature = 400;
  PaintErased();
  const auto fresh400 = CapturePanel();

  window->lab.gas.temperature = 200;
  PaintOver();
  const auto over200 = CapturePanel();
  ASSERT_NE(over200, fresh400);

  window->lab.gas.temperature = 400;
  PaintOver();
  EXPECT_EQ(CapturePanel(), fresh400);
}

struct Peak {
  int temperature;
  int right;
  int up;
};

class PanelPeak : public PanelPaint, public ::testing::WithParamInterface<Peak> {};

TEST_P(PanelPeak, HighestCircleStandsAtThePeak) {
  const Peak p = GetParam();
  window->lab.gas.temperature = static_cast<std::int16_t>(p.temperature);
  PaintErased();

  // The top row of the highest circle is the first black row above the axis.
  int topRow = -1;
  for (int y = gy - 119; y < gy && topRow < 0; ++y) {
    if (Count(gx + 1, y, gx + 200, y + 1, scene::kBlack) > 0) topRow = y;
  }
  EXPECT_EQ(topRow, gy - p.up - 2);
  EXPECT_GT(Count(gx + p.right - 2, topRow, gx + p.right + 2, topRow + 1, scene::kBlack), 0);
}

INSTANTIATE_TEST_SUITE_P(Temperatures, PanelPeak,
                         ::testing::Values(Peak{200, 28, 117}, Peak{298, 36, 92},
                                           Peak{400, 63, 53}));

}  // namespace
