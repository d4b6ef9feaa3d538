#pragma once
// A fake clock that lets the test look at the window while the program waits out a tour
// frame: the only moments inside a step at which a tick has finished its work.
#include <functional>

#include "platform/Clock.h"

class CheckingClock final : public platform::Clock {
 public:
  explicit CheckingClock(platform::FakeClock& inner) : inner_(inner) {}
  double Now() override { return inner_.Now(); }
  std::uint64_t SeedValue() override { return inner_.SeedValue(); }
  void WaitUntil(double deadline) override {
    if (onWait_) onWait_();
    inner_.WaitUntil(deadline);
  }
  void OnWait(std::function<void()> hook) { onWait_ = std::move(hook); }

 private:
  platform::FakeClock& inner_;
  std::function<void()> onWait_;
};
