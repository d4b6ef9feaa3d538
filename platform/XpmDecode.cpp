#include "platform/XpmDecode.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace platform {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The pixel a colour entry's value stands for; false when it is not one this reader knows.
bool ParseColour(std::string_view value, Pixel transparent, Pixel& pixel) {
  if (value == "None" || value == "none") {
    pixel = transparent;
    return true;
  }
  if (value.size() != 7 || value[0] != '#') return false;
  Pixel rgb = 0;
  for (char c : value.substr(1)) {
    const int digit = HexDigit(c);
    if (digit < 0) return false;
    rgb = rgb << 4 | static_cast<Pixel>(digit);
  }
  pixel = 0xFF000000u | rgb;
  return true;
}

// The value of the entry's "c" (colour visual) key: the token after a lone "c".
std::string_view ColourValue(std::string_view keys) {
  while (!keys.empty()) {
    const auto start = keys.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    keys.remove_prefix(start);
    const auto end = keys.find(' ');
    const std::string_view key = keys.substr(0, end);
    if (end == std::string_view::npos) break;
    keys.remove_prefix(end);
    const auto valueStart = keys.find_first_not_of(' ');
    if (valueStart == std::string_view::npos) break;
    keys.remove_prefix(valueStart);
    const std::string_view value = keys.substr(0, keys.find(' '));
    if (key == "c") return value;
    keys.remove_prefix(value.size());
  }
  return {};
}

}  // namespace

PixelImage DecodeXpm(const char* const* xpm, Pixel transparent) {
  if (!xpm || !xpm[0]) return {};
  int width = 0, height = 0, colours = 0, perPixel = 0;
  if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &perPixel) != 4) return {};
  if (width <= 0 || height <= 0 || colours <= 0 || perPixel < 1 || perPixel > 2) return {};

  // Palette indexed by the pixel's characters (one or two bytes).
  std::vector<Pixel> palette(perPixel == 1 ? 256 : 65536);
  std::vector<bool> known(palette.size());
  auto codeOf = [perPixel](const char* text) {
    const auto first = static_cast<unsigned char>(text[0]);
    return perPixel == 1 ? first : first << 8 | static_cast<unsigned char>(text[1]);
  };
  for (int k = 1; k <= colours; ++k) {
    const char* entry = xpm[k];
    if (!entry || std::strlen(entry) < static_cast<std::size_t>(perPixel)) return {};
    Pixel pixel = 0;
    if (!ParseColour(ColourValue(std::string_view(entry + perPixel)), transparent, pixel))
      return {};
    palette[codeOf(entry)] = pixel;
    known[codeOf(entry)] = true;
  }

  PixelImage image(width, height);
  if (image.IsNull()) return {};
  for (int y = 0; y < height; ++y) {
    const char* row = xpm[1 + colours + y];
    if (!row || std::strlen(row) < static_cast<std::size_t>(width) * perPixel) return {};
    Pixel* out = image.Row(y);
    for (int x = 0; x < width; ++x, row += perPixel) {
      const auto code = codeOf(row);
      if (!known[code]) return {};
      out[x] = palette[code];
    }
  }
  return image;
}

}  // namespace platform
