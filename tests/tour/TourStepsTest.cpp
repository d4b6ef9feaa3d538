// Steps two to six: how many ticks each takes, where each starts and ends, and the order
// of a tick's operations where the user can see it.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "gas/Rounding.h"
#include "resources/CommandIds.h"
#include "tests/tour/StepTable.h"
#include "tests/tour/TourFixture.h"

using namespace platform;

namespace {

std::string Three(double x) {
  return Fixed(x, 0, 3);
}

// The texts of a step's driver and dependent quantities, in that order.
std::pair<std::string, std::string> DriverAndDependent(int step, const FrameSnapshot& f) {
  switch (step) {
    case 1:
      return {f.molesText, f.pressureText};
    case 2:
      return {f.volumeText, f.pressureText};
    // Step three writes the temperature text after the frame: the bar shows the new value.
    case 3:
      return {std::to_string(f.temperatureBar + 200) + " K", f.volumeText};
    case 4:
      return {f.temperatureText, f.pressureText};
    case 5:
      return {f.molesText, f.volumeText};
    default:
      return {f.molesText, f.temperatureText};
  }
}

TEST_F(TourFixture, EveryStepRunsItsTicksAndEndsOnItsTableValues) {
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    const auto frames = FramesOf(c.step == 1 ? CM_AUTOMATIC : CM_NEXT);
    EXPECT_EQ(window->lab.TourStep, c.step);
    ASSERT_EQ(frames.size(), c.ticks);
    const auto [driver, dependent] = DriverAndDependent(c.step, frames.front());
    EXPECT_EQ(driver, c.firstDriverText);
    EXPECT_EQ(dependent, c.firstDependentText);

    const LabWindow& w = *window;
    EXPECT_EQ(Three(w.lab.gas.volume), c.volume);
    EXPECT_EQ(Three(w.lab.gas.moles), c.moles);
    EXPECT_EQ(Three(w.lab.gas.pressure), c.pressure);
    EXPECT_EQ(w.lab.gas.temperature, c.temperature);
    EXPECT_EQ(w.VolumeBar->GetPosition(), c.volumeBar);
    EXPECT_EQ(w.MolesBar->GetPosition(), c.molesBar);
    EXPECT_EQ(w.TemperatureBar->GetPosition(), c.temperatureBar);
    EXPECT_EQ(w.PressureBar->GetPosition(), c.pressureBar);
    EXPECT_EQ(w.VolumeText->GetText(), c.volumeText);
    EXPECT_EQ(w.MolesText->GetText(), c.molesText);
    EXPECT_EQ(w.TemperatureText->GetText(), c.temperatureText);
    EXPECT_EQ(w.PressureText->GetText(), c.pressureText);
    EXPECT_EQ(w.lab.PistonHeight, c.pistonHeight);
    EXPECT_EQ(w.lab.VesselTop, ClientBottom() - 13 - c.pistonHeight);
    EXPECT_EQ(w.lab.MoleculeCount, c.moleculeCount);
    // The last frame showed the end state.
    EXPECT_EQ(frames.back().volumeText, c.volumeText);
    EXPECT_EQ(frames.back().pressureText, c.pressureText);
    // Step three writes its temperature text after the frame, so its last frame still
    // showed the tick before.
    EXPECT_EQ(frames.back().temperatureText, c.step == 3 ? "203 K" : c.temperatureText);
    EXPECT_EQ(frames.back().molesText, c.molesText);
    EXPECT_FALSE(w.lab.ManualMode);
  }
}

TEST_F(TourFixture, StepsDeclareTheirPairAndSayWhatTheyWillShow) {
  struct Announcement {
    bool volume, moles, temperature, pressure;
    const char* text;
    const char* caption;
  };
  const Announcement steps[] = {
      {true, false, false, true,
       "This step will increase the volume while keeping the temperature and moles constant.  "
       "Notice what happens to the pressure of the gas as the volume is increased.",
       "Step Two"},
      {true, false, true, false,
       "This step will decrease the temperature while keeping the moles and pressure "
       "constant.  Notice what happens to the volume of the gas.",
       "Step Three"},
      {false, false, true, true,
       "This step will increase the temperature while keeping the moles and volume constant.  "
       "Notice what happens to the pressure of the gas.",
       "Step Four"},
      {true, true, false, false,
       "This step will decrease the moles of gas while keeping the pressure and temperature "
       "constant.  Notice what happens to the volume of the gas.",
       "Step Five"},
      {false, true, true, false,
       "This step will increase the moles of gas while keeping the pressure and volume "
       "constant.  Notice what happens to the temperature of the gas.",
       "Step Six"},
  };
  window->OnCommand(CM_AUTOMATIC);
  for (const Announcement& step : steps) {
    const std::size_t before = messageBoxes.size();
    const int tourStep = window->lab.TourStep;
    // When the box is up the pair is already set and the step counted.
    BindMessageBox(
        [&](Window*, const std::string& text, const std::string& caption, unsigned type) {
          messageBoxes.push_back({text, caption, type});
          EXPECT_EQ(window->lab.gas.volumeVariable, step.volume) << caption;
          EXPECT_EQ(window->lab.gas.molesVariable, step.moles) << caption;
          EXPECT_EQ(window->lab.gas.temperatureVariable, step.temperature) << caption;
          EXPECT_EQ(window->lab.gas.pressureVariable, step.pressure) << caption;
          EXPECT_EQ(window->lab.TourStep, tourStep + 1) << caption;
          return IDOK;
        });
    window->OnCommand(CM_NEXT);
    ASSERT_EQ(messageBoxes.size(), before + 1);
    EXPECT_EQ(messageBoxes.back().text, step.text);
    EXPECT_EQ(messageBoxes.back().caption, step.caption);
    EXPECT_EQ(messageBoxes.back().type, MB_OK);
  }
}

TEST_F(TourFixture, StepThreeEndsWithAThreeKelvinTickWhereTheBarStops) {
  RunTourTo(2);
  const auto frames = FramesOf(CM_NEXT);
  ASSERT_EQ(frames.size(), 20u);
  int previous = 298;
  for (std::size_t k = 0; k < frames.size(); ++k) {
    // The temperature text is written after the frame, so read the bar.
    const int temperature = frames[k].temperatureBar + 200;
    EXPECT_EQ(previous - temperature, k + 1 < frames.size() ? 5 : 3) << "tick " << k + 1;
    previous = temperature;
  }
  EXPECT_EQ(previous, 200);
}

TEST_F(TourFixture, StepSixFollowsTheTemperatureDownAsGasIsAdded) {
  RunTourTo(5);
  const auto frames = FramesOf(CM_NEXT);
  const int expected[] = {364, 333, 308, 286, 267, 250, 235, 222, 211, 200};
  ASSERT_EQ(frames.size(), std::size(expected));
  for (std::size_t k = 0; k < frames.size(); ++k) {
    EXPECT_EQ(frames[k].temperature, expected[k]);
    EXPECT_EQ(frames[k].temperatureBar, expected[k] - 200);
    EXPECT_EQ(frames[k].temperatureText, std::to_string(expected[k]) + " K");
    EXPECT_EQ(frames[k].molesBar, 55 + 5 * static_cast<int>(k));
    EXPECT_EQ(frames[k].moleculeCount, Round(frames[k].moles * 50 / 0.2));
  }
}

TEST_F(TourFixture, StepThreeDrawsBeforePushingDownAndStepFivePushesFirst) {
  RunTourTo(2);
  // A molecule left just under the raised piston, and one beyond the count near the top.
  window->lab.Molecules[1].Y = static_cast<std::uint16_t>(window->lab.VesselTop);
  auto frames = FramesOf(CM_NEXT);
  ASSERT_EQ(frames.size(), 20u);
  EXPECT_LT(frames[0].molecules[1].Y, frames[0].vesselTop);  // shown over the piston once
  for (std::size_t k = 1; k < frames.size(); ++k) {
    // ...and at the underside of the frame before from then on.
    EXPECT_EQ(frames[k].molecules[1].Y, frames[k - 1].vesselTop) << "tick " << k + 1;
  }

  window->OnCommand(CM_NEXT);  // step four
  window->lab.Molecules[50].Y = static_cast<std::uint16_t>(window->lab.VesselTop);
  frames = FramesOf(CM_NEXT);  // step five: 50 then 25 molecules counted
  ASSERT_EQ(frames.size(), 10u);
  ASSERT_EQ(frames.back().moleculeCount, 25);
  for (std::size_t k = 0; k < frames.size(); ++k) {
    EXPECT_EQ(frames[k].molecules[50].Y, frames[k].vesselTop) << "tick " << k + 1;
    for (int i = 1; i <= kMoleculeCapacity; ++i) {
      EXPECT_GE(frames[k].molecules[i].Y, frames[k].vesselTop) << "molecule " << i;
    }
  }
}

// Largest speed component of all 50 molecules.
int FastestComponent(const LabWindow& w) {
  int fastest = 0;
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    EXPECT_NE(w.lab.Molecules[i].DX, 0);
    EXPECT_NE(w.lab.Molecules[i].DY, 0);
    fastest = std::max({fastest, std::abs(w.lab.Molecules[i].DX), std::abs(w.lab.Molecules[i].DY)});
  }
  return fastest;
}

TEST_F(TourFixture, TemperatureStepsLeaveTheLastTicksSpeeds) {
  RunTourTo(3);  // ends at 200 K: components 1..5
  EXPECT_LE(FastestComponent(*window), 5);
  window->OnCommand(CM_NEXT);  // ends at 400 K: components 1..11
  const int hot = FastestComponent(*window);
  EXPECT_GT(hot, 5);
  EXPECT_LE(hot, 11);
  window->OnCommand(CM_NEXT);
  window->OnCommand(CM_NEXT);  // back to 200 K
  EXPECT_LE(FastestComponent(*window), 5);
}

TEST_F(TourFixture, NextClearsTheTraceBeforeTheNextStepDrawsItsFirstDot) {
  window->OnCommand(CM_AUTOMATIC);
  const int b = ClientBottom();
  ASSERT_GT(CountColor(GraphSquare(), kBlack), 0);
  int blackWhileAnnounced = -1;
  BindMessageBox([&](Window*, const std::string& text, const std::string& caption, unsigned type) {
    messageBoxes.push_back({text, caption, type});
    blackWhileAnnounced = CountColor(GraphSquare(), kBlack);
    return IDOK;
  });
  window->OnCommand(CM_NEXT);
  EXPECT_EQ(blackWhileAnnounced, 0);
  // Step two's pressure starts at 59 px up; step one's dots above that are gone.
  EXPECT_GT(CountColor({71, b - 200, 200, b - 46}, kBlack), 0);
  EXPECT_EQ(CountColor({71, b - 200, 200, b - 106}, kBlack), 0);
  // The last dot: volume 2.0 at x 171, pressure 2.447 at 16 px up.
  EXPECT_EQ(ColorBox({160, b - 200, 200, b - 46}, kBlack).right, 173);
  EXPECT_EQ(ColorBox({169, b - 200, 200, b - 46}, kBlack).top, b - 63);
}

}  // namespace
