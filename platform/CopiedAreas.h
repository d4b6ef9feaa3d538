#pragma once
// Inside the platform layer: a few places of a window's picture known to hold a copy of a
// picture, with the rows that drawing may have changed since. Every paint copies the vessel
// and the piston again where they stand: rows that nothing met since the last copy hold the
// picture still and need not be compared with it, which makes a repaint of an unchanged
// window cheap. (A tour frame draws molecules over most of the vessel's rows, and there
// the rows are compared as before.)
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Types.h"

namespace platform {

class CopiedAreas {
 public:
  // A frame copies the vessel and the piston; the rest is room for a window's other pictures.
  static constexpr std::size_t kMostAreas = 4;

  struct Copy {
    const Bitmap::Image* source = nullptr;
    int sourceLeft = 0;  // where in the picture, in logical pixels
    int sourceTop = 0;
    Rect area;  // where in the window's picture, in logical pixels

    bool operator==(const Copy&) const = default;
  };

  // For each device row of `copy` from its top, whether drawing may have changed it since
  // the copy was made; nothing when no such copy is known, and any row may differ.
  const std::vector<bool>* Touched(const Copy& copy) const {
    for (std::size_t k = 0; k < count_; ++k) {
      if (kept_[k].copy == copy) return &kept_[k].touched;
    }
    return nullptr;
  }

  // `copy` of `bitmap`'s picture was made just now, `scale` device pixels a logical one: every
  // row holds the picture. The bitmap is kept, so that its picture cannot go and another
  // come at the same address.
  void Note(const Copy& copy, const Bitmap& bitmap, int scale) {
    const auto rows = static_cast<std::size_t>(copy.area.Height()) * scale;
    if (copy.area.Width() <= 0 || rows == 0) return;
    std::size_t slot = 0;
    while (slot < count_ && !(kept_[slot].copy == copy)) ++slot;
    if (slot == count_) {
      if (count_ < kMostAreas) {
        ++count_;
      } else {
        slot = next_;
        next_ = (next_ + 1) % kMostAreas;
      }
    }
    kept_[slot].copy = copy;
    kept_[slot].bitmap = bitmap;
    kept_[slot].touched.assign(rows, false);
  }

  // Drawing may have changed any pixel of `area` (logical pixels, `scale` device pixels each).
  void Forget(const Rect& area, int scale) {
    for (std::size_t k = 0; k < count_; ++k) {
      const Rect& copied = kept_[k].copy.area;
      if (!copied.Meets(area)) continue;
      const int from = (std::max(area.top, copied.top) - copied.top) * scale;
      const int to = (std::min(area.bottom, copied.bottom) - copied.top) * scale;
      std::fill(kept_[k].touched.begin() + from, kept_[k].touched.begin() + to, true);
    }
  }

  void Clear() {
    for (std::size_t k = 0; k < count_; ++k) kept_[k].bitmap = Bitmap();
    count_ = 0;
    next_ = 0;
  }

 private:
  struct Kept {
    Copy copy;
    Bitmap bitmap;
    std::vector<bool> touched;
  };

  std::array<Kept, kMostAreas> kept_{};
  std::size_t count_ = 0;
  std::size_t next_ = 0;  // the slot a new copy takes once all are in use
};

}  // namespace platform
