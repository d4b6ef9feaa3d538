// The state graph drawn on its own: where the dot goes for each pair of variable
// quantities, which axes and names appear, and the markers beside the bars.
#include <string>
#include <vector>

#include "tests/tour/TourFixture.h"
#include "tour/GraphScale.h"
#include "tour/StateGraph.h"

using namespace platform;

namespace {

TEST(GraphScale, PixelFormulasRoundOnTheRealValue) {
  EXPECT_EQ(MolesX(0.0), 70);
  EXPECT_EQ(MolesX(0.002), 71);
  EXPECT_EQ(MolesX(0.2), 170);
  EXPECT_EQ(VolumeX(0.5), 70);
  EXPECT_EQ(VolumeX(2.0), 171);  // 170.5, half away from zero
  EXPECT_EQ(VolumeY(2.0), 101);
  EXPECT_EQ(VolumeY(0.55), 3);       // 3.35
  EXPECT_EQ(TemperatureX(201), 71);  // 70 + Round(0.5)
  EXPECT_EQ(TemperatureY(400), 100);
  EXPECT_EQ(TemperatureY(293), 47);  // 46.5
  EXPECT_EQ(PressureY(15.0), 100);
  EXPECT_EQ(PressureY(9.78632), 65);
  EXPECT_EQ(PressureY(0.0978632), 1);
}

struct PairCase {
  const char* pair;
  bool volumeVariable, molesVariable, temperatureVariable, pressureVariable;
  double volume, moles;
  int temperature;
  double pressure;
  int px, py;
  bool lowered;
  const char* xName;
  const char* yName;
};

// Values that keep the dot clear of the axes.
const PairCase kPairs[] = {
    {"moles-pressure", false, true, false, true, 0.5, 0.1, 298, 4.89316, 120, 33, false, "moles",
     "pressure"},
    {"volume-pressure", true, false, false, true, 1.25, 0.1, 298, 6.0, 120, 40, false, "volume",
     "pressure"},
    {"volume-temperature", true, false, true, false, 1.25, 0.1, 300, 2.0, 120, 50, false,
     "temperature", "volume"},
    {"temperature-pressure", false, false, true, true, 0.5, 0.1, 300, 6.0, 120, 40, false,
     "temperature", "pressure"},
    {"moles-volume", true, true, false, false, 1.25, 0.1, 298, 2.0, 120, 50, true, "moles",
     "volume"},
    {"moles-temperature", false, true, true, false, 0.5, 0.1, 300, 2.0, 120, 50, false, "moles",
     "Temp"},
};

class StateGraphTest : public TourFixture, public ::testing::WithParamInterface<PairCase> {
 protected:
  std::vector<ColorRef> Capture(const PixelBox& area) const {
    std::vector<ColorRef> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) pixels.push_back(Pixel(x, y));
    }
    return pixels;
  }
};

TEST_P(StateGraphTest, DrawsTheDotTheAxesAndTheNamesOfThePair) {
  const PairCase& c = GetParam();
  Repaint();
  window->lab.gas.volumeVariable = c.volumeVariable;
  window->lab.gas.molesVariable = c.molesVariable;
  window->lab.gas.temperatureVariable = c.temperatureVariable;
  window->lab.gas.pressureVariable = c.pressureVariable;
  window->lab.gas.volume = c.volume;
  window->lab.gas.moles = c.moles;
  window->lab.gas.temperature = static_cast<std::int16_t>(c.temperature);
  window->lab.gas.pressure = c.pressure;
  const int b = ClientBottom();

  window->tour.ClearGraphArea();
  DeviceContext dc = window->GetDC();
  dc.FillRect({220, 50, 400, 240}, WHITE_BRUSH);  // the markers must come from the graph
  DrawStateGraph(dc, window->Gas(), b);
  EXPECT_EQ(dc.GetTextColor(), kBlack);

  // The dot: a 4-pixel circle, its box 2 pixels lower for moles against volume.
  const int top = b - (c.lowered ? 45 : 47) - c.py;
  const PixelBox plot{72, b - 200, 200, b - 46};
  EXPECT_EQ(ColorBox(plot, kBlack), (PixelBox{c.px - 2, top, c.px + 2, top + 4}));

  // Both axes, each leaving out its end point.
  EXPECT_EQ(ColorBox({60, b - 45, 200, b - 44}, kBlack), (PixelBox{70, b - 45, 170, b - 44}));
  EXPECT_EQ(ColorBox({70, b - 200, 71, b - 40}, kBlack), (PixelBox{70, b - 144, 71, b - 44}));

  // The names, blue on white, and nothing else under them.
  const PixelBox xNameArea{72, b - 32, 200, b - 10};
  const PixelBox yNameArea{0, b - 102, 70, b - 80};
  const auto xNamePixels = Capture(xNameArea);
  const auto yNamePixels = Capture(yNameArea);
  window->tour.ClearGraphArea();
  dc.SetBkMode(OPAQUE);
  dc.SetTextColor(kBlue);
  dc.TextOut(80, b - 30, c.xName);
  dc.TextOut(5, b - 100, c.yName);
  EXPECT_GT(CountColor(xNameArea, kBlue), 0);
  EXPECT_TRUE(Capture(xNameArea) == xNamePixels) << "x axis name is not " << c.xName;
  EXPECT_TRUE(Capture(yNameArea) == yNamePixels) << "y axis name is not " << c.yName;

  // Markers: green for the pair, red for the two held constant.
  const struct {
    int y;
    bool variable;
  } rows[] = {{50, c.volumeVariable},
              {100, c.molesVariable},
              {150, c.temperatureVariable},
              {200, c.pressureVariable}};
  for (const auto& row : rows) {
    const PixelBox marker{220, row.y, 400, row.y + 20};
    EXPECT_EQ(CountColor(marker, kGreen) > 0, row.variable) << "marker at y " << row.y;
    EXPECT_EQ(CountColor(marker, kRed) > 0, !row.variable) << "marker at y " << row.y;
  }
  window->ReleaseDC(dc);
}

INSTANTIATE_TEST_SUITE_P(Pairs, StateGraphTest, ::testing::ValuesIn(kPairs), [](const auto& info) {
  std::string name = info.param.pair;
  for (char& ch : name) {
    if (ch == '-') ch = '_';
  }
  return name;
});

TEST_F(TourFixture, TourFrameWithNoMoleculeStillDrawsTheDotAndAxes) {
  Repaint();
  const int b = ClientBottom();
  const auto client = window->GetClientRect();
  const PixelBox vessel{client.Width() / 2 + 1, b - 200, client.Width() / 2 + 199, b - 12};
  window->tour.ClearGraphArea();
  ASSERT_EQ(window->lab.MoleculeCount, 0);

  DeviceContext dc = window->GetDC();
  window->tour.DrawTourFrame(dc);
  EXPECT_EQ(recorder.frames.size(), 1u);  // one paced wait per frame
  EXPECT_EQ(dc.GetTextColor(), kBlack);
  EXPECT_EQ(CountColor(vessel, kBlue), 0);
  // The dot for 0 mol and 0 atm sits on the origin: its left half shows left of the y axis.
  EXPECT_EQ(ColorBox({60, b - 60, 70, b - 30}, kBlack), (PixelBox{68, b - 47, 70, b - 43}));
  EXPECT_EQ(Pixel(120, b - 45), kBlack);
  EXPECT_EQ(Pixel(70, b - 100), kBlack);

  window->lab.MoleculeCount = 50;
  window->tour.DrawTourFrame(dc);
  EXPECT_GT(CountColor(vessel, kBlue), 0);
  window->ReleaseDC(dc);
}

}  // namespace
