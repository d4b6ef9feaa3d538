// Pictures are decoded from their XPM text on first use: a header line, one line per
// colour ("c #RRGGBB" or "c None"), then the rows.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "platform/Bitmap.h"
#include "platform/BitmapImage.h"
#include "platform/Check.h"
#include "platform/ResourceRegistry.h"

namespace platform {
namespace {

std::shared_ptr<const Bitmap::Image> Decode(const char* const* xpm) {
  int width = 0, height = 0, colours = 0, chars = 0;
  if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &chars) != 4 || width <= 0 ||
      height <= 0 || colours <= 0 || chars <= 0) {
    return nullptr;
  }
  std::map<std::string, Pixel> palette;
  for (int i = 0; i < colours; ++i) {
    const char* line = xpm[1 + i];
    if (std::strlen(line) < static_cast<std::size_t>(chars)) return nullptr;
    const char* colour = std::strstr(line + chars, "c ");
    if (!colour) return nullptr;
    colour += 2;
    unsigned rgb = 0;
    Pixel pixel = kWhitePixel;  // transparent pixels show the window's white
    if (colour[0] == '#' && std::sscanf(colour + 1, "%6x", &rgb) == 1) pixel = 0xFF000000u | rgb;
    palette[std::string(line, static_cast<std::size_t>(chars))] = pixel;
  }
  PixelImage image(width, height);
  if (image.IsNull()) return nullptr;
  for (int y = 0; y < height; ++y) {
    const char* row = xpm[1 + colours + y];
    if (std::strlen(row) < static_cast<std::size_t>(width * chars)) return nullptr;
    for (int x = 0; x < width; ++x) {
      auto it = palette.find(std::string(row + x * chars, static_cast<std::size_t>(chars)));
      image.Row(y)[x] = it == palette.end() ? kWhitePixel : it->second;
    }
  }
  return std::make_shared<const Bitmap::Image>(std::move(image));
}

}  // namespace

Bitmap LoadBitmap(std::string_view name) {
  const char* const* xpm = FindBitmapXpm(name);
  if (!xpm) return Bitmap();
  static auto* decoded = new std::map<const char* const*, std::shared_ptr<const Bitmap::Image>>;
  auto it = decoded->find(xpm);
  if (it == decoded->end()) it = decoded->emplace(xpm, Decode(xpm)).first;
  return it->second ? Bitmap(it->second) : Bitmap();
}

Bitmap LoadBitmap(BitmapName name) {
  MOLVAP_CHECK(FindBitmapXpm(name.Text()) != nullptr, name.Text());
  return LoadBitmap(name.Text());
}

}  // namespace platform
