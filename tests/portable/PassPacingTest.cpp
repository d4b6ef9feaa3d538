// The pumps' pacing in virtual time, on a fake clock: how many idle passes are due after a
// stall, a rest, a sleep for a visible pass, and on a machine too slow for its passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/PassPacing.h"

using platform::FakeClock;
using platform::kIdlePassSeconds;
using platform::PassPacing;

namespace {

constexpr long kBound = PassPacing::kMostPassesCaughtUp;
// Seconds that hold exactly `passes` passes, a hair over so that rounding cannot drop one.
constexpr double Passes(double passes) {
  return (passes + 0.25) * kIdlePassSeconds;
}

struct Step {
  enum Kind { Advance, Restart, RunDue, Run, Await, ExpectDue } kind;
  double value = 0;
};

struct PacingCase {
  std::string name;
  std::vector<Step> steps;
};

class PacingTable : public ::testing::TestWithParam<PacingCase> {};

TEST_P(PacingTable, DuePassesFollowTheClock) {
  FakeClock clock;
  PassPacing pacing(clock);
  for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
    const Step& step = GetParam().steps[i];
    switch (step.kind) {
      case Step::Advance:
        clock.Advance(step.value);
        break;
      case Step::Restart:
        pacing.Restart();
        break;
      case Step::RunDue:
        pacing.Ran(pacing.Due());
        break;
      case Step::Run:
        pacing.Ran(static_cast<long>(step.value));
        break;
      case Step::Await:
        pacing.Await(static_cast<long>(step.value));
        break;
      case Step::ExpectDue:
        EXPECT_EQ(pacing.Due(), static_cast<long>(step.value)) << "step " << i;
        break;
    }
  }
}

using S = Step;
INSTANTIATE_TEST_SUITE_P(
    Pacing, PacingTable,
    ::testing::Values(
        PacingCase{"CountsFromTheFirstQuestion",
                   {{S::ExpectDue, 0}, {S::Advance, Passes(62)}, {S::ExpectDue, 62}}},
        PacingCase{"PassesRunAreNoLongerDue",
                   {{S::Restart}, {S::Advance, Passes(100)}, {S::Run, 40}, {S::ExpectDue, 60}}},
        // A handler that held the thread for a second: a bounded catch-up, then the
        // schedule goes on from now instead of owing the whole second.
        PacingCase{"StallLongerThanTheBoundIsNoBurst",
                   {{S::Restart},
                    {S::Advance, 1.0},
                    {S::ExpectDue, kBound},
                    {S::RunDue},
                    {S::ExpectDue, 0},
                    {S::Advance, Passes(5)},
                    {S::ExpectDue, 5}}},
        PacingCase{"StallWithinTheBoundIsMadeUpWhole",
                   {{S::Restart}, {S::Advance, Passes(kBound - 10)}, {S::ExpectDue, kBound - 10}}},
        // The pump rested ten seconds without idle work, then starts again: nothing is
        // owed for the rest.
        PacingCase{"RestartAfterRestOwesNothing",
                   {{S::Restart},
                    {S::Advance, Passes(10)},
                    {S::RunDue},
                    {S::Advance, 10.0},
                    {S::Restart},
                    {S::ExpectDue, 0},
                    {S::Advance, Passes(3)},
                    {S::ExpectDue, 3}}},
        // The pump slept for a frame a second away (a slow rate) and woke late: every pass
        // up to the frame runs, with the usual bound beyond it.
        PacingCase{"WakingForAFarVisiblePassRunsAllPassesToIt",
                   {{S::Restart},
                    {S::Await, 62500},
                    {S::Advance, Passes(62500 + 20)},
                    {S::ExpectDue, 62520}}},
        PacingCase{
            "LateWakeForAVisiblePassIsBoundBeyondIt",
            {{S::Restart}, {S::Await, 62500}, {S::Advance, 3.0}, {S::ExpectDue, 62500 + kBound}}},
        PacingCase{"WithoutAnAwaitedPassTheSameWaitIsBound",
                   {{S::Restart}, {S::Advance, Passes(62500 + 20)}, {S::ExpectDue, kBound}}},
        // A clock that runs back (it should not, but a fake one can) owes nothing.
        PacingCase{"NothingIsDueBeforeTheOrigin",
                   {{S::Restart}, {S::Advance, -1.0}, {S::ExpectDue, 0}}}),
    [](const auto& info) { return info.param.name; });

TEST(PassPacing, SecondsUntilAPassCountFromThePassesRun) {
  FakeClock clock;
  PassPacing pacing(clock);
  EXPECT_EQ(pacing.SecondsUntil(100), 0) << "not started: due at once";
  pacing.Restart();
  EXPECT_NEAR(pacing.SecondsUntil(62500), 1.0, 1e-9);
  pacing.Ran(62500 / 2);
  clock.Advance(0.25);
  EXPECT_NEAR(pacing.SecondsUntil(62500 / 2), 0.75, 1e-9) << "a second's passes from the origin";
  clock.Advance(1.0);
  EXPECT_LT(pacing.SecondsUntil(1), 0) << "overdue";
}

// Each pass costs twice its share of time. The pump is never told more than the bound at
// once, and however long this goes on the schedule is never further behind than that.
TEST(PassPacing, MachineTooSlowForItsPassesNeverOwesMoreThanTheBound) {
  FakeClock clock;
  PassPacing pacing(clock);
  pacing.Restart();
  clock.Advance(Passes(1));
  long most = 0;
  long long run = 0;
  for (int round = 0; round < 200; ++round) {
    const long due = pacing.Due();
    most = std::max(most, due);
    ASSERT_GT(due, 0) << "a slow machine always finds passes due, round " << round;
    pacing.Ran(due);
    run += due;
    clock.Advance(2 * kIdlePassSeconds * static_cast<double>(due));
  }
  EXPECT_EQ(most, kBound);
  // About half the time's passes ran; the rest were dropped, not owed.
  EXPECT_LT(run, pacing.PassesRun()) << "no pass was dropped";
  EXPECT_EQ(pacing.Due(), kBound);
}

}  // namespace
