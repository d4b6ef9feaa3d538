// The rules of a bar move, worked through on a plain state with no window: the same worked
// examples and refusals that the window's tests act out on the real bars, and the
// equation and bounds checked over every position of every bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "gas/BarMove.h"
#include "gas/EquationOfState.h"
#include "gas/IdealGas.h"
#include "tests/gas/GasExamples.h"

namespace {

constexpr Quantity kQuantities[] = {Quantity::Volume, Quantity::Moles, Quantity::Temperature,
                                    Quantity::Pressure};

int BarMaximum(Quantity q) {
  switch (q) {
    case Quantity::Volume:
      return 150;
    case Quantity::Moles:
      return 100;
    case Quantity::Temperature:
      return 200;
    case Quantity::Pressure:
      return 150;
  }
  return 0;
}

double ValueOf(const GasState& s, Quantity q) {
  switch (q) {
    case Quantity::Volume:
      return s.volume;
    case Quantity::Moles:
      return s.moles;
    case Quantity::Temperature:
      return s.temperature;
    case Quantity::Pressure:
      return s.pressure;
  }
  return 0;
}

GasState WithVariables(GasState state, std::string_view letters) {
  state.volumeVariable = letters.find('V') != std::string_view::npos;
  state.molesVariable = letters.find('n') != std::string_view::npos;
  state.temperatureVariable = letters.find('T') != std::string_view::npos;
  state.pressureVariable = letters.find('P') != std::string_view::npos;
  return state;
}

// The start-up state with the moles bar dragged to `molesPosition`, as a user fills the
// vessel before choosing another pair.
GasState Filled(int molesPosition) {
  const GasState start;
  if (molesPosition == 0) return start;
  const BarMove fill = MoveBar(start, Quantity::Moles, molesPosition);
  EXPECT_FALSE(fill.springsBack);
  return fill.after;
}

// A bar ends where the state puts it, whether the move was taken, cut back or refused, so
// the release of a thumb moves again from there.
BarMove Apply(const GasState& state, const Move& move) {
  const int position = move.position == kRelease ? BarPosition(state, move.bar) : move.position;
  return MoveBar(state, move.bar, position);
}

class WorkedExamples : public ::testing::TestWithParam<Example> {};

TEST_P(WorkedExamples, TheStateThatFollows) {
  const Example& e = GetParam();
  GasState state = WithVariables(Filled(e.fill), e.variables);
  for (const Move& move : e.moves) state = Apply(state, move).after;

  EXPECT_NEAR(state.volume, e.volume, 1e-6);
  EXPECT_NEAR(state.moles, e.moles, 1e-6);
  EXPECT_EQ(state.temperature, e.temperature);
  EXPECT_NEAR(state.pressure, e.pressure, 1e-6);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(BarPosition(state, kQuantities[i]), e.bars[i]) << "bar " << i;
  }
  EXPECT_EQ(MoleculeCountFor(state.moles), e.moleculeCount);
  EXPECT_EQ(PistonHeightFor(state.volume), e.pistonHeight);
  EXPECT_EQ(WithVariables(state, e.variables), state) << "the pair stays as chosen";
}

INSTANTIATE_TEST_SUITE_P(EveryPair, WorkedExamples, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

// Refusals outside manual mode belong to the window, which never asks the model then.
std::vector<Guard> ManualModeGuards() {
  std::vector<Guard> guards;
  std::copy_if(std::begin(kGuards), std::end(kGuards), std::back_inserter(guards),
               [](const Guard& g) { return g.manual; });
  return guards;
}

class Guards : public ::testing::TestWithParam<Guard> {};

TEST_P(Guards, TheMoveSpringsBackAndTheStateStays) {
  const Guard& g = GetParam();
  const GasState before = WithVariables(Filled(g.fill), g.variables);

  const BarMove thumb = Apply(before, g.move);
  EXPECT_TRUE(thumb.springsBack);
  EXPECT_EQ(thumb.after, before);
  if (g.releaseRefusedToo) {
    // From the stored value's own position the move may be taken, but to the same state.
    const BarMove release = Apply(before, {g.move.bar, kRelease});
    EXPECT_EQ(release.after, before);
  }
}

INSTANTIATE_TEST_SUITE_P(RefusedMoves, Guards, ::testing::ValuesIn(ManualModeGuards()),
                         [](const auto& info) { return std::string(info.param.name); });

// Over every position of every variable bar, from vessels filled to different amounts and
// for every pair: a move that is taken keeps the constants, the follower within its
// bounds, and PV = nRT up to the half kelvin that whole-kelvin temperatures allow.
TEST(BarMoveSweep, TakenMovesKeepTheEquationAndTheBounds) {
  const char* pairs[] = {"VP", "VT", "Vn", "nP", "nT", "TP"};
  int taken = 0;
  int cutBack = 0;
  for (int fill : {0, 10, 40, 50, 80, 100}) {
    for (const char* pair : pairs) {
      const GasState before = WithVariables(Filled(fill), pair);
      for (Quantity moved : kQuantities) {
        if (!before.IsVariable(moved)) continue;
        for (int position = 0; position <= BarMaximum(moved); ++position) {
          const BarMove move = MoveBar(before, moved, position);
          if (move.springsBack) {
            EXPECT_EQ(move.after, before);
            continue;
          }
          ++taken;
          const GasState& s = move.after;
          SCOPED_TRACE(std::string(pair) + " fill " + std::to_string(fill) + " moved " +
                       std::to_string(static_cast<int>(moved)) + " to " + std::to_string(position));
          for (Quantity q : kQuantities) {
            if (q == moved || s.IsVariable(q)) continue;
            EXPECT_EQ(ValueOf(s, q), ValueOf(before, q)) << "a constant moved";
          }
          EXPECT_EQ(WithVariables(s, pair), s);
          for (Quantity follower : FollowOrder(moved)) {
            if (!s.IsVariable(follower)) continue;
            switch (follower) {
              case Quantity::Volume:
                EXPECT_TRUE(s.volume >= kMinVolume && s.volume <= kMaxVolume) << s.volume;
                break;
              case Quantity::Moles:
                EXPECT_LE(s.moles, kMaxMoles);
                break;
              case Quantity::Temperature:
                EXPECT_TRUE(s.temperature >= kMinTemperature && s.temperature <= kMaxTemperature)
                    << s.temperature;
                break;
              case Quantity::Pressure:
                EXPECT_LE(s.pressure, kMaxPressure);
                break;
            }
          }
          const double pv = s.pressure * s.volume;
          const double nr = s.moles * kGasConstant;
          EXPECT_NEAR(pv, nr * s.temperature, nr * 0.5 + 1e-12);
          if (BarPosition(s, moved) != position) ++cutBack;
        }
      }
    }
  }
  // The sweep must reach both kinds of taken move, or it proves little.
  EXPECT_GT(taken, 1000);
  EXPECT_GT(cutBack, 100);
}

// A scripted move is taken as it stands or stops the program: a tour that hit a bound
// would show something the user never chose.
TEST(MoveWithinBounds, TakesTheMoveOrStops) {
  const GasState filled = Filled(50);
  const GasState taken = MoveWithinBounds(filled, Quantity::Moles, 60);
  EXPECT_EQ(taken, MoveBar(filled, Quantity::Moles, 60).after);
  EXPECT_NE(taken, filled);

  EXPECT_DEATH((void)MoveWithinBounds(filled, Quantity::Volume, 30), "refused");
  // 15 atm would take the amount past 0.2 mol, so the pressure is cut back.
  EXPECT_DEATH((void)MoveWithinBounds(filled, Quantity::Pressure, 150), "cut back");
}

}  // namespace
