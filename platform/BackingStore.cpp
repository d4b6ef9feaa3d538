#include "platform/BackingStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

namespace platform {

BackingStore::BackingStore() = default;

void BackingStore::Resize(int width, int height, double dpr) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // NaN and ratios below one fall back to 1; a whole-number ratio keeps every logical
  // pixel on the same square of device pixels.
  scale_ = dpr >= 1.5 ? static_cast<int>(std::lround(std::min(dpr, 8.0))) : 1;
  image_ = QImage();
  pixels_.reset();
  const std::int64_t deviceWidth = std::int64_t{width_} * scale_;
  const std::int64_t deviceHeight = std::int64_t{height_} * scale_;
  // Rows a power of two apart (a 1024-pixel window) all fall into the same cache sets, and
  // the walls, redrawn after every molecule step, then miss on every row: one spare cache
  // line per row spreads them out.
  const std::int64_t stride = (deviceWidth * 4 + 63) / 64 * 64 + 64;
  if (deviceWidth > 0 && deviceHeight > 0 && deviceWidth <= 1 << 15 && deviceHeight <= 1 << 15) {
    pixels_.reset(new (std::nothrow) uchar[static_cast<std::size_t>(stride * deviceHeight)]);
    if (pixels_) {
      image_ = QImage(pixels_.get(), static_cast<int>(deviceWidth), static_cast<int>(deviceHeight),
                      static_cast<qsizetype>(stride), QImage::Format_RGB32);
    }
  }
  if (image_.isNull()) {
    // No memory for that size: an empty store, so that drawing is clipped away instead
    // of writing into an image that is not there.
    width_ = height_ = 0;
  }
  image_.setDevicePixelRatio(scale_);
  Erase();
}

void BackingStore::Erase() {
  if (image_.isNull()) return;
  image_.fill(0xFFFFFFFFu);
  dirty_.Take();
  dirty_.Add(QRect(0, 0, width_, height_));
}

}  // namespace platform
