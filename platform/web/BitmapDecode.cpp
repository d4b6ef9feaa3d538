// The page has no image reader of its own to offer: the program's pictures are all XPMs
// that the shared reader knows.
#include "platform/BitmapImage.h"
#include "platform/XpmDecode.h"

namespace platform {

std::shared_ptr<const Bitmap::Image> DecodeBitmap(const char* const* xpm) {
  PixelImage pixels = DecodeXpm(xpm);
  if (pixels.IsNull()) return nullptr;
  return std::make_shared<const Bitmap::Image>(std::move(pixels));
}

}  // namespace platform
