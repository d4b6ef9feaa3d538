// The worked examples (tests/gas/GasExamples.h) acted out on the real bars: the window
// carries the state that follows to every bar, value text, the piston and the molecules,
// and gives new speeds only when the temperature bar itself moved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gas/GasTestSupport.h"

namespace {

class WorkedExamples : public GasFixture, public ::testing::WithParamInterface<Example> {};

TEST_P(WorkedExamples, BarsTextsAndSceneFollowTheEquation) {
  const Example& e = GetParam();
  Fill(e.fill);
  SetVariables(*window, e.variables);
  const GasSnapshot before = Snapshot(*window);

  for (const Move& move : e.moves) Apply(*window, move);

  LabWindow& w = *window;
  EXPECT_NEAR(w.lab.gas.volume, e.volume, 1e-6);
  EXPECT_NEAR(w.lab.gas.moles, e.moles, 1e-6);
  EXPECT_EQ(w.lab.gas.temperature, e.temperature);
  EXPECT_NEAR(w.lab.gas.pressure, e.pressure, 1e-6);
  EXPECT_EQ(w.VolumeBar->GetPosition(), e.bars[0]);
  EXPECT_EQ(w.MolesBar->GetPosition(), e.bars[1]);
  EXPECT_EQ(w.TemperatureBar->GetPosition(), e.bars[2]);
  EXPECT_EQ(w.PressureBar->GetPosition(), e.bars[3]);
  EXPECT_EQ(w.VolumeText->GetText(), e.texts[0]);
  EXPECT_EQ(w.MolesText->GetText(), e.texts[1]);
  EXPECT_EQ(w.TemperatureText->GetText(), e.texts[2]);
  EXPECT_EQ(w.PressureText->GetText(), e.texts[3]);
  EXPECT_EQ(w.lab.MoleculeCount, e.moleculeCount);
  EXPECT_EQ(w.lab.PistonHeight, e.pistonHeight);
  EXPECT_EQ(w.lab.VesselTop, w.GetClientRect().bottom - 13 - e.pistonHeight);

  // Speeds follow the temperature bar only, never a temperature that follows another bar.
  const GasSnapshot after = Snapshot(w);
  bool velocitiesChanged = false;
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    if (after.molecules[i][2] != before.molecules[i][2] ||
        after.molecules[i][3] != before.molecules[i][3]) {
      velocitiesChanged = true;
    }
  }
  EXPECT_EQ(velocitiesChanged, e.newVelocities);
}

INSTANTIATE_TEST_SUITE_P(EveryPair, WorkedExamples, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

// After the pressure bar wrote its one-decimal text, any other writer of the pressure
// uses three decimals again.
TEST_F(GasFixture, PressureTextGoesBackToThreeDecimalsWhenAnotherBarWritesIt) {
  Fill(50);
  DragTo(*window->PressureBar, 100);
  ASSERT_EQ(window->PressureText->GetText(), "  9.8 atm");
  DragTo(*window->MolesBar, 90);
  EXPECT_EQ(window->PressureText->GetText(), " 8.808 atm");
  EXPECT_EQ(window->PressureBar->GetPosition(), 88);
}

}  // namespace
