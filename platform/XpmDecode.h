#pragma once
// Inside the platform layer: the pictures' XPM text turned into pixels without a window
// system. The program's pictures are small XPMs with a palette of plain colours (and None
// for transparent), which a general image reader would decode at many times the cost on
// the way to the first paint.
#include "platform/PixelImage.h"

namespace platform {

// The XPM's pixels, its transparent ones (colour None) `transparent`: white where they show
// the window's background. Colours are "#RRGGBB" or "None", one or two characters a pixel;
// any other colour, a pixel missing from the palette, a short row or a malformed header
// gives a null image. The array must hold as many rows as its header says.
PixelImage DecodeXpm(const char* const* xpm, Pixel transparent = kWhitePixel);

}  // namespace platform
