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

#include "platform/DirtyAreas.h"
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
  PixelImage& Pixels() { return pixels_; }
  const PixelImage& Pixels() const { return pixels_; }

  // Called after drawing (the window schedules a show); the callback coalesces.
  void SetOnDrawn(std::function<void()> f) { onDrawn_ = std::move(f); }
  // Drawing touched the logical area [left, right) x [top, bottom): the window shows only
  // what changed, which keeps an animation frame from sending the whole window again.
  void NotifyDrawn(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    const Rect area{static_cast<int>(std::clamp<std::int64_t>(left, 0, width_)),
                    static_cast<int>(std::clamp<std::int64_t>(top, 0, height_)),
                    static_cast<int>(std::clamp<std::int64_t>(right, 0, width_)),
                    static_cast<int>(std::clamp<std::int64_t>(bottom, 0, height_))};
    if (area.Width() <= 0 || area.Height() <= 0) return;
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
};

}  // namespace platform
