#include "platform/Stamp.h"

#include <algorithm>

namespace platform {

void Stamp::Add(const StampRun& run) {
  if (run.x1 <= run.x0) return;
  if (runs_.empty()) {
    left_ = run.x0, right_ = run.x1, top_ = run.y, bottom_ = run.y + 1;
  } else {
    left_ = std::min(left_, run.x0), right_ = std::max(right_, run.x1);
    top_ = std::min(top_, run.y), bottom_ = std::max(bottom_, run.y + 1);
  }
  runs_.push_back(run);
}

void Stamp::Paint(PixelImage& image, std::int64_t originX, std::int64_t originY,
                  const Pixel inks[2]) const {
  const std::int64_t width = image.Width();
  const std::int64_t height = image.Height();
  if (runs_.empty() || originX + right_ <= 0 || originX + left_ >= width ||
      originY + bottom_ <= 0 || originY + top_ >= height) {
    return;
  }
  const Pixel ink[2] = {inks[0], inks[1]};
  if (originX + left_ >= 0 && originX + right_ <= width && originY + top_ >= 0 &&
      originY + bottom_ <= height) {
    // Wholly inside, as nearly every glyph and dot is: no run needs clipping.
    Pixel* const origin = image.Row(originY) + originX;
    const std::int64_t rowPixels = image.RowPixels();
    for (const StampRun& run : runs_) {
      Pixel* const row = origin + run.y * rowPixels;
      std::fill(row + run.x0, row + run.x1, ink[run.ink]);
    }
    return;
  }
  for (const StampRun& run : runs_) {
    const std::int64_t y = originY + run.y;
    if (y < 0 || y >= height) continue;
    const std::int64_t x0 = std::max<std::int64_t>(originX + run.x0, 0);
    const std::int64_t x1 = std::min<std::int64_t>(originX + run.x1, width);
    if (x0 >= x1) continue;
    Pixel* row = image.Row(y);
    std::fill(row + x0, row + x1, inks[run.ink]);
  }
}

bool Stamp::Shown(const PixelImage& image, std::int64_t originX, std::int64_t originY,
                  const Pixel inks[2], std::int64_t boxLeft, std::int64_t boxTop,
                  std::int64_t boxRight, std::int64_t boxBottom, Pixel ground) const {
  const std::int64_t width = image.Width();
  const std::int64_t height = image.Height();
  // Only what lies inside the image can be shown, and Paint writes nothing else.
  boxLeft = std::max<std::int64_t>(boxLeft, 0);
  boxTop = std::max<std::int64_t>(boxTop, 0);
  boxRight = std::min(boxRight, width);
  boxBottom = std::min(boxBottom, height);
  const bool box = boxLeft < boxRight && boxTop < boxBottom;
  const bool inside = originX + left_ >= 0 && originX + right_ <= width && originY + top_ >= 0 &&
                      originY + bottom_ <= height;
  if (inside && !box) {
    // See-through text and dots wholly inside, as nearly all are: no clipping, no counting.
    for (const StampRun& run : runs_) {
      const Pixel ink = inks[run.ink];
      const Pixel* row = image.Row(originY + run.y) + originX;
      for (int x = run.x0; x < run.x1; ++x) {
        if (row[x] != ink) return false;
      }
    }
    return true;
  }
  // The runs do not overlap, so the box shows ground everywhere else exactly when its
  // ground pixels, less those of runs inked in the ground colour, number its pixels less
  // those under runs.
  std::int64_t covered = 0;
  std::int64_t coveredGround = 0;
  for (const StampRun& run : runs_) {
    const std::int64_t y = originY + run.y;
    std::int64_t x0 = originX + run.x0;
    std::int64_t x1 = originX + run.x1;
    if (!inside) {
      if (y < 0 || y >= height) continue;
      x0 = std::max<std::int64_t>(x0, 0);
      x1 = std::min(x1, width);
      if (x0 >= x1) continue;
    }
    const Pixel ink = inks[run.ink];
    const Pixel* row = image.Row(y);
    for (std::int64_t x = x0; x < x1; ++x) {
      if (row[x] != ink) return false;
    }
    if (!box || y < boxTop || y >= boxBottom) continue;
    const std::int64_t within = std::min(x1, boxRight) - std::max(x0, boxLeft);
    if (within <= 0) continue;
    covered += within;
    if (ink == ground) coveredGround += within;
  }
  if (!box) return true;
  std::int64_t grounds = 0;
  for (std::int64_t y = boxTop; y < boxBottom; ++y) {
    const Pixel* row = image.Row(y);
    for (std::int64_t x = boxLeft; x < boxRight; ++x) grounds += row[x] == ground;
  }
  return grounds - coveredGround == (boxRight - boxLeft) * (boxBottom - boxTop) - covered;
}

}  // namespace platform
