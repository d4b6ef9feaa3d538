#include "platform/SystemClock.h"

#include <cstdint>

#include "platform/web/PageImports.h"

namespace platform {
namespace {

class PageClock final : public Clock {
 public:
  double Now() override { return molvap_page_clock_ms() * 1e-3; }
  std::uint64_t SeedValue() override {
    return static_cast<std::uint64_t>(molvap_page_time_of_day_ms());
  }
  // Until the page can suspend the program, a wait holds the page busy; only the tour
  // waits, and the page has no tour yet.
  void WaitUntil(double deadline) override {
    while (Now() < deadline) {
    }
  }
};

}  // namespace

Clock& SystemClock() {
  static auto* clock = new PageClock;
  return *clock;
}

}  // namespace platform
