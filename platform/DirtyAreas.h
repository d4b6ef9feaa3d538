#pragma once
// Inside the platform layer: what a window's drawing touched since it was last shown, as a
// few rectangles rather than one. A tour frame draws in three corners of the window (the
// energy panel, the vessel, the state graph); their bounding box would be most of the
// window, and showing it costs a copy of every pixel in it.
#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/Types.h"

namespace platform {

// The rectangles taken from DirtyAreas: at most kMostAreas, none empty.
struct DrawnAreas {
  static constexpr int kMostAreas = 6;
  std::array<Rect, kMostAreas> rects{};
  int count = 0;

  bool Empty() const { return count == 0; }
  const Rect* begin() const { return rects.data(); }
  const Rect* end() const { return rects.data() + count; }
  // The smallest rectangle holding them all (empty when there are none).
  Rect Bounds() const;
};

class DirtyAreas {
 public:
  // More rectangles would cost more to show than they save.
  static constexpr int kMostAreas = DrawnAreas::kMostAreas;

  void Add(const Rect& area) {
    if (area.Width() <= 0 || area.Height() <= 0) return;
    // An area joins a rectangle when the join wastes little, else takes a slot of its own;
    // with every slot taken, it joins the rectangle that grows least.
    int best = -1;
    std::int64_t bestGrowth = 0;
    for (int k = 0; k < areas_.count; ++k) {
      const Rect joined = Join(areas_.rects[k], area);
      const std::int64_t growth = Size(joined) - Size(areas_.rects[k]);
      if (growth <= Size(area) + kSmallWaste) {
        areas_.rects[k] = joined;
        return;
      }
      if (best < 0 || growth < bestGrowth) {
        best = k;
        bestGrowth = growth;
      }
    }
    if (areas_.count < kMostAreas) {
      areas_.rects[areas_.count++] = area;
    } else {
      areas_.rects[best] = Join(areas_.rects[best], area);
    }
  }
  bool Empty() const { return areas_.Empty(); }
  // The areas, and forget them.
  DrawnAreas Take() {
    const DrawnAreas taken = areas_;
    areas_.count = 0;
    return taken;
  }

  static Rect Join(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
  }

 private:
  // About a glyph's worth of pixels may be shown needlessly to save a rectangle.
  static constexpr std::int64_t kSmallWaste = 32 * 32;
  static std::int64_t Size(const Rect& r) { return std::int64_t{r.Width()} * r.Height(); }
  DrawnAreas areas_;
};

inline Rect DrawnAreas::Bounds() const {
  if (count == 0) return {};
  Rect bounds = rects[0];
  for (int k = 1; k < count; ++k) bounds = DirtyAreas::Join(bounds, rects[k]);
  return bounds;
}

}  // namespace platform
