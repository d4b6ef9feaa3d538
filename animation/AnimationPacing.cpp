#include <algorithm>

#include "animation/AnimationPacing.h"

namespace animation {

namespace {

// The pacing threshold is 100 x Rate messages. The rate comes unchecked from the settings
// file, so it is formed in int; and since the counter is 16-bit and must pass the
// threshold by one for the second frame of a cycle, a rate above 327 paces at the slowest
// threshold the counter can hold (32766) instead of never drawing a frame.
constexpr int kLargestThreshold = 32766;

int PacingThreshold(std::int16_t rate) {
  return std::min(100 * rate, kLargestThreshold);
}

}  // namespace

int MessagesUntilFrame(std::int16_t idleCount, std::int16_t rate) {
  const int threshold = PacingThreshold(rate);
  // Follows CountAnimateMessage: a counter outside its range starts again at 0 on the next
  // message, and a frame is drawn once the count has reached the threshold.
  if (idleCount < 0 || idleCount > threshold) return std::max(threshold, 0) + 1;
  return std::max(threshold - idleCount, 1);
}

bool CountAnimateMessage(std::int16_t& idleCount, std::int16_t rate) {
  const int threshold = PacingThreshold(rate);
  // Counting on past the threshold draws a second frame on the next message; only the
  // message after that starts the new cycle at 0.
  if (idleCount < 0 || idleCount > threshold) {
    idleCount = 0;
  } else {
    idleCount = static_cast<std::int16_t>(idleCount + 1);
  }
  return idleCount >= threshold;
}

}  // namespace animation
