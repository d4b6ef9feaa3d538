#pragma once
// What a Bitmap holds: the decoded picture, and for high-density screens a copy enlarged
// to the store's scale, made on first use. Inside the platform layer only.
#include <QImage>

#include "platform/Bitmap.h"

namespace platform {

struct Bitmap::Image {
  explicit Image(QImage picture) : image(std::move(picture)) {}

  // The picture at `scale` device pixels per logical pixel (Format_RGB32).
  const QImage& AtScale(int scale) const;

  QImage image;  // Format_RGB32, one pixel per logical pixel

 private:
  mutable QImage scaled_;
  mutable int scaledBy_ = 0;
};

}  // namespace platform
