#pragma once
// A small two-ink picture kept as runs of pixels, so that stamping a glyph or a dot costs
// a few row fills instead of a painter. Inside the platform layer only.
#include <cstdint>
#include <vector>

#include "platform/PixelImage.h"

namespace platform {

struct StampRun {
  int y;   // row, relative to the stamp's origin
  int x0;  // first column, relative to the origin
  int x1;  // one past the last column
  int ink;
};

class Stamp {
 public:
  // ink 0 is the foreground (the text colour, the outline), ink 1 the background (white).
  static constexpr int kForeground = 0;
  static constexpr int kBackground = 1;

  // Collects the runs of a width x height picture whose pixels `inkOf` maps to 0 or 1
  // (-1 = no pixel), given its rows `rowPixels` apart; pixel (originX, originY) of the
  // picture becomes the stamp's origin.
  template <typename InkOf>
  static Stamp FromPixels(const Pixel* pixels, int width, int height, std::int64_t rowPixels,
                          int originX, int originY, InkOf inkOf) {
    Stamp stamp;
    for (int y = 0; y < height; ++y) {
      const Pixel* row = pixels + y * rowPixels;
      int x = 0;
      while (x < width) {
        const int ink = inkOf(row[x]);
        int end = x + 1;
        while (end < width && inkOf(row[end]) == ink) ++end;
        if (ink >= 0) stamp.Add({y - originY, x - originX, end - originX, ink});
        x = end;
      }
    }
    return stamp;
  }

  void Add(const StampRun& run);
  const std::vector<StampRun>& Runs() const { return runs_; }
  bool Empty() const { return runs_.empty(); }

  // Writes the runs into `image` with the stamp's origin at device pixel
  // (originX, originY), clipped to the image.
  void Paint(PixelImage& image, std::int64_t originX, std::int64_t originY,
             const Pixel inks[2]) const;

  // Whether `image` already shows what Paint would leave, after `ground` had been put in
  // the device box [boxLeft, boxRight) x [boxTop, boxBottom) first (an empty box for
  // none): every run's pixels hold its ink and every other pixel of the box is ground.
  // Only the parts inside the image count, as Paint writes nothing outside it.
  bool Shown(const PixelImage& image, std::int64_t originX, std::int64_t originY,
             const Pixel inks[2], std::int64_t boxLeft = 0, std::int64_t boxTop = 0,
             std::int64_t boxRight = 0, std::int64_t boxBottom = 0, Pixel ground = 0) const;

 private:
  std::vector<StampRun> runs_;
  // Bounding box of the runs, for rejecting stamps that fall outside the image at once.
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace platform
