// The tour's pace, read off the clock: each tick waits until a tenth of a second after it
// began, so the length of a step in clock time is its number of ticks over ten.
#include <cstddef>
#include <string>

#include "resources/CommandIds.h"
#include "tests/tour/TourFixture.h"

namespace {

TEST_F(TourFixture, EveryTickWaitsATenthOfASecondAndEachStepLastsItsTicksOverTen) {
  const struct {
    const char* step;
    int command;
    double seconds;
  } steps[] = {{"one", CM_AUTOMATIC, 10.0}, {"two", CM_NEXT, 3.0},  {"three", CM_NEXT, 2.0},
               {"four", CM_NEXT, 4.0},      {"five", CM_NEXT, 1.0}, {"six", CM_NEXT, 1.0}};
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string("step ") + step.step);
    recorder.waits.clear();
    const double begun = recorder.Now();

    window->OnCommand(step.command);

    ASSERT_FALSE(recorder.waits.empty());
    double previousDeadline = begun;
    for (std::size_t k = 0; k < recorder.waits.size(); ++k) {
      const auto& wait = recorder.waits[k];
      SCOPED_TRACE("tick " + std::to_string(k + 1));
      // Drawing takes no time on this clock: a tick begins where the one before ended.
      ASSERT_NEAR(wait.askedAt, previousDeadline, 1e-9);
      ASSERT_NEAR(wait.deadline - wait.askedAt, 0.10, 1e-9);
      previousDeadline = wait.deadline;
    }
    EXPECT_NEAR(recorder.Now() - begun, step.seconds, 1e-6);
  }
}

}  // namespace
