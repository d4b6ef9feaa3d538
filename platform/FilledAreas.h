#pragma once
// Inside the platform layer: a few rectangles of a window's picture known to hold one colour
// in every pixel, because a straight line or a fill left them so and nothing drawn since has
// met them. A line drawn again over one of them changes nothing and need not look at its
// pixels. The vessel's walls, drawn again after every molecule step of an animation frame,
// are the reason: checking a wall pixel by pixel, one row apart each, cost more than all
// the rest of the frame.
#include <array>
#include <cstddef>

#include "platform/PixelImage.h"
#include "platform/Types.h"

namespace platform {

class FilledAreas {
 public:
  // Enough for the vessel's outline (two walls, three floor lines) with room to spare.
  static constexpr std::size_t kMostAreas = 8;

  // Whether every pixel of `area` (not empty) is known to be `color`.
  bool Known(const Rect& area, Pixel color) const {
    for (std::size_t k = 0; k < count_; ++k) {
      if (areas_[k].color == color && areas_[k].area.Contains(area)) return true;
    }
    return false;
  }

  // Every pixel of `area` is `color` now. Small areas are not kept: a slanted line's
  // pixels would push the walls out.
  void Note(const Rect& area, Pixel color) {
    if (area.Width() <= 0 || area.Height() <= 0) return;
    if (area.Width() < kLeast && area.Height() < kLeast) return;
    if (Known(area, color)) return;
    if (count_ < kMostAreas) {
      areas_[count_++] = {area, color};
      return;
    }
    areas_[next_] = {area, color};
    next_ = (next_ + 1) % kMostAreas;
  }

  // Drawing may have changed any pixel of `area`.
  void Forget(const Rect& area) {
    std::size_t kept = 0;
    for (std::size_t k = 0; k < count_; ++k) {
      if (!areas_[k].area.Meets(area)) areas_[kept++] = areas_[k];
    }
    count_ = kept;
  }

  void Clear() { count_ = 0; }

 private:
  static constexpr int kLeast = 8;

  struct Filled {
    Rect area;
    Pixel color = 0;
  };

  std::array<Filled, kMostAreas> areas_{};
  std::size_t count_ = 0;
  std::size_t next_ = 0;  // the slot a new area takes once all are in use
};

}  // namespace platform
