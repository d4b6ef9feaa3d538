// The clocks: the fake one that tests install, and the real one's waiting.
#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>

#include "platform/Clock.h"

namespace {

// Installs a clock for one test and puts back the one that was there.
class ScopedClock {
 public:
  explicit ScopedClock(platform::Clock* clock) : previous_(&platform::CurrentClock()) {
    platform::SetClock(clock);
  }
  ~ScopedClock() { platform::SetClock(previous_); }

 private:
  platform::Clock* previous_;
};

TEST(Clock, FakeClockWaitsByMovingToTheDeadlineNeverBack) {
  platform::FakeClock clock(5, 100.0);
  EXPECT_EQ(clock.Now(), 100.0);
  clock.WaitUntil(100.25);
  EXPECT_EQ(clock.Now(), 100.25);
  clock.WaitUntil(99.0);  // already past: no change
  EXPECT_EQ(clock.Now(), 100.25);
  clock.Advance(0.5);
  EXPECT_EQ(clock.Now(), 100.75);
  EXPECT_EQ(clock.Waits(), 2);
  EXPECT_EQ(clock.SeedValue(), 5u);
  clock.SetSeed(6);
  EXPECT_EQ(clock.SeedValue(), 6u);
}

TEST(Clock, InstallingAClockAndGoingBackToTheRealOne) {
  platform::FakeClock fake(77);
  {
    ScopedClock scoped(&fake);
    EXPECT_EQ(&platform::CurrentClock(), &fake);
    EXPECT_EQ(platform::CurrentClock().SeedValue(), 77u);
  }
  EXPECT_NE(&platform::CurrentClock(), &fake);
  ScopedClock real(nullptr);
  EXPECT_NE(&platform::CurrentClock(), &fake);
  EXPECT_NE(platform::CurrentClock().SeedValue(), platform::CurrentClock().SeedValue());
}

// The real clock returns only once its deadline has passed, and meanwhile the event loop
// runs: timers fire (and windows repaint).
TEST(Clock, RealWaitReachesTheDeadlineAndKeepsEventsGoing) {
  ScopedClock real(nullptr);
  platform::Clock& clock = platform::CurrentClock();
  QObject scope;  // ends the timers with the test
  bool fired = false;
  QTimer::singleShot(0, &scope, [&fired] { fired = true; });
  const double start = clock.Now();
  const double deadline = start + 0.03;
  clock.WaitUntil(deadline);
  EXPECT_GE(clock.Now(), deadline);
  EXPECT_TRUE(fired);
  // A deadline already past returns at once without running the loop.
  bool firedLate = false;
  QTimer::singleShot(0, &scope, [&firedLate] { firedLate = true; });
  clock.WaitUntil(start);
  EXPECT_FALSE(firedLate);
  EXPECT_GE(clock.Now(), start);
}

}  // namespace
