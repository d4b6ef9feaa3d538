// The WM_ANIMATE handler: frames paced by counting animation messages against the rate.
#include <algorithm>

#include "shell/LabWindow.h"

using namespace platform;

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

int LabWindow::MessagesUntilFrame() const {
  const int threshold = PacingThreshold(RateWin ? RateWin->Rate : Rate);
  // Follows AnimateFrame's count: a counter outside its range starts again at 0 on the
  // next message, and a frame is drawn once the count has reached the threshold.
  if (IdleCount < 0 || IdleCount > threshold) return std::max(threshold, 0) + 1;
  return std::max(threshold - IdleCount, 1);
}

void LabWindow::AnimateFrame() {
  if (RateWin) Rate = RateWin->Rate;
  const int threshold = PacingThreshold(Rate);
  // Counting on past the threshold draws a second frame on the next message; only the
  // message after that starts the new cycle at 0.
  if (IdleCount < 0 || IdleCount > threshold) {
    IdleCount = 0;
  } else {
    IdleCount = static_cast<std::int16_t>(IdleCount + 1);
  }
  if (IdleCount < threshold) return;

  DeviceContext dc = GetDC();
  FrameContext frame;
  frame.dc = &dc;
  frame.client = GetClientRect();
  dc.SetBkMode(TRANSPARENT);
  for (frame.i = 1; frame.i <= kMoleculeCapacity; ++frame.i) StepMolecule(frame);
  ReleaseDC(dc);
}
