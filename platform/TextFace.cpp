#include "platform/TextFace.h"

#include <algorithm>
#include <cstring>

#include "platform/Stamp.h"

namespace platform {

void TextFace::Prepare(const Stamp& strokes, std::int64_t width, std::int64_t height, Pixel ink,
                       Pixel ground) {
  if (made_ && ink == ink_ && ground == ground_ && width == width_ && height == height_) return;
  made_ = true;
  ink_ = ink;
  ground_ = ground;
  width_ = width;
  height_ = height;
  usable_ = false;
  pixels_.clear();
  if (width <= 0 || height <= 0) return;
  for (const StampRun& run : strokes.Runs()) {
    // An overhanging stroke is written outside the box: the stroke-by-stroke path knows how.
    if (run.ink != Stamp::kForeground || run.y < 0 || run.y >= height || run.x0 < 0 ||
        run.x1 > width) {
      return;
    }
  }
  pixels_.assign(static_cast<std::size_t>(width * height), ground);
  for (const StampRun& run : strokes.Runs()) {
    Pixel* row = pixels_.data() + run.y * width;
    std::fill(row + run.x0, row + run.x1, ink);
  }
  usable_ = true;
}

TextFace::Span TextFace::Inside(const PixelImage& image, std::int64_t left,
                                std::int64_t top) const {
  return {std::max<std::int64_t>(0, -left), std::min<std::int64_t>(width_, image.Width() - left),
          std::max<std::int64_t>(0, -top), std::min<std::int64_t>(height_, image.Height() - top)};
}

bool TextFace::ShownIn(const PixelImage& image, std::int64_t left, std::int64_t top) const {
  const Span span = Inside(image, left, top);
  if (span.x0 >= span.x1) return true;
  const std::size_t rowBytes = static_cast<std::size_t>(span.x1 - span.x0) * sizeof(Pixel);
  for (std::int64_t y = span.y0; y < span.y1; ++y) {
    if (std::memcmp(image.Row(top + y) + left + span.x0, pixels_.data() + y * width_ + span.x0,
                    rowBytes) != 0) {
      return false;
    }
  }
  return true;
}

void TextFace::WriteInto(PixelImage& image, std::int64_t left, std::int64_t top) const {
  const Span span = Inside(image, left, top);
  if (span.x0 >= span.x1) return;
  const std::size_t rowBytes = static_cast<std::size_t>(span.x1 - span.x0) * sizeof(Pixel);
  for (std::int64_t y = span.y0; y < span.y1; ++y) {
    std::memcpy(image.Row(top + y) + left + span.x0, pixels_.data() + y * width_ + span.x0,
                rowBytes);
  }
}

}  // namespace platform
