#pragma once
// Pixel operations on a backing store in logical coordinates, clipped to the store. Every
// logical pixel is the store's Scale() x Scale() square of device pixels. Inside the
// platform layer only.
#include <cstdint>

#include "platform/PixelImage.h"
#include "platform/Types.h"

namespace platform {

class BackingStore;

namespace raster {

constexpr Pixel kWhite = kWhitePixel;
constexpr Pixel kBlack = kBlackPixel;

// Fills the logical rectangle [left, right) x [top, bottom); true when a pixel changed.
bool FillRect(BackingStore& store, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom, Pixel color);

// The logical rectangle a horizontal or vertical Line from (x0, y0) to (x1, y1) fills, cut
// to the store; empty for a slanted line, a point, or a line wholly outside.
Rect StraightLineArea(const BackingStore& store, int x0, int y0, int x1, int y1);

// A one-pixel line from (x0, y0) towards (x1, y1), leaving out the end point. Each
// point is the pixel nearest the exact line along the major axis, so the same pixels come
// out however far the line reaches beyond the store. True when a pixel changed.
bool Line(BackingStore& store, int x0, int y0, int x1, int y1, Pixel color);

}  // namespace raster
}  // namespace platform
