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
  // The tour waits out its ticks here: the page goes on painting and answering the browser
  // meanwhile, and the handler carries on where it was once the time has come.
  void WaitUntil(double deadline) override {
    if (Now() < deadline) molvap_page_wait_until(deadline * 1e3);
  }
};

}  // namespace

Clock& SystemClock() {
  static auto* clock = new PageClock;
  return *clock;
}

}  // namespace platform
