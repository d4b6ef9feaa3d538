#pragma once
// The page's canvas takes pixels as the bytes R, G, B, A; the program keeps 0xFFRRGGBB words.
// The program turns them round itself, compiled, where a loop in the page would run
// interpreted on the first frame.
#include <cstdint>

#include "platform/PixelImage.h"

namespace platform {

// One pixel as the word whose bytes in memory are R, G, B, A (wasm is little-endian).
constexpr std::uint32_t CanvasWord(Pixel p) {
  return 0xFF000000u | (p & 0xFFu) << 16 | (p & 0xFF00u) | (p >> 16 & 0xFFu);
}

}  // namespace platform
