#pragma once
// What a Bitmap holds: the decoded picture, and for high-density screens a copy enlarged
// to the store's scale, made on first use. Inside the platform layer only.
#include "platform/Bitmap.h"
#include "platform/PixelImage.h"

namespace platform {

struct Bitmap::Image {
  explicit Image(PixelImage picture) : image(std::move(picture)) {}

  // The picture at `scale` device pixels per logical pixel.
  const PixelImage& AtScale(int scale) const;

  PixelImage image;  // one pixel per logical pixel

 private:
  mutable PixelImage scaled_;
  mutable int scaledBy_ = 0;
};

}  // namespace platform
