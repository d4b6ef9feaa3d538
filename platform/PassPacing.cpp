#include "platform/PassPacing.h"

#include <algorithm>
#include <cmath>

namespace platform {

void PassPacing::Restart() {
  started_ = true;
  origin_ = clock_->Now();
  ran_ = 0;
  awaited_ = 0;
}

long PassPacing::Due() {
  if (!started_) Restart();
  const auto target =
      static_cast<long long>(std::floor((clock_->Now() - origin_) / kIdlePassSeconds));
  const long long mostTarget = std::max(ran_, awaited_) + kMostPassesCaughtUp;
  // Catching up beyond the bound would only be a burst: those passes are dropped, and the
  // schedule goes on from now.
  if (target > mostTarget) ran_ += target - mostTarget;
  return static_cast<long>(std::max(target - ran_, 0LL));
}

double PassPacing::SecondsUntil(long passes) const {
  if (!started_) return 0;
  return origin_ + static_cast<double>(ran_ + passes) * kIdlePassSeconds - clock_->Now();
}

}  // namespace platform
