#include "tests/common/PaintedText.h"

#include <QImage>
#include <memory>
#include <sstream>

#include "platform/BackingStore.h"
#include "platform/DeviceContext.h"

namespace {

constexpr platform::ColorRef kWhite = platform::RGB(255, 255, 255);

struct Reference {
  std::shared_ptr<platform::BackingStore> store;
  platform::Size extent;

  // Logical pixel (x, y), read as Window::PixelAt reads its own: the top-left device pixel.
  platform::ColorRef At(int x, int y) const {
    const QRgb rgb = store->Pixels().At(x * store->Scale(), y * store->Scale());
    return platform::RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
  }
};

// `text` drawn at (x, y) on a white store of its own, at the window's pixel ratio.
Reference Draw(const TextAt& text, int slack, double dpr) {
  Reference reference;
  reference.store = std::make_shared<platform::BackingStore>();
  {
    platform::DeviceContext measure(reference.store);
    reference.extent = measure.GetTextExtent(text.text);
  }
  reference.store->Resize(text.x + reference.extent.cx + slack + 1,
                          text.y + reference.extent.cy + 1, dpr);
  platform::DeviceContext dc(reference.store);
  dc.SetBkMode(text.mode);
  dc.SetTextColor(text.color);
  dc.TextOut(text.x, text.y, text.text);
  return reference;
}

char Letter(platform::ColorRef pixel, platform::ColorRef ink) {
  if (pixel == kWhite) return '.';
  return pixel == ink ? '#' : '?';
}

}  // namespace

::testing::AssertionResult ShowsText(const platform::Window& window, const TextAt& expected,
                                     int slack) {
  const Reference reference = Draw(expected, slack, window.DevicePixelRatio());
  const int left = expected.x;
  const int top = expected.y;
  const int right = expected.x + reference.extent.cx + slack;
  const int bottom = expected.y + reference.extent.cy;

  int differing = 0;
  std::ostringstream shown;
  std::ostringstream wanted;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const platform::ColorRef got = window.PixelAt(x, y);
      const platform::ColorRef want = reference.At(x, y);
      differing += got != want;
      shown << Letter(got, expected.color);
      wanted << Letter(want, expected.color);
    }
    shown << '\n';
    wanted << '\n';
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "\"" << expected.text << "\" at (" << expected.x << ", " << expected.y
         << "): " << differing << " pixels differ ('#' the text's colour, '.' white, '?' other)\n"
         << "window:\n"
         << shown.str() << "expected:\n"
         << wanted.str();
}

std::vector<InkPixel> TextInk(std::string_view text) {
  const Reference reference = Draw({std::string(text), 0, 0, platform::RGB(0, 0, 0)}, 0, 1.0);
  std::vector<InkPixel> ink;
  for (int y = 0; y < reference.extent.cy; ++y) {
    for (int x = 0; x < reference.extent.cx; ++x) {
      if (reference.At(x, y) != kWhite) ink.push_back({x, y});
    }
  }
  return ink;
}
