#pragma once
// Time for pacing and seeding. The program asks the current clock; tests install a
// FakeClock so that waits take no time and seeds are fixed.
#include <cstdint>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic seconds since an arbitrary origin.
  virtual double Now() = 0;
  // A value that differs from run to run, for seeding the random generator.
  virtual std::uint64_t SeedValue() = 0;
  // Returns when Now() has reached `deadline`. The real clock sleeps without spinning
  // and keeps the windows painted and answering the window system meanwhile, but holds
  // back user input and the program's posted messages until the caller is done.
  virtual void WaitUntil(double deadline) = 0;
};

// The clock in use: the real one unless a test installed another.
Clock& CurrentClock();
// Installs `clock` (not owned); nullptr goes back to the real clock.
void SetClock(Clock* clock);

class FakeClock final : public Clock {
 public:
  explicit FakeClock(std::uint64_t seed = 1, double start = 1000.0) : seed_(seed), now_(start) {}
  double Now() override { return now_; }
  std::uint64_t SeedValue() override { return seed_; }
  void WaitUntil(double deadline) override {
    ++waits_;
    if (deadline > now_) now_ = deadline;
  }
  void Advance(double seconds) { now_ += seconds; }
  void SetSeed(std::uint64_t seed) { seed_ = seed; }
  int Waits() const { return waits_; }

 private:
  std::uint64_t seed_;
  double now_;
  int waits_ = 0;
};

}  // namespace platform
