#pragma once
// Inside the platform layer: what a window's drawing touched since it was last shown, as a
// few rectangles rather than one. A tour frame draws in three corners of the window (the
// energy panel, the vessel, the state graph); their bounding box would be most of the
// window, and showing it costs a copy of every pixel in it.
#include <QRect>
#include <QRegion>
#include <array>
#include <cstdint>

namespace platform {

class DirtyAreas {
 public:
  // More rectangles would cost more to show than they save.
  static constexpr int kMostAreas = 6;

  void Add(const QRect& area) {
    if (area.isEmpty()) return;
    // An area joins a rectangle when the join wastes little, else takes a slot of its own;
    // with every slot taken, it joins the rectangle that grows least.
    int best = -1;
    std::int64_t bestGrowth = 0;
    for (int k = 0; k < count_; ++k) {
      const QRect joined = areas_[k] | area;
      const std::int64_t growth = Size(joined) - Size(areas_[k]);
      if (growth <= Size(area) + kSmallWaste) {
        areas_[k] = joined;
        return;
      }
      if (best < 0 || growth < bestGrowth) {
        best = k;
        bestGrowth = growth;
      }
    }
    if (count_ < kMostAreas) {
      areas_[count_++] = area;
    } else {
      areas_[best] |= area;
    }
  }
  bool Empty() const { return count_ == 0; }
  // The areas as a region, and forget them.
  QRegion Take() {
    QRegion region;
    for (int k = 0; k < count_; ++k) region += areas_[k];
    count_ = 0;
    return region;
  }

 private:
  // About a glyph's worth of pixels may be shown needlessly to save a rectangle.
  static constexpr std::int64_t kSmallWaste = 32 * 32;
  static std::int64_t Size(const QRect& r) {
    return static_cast<std::int64_t>(r.width()) * r.height();
  }
  std::array<QRect, kMostAreas> areas_{};
  int count_ = 0;
};

}  // namespace platform
