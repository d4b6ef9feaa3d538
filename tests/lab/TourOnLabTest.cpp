// The whole guided tour on the lab's value with a host that is no window: the same steps,
// ticks and end states as the window shows, the state graph's points as rows, the boxes in
// their order, and the way back to the start.
#include <gtest/gtest.h>

#include <string>

#include "gas/Rounding.h"
#include "platform/PixelImage.h"
#include "scene/SceneLayout.h"
#include "tests/lab/TestHost.h"
#include "tests/tour/StepTable.h"

namespace {

std::string Three(double x) {
  return Fixed(x, 0, 3);
}

const Quantity kAll[] = {Quantity::Volume, Quantity::Moles, Quantity::Temperature,
                         Quantity::Pressure};

class TourOnLab : public ::testing::Test {
 protected:
  LabOnTestHost lab;
  TestHost& host = lab.host;
  Lab& state = lab.lab;

  // Runs step `step` (Automatic for the first) and gives the ticks it drew.
  std::vector<TickSeen> RunStep(int step) {
    const std::size_t before = host.ticks.size();
    if (step == 1) {
      lab.tour.Automatic();
    } else {
      lab.tour.Next();
    }
    return {host.ticks.begin() + static_cast<std::ptrdiff_t>(before), host.ticks.end()};
  }
};

// The driver's and the dependent quantity's texts of a tick, as the window's tests read
// them; step three writes its temperature text after the frame, so the bar tells it there.
std::pair<std::string, std::string> DriverAndDependent(int step, const TickSeen& t,
                                                       const TestHost& host, bool first) {
  const auto text = [&](Quantity q) { return t.texts[TestHost::Index(q)]; };
  switch (step) {
    case 1:
      return {text(Quantity::Moles), text(Quantity::Pressure)};
    case 2:
      return {text(Quantity::Volume), text(Quantity::Pressure)};
    case 3:
      return {first ? std::to_string(t.gas.temperature) + " K" : text(Quantity::Temperature),
              text(Quantity::Volume)};
    case 4:
      return {text(Quantity::Temperature), text(Quantity::Pressure)};
    case 5:
      return {text(Quantity::Moles), text(Quantity::Volume)};
    default:
      (void)host;
      return {text(Quantity::Moles), text(Quantity::Temperature)};
  }
}

TEST_F(TourOnLab, EveryStepRunsItsTicksAndEndsOnTheWindowsTableValues) {
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    const std::vector<TickSeen> ticks = RunStep(c.step);
    EXPECT_EQ(state.TourStep, c.step);
    EXPECT_FALSE(state.ManualMode);
    ASSERT_EQ(ticks.size(), c.ticks);
    const auto [driver, dependent] = DriverAndDependent(c.step, ticks.front(), host, true);
    EXPECT_EQ(driver, c.firstDriverText);
    EXPECT_EQ(dependent, c.firstDependentText);

    EXPECT_EQ(Three(state.gas.volume), c.volume);
    EXPECT_EQ(Three(state.gas.moles), c.moles);
    EXPECT_EQ(Three(state.gas.pressure), c.pressure);
    EXPECT_EQ(state.gas.temperature, c.temperature);
    EXPECT_EQ(host.Bar(Quantity::Volume), c.volumeBar);
    EXPECT_EQ(host.Bar(Quantity::Moles), c.molesBar);
    EXPECT_EQ(host.Bar(Quantity::Temperature), c.temperatureBar);
    EXPECT_EQ(host.Bar(Quantity::Pressure), c.pressureBar);
    EXPECT_EQ(host.Text(Quantity::Volume), c.volumeText);
    EXPECT_EQ(host.Text(Quantity::Moles), c.molesText);
    EXPECT_EQ(host.Text(Quantity::Temperature), c.temperatureText);
    EXPECT_EQ(host.Text(Quantity::Pressure), c.pressureText);
    EXPECT_EQ(state.PistonHeight, c.pistonHeight);
    EXPECT_EQ(state.VesselTop, host.client.bottom - 13 - c.pistonHeight);
    EXPECT_EQ(state.MoleculeCount, c.moleculeCount);
    // Every step hands back the context it drew with, and asks for a paint at its end.
    EXPECT_EQ(host.openContexts, 0);
    ASSERT_FALSE(host.repaints.empty());
    EXPECT_FALSE(host.repaints.back());
  }
  // Step one sets the molecules moving; Start and Pause stay grayed through the tour.
  EXPECT_TRUE(host.running);
  EXPECT_TRUE(host.startAndPauseGrayed);
  EXPECT_EQ(host.menus, "tour");
}

// Each tick is one point of the state graph and one row of the table, marked with its step,
// holding exactly the state the frame showed.
TEST_F(TourOnLab, EveryTickIsARowOfItsStepWithTheStateItsFrameShowed) {
  std::vector<int> stepOfTick;
  for (const StepCase& c : kSteps) {
    RunStep(c.step);
    stepOfTick.resize(host.ticks.size(), c.step);
  }
  const auto rows = state.Table.Rows();
  ASSERT_EQ(rows.size(), host.ticks.size());
  ASSERT_EQ(rows.size(), 210u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    EXPECT_EQ(rows[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(rows[i].step, stepOfTick[i]);
    EXPECT_EQ(rows[i].gas, host.ticks[i].gas);
  }
  // A tick lasts a tenth of a second on the lab's clock.
  EXPECT_NEAR(rows[1].seconds - rows[0].seconds, 0.10, 1e-9);
  // Step one: 100 points of P against n, n rising by one bar position a tick.
  for (int i = 0; i < 100; ++i) {
    EXPECT_DOUBLE_EQ(rows[static_cast<std::size_t>(i)].gas.moles, (i + 1) / 500.0);
    EXPECT_TRUE(rows[static_cast<std::size_t>(i)].gas.molesVariable &&
                rows[static_cast<std::size_t>(i)].gas.pressureVariable);
  }
  EXPECT_EQ(host.rowsRecordedCalls, 210);
}

TEST_F(TourOnLab, TheBoxesComeInTheirOrderAndTheEndBringsTheStartBack) {
  for (const StepCase& c : kSteps) RunStep(c.step);
  host.running = true;
  lab.tour.Next();

  std::vector<std::string> captions;
  for (const ToldBox& box : host.boxes) captions.push_back(box.caption);
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Automatic", "Step One", "Step Two", "Step Three",
                                      "Step Four", "Step Five", "Step Six", "You are completed!"}));
  EXPECT_NE(host.boxes[2].text.find("increase the volume"), std::string::npos);

  EXPECT_TRUE(state.ManualMode);
  EXPECT_EQ(state.gas, GasState{});
  EXPECT_EQ(state.MoleculeCount, 0);
  EXPECT_EQ(state.PistonHeight, 50);
  EXPECT_FALSE(host.running);
  EXPECT_EQ(host.menus, "manual");
  for (Quantity q : kAll) EXPECT_EQ(host.Bar(q), BarPosition(GasState{}, q));
  EXPECT_EQ(host.Text(Quantity::Pressure), " 0.000 atm");
  // The reset erases, so the state graph goes with it.
  EXPECT_TRUE(host.repaints.back());
}

// Next clears the state graph's square before the next step draws over it.
TEST_F(TourOnLab, NextClearsTheGraphSquareThatTheStepBeforeDrewOn) {
  RunStep(1);
  const platform::Rect square = SceneLayout(host.client).graphSquare;
  const auto nonWhite = [&] {
    int n = 0;
    const platform::PixelImage& image = host.store->Pixels();
    for (int y = square.top; y < square.bottom; ++y) {
      for (int x = square.left; x < square.right; ++x) n += image.At(x, y) != platform::kWhitePixel;
    }
    return n;
  };
  ASSERT_GT(nonWhite(), 0) << "step one drew no state graph";
  lab.tour.ClearGraphArea();
  EXPECT_EQ(nonWhite(), 0);
}

}  // namespace
