// The energy curve as numbers: where it peaks, how many circles it has and that it stays
// inside its panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "scene/KineticEnergyPanel.h"

namespace {

struct Peak {
  int temperature;
  int right;  // pixels right of the vertical axis
  int up;     // pixels above the horizontal axis
};

class CurvePeak : public ::testing::TestWithParam<Peak> {};

TEST_P(CurvePeak, PeaksWhereTheShapeTableSays) {
  const Peak peak = GetParam();
  const int gx = 572, gy = 150;
  const auto curve = KineticEnergyCurve(gx, gy, peak.temperature);
  ASSERT_FALSE(curve.empty());

  const auto highest =
      std::min_element(curve.begin(), curve.end(),
                       [](const CurvePoint& a, const CurvePoint& b) { return a.py < b.py; });
  EXPECT_EQ(gy - highest->py, peak.up);
  // Several neighbours may round to the same height; the one at the true peak is among them.
  const auto atPeak = std::find_if(curve.begin(), curve.end(),
                                   [&](const CurvePoint& p) { return p.px == gx + peak.right; });
  ASSERT_NE(atPeak, curve.end());
  EXPECT_EQ(atPeak->py, highest->py);
}

INSTANTIATE_TEST_SUITE_P(Temperatures, CurvePeak,
                         ::testing::Values(Peak{200, 28, 117}, Peak{298, 36, 92},
                                           Peak{400, 63, 53}));

TEST(KineticEnergyCurve, OneCirclePerPixelFromTheAxisOnToTheRightEdge) {
  const int gx = 10, gy = 200;
  const auto curve = KineticEnergyCurve(gx, gy, 298);
  // 0.05 added up two hundred times lands a hair either side of 10.0.
  ASSERT_TRUE(curve.size() == 199 || curve.size() == 200) << curve.size();
  for (std::size_t k = 0; k < curve.size(); ++k) {
    EXPECT_EQ(curve[k].px, gx + 1 + static_cast<int>(k)) << "circle " << k;
  }
}

TEST(KineticEnergyCurve, ValuesOfTheDistributionAtChosenPoints) {
  // y = sqrt(2/pi) sqrt(a^3) x^2 exp(-a x^2 / 2), worked by hand for a = 0.608 (298 K):
  // x = 1.0 gives 0.2791 (56 px), x = 4.0 gives 0.0467 (9 px), and far out it is 0.
  const auto curve = KineticEnergyCurve(0, 0, 298);
  EXPECT_EQ(curve[19].px, 20);
  EXPECT_EQ(curve[19].py, -56);
  EXPECT_EQ(curve[79].px, 80);
  EXPECT_EQ(curve[79].py, -9);
  EXPECT_EQ(curve.back().py, 0);
}

TEST(KineticEnergyCurve, StaysInsideThePanelForEveryReachableTemperature) {
  const int gy = 150;
  for (int t = 200; t <= 400; ++t) {
    for (const CurvePoint& p : KineticEnergyCurve(0, gy, t)) {
      ASSERT_LE(p.py, gy) << t;
      ASSERT_GT(p.py - 2, gy - 120) << t;  // the circle's top row is inside the white ground
    }
  }
}

TEST(KineticEnergyPanelOrigin, SixtyPixelsRightOfTheVesselAndUnderTheTop) {
  EXPECT_EQ(KineticEnergyPanelOrigin({0, 0, 1024, 740}).gx, 572);
  EXPECT_EQ(KineticEnergyPanelOrigin({0, 0, 1024, 740}).gy, 150);
  EXPECT_EQ(KineticEnergyPanelOrigin({0, 0, 1025, 740}).gx, 572);  // odd width rounds down
  EXPECT_EQ(KineticEnergyPanelOrigin({0, 0, 101, 50}).gx, 110);
}

}  // namespace
