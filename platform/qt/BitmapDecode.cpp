// Pictures are decoded on first use, by the platform's own XPM reader; Qt's reader, many
// times slower on the way to the first paint, only takes what ours does not know.
#include <QImage>
#include <QPainter>

#include "platform/Bitmap.h"
#include "platform/BitmapImage.h"
#include "platform/XpmDecode.h"
#include "platform/qt/QtPixels.h"

namespace platform {

std::shared_ptr<const Bitmap::Image> DecodeBitmap(const char* const* xpm) {
  if (PixelImage pixels = DecodeXpm(xpm); !pixels.IsNull()) {
    return std::make_shared<const Bitmap::Image>(std::move(pixels));
  }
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
  return std::make_shared<const Bitmap::Image>(PixelsOf(decoded));
}

}  // namespace platform
