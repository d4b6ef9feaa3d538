#include "platform/BackingStore.h"

#include <algorithm>
#include <cmath>

namespace platform {

BackingStore::BackingStore() = default;

void BackingStore::Resize(int width, int height, double dpr) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // NaN and ratios below one fall back to 1; a whole-number ratio keeps every logical
  // pixel on the same square of device pixels.
  scale_ = dpr >= 1.5 ? static_cast<int>(std::lround(std::min(dpr, 8.0))) : 1;
  image_ = QImage(width_ * scale_, height_ * scale_, QImage::Format_RGB32);
  if (image_.isNull()) {
    // No memory for that size: an empty store, so that drawing is clipped away instead
    // of writing into an image that is not there.
    width_ = height_ = 0;
  }
  image_.setDevicePixelRatio(scale_);
  Erase();
}

void BackingStore::Erase() {
  if (!image_.isNull()) image_.fill(0xFFFFFFFFu);
}

}  // namespace platform
