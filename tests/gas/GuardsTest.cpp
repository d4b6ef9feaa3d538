// A move that is not allowed puts the thumb back where the stored value says and changes
// nothing else: not a quantity, a text, another bar, the piston or a molecule.
#include <gtest/gtest.h>

#include <string>

#include "tests/gas/GasTestSupport.h"

namespace {

class Guards : public GasFixture, public ::testing::WithParamInterface<Guard> {};

TEST_P(Guards, TheBarSpringsBackAndNothingElseChanges) {
  const Guard& g = GetParam();
  Fill(g.fill);
  SetVariables(*window, g.variables);
  window->lab.ManualMode = g.manual;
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
  EXPECT_EQ(window->lab.gas.temperature, 298);
}

}  // namespace
