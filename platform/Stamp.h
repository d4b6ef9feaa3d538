#pragma once
// A small two-ink picture kept as runs of pixels, so that stamping a glyph or a dot costs
// a few row fills instead of a painter. Inside the platform layer only.
#include <QImage>
#include <cstdint>
#include <vector>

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

  // Collects the runs of `image` whose pixels `inkOf` maps to 0 or 1 (-1 = no pixel);
  // pixel (originX, originY) of the image becomes the stamp's origin.
  template <typename InkOf>
  static Stamp FromImage(const QImage& image, int originX, int originY, InkOf inkOf) {
    Stamp stamp;
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      int x = 0;
      while (x < image.width()) {
        const int ink = inkOf(row[x]);
        int end = x + 1;
        while (end < image.width() && inkOf(row[end]) == ink) ++end;
        if (ink >= 0) stamp.Add({y - originY, x - originX, end - originX, ink});
        x = end;
      }
    }
    return stamp;
  }

  void Add(const StampRun& run);
  const std::vector<StampRun>& Runs() const { return runs_; }
  bool Empty() const { return runs_.empty(); }

  // Writes the runs into `image` (Format_RGB32) with the stamp's origin at device pixel
  // (originX, originY), clipped to the image.
  void Paint(QImage& image, std::int64_t originX, std::int64_t originY, const QRgb inks[2]) const;

 private:
  std::vector<StampRun> runs_;
  // Bounding box of the runs, for rejecting stamps that fall outside the image at once.
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace platform
