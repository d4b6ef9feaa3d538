#include "platform/Raster.h"

#include <algorithm>
#include <cstdlib>

#include "platform/BackingStore.h"

namespace platform::raster {
namespace {

// 2 * step * minorLength reaches 2^65 for lines across the whole int range.
__extension__ using Wide = __int128;

// Walks `steps` points along the major axis, clipped to [0, majorLimit) on that axis
// first so that only points near the store are visited.
template <typename Plot>
void WalkLine(std::int64_t majorStart, int majorSign, std::int64_t steps, std::int64_t majorLimit,
              std::int64_t minorStart, int minorSign, std::int64_t minorLength, Plot plot) {
  std::int64_t first = 0;
  std::int64_t last = steps;  // one past
  if (majorSign > 0) {
    first = std::max<std::int64_t>(first, -majorStart);
    last = std::min<std::int64_t>(last, majorLimit - majorStart);
  } else {
    first = std::max<std::int64_t>(first, majorStart - (majorLimit - 1));
    last = std::min<std::int64_t>(last, majorStart + 1);
  }
  for (std::int64_t i = first; i < last; ++i) {
    // Round(i * minorLength / steps), halves moving on.
    const Wide offset = (Wide{2} * i * minorLength + steps) / (Wide{2} * steps);
    plot(majorStart + majorSign * i, minorStart + minorSign * static_cast<std::int64_t>(offset));
  }
}

}  // namespace

bool FillRect(BackingStore& store, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom, Pixel color) {
  left = std::max<std::int64_t>(left, 0);
  top = std::max<std::int64_t>(top, 0);
  right = std::min<std::int64_t>(right, store.Width());
  bottom = std::min<std::int64_t>(bottom, store.Height());
  if (left >= right || top >= bottom) return false;
  const std::int64_t scale = store.Scale();
  PixelImage& image = store.DrawingPixels();
  const std::int64_t width = (right - left) * scale;
  // Whether anything changes decides whether the area must be shown again: a caption or
  // an axis drawn again where it already is need not be. Pixels are compared only until
  // the first one that differs, and those already right are not written.
  bool changed = false;
  if (width == 1) {
    // A vertical one-pixel line, the commonest shape here (the vessel's walls are drawn
    // again after every molecule step): one pixel a row.
    const std::int64_t step = image.RowPixels();
    Pixel* pixel = image.Row(top) + left;
    std::int64_t y = top;
    // Four rows a round: a wall that stands as it was costs no more than writing it.
    for (; y + 4 <= bottom; y += 4, pixel += 4 * step) {
      if (((pixel[0] ^ color) | (pixel[step] ^ color) | (pixel[2 * step] ^ color) |
           (pixel[3 * step] ^ color)) != 0) {
        break;
      }
    }
    for (; y < bottom && *pixel == color; ++y) pixel += step;
    changed = y < bottom;
    for (; y < bottom; ++y, pixel += step) *pixel = color;
    return changed;
  }
  for (std::int64_t y = top * scale; y < bottom * scale; ++y) {
    Pixel* row = image.Row(y) + left * scale;
    Pixel* from = row;
    if (!changed) {
      from = std::find_if(row, row + width, [color](Pixel p) { return p != color; });
      changed = from != row + width;
    }
    std::fill(from, row + width, color);
  }
  return changed;
}

Rect StraightLineArea(const BackingStore& store, int x0, int y0, int x1, int y1) {
  const std::int64_t dx = std::int64_t{x1} - x0;
  const std::int64_t dy = std::int64_t{y1} - y0;
  std::int64_t left = x0, top = y0, right = x0 + std::int64_t{1}, bottom = y0 + std::int64_t{1};
  if (dy == 0 && dx != 0) {
    // The end point is on the far side of the start, and left out.
    left = dx > 0 ? x0 : std::int64_t{x1} + 1;
    right = dx > 0 ? x1 : std::int64_t{x0} + 1;
  } else if (dx == 0 && dy != 0) {
    top = dy > 0 ? y0 : std::int64_t{y1} + 1;
    bottom = dy > 0 ? y1 : std::int64_t{y0} + 1;
  } else {
    return {};
  }
  const Rect inside = store.Clipped(left, top, right, bottom);
  if (inside.Width() <= 0 || inside.Height() <= 0) return {};
  return inside;
}

bool Line(BackingStore& store, int x0, int y0, int x1, int y1, Pixel color) {
  const std::int64_t dx = std::int64_t{x1} - x0;
  const std::int64_t dy = std::int64_t{y1} - y0;
  if (dx == 0 || dy == 0) {
    const Rect area = StraightLineArea(store, x0, y0, x1, y1);
    return area.Width() > 0 && FillRect(store, area.left, area.top, area.right, area.bottom, color);
  }
  bool changed = false;
  const auto plot = [&store, &changed, color](std::int64_t x, std::int64_t y) {
    if (x >= 0 && y >= 0 && x < store.Width() && y < store.Height()) {
      changed = FillRect(store, x, y, x + 1, y + 1, color) || changed;
    }
  };
  const int sx = dx > 0 ? 1 : -1;
  const int sy = dy > 0 ? 1 : -1;
  const std::int64_t adx = std::abs(dx);
  const std::int64_t ady = std::abs(dy);
  if (adx >= ady) {
    WalkLine(x0, sx, adx, store.Width(), y0, sy, ady, plot);
  } else {
    WalkLine(y0, sy, ady, store.Height(), x0, sx, adx,
             [&plot](std::int64_t y, std::int64_t x) { plot(x, y); });
  }
  return changed;
}

}  // namespace platform::raster
