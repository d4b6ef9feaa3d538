#pragma once
// Frames paced by counting animation messages against the rate: one frame in every
// 100 x rate messages, counted in the window's 16-bit counter.
#include <cstdint>

namespace animation {

// Counts one WM_ANIMATE message in `idleCount`; true when this message draws a frame.
bool CountAnimateMessage(std::int16_t& idleCount, std::int16_t rate);
// The number of messages from now up to and including the next one that draws a frame.
int MessagesUntilFrame(std::int16_t idleCount, std::int16_t rate);

}  // namespace animation
