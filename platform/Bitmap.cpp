#include "platform/Bitmap.h"

#include "platform/BitmapImage.h"

namespace platform {

Bitmap::Bitmap() = default;
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(const Bitmap&) = default;
Bitmap& Bitmap::operator=(const Bitmap&) = default;
Bitmap::Bitmap(std::shared_ptr<const Image> image) : image_(std::move(image)) {}

bool Bitmap::IsNull() const {
  return !image_ || image_->image.IsNull();
}
int Bitmap::Width() const {
  return image_ ? image_->image.Width() : 0;
}
int Bitmap::Height() const {
  return image_ ? image_->image.Height() : 0;
}

const PixelImage& Bitmap::Image::AtScale(int scale) const {
  if (scale <= 1 || image.IsNull()) return image;
  if (scaledBy_ != scale) {
    scaled_ = image.Enlarged(scale);
    scaledBy_ = scale;
  }
  return scaled_;
}

}  // namespace platform
