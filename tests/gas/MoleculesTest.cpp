// How the bars reach the molecules: the temperature bar gives them new speeds on every
// notification, and a falling piston pushes down every molecule it would leave above it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gas/Rounding.h"
#include "lab/LabRules.h"
#include "tests/gas/GasTestSupport.h"

namespace {

using Action = platform::ScrollBar::Action;

std::vector<std::array<int, 2>> Velocities(const LabWindow& w) {
  std::vector<std::array<int, 2>> v;
  for (int i = 1; i <= kMoleculeCapacity; ++i)
    v.push_back({w.lab.Molecules[i].DX, w.lab.Molecules[i].DY});
  return v;
}

// Each component 1..k-1 in size, k = Round(T/50 + T/100).
void ExpectThermalVelocities(const LabWindow& w) {
  const long k = Round(w.lab.gas.temperature / 50.0 + w.lab.gas.temperature / 100.0);
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    for (int c : {int{w.lab.Molecules[i].DX}, int{w.lab.Molecules[i].DY}}) {
      EXPECT_GE(std::abs(c), 1) << "molecule " << i << " at " << w.lab.gas.temperature << " K";
      EXPECT_LE(std::abs(c), k - 1) << "molecule " << i << " at " << w.lab.gas.temperature << " K";
    }
  }
}

TEST_F(GasFixture, DraggingTheTemperatureGivesNewSpeedsAtEveryStepAndOnRelease) {
  Fill(40);
  SetVariables(*window, "TP");
  LabWindow& w = *window;
  int largest = 0;
  for (int position = 99; position <= 200; ++position) {
    const auto before = Velocities(w);
    w.TemperatureBar->UserAction(Action::Thumb, position);
    ASSERT_EQ(w.lab.gas.temperature, position + 200);
    EXPECT_NE(Velocities(w), before) << "at " << w.lab.gas.temperature << " K";
    ExpectThermalVelocities(w);
    for (const auto& v : Velocities(w))
      largest = std::max({largest, std::abs(v[0]), std::abs(v[1])});
  }
  // At 400 K the bound is 12, so components of 11 come up; the start-up bound never gives them.
  EXPECT_EQ(largest, 11);

  const auto beforeRelease = Velocities(w);
  w.TemperatureBar->UserAction(Action::EndScroll);
  EXPECT_EQ(w.lab.gas.temperature, 400);
  EXPECT_NE(Velocities(w), beforeRelease);
  ExpectThermalVelocities(w);
}

TEST_F(GasFixture, ArrowAndPageStepsOfTheTemperatureBarMoveOnePosition) {
  Fill(40);
  SetVariables(*window, "TP");
  window->TemperatureBar->UserAction(Action::LineRight);
  EXPECT_EQ(window->lab.gas.temperature, 299);
  window->TemperatureBar->UserAction(Action::PageLeft);
  window->TemperatureBar->UserAction(Action::PageLeft);
  EXPECT_EQ(window->lab.gas.temperature, 297);
  EXPECT_EQ(window->TemperatureText->GetText(), "297 K");
}

// A falling piston, brought down by each bar that can move the volume.
struct FallingPiston {
  const char* name;
  int fill;
  const char* variables;
  Move raise;  // lifts the piston first
  Move lower;
  int pistonHeight;  // after lowering
};

void PrintTo(const FallingPiston& f, std::ostream* os) {
  *os << f.name;
}

const FallingPiston kFallingPistons[] = {
    {"VolumeBar", 50, "VP", {Bar::Volume, 150}, {Bar::Volume, 50}, 100},
    {"PressureBar", 50, "PV", {Bar::Pressure, 30}, {Bar::Pressure, 49}, 50},
    {"TemperatureBar", 40, "TV", {Bar::Temperature, 200}, {Bar::Temperature, 98}, 50},
    {"MolesBar", 40, "nV", {Bar::Moles, 60}, {Bar::Moles, 40}, 50},
};

class PistonFalls : public GasFixture, public ::testing::WithParamInterface<FallingPiston> {};

TEST_P(PistonFalls, MoleculesAboveItArePushedOntoItAndOthersStay) {
  const FallingPiston& f = GetParam();
  Fill(f.fill);
  SetVariables(*window, f.variables);
  LabWindow& w = *window;
  Apply(w, f.raise);
  ASSERT_GT(w.lab.PistonHeight, f.pistonHeight);

  const int newTop = w.GetClientRect().bottom - 13 - f.pistonHeight;
  // 1 is shown and high up; 2 sits exactly at the new underside; 3 is below it; 4 has
  // wrapped past the top of the client area, which as an unsigned value is far below;
  // 45 is above the new underside but not shown (beyond MoleculeCount).
  w.lab.Molecules[1] = {300, 0, 3, -2};
  w.lab.Molecules[2] = {310, static_cast<std::uint16_t>(newTop), 4, 4};
  w.lab.Molecules[3] = {320, static_cast<std::uint16_t>(newTop + 40), -1, 1};
  w.lab.Molecules[4] = {330, 65535, 2, 2};
  w.lab.Molecules[45] = {340, static_cast<std::uint16_t>(newTop - 1), -5, -3};
  ASSERT_LT(w.lab.MoleculeCount, 45);
  const GasSnapshot before = Snapshot(w);

  Apply(w, f.lower);

  ASSERT_EQ(w.lab.PistonHeight, f.pistonHeight);
  ASSERT_EQ(w.lab.VesselTop, newTop);
  const GasSnapshot after = Snapshot(w);
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    std::array<int, 4> expected = before.molecules[i];
    if (expected[1] < newTop) expected[1] = newTop;
    if (f.lower.bar != Bar::Temperature) {
      EXPECT_EQ(after.molecules[i], expected) << "molecule " << i;
    } else {  // speeds are new here: compare the places only
      EXPECT_EQ(after.molecules[i][0], expected[0]) << "molecule " << i;
      EXPECT_EQ(after.molecules[i][1], expected[1]) << "molecule " << i;
    }
  }
  EXPECT_EQ(w.lab.Molecules[1].Y, newTop);
  EXPECT_EQ(w.lab.Molecules[45].Y, newTop);
  EXPECT_EQ(w.lab.Molecules[3].Y, newTop + 40);
  EXPECT_EQ(w.lab.Molecules[4].Y, 65535);
}

INSTANTIATE_TEST_SUITE_P(ByEachBar, PistonFalls, ::testing::ValuesIn(kFallingPistons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GasFixture, NoMoleculeMovesWhileThePistonUndersideIsAboveTheWindow) {
  LabWindow& w = *window;
  w.lab.gas.volume = 2.0;
  w.lab.Molecules[1] = {300, 0, 1, 1};
  MovePiston(w.lab, 100);  // a client area 100 pixels high
  ASSERT_EQ(w.lab.PistonHeight, 200);
  ASSERT_EQ(w.lab.VesselTop, 100 - 13 - 200);
  PushMoleculesDown(w.lab);
  EXPECT_EQ(w.lab.Molecules[1].Y, 0);

  MovePiston(w.lab, 400);
  PushMoleculesDown(w.lab);
  EXPECT_EQ(w.lab.Molecules[1].Y, 187);
}

}  // namespace
