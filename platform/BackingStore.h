#pragma once
// The image a window shows: its client area at the screen's device pixel ratio. Drawing
// contexts write its pixels; the window shows it. Inside the platform layer only.
//
// Coordinates given to drawing are logical pixels; each logical pixel is Scale() x
// Scale() device pixels of the image. The scale is a whole number so that a logical
// pixel always covers the same device pixels; a fractional screen ratio is rounded and
// Qt scales the image the last step when it shows it.
#include <QImage>
#include <functional>

namespace platform {

class BackingStore {
 public:
  BackingStore();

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

  // Format_RGB32; its device pixel ratio is set to Dpr().
  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }

  // Called after drawing (the window schedules a show); the callback coalesces.
  void SetOnDrawn(std::function<void()> f) { onDrawn_ = std::move(f); }
  void NotifyDrawn() {
    if (onDrawn_) onDrawn_();
  }

 private:
  QImage image_;
  int width_ = 0;
  int height_ = 0;
  int scale_ = 1;
  std::function<void()> onDrawn_;
};

}  // namespace platform
