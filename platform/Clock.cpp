#include "platform/Clock.h"

#include "platform/SystemClock.h"

namespace platform {
namespace {

Clock* installed = nullptr;

}  // namespace

Clock& CurrentClock() {
  return installed ? *installed : SystemClock();
}

void SetClock(Clock* clock) {
  installed = clock;
}

}  // namespace platform
