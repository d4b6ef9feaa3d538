#pragma once
// Reading a text back from a window's pixels. The window's box where the text should
// stand is compared, pixel for pixel, with the same text drawn alone on white in the
// default font; one letter changed, added or left out shows as different pixels.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"
#include "platform/Window.h"

// A text as a window should show it: its top-left corner at (x, y), in `color`, drawn
// opaque (on white) or transparent.
struct TextAt {
  std::string text;
  int x = 0;
  int y = 0;
  platform::ColorRef color = platform::RGB(0, 0, 0);
  platform::BkMode mode = platform::TRANSPARENT;
};

// Compares the box that `expected` covers, widened by `slack` pixels to the right so that
// a longer text shows too, with a reference drawing. Everything in the box that is not
// the text must be white.
::testing::AssertionResult ShowsText(const platform::Window& window, const TextAt& expected,
                                     int slack = 0);

struct InkPixel {
  int dx = 0;
  int dy = 0;
};
// The pixels that the strokes of `text` cover, relative to its top-left corner.
std::vector<InkPixel> TextInk(std::string_view text);
