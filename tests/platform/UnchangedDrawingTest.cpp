// Drawing that leaves every pixel as it was (a caption, an axis or a dot drawn again where
// it stands) is not noted as drawn, so it is not shown again; drawing that changes even
// one pixel is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/DrawingSupport.h"

using namespace platform;
using drawing_test::MakeStore;

namespace {

using Draw = std::function<void(DeviceContext&)>;

struct RedrawCase {
  const char* what;
  double dpr;
  Draw first;
  Draw again;
  bool changes;
};

void Text(DeviceContext& dc, BkMode mode, ColorRef color, int x, int y, const char* text) {
  dc.SetBkMode(mode);
  dc.SetTextColor(color);
  dc.TextOut(x, y, text);
}

std::vector<Pixel> PixelsOf(const BackingStore& store) {
  std::vector<Pixel> pixels;
  const PixelImage& image = store.Pixels();
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) pixels.push_back(image.At(x, y));
  }
  return pixels;
}

TEST(UnchangedDrawing, IsNotNotedAndAChangeIs) {
  const ColorRef red = RGB(255, 0, 0);
  const ColorRef black = RGB(0, 0, 0);
  const auto line = [](int x0, int y0, int x1, int y1) {
    return [=](DeviceContext& dc) {
      dc.MoveTo(x0, y0);
      dc.LineTo(x1, y1);
    };
  };
  const std::vector<RedrawCase> cases = {
      {"see-through text again", 1,
       [&](DeviceContext& dc) { Text(dc, TRANSPARENT, red, 10, 10, "Moles:"); },
       [&](DeviceContext& dc) { Text(dc, TRANSPARENT, red, 10, 10, "Moles:"); }, false},
      {"opaque text again", 1,
       [&](DeviceContext& dc) { Text(dc, OPAQUE, black, 10, 10, "volume"); },
       [&](DeviceContext& dc) { Text(dc, OPAQUE, black, 10, 10, "volume"); }, false},
      {"opaque text again, two device pixels a pixel", 2,
       [&](DeviceContext& dc) { Text(dc, OPAQUE, black, 10, 10, "volume"); },
       [&](DeviceContext& dc) { Text(dc, OPAQUE, black, 10, 10, "volume"); }, false},
      // Every stroke of the second text is already black: only its white box changes.
      {"opaque text over a wider one", 1,
       [&](DeviceContext& dc) { Text(dc, OPAQUE, black, 10, 10, "8"); },
       [&](DeviceContext& dc) { Text(dc, OPAQUE, black, 10, 10, "3"); }, true},
      {"opaque text over a stray pixel in its box", 1,
       [&](DeviceContext& dc) {
         Text(dc, OPAQUE, black, 10, 10, "volume");
         line(12, 11, 13, 11)(dc);
       },
       [&](DeviceContext& dc) { Text(dc, OPAQUE, black, 10, 10, "volume"); }, true},
      {"opaque text in another colour", 1,
       [&](DeviceContext& dc) { Text(dc, OPAQUE, black, 10, 10, "volume"); },
       [&](DeviceContext& dc) { Text(dc, OPAQUE, red, 10, 10, "volume"); }, true},
      {"opaque text back in its first colour", 1,
       [&](DeviceContext& dc) { Text(dc, OPAQUE, red, 10, 10, "volume"); },
       [&](DeviceContext& dc) { Text(dc, OPAQUE, black, 10, 10, "volume"); }, true},
      {"opaque text reaching past the right edge again", 1,
       [&](DeviceContext& dc) { Text(dc, OPAQUE, black, 80, 10, "volume"); },
       [&](DeviceContext& dc) { Text(dc, OPAQUE, black, 80, 10, "volume"); }, false},
      {"opaque text over a stray pixel, two device pixels a pixel", 2,
       [&](DeviceContext& dc) {
         Text(dc, OPAQUE, black, 10, 10, "volume");
         line(11, 23, 12, 23)(dc);
       },
       [&](DeviceContext& dc) { Text(dc, OPAQUE, black, 10, 10, "volume"); }, true},
      {"see-through text over a line above its strokes", 1,
       [&](DeviceContext& dc) {
         Text(dc, TRANSPARENT, black, 10, 10, "volume");
         line(10, 10, 40, 10)(dc);
       },
       [&](DeviceContext& dc) { Text(dc, TRANSPARENT, black, 10, 10, "volume"); }, false},
      {"see-through text over its strokes wiped", 1,
       [&](DeviceContext& dc) {
         Text(dc, TRANSPARENT, black, 10, 10, "volume");
         dc.FillRect({10, 10, 60, 30}, WHITE_BRUSH);
       },
       [&](DeviceContext& dc) { Text(dc, TRANSPARENT, black, 10, 10, "volume"); }, true},
      {"see-through text reaching past the bottom edge again", 2,
       [&](DeviceContext& dc) { Text(dc, TRANSPARENT, black, 10, 92, "volume"); },
       [&](DeviceContext& dc) { Text(dc, TRANSPARENT, black, 10, 92, "volume"); }, false},
      {"see-through text in another colour", 1,
       [&](DeviceContext& dc) { Text(dc, TRANSPARENT, red, 10, 10, "Moles:"); },
       [&](DeviceContext& dc) { Text(dc, TRANSPARENT, black, 10, 10, "Moles:"); }, true},
      {"dot again", 1, [](DeviceContext& dc) { dc.Ellipse(40, 40, 44, 44); },
       [](DeviceContext& dc) { dc.Ellipse(40, 40, 44, 44); }, false},
      {"dot a pixel on", 1, [](DeviceContext& dc) { dc.Ellipse(40, 40, 44, 44); },
       [](DeviceContext& dc) { dc.Ellipse(41, 40, 45, 44); }, true},
      {"slanted line again", 1, line(5, 60, 70, 90), line(5, 60, 70, 90), false},
      {"axis again", 1, line(5, 95, 90, 95), line(5, 95, 90, 95), false},
      {"longer axis", 1, line(5, 95, 90, 95), line(5, 95, 91, 95), true},
      {"white on white", 1, [](DeviceContext&) {},
       [](DeviceContext& dc) {
         dc.FillRect({0, 0, 100, 100}, WHITE_BRUSH);
       },
       false},
      {"white over a line", 1, line(5, 95, 90, 95),
       [](DeviceContext& dc) {
         dc.FillRect({0, 0, 100, 100}, WHITE_BRUSH);
       },
       true},
  };
  for (const RedrawCase& c : cases) {
    auto store = MakeStore(100, 100, c.dpr);
    {
      DeviceContext dc(store);
      c.first(dc);
    }
    store->TakeDirty();
    const std::vector<Pixel> before = PixelsOf(*store);
    {
      DeviceContext dc(store);
      c.again(dc);
    }
    // Noted exactly when a pixel changed.
    EXPECT_EQ(!store->TakeDirty().Empty(), c.changes) << c.what;
    EXPECT_EQ(PixelsOf(*store) != before, c.changes) << c.what;
  }
}

}  // namespace
