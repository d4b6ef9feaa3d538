#include "platform/PixelImage.h"

#include <algorithm>
#include <new>

namespace platform {

PixelImage::PixelImage(int width, int height, std::int64_t rowPixels) {
  if (width <= 0 || height <= 0 || rowPixels < width) return;
  pixels_.reset(new (std::nothrow) Pixel[static_cast<std::size_t>(rowPixels * height)]);
  if (!pixels_) return;
  width_ = width;
  height_ = height;
  rowPixels_ = rowPixels;
}

void PixelImage::Fill(Pixel pixel) {
  for (int y = 0; y < height_; ++y) std::fill_n(Row(y), width_, pixel);
}

PixelImage PixelImage::Enlarged(int scale) const {
  PixelImage large(width_ * scale, height_ * scale);
  if (large.IsNull()) return large;
  for (int y = 0; y < large.height_; ++y) {
    const Pixel* from = Row(y / scale);
    Pixel* to = large.Row(y);
    for (int x = 0; x < large.width_; ++x) to[x] = from[x / scale];
  }
  return large;
}

}  // namespace platform
