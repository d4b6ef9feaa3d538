// The labels of the four quantities and the Variable/Constant markers beside the bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "scene/SceneStyle.h"
#include "tests/scene/ScenePixels.h"

namespace {

class MarkersPaint : public SceneFixture {
 protected:
  std::array<bool*, 4> Flags() {
    return {&window->lab.gas.volumeVariable, &window->lab.gas.molesVariable, &window->lab.gas.temperatureVariable,
            &window->lab.gas.pressureVariable};
  }
  // Green and red pixels in the band of the marker at `y`.
  void Expect(int y, bool variable) {
    const int right = 220 + std::max(Extent("Variable   ").cx, Extent("Constant   ").cx) + 4;
    const int bottom = y + window->lab.GlyphHeight;
    const int green = Count(220, y, right, bottom, scene::kVariableGreen);
    const int red = Count(220, y, right, bottom, scene::kConstantRed);
    if (variable) {
      EXPECT_GT(green, 0) << "row " << y;
      EXPECT_EQ(red, 0) << "row " << y;
    } else {
      EXPECT_EQ(green, 0) << "row " << y;
      EXPECT_GT(red, 0) << "row " << y;
    }
  }
  static constexpr int kRows[4] = {50, 100, 150, 200};
};

TEST_F(MarkersPaint, MarkersSwitchWithNoTraceOfTheOtherText) {
  PaintErased();
  // At start-up moles and pressure vary.
  Expect(50, false);
  Expect(100, true);
  Expect(150, false);
  Expect(200, true);

  for (int round = 0; round < 2; ++round) {
    for (bool* flag : Flags()) *flag = !*flag;
    PaintOver();
    const auto flags = Flags();
    for (int k = 0; k < 4; ++k) Expect(kRows[k], *flags[k]);
  }
}

TEST_F(MarkersPaint, LabelsInBlackAtTheLeft) {
  PaintErased();
  const struct {
    const char* text;
    int y;
  } labels[] = {{"Volume(liters):", 30}, {"Moles:", 80}, {"Temperature:", 130}, {"Pressure:", 180}};
  for (const auto& label : labels) {
    const platform::Size size = Extent(label.text);
    EXPECT_GT(Count(10, label.y, 10 + size.cx, label.y + size.cy, scene::kBlack), 0) << label.text;
    // Nothing of it spills left of its place.
    EXPECT_EQ(Count(0, label.y, 10, label.y + size.cy, scene::kBlack), 0) << label.text;
  }
}

}  // namespace
