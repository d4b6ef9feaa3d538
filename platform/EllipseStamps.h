#pragma once
// Ellipses as stamps: each box size is rasterised once with a painter (no anti-aliasing)
// and then stamped. Inside the platform layer only.
#include <cstdint>

#include "platform/Stamp.h"

namespace platform {

class BackingStore;

// Draws the ellipse in the logical box [left, right) x [top, bottom): filled white,
// outlined with a black one-pixel pen, clipped to the store. False when the store showed
// that ellipse there already and nothing changed.
bool DrawEllipse(BackingStore& store, int left, int top, int right, int bottom);

// The stamp for a width x height logical box at `scale`: outline in ink 0, inside in
// ink 1, origin at the box's top-left corner in device pixels. The shape is mirrored
// from its top-left quarter so that it is symmetric like a drawn dot.
Stamp MakeEllipseStamp(int width, int height, int scale);

// An ellipse too big for a stamp, in the box at (left, top) of width x height (both
// positive), already known to overlap the store. Each window system draws it its own way.
void DrawLargeEllipse(BackingStore& store, int left, int top, std::int64_t width,
                      std::int64_t height);

}  // namespace platform
