#pragma once
// Between the portable pixel blocks and Qt's images, for the Qt side of the platform layer
// (and tests that look at pixels through Qt).
#include <QImage>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <type_traits>

#include "platform/BackingStore.h"
#include "platform/PixelImage.h"
#include "platform/Stamp.h"

namespace platform {

// A QImage over `pixels` in place (no copy), at `scale` device pixels per logical pixel; it
// writes them only when they are not const. Null for a null block; valid while the block
// keeps its pixels.
template <typename Pixels>
QImage InPlace(Pixels& pixels, int scale) {
  if (pixels.IsNull()) return QImage();
  using Bits = std::conditional_t<std::is_const_v<Pixels>, const uchar, uchar>;
  QImage image(reinterpret_cast<Bits*>(pixels.Row(0)), pixels.Width(), pixels.Height(),
               static_cast<qsizetype>(pixels.RowPixels() * sizeof(Pixel)), QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  return image;
}

// The store's pixels as a QImage carrying the store's pixel ratio, written in place.
inline QImage ImageOf(BackingStore& store) {
  return InPlace(store.Pixels(), store.Scale());
}
// The store's pixels as a QImage that only reads them in place, for showing them. Reading
// leaves what the store knows of its picture as it is.
inline QImage ViewOf(const BackingStore& store) {
  return InPlace(store.Pixels(), store.Scale());
}
// A copy of the store's pixels.
inline QImage ImageOf(const BackingStore& store) {
  return ViewOf(store).copy();
}

inline QRect ToQRect(const Rect& rect) {
  return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

inline QRegion ToQRegion(const DrawnAreas& areas) {
  QRegion region;
  for (const Rect& rect : areas) region += ToQRect(rect);
  return region;
}

// A copy of `image` (any format) as a block of pixels.
inline PixelImage PixelsOf(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  PixelImage pixels(rgb.width(), rgb.height());
  for (int y = 0; y < pixels.Height(); ++y) {
    const auto* row = reinterpret_cast<const Pixel*>(rgb.constScanLine(y));
    std::copy(row, row + pixels.Width(), pixels.Row(y));
  }
  return pixels;
}

// The stamp of a Format_RGB32 or ARGB32 image; see Stamp::FromPixels.
template <typename InkOf>
Stamp StampOfImage(const QImage& image, int originX, int originY, InkOf inkOf) {
  return Stamp::FromPixels(reinterpret_cast<const Pixel*>(image.constBits()), image.width(),
                           image.height(), image.bytesPerLine() / static_cast<int>(sizeof(Pixel)),
                           originX, originY, inkOf);
}

}  // namespace platform
