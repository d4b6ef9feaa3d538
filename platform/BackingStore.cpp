#include "platform/BackingStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

BackingStore::BackingStore() = default;

void BackingStore::Resize(int width, int height, double dpr) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // NaN and ratios below one fall back to 1; a whole-number ratio keeps every logical
  // pixel on the same square of device pixels.
  scale_ = dpr >= 1.5 ? static_cast<int>(std::lround(std::min(dpr, 8.0))) : 1;
  pixels_ = PixelImage();
  // Nothing known of the old pixels holds for the new ones.
  filled_.Clear();
  copied_.Clear();
  const std::int64_t deviceWidth = std::int64_t{width_} * scale_;
  const std::int64_t deviceHeight = std::int64_t{height_} * scale_;
  // Rows a power of two apart (a 1024-pixel window) all fall into the same cache sets, and
  // the walls, redrawn after every molecule step, then miss on every row: one spare cache
  // line per row spreads them out.
  const std::int64_t rowPixels = (deviceWidth + 15) / 16 * 16 + 16;
  if (deviceWidth <= 1 << 15 && deviceHeight <= 1 << 15) {
    pixels_ = PixelImage(static_cast<int>(deviceWidth), static_cast<int>(deviceHeight), rowPixels);
  }
  if (pixels_.IsNull()) {
    // No memory for that size: an empty store, so that drawing is clipped away instead
    // of writing into an image that is not there.
    width_ = height_ = 0;
  }
  Erase();
}

void BackingStore::Erase() {
  if (pixels_.IsNull()) return;
  const Rect whole{0, 0, width_, height_};
  // A resize erases the new image, and the paint that follows erases it again before a
  // thing is drawn: filling a whole window twice cost a first frame more than its scene.
  if (!filled_.Known(whole, kWhitePixel)) pixels_.Fill(kWhitePixel);
  filled_.Clear();
  copied_.Clear();
  dirty_.Take();
  dirty_.Add(whole);
  filled_.Note(whole, kWhitePixel);
}

}  // namespace platform
