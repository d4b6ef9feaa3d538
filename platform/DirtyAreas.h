#pragma once
// Inside the platform layer: what a window's drawing touched since it was last shown, as a
// few rectangles rather than one. A tour frame draws in three corners of the window (the
// energy panel, the vessel, the state graph); their bounding box would be most of the
// window, and showing it costs a copy of every pixel in it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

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
    // Drawing comes in runs (a panel's dots, a vessel's molecules): most areas fall inside
    // the rectangle the one before went to.
    if (last_ < static_cast<unsigned>(areas_.count) && areas_.rects[last_].Contains(area)) return;
    // An area joins a rectangle when the join wastes little, else takes a slot of its own.
    for (int k = 0; k < areas_.count; ++k) {
      const Rect joined = Join(areas_.rects[k], area);
      if (Size(joined) - Size(areas_.rects[k]) <= Size(area) + kSmallWaste) {
        areas_.rects[k] = joined;
        last_ = static_cast<unsigned>(k);
        return;
      }
    }
    if (areas_.count < kMostAreas) {
      last_ = static_cast<unsigned>(areas_.count);
      areas_.rects[areas_.count++] = area;
      return;
    }
    // With every slot taken, the two of the rectangles and the new area whose join wastes
    // least become one. Joining the new area to whichever rectangle grows least instead
    // would tie a far corner to the nearest slot: a tour frame's state graph to the
    // caption at the window's top left, and every pixel between them would be shown again.
    std::array<Rect, kMostAreas + 1> all{};
    std::copy(areas_.rects.begin(), areas_.rects.end(), all.begin());
    all[kMostAreas] = area;
    int first = 0;
    int second = 1;
    std::int64_t leastWaste = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < kMostAreas + 1; ++i) {
      for (int j = i + 1; j < kMostAreas + 1; ++j) {
        const std::int64_t waste = Size(Join(all[i], all[j])) - Size(all[i]) - Size(all[j]);
        if (waste < leastWaste) {
          first = i;
          second = j;
          leastWaste = waste;
        }
      }
    }
    // The last entry takes the place of the one joined away.
    all[first] = Join(all[first], all[second]);
    all[second] = all[kMostAreas];
    std::copy(all.begin(), all.begin() + kMostAreas, areas_.rects.begin());
    last_ = static_cast<unsigned>(second == kMostAreas ? first : second);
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
  unsigned last_ = 0;  // the slot the last area went to
};

inline Rect DrawnAreas::Bounds() const {
  if (count == 0) return {};
  Rect bounds = rects[0];
  for (int k = 1; k < count; ++k) bounds = DirtyAreas::Join(bounds, rects[k]);
  return bounds;
}

}  // namespace platform
