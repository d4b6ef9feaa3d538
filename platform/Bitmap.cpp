#include "platform/Bitmap.h"

#include <map>

#include "platform/BitmapImage.h"
#include "platform/Check.h"
#include "platform/ResourceRegistry.h"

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

Bitmap LoadBitmap(std::string_view name) {
  const char* const* xpm = FindBitmapXpm(name);
  if (!xpm) return Bitmap();
  // Keyed by the data, so a name registered again with other data decodes afresh.
  static auto* decoded = new std::map<const char* const*, std::shared_ptr<const Bitmap::Image>>;
  auto it = decoded->find(xpm);
  if (it == decoded->end()) it = decoded->emplace(xpm, DecodeBitmap(xpm)).first;
  return it->second ? Bitmap(it->second) : Bitmap();
}

Bitmap LoadBitmap(BitmapName name) {
  MOLVAP_CHECK(FindBitmapXpm(name.Text()) != nullptr, name.Text());
  return LoadBitmap(name.Text());
}

}  // namespace platform
