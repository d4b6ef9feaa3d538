#pragma once
// Text in the default font as cached stamps: each distinct string is rendered once per
// scale with a painter, then stamped pixel runs. Inside the platform layer only.
#include <string_view>

#include "platform/Stamp.h"
#include "platform/TextFace.h"
#include "platform/Types.h"

namespace platform {

struct TextStamp {
  Stamp strokes;  // origin at the text's top-left corner, in device pixels
  Size extent;    // advance and font height, in logical pixels
  // Kept with the stamp for opaque writing, made on first use.
  mutable TextFace face = {};
};

// The stamp of `text` at `scale` device pixels per logical pixel. Valid until the next
// call (the cache is bounded and may be cleared).
const TextStamp& TextStampFor(std::string_view text, int scale);

// Advance and height of `text` in the default font, in logical pixels.
Size MeasureText(std::string_view text);

}  // namespace platform
