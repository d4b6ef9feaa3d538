#pragma once
// What an opaque text leaves in its box: its strokes in the text colour on the ground. The
// captions of a tour frame are written again on every frame where they already stand, and
// checking them stroke run by stroke run cost more than all the rest of a filling frame's
// drawing; against a kept face the check is a comparison of rows, and a change a copy of
// them. Inside the platform layer only.
#include <cstdint>
#include <vector>

#include "platform/PixelImage.h"

namespace platform {

class Stamp;

class TextFace {
 public:
  // Makes the face again unless it is already the one for `ink` on `ground` in a box of
  // width x height device pixels. A stamp with a stroke outside the box, or with strokes of
  // the background ink, has no face.
  void Prepare(const Stamp& strokes, std::int64_t width, std::int64_t height, Pixel ink,
               Pixel ground);
  bool Usable() const { return usable_; }

  // Both take the box's top-left corner in device pixels and look at, or write, only the
  // part of the box inside `image`; the face must be usable.
  // Whether that part of `image` shows the face already.
  bool ShownIn(const PixelImage& image, std::int64_t left, std::int64_t top) const;
  void WriteInto(PixelImage& image, std::int64_t left, std::int64_t top) const;

 private:
  // The box's columns and rows inside `image`, relative to the box.
  struct Span {
    std::int64_t x0, x1, y0, y1;
  };
  Span Inside(const PixelImage& image, std::int64_t left, std::int64_t top) const;

  bool made_ = false;
  bool usable_ = false;
  Pixel ink_ = 0;
  Pixel ground_ = 0;
  std::int64_t width_ = 0;
  std::int64_t height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace platform
