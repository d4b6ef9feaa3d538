// A move that is not allowed puts the thumb back where the stored value says and changes
// nothing else: not a quantity, a text, another bar, the piston or a molecule.
#include <gtest/gtest.h>

#include <string>

#include "tests/gas/GasTestSupport.h"

namespace {

struct Guard {
  const char* name;
  int fill;               // moles bar position reached from the start
  const char* variables;  // the pair chosen after filling
  bool manual;
  Move move;
  // The release runs the handler again where the thumb was put back. When the refusal
  // was about the position, that is an ordinary move from there, checked elsewhere.
  bool releaseRefusedToo = true;
};

void PrintTo(const Guard& g, std::ostream* os) {
  *os << g.name;
}

using B = Bar;
const Guard kGuards[] = {
    {"ConstantVolume", 50, "nP", true, {B::Volume, 30}},
    {"ConstantMoles", 50, "VP", true, {B::Moles, 80}},
    {"ConstantTemperature", 50, "nP", true, {B::Temperature, 150}},
    {"ConstantPressure", 50, "VT", true, {B::Pressure, 100}},
    {"VolumeWithoutGas", 0, "VT", true, {B::Volume, 30}},
    {"TemperatureWithoutGas", 0, "VT", true, {B::Temperature, 150}},
    {"TemperatureWithoutGasAtStart", 0, "nP", true, {B::Temperature, 150}},
    {"PressureWithoutGasWhenMolesAreConstant", 0, "PV", true, {B::Pressure, 30}},
    {"PressureToZero", 50, "nP", true, {B::Pressure, 0}, false},
    {"MolesIntoEmptyVesselBesideTemperature", 0, "nT", true, {B::Moles, 30}},
    {"MolesToZeroBesideTemperature", 50, "nT", true, {B::Moles, 0}},
    {"MolesIntoEmptyVesselBesideVolume", 0, "nV", true, {B::Moles, 30}},
    {"MolesToZeroBesideVolume", 50, "nV", true, {B::Moles, 0}},
    {"VolumeInAutomaticMode", 50, "VP", false, {B::Volume, 30}},
    {"MolesInAutomaticMode", 50, "nP", false, {B::Moles, 80}},
    {"TemperatureInAutomaticMode", 50, "TP", false, {B::Temperature, 150}},
    {"PressureInAutomaticMode", 50, "nP", false, {B::Pressure, 100}},
};

class Guards : public GasFixture, public ::testing::WithParamInterface<Guard> {};

TEST_P(Guards, TheBarSpringsBackAndNothingElseChanges) {
  const Guard& g = GetParam();
  Fill(g.fill);
  SetVariables(*window, g.variables);
  window->ManualMode = g.manual;
  const GasSnapshot before = Snapshot(*window);

  Apply(*window, g.move);
  EXPECT_EQ(Snapshot(*window), before) << "after the thumb";
  if (g.releaseRefusedToo) {
    Apply(*window, {g.move.bar, kRelease});
    EXPECT_EQ(Snapshot(*window), before) << "after the release";
  }
}

INSTANTIATE_TEST_SUITE_P(RefusedMoves, Guards, ::testing::ValuesIn(kGuards),
                         [](const auto& info) { return std::string(info.param.name); });

// Every kind of user action on a refused bar ends with the thumb where it was.
TEST_F(GasFixture, ArrowsPagesAndEndsOfAConstantBarAllSpringBack) {
  using Action = platform::ScrollBar::Action;
  Fill(50);
  for (Action action : {Action::LineLeft, Action::LineRight, Action::PageLeft, Action::PageRight,
                        Action::Left, Action::Right}) {
    window->TemperatureBar->UserAction(action);
    EXPECT_EQ(window->TemperatureBar->GetPosition(), 98) << static_cast<int>(action);
  }
  EXPECT_EQ(window->Temperature, 298);
}

}  // namespace
