#include "platform/Bitmap.h"

#include <QPainter>
#include <map>

#include "platform/BitmapImage.h"
#include "platform/ResourceRegistry.h"

namespace platform {

Bitmap::Bitmap() = default;
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(const Bitmap&) = default;
Bitmap& Bitmap::operator=(const Bitmap&) = default;
Bitmap::Bitmap(std::shared_ptr<const Image> image) : image_(std::move(image)) {}

bool Bitmap::IsNull() const {
  return !image_ || image_->image.isNull();
}
int Bitmap::Width() const {
  return image_ ? image_->image.width() : 0;
}
int Bitmap::Height() const {
  return image_ ? image_->image.height() : 0;
}

const QImage& Bitmap::Image::AtScale(int scale) const {
  if (scale <= 1 || image.isNull()) return image;
  if (scaledBy_ != scale) {
    // Whole pixels repeated, not interpolated: the pictures are pixel drawings whose
    // white gas space and black walls must stay exactly white and black on the logical
    // pixels that the program draws over them. scaled() repeats pixels unless asked to
    // smooth.
    scaled_ = image.scaled(image.width() * scale, image.height() * scale);
    scaledBy_ = scale;
  }
  return scaled_;
}

namespace {

std::shared_ptr<const Bitmap::Image> Decode(const char* const* xpm) {
  QImage decoded(xpm);
  if (decoded.isNull()) return nullptr;
  if (decoded.hasAlphaChannel()) {
    // Transparent pixels of a picture show the window's white background.
    QImage opaque(decoded.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, decoded);
    painter.end();
    decoded = opaque;
  }
  return std::make_shared<const Bitmap::Image>(decoded.convertToFormat(QImage::Format_RGB32));
}

}  // namespace

Bitmap LoadBitmap(std::string_view name) {
  const char* const* xpm = FindBitmapXpm(name);
  if (!xpm) return Bitmap();
  // Keyed by the data, so a name registered again with other data decodes afresh.
  static auto* decoded = new std::map<const char* const*, std::shared_ptr<const Bitmap::Image>>;
  auto it = decoded->find(xpm);
  if (it == decoded->end()) it = decoded->emplace(xpm, Decode(xpm)).first;
  return it->second ? Bitmap(it->second) : Bitmap();
}

}  // namespace platform
