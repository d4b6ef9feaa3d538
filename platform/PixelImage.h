#pragma once
// A block of 32-bit pixels that drawing writes directly: the window's backing store and
// the pictures copied into it. Each pixel is 0xFFRRGGBB, the layout that window systems
// show without conversion. Inside the platform layer only.
#include <cstdint>
#include <memory>

#include "platform/Types.h"

namespace platform {

using Pixel = std::uint32_t;
constexpr Pixel kWhitePixel = 0xFFFFFFFFu;
constexpr Pixel kBlackPixel = 0xFF000000u;

constexpr Pixel PixelOf(ColorRef color) {
  return 0xFF000000u | static_cast<Pixel>(GetRValue(color)) << 16 |
         static_cast<Pixel>(GetGValue(color)) << 8 | static_cast<Pixel>(GetBValue(color));
}
constexpr ColorRef ColorOf(Pixel pixel) {
  return RGB(static_cast<int>(pixel >> 16), static_cast<int>(pixel >> 8), static_cast<int>(pixel));
}

class PixelImage {
 public:
  PixelImage() = default;
  // `rowPixels` (at least `width`) is the distance between rows. The image is null when
  // the size is empty or there is no memory for it; its pixels are not initialised.
  PixelImage(int width, int height, std::int64_t rowPixels);
  PixelImage(int width, int height) : PixelImage(width, height, width) {}

  bool IsNull() const { return !pixels_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  std::int64_t RowPixels() const { return rowPixels_; }

  Pixel* Row(std::int64_t y) { return pixels_.get() + y * rowPixels_; }
  const Pixel* Row(std::int64_t y) const { return pixels_.get() + y * rowPixels_; }
  Pixel At(int x, int y) const { return Row(y)[x]; }

  void Fill(Pixel pixel);
  // A copy `scale` times the size, every pixel repeated into a square: pictures are pixel
  // drawings whose whites and blacks must stay exactly white and black when enlarged.
  PixelImage Enlarged(int scale) const;

 private:
  std::unique_ptr<Pixel[]> pixels_;
  int width_ = 0;
  int height_ = 0;
  std::int64_t rowPixels_ = 0;
};

}  // namespace platform
