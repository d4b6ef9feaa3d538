// States that a user reaches with the bars come back through a link: written, read,
// planned from the start state and acted out with the bars' own rules, they show the same
// volume, amount and temperature, and every planned move is one the bars accept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/StateLink.h"
#include "gas/BarMove.h"
#include "gas/EquationOfState.h"
#include "gas/Rounding.h"
#include "gas/StatePlan.h"

namespace {

using enum Quantity;

struct UserMove {
  Quantity moved, partner;
  int position;
};

// A user's session: each move with its pair made variable, none refused.
GasState Reached(const std::vector<UserMove>& moves) {
  GasState s;
  for (const UserMove& m : moves) {
    const BarMove move = MoveBar(WithVariables(s, m.moved, m.partner), m.moved, m.position);
    EXPECT_FALSE(move.springsBack) << "the fixture's own move was refused";
    s = move.after;
  }
  return s;
}

struct Shown {
  std::string volume, moles;
  int temperature;
  bool operator==(const Shown&) const = default;
};
Shown ShownOf(const GasState& s) {
  return {Fixed(s.volume, 0, 2), Fixed(s.moles, 0, 3), s.temperature};
}
void PrintTo(const Shown& s, std::ostream* os) {
  *os << "V " << s.volume << " n " << s.moles << " T " << s.temperature;
}

// Acts the plan out one MoveBar at a time, as the window will, and fails on any move the
// bars refuse or cut back. Returns the state it ends in.
GasState ActedOut(const std::vector<PlannedMove>& moves) {
  GasState s;
  for (const PlannedMove& m : moves) {
    EXPECT_NE(m.moved, m.partner);
    const BarMove move = MoveBar(WithVariables(s, m.moved, m.partner), m.moved, m.position);
    EXPECT_FALSE(move.springsBack);
    EXPECT_EQ(BarPosition(move.after, m.moved), m.position) << "the move was cut back";
    s = move.after;
  }
  // The pressure followed every move, so the equation holds to the last digits.
  EXPECT_NEAR(s.pressure * s.volume, s.moles * kGasConstant * s.temperature, 1e-12);
  return s;
}

struct RoundTrip {
  const char* name;
  std::vector<UserMove> moves;
  Quantity a, b;  // the pair left variable
  const char* link;
};

void PrintTo(const RoundTrip& r, std::ostream* os) {
  *os << r.name;
}

class LinkRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(LinkRoundTrip, PlannedMovesShowTheSameStateAndWriteTheSameLink) {
  const RoundTrip& r = GetParam();
  const GasState original = WithVariables(Reached(r.moves), r.a, r.b);
  const std::string text = StateLinkText(original);
  EXPECT_EQ(text, r.link);

  const StateLinkReading reading = ReadStateLink(text);
  ASSERT_TRUE(reading.state) << reading.problem;
  const auto plan = PlanMoves(*reading.state);
  ASSERT_TRUE(plan);
  GasState planned = ApplyMoves(GasState{}, *plan);
  EXPECT_EQ(ShownOf(ActedOut(*plan)), ShownOf(planned));
  planned = WithVariables(planned, r.a, r.b);
  EXPECT_EQ(ShownOf(planned), ShownOf(original));
  EXPECT_EQ(StateLinkText(planned), text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    StatesFromTheBars, LinkRoundTrip,
    testing::Values(
        RoundTrip{"Start", {}, Moles, Pressure, "V=0.50&n=0.000&T=298&vars=nP"},
        RoundTrip{"MolesFillTheVesselFromTheStart", {{Moles, Pressure, 50}}, Moles, Pressure,
                  "V=0.50&n=0.100&T=298&vars=nP"},
        RoundTrip{"GridAmountElsewhere",
                  {{Moles, Pressure, 50}, {Volume, Pressure, 100}, {Temperature, Pressure, 152}},
                  Volume, Temperature, "V=1.50&n=0.100&T=352&vars=VT"},
        RoundTrip{"EmptyVesselElsewhere",
                  {{Moles, Pressure, 10}, {Volume, Pressure, 150}, {Temperature, Pressure, 0},
                   {Moles, Pressure, 0}},
                  Moles, Pressure, "V=2.00&n=0.000&T=200&vars=nP"},
        RoundTrip{"FullVesselHotAndSmall", {{Moles, Pressure, 100}, {Temperature, Pressure, 200}},
                  Temperature, Pressure, "V=0.50&n=0.200&T=400&vars=TP"},
        RoundTrip{"AmountFollowsTheVolume", {{Moles, Pressure, 37}, {Volume, Moles, 17}},
                  Volume, Moles, "V=0.67&n=0.099&T=298&vars=Vn"},
        RoundTrip{"AmountFollowsTheTemperature",
                  {{Moles, Pressure, 80}, {Temperature, Moles, 133}}, Moles, Temperature,
                  "V=0.50&n=0.143&T=333&vars=nT"},
        RoundTrip{"PressureBringsInAnOddAmount", {{Pressure, Moles, 13}}, Moles, Pressure,
                  "V=0.50&n=0.027&T=298&vars=nP"},
        RoundTrip{"SmallestAmountByTheVolume",
                  {{Moles, Pressure, 1}, {Volume, Pressure, 150}, {Volume, Moles, 50}},
                  Volume, Moles, "V=1.00&n=0.001&T=298&vars=Vn"},
        RoundTrip{"VolumeFollowsThePressureOffItsSteps",
                  {{Moles, Pressure, 40}, {Pressure, Volume, 20}}, Volume, Pressure,
                  "V=0.98&n=0.080&T=298&vars=VP"},
        RoundTrip{"VolumeStopsWhereTheTemperatureReachesItsBound",
                  {{Moles, Pressure, 45}, {Volume, Temperature, 40}}, Volume, Temperature,
                  "V=0.67&n=0.090&T=400&vars=VT"},
        RoundTrip{"FollowedAmountThenMoved",
                  {{Moles, Pressure, 63}, {Temperature, Moles, 150}, {Volume, Pressure, 121},
                   {Temperature, Pressure, 11}},
                  Volume, Pressure, "V=1.71&n=0.107&T=211&vars=VP"}));
// clang-format on

TEST(StatePlan, WorkedExampleFromTheStartIsOneMoveOfTheMolesBar) {
  GasState target;
  target.moles = 0.1;
  const auto plan = PlanMoves(target);
  ASSERT_TRUE(plan);
  ASSERT_EQ(plan->size(), 1u);
  EXPECT_EQ((*plan)[0].moved, Moles);
  EXPECT_EQ((*plan)[0].partner, Pressure);
  EXPECT_EQ((*plan)[0].position, 50);
  const GasState after = ApplyMoves(GasState{}, *plan);
  EXPECT_DOUBLE_EQ(after.moles, 0.1);
  EXPECT_NEAR(after.pressure, 4.89316, 5e-6);
  EXPECT_TRUE(PlanMoves(GasState{})->empty()) << "the start state needs no move";
}

TEST(StatePlan, NothingOutsideTheBarsRanges) {
  struct Case {
    double volume, moles;
    int temperature;
  };
  for (const Case& c : {Case{2.01, 0.1, 298}, Case{0.49, 0.1, 298}, Case{1.0, 0.201, 298},
                        Case{1.0, -0.001, 298}, Case{1.0, 0.1, 199}, Case{1.0, 0.1, 401}}) {
    GasState target;
    target.volume = c.volume;
    target.moles = c.moles;
    target.temperature = static_cast<std::int16_t>(c.temperature);
    EXPECT_FALSE(PlanMoves(target)) << c.volume << " " << c.moles << " " << c.temperature;
  }
}

// Every amount the lab can show, 0.000 to 0.200, at the corners and the middle of the
// volume and temperature ranges. The grid's amounts come from the moles bar alone; the
// others from the follow rule, which reaches every one of them at every volume and
// temperature, since the amount can be made anywhere and then carried with the pressure
// following. (A one-off run over all 6,100,551 states the lab can show, every volume step,
// whole kelvin and amount to 0.001, found none the planner misses; this keeps a sample.)
TEST(StatePlan, ReachesEveryShownAmountAtEveryVolumeAndTemperatureWithAcceptedMoves) {
  int reached = 0, offGridReached = 0, tried = 0;
  std::vector<std::string> missed;
  for (int volume : {0, 1, 37, 50, 99, 149, 150}) {
    for (int temperature : {200, 201, 250, 298, 333, 399, 400}) {
      for (int thousandths = 0; thousandths <= 200; ++thousandths) {
        GasState target;
        target.volume = VolumeFromPosition(volume);
        target.moles = thousandths / 1000.0;
        target.temperature = static_cast<std::int16_t>(temperature);
        ++tried;
        const auto plan = PlanMoves(target);
        if (!plan) {
          missed.push_back(StateLinkText(target));
          continue;
        }
        const GasState after = ActedOut(*plan);
        ASSERT_EQ(ShownOf(after), ShownOf(target)) << StateLinkText(target);
        EXPECT_EQ(ShownOf(ApplyMoves(GasState{}, *plan)), ShownOf(after));
        ++reached;
        if (thousandths % 2 != 0) ++offGridReached;
      }
    }
  }
  EXPECT_EQ(tried, 7 * 7 * 201);
  EXPECT_EQ(offGridReached, 7 * 7 * 100);
  EXPECT_EQ(reached, tried);
  EXPECT_TRUE(missed.empty()) << missed.size() << " missed, first " << missed.front();
}

}  // namespace
