#pragma once
// The image a window shows: its client area at the screen's device pixel ratio. Drawing
// contexts write its pixels; the window shows it. Inside the platform layer only.
//
// Coordinates given to drawing are logical pixels; each logical pixel is Scale() x
// Scale() device pixels of the image. The scale is a whole number so that a logical
// pixel always covers the same device pixels; a fractional screen ratio is rounded and
// the window system scales the image the last step when it shows it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/CopiedAreas.h"
#include "platform/DirtyAreas.h"
#include "platform/FilledAreas.h"
#include "platform/PixelImage.h"
#include "platform/Types.h"

namespace platform {

class BackingStore {
 public:
  BackingStore();
  // Not copied: the image points into the store's own pixels.
  BackingStore(const BackingStore&) = delete;
  BackingStore& operator=(const BackingStore&) = delete;

  // Logical size and device pixel ratio (1 or 2 in practice); the image becomes
  // width*scale x height*scale device pixels, all white.
  void Resize(int width, int height, double dpr);
  // Fills the whole image with white.
  void Erase();

  int Width() const { return width_; }    // logical
  int Height() const { return height_; }  // logical
  // The ratio the image is drawn at (a whole number, at least 1).
  double Dpr() const { return scale_; }
  int Scale() const { return scale_; }

  // Width()*Scale() x Height()*Scale() device pixels; null when the store is empty.
  // Whatever is done with the pixels through this, nothing known of them is trusted after.
  PixelImage& Pixels() {
    filled_.Clear();
    copied_.Clear();
    return pixels_;
  }
  const PixelImage& Pixels() const { return pixels_; }
  // The same pixels for the drawing context's own primitives, which note every area they
  // change (NotifyDrawn): what is known of the picture is forgotten area by area as they do.
  PixelImage& DrawingPixels() { return pixels_; }

  // The logical rectangle cut to the store.
  Rect Clipped(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) const {
    return {static_cast<int>(std::clamp<std::int64_t>(left, 0, width_)),
            static_cast<int>(std::clamp<std::int64_t>(top, 0, height_)),
            static_cast<int>(std::clamp<std::int64_t>(right, 0, width_)),
            static_cast<int>(std::clamp<std::int64_t>(bottom, 0, height_))};
  }
  Rect Clipped(const Rect& area) const {
    return Clipped(area.left, area.top, area.right, area.bottom);
  }

  // Whether every pixel of the logical `area` is known to be `color` (see FilledAreas);
  // false for an area with nothing inside the store.
  bool KnownFilled(const Rect& area, Pixel color) const {
    const Rect inside = Clipped(area);
    return inside.Width() > 0 && inside.Height() > 0 && filled_.Known(inside, color);
  }
  // Every pixel of the logical `area`, as far as it lies inside the store, is `color` now.
  void NoteFilled(const Rect& area, Pixel color) { filled_.Note(Clipped(area), color); }

  // Which device rows of a copy of a picture made before (logical `copy.area`, inside the
  // store) drawing may have changed since; nothing when no such copy is known (see
  // CopiedAreas).
  const std::vector<bool>* CopyTouched(const CopiedAreas::Copy& copy) const {
    return copied_.Touched(copy);
  }
  // `copy` of `bitmap` was made just now: every row of it holds the picture.
  void NoteCopied(const CopiedAreas::Copy& copy, const Bitmap& bitmap) {
    copied_.Note(copy, bitmap, scale_);
  }

  // Called after drawing (the window schedules a show); the callback coalesces.
  void SetOnDrawn(std::function<void()> f) { onDrawn_ = std::move(f); }
  // Drawing touched the logical area [left, right) x [top, bottom): the window shows only
  // what changed, which keeps an animation frame from sending the whole window again.
  void NotifyDrawn(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    const Rect area = Clipped(left, top, right, bottom);
    if (area.Width() <= 0 || area.Height() <= 0) return;
    filled_.Forget(area);
    copied_.Forget(area, scale_);
    dirty_.Add(area);
    if (onDrawn_) onDrawn_();
  }
  void NotifyDrawn() { NotifyDrawn(0, 0, width_, height_); }
  // The logical areas drawn since the last call, and forget them.
  DrawnAreas TakeDirty() { return dirty_.Take(); }

 private:
  PixelImage pixels_;
  int width_ = 0;
  int height_ = 0;
  int scale_ = 1;
  std::function<void()> onDrawn_;
  DirtyAreas dirty_;
  FilledAreas filled_;
  CopiedAreas copied_;
};

}  // namespace platform
