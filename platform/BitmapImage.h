#pragma once
// What a Bitmap holds: the decoded picture, and for high-density screens a copy enlarged
// to the store's scale, made on first use. Inside the platform layer only.
#include <memory>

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

// The picture of an XPM, or nullptr when it cannot be read; each window system's
// implementation decodes (the shared XPM reader first, its own reader for the rest).
std::shared_ptr<const Bitmap::Image> DecodeBitmap(const char* const* xpm);

}  // namespace platform
