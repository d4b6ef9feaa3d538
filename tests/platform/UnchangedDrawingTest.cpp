// Drawing that leaves every pixel as it was (a caption, an axis or a dot drawn again where
// it stands) is not noted as drawn, so it is not shown again; drawing that changes even
// one pixel is.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Raster.h"
#include "platform/Resources.h"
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
  // The vessel's picture, larger than the store, so that the copy is cut at two edges.
  const auto blit = [](int x, int y) {
    return [=](DeviceContext& dc) { dc.BitBlt(x, y, 200, 250, LoadBitmap("beaker")); };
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
      {"picture again", 1, blit(0, 0), blit(0, 0), false},
      {"picture again, two device pixels a pixel", 2, blit(0, 0), blit(0, 0), false},
      {"picture a pixel on", 1, blit(0, 0), blit(1, 0), true},
      {"picture over a dot", 1,
       [&](DeviceContext& dc) {
         blit(0, 0)(dc);
         dc.Ellipse(40, 60, 44, 64);
       },
       blit(0, 0), true},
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

// A picture copied again over a few changed pixels notes the rows that changed, not the
// whole picture, and leaves the store as a copy onto a blank one would.
TEST(UnchangedDrawing, APictureAgainNotesOnlyTheRowsThatChanged) {
  const Bitmap beaker = LoadBitmap("beaker");
  ASSERT_FALSE(beaker.IsNull());
  for (const double dpr : {1.0, 2.0}) {
    SCOPED_TRACE(dpr);
    auto expected = MakeStore(300, 300, dpr);
    {
      DeviceContext dc(expected);
      dc.Ellipse(250, 100, 254, 104);
      dc.BitBlt(20, 10, 200, 250, beaker);
    }

    auto store = MakeStore(300, 300, dpr);
    DeviceContext dc(store);
    dc.BitBlt(20, 10, 200, 250, beaker);
    // Two dots inside the picture, one near its top and one near its foot, and one outside.
    dc.Ellipse(60, 40, 64, 44);
    dc.Ellipse(150, 200, 154, 204);
    dc.Ellipse(250, 100, 254, 104);
    store->TakeDirty();
    dc.BitBlt(20, 10, 200, 250, beaker);
    const DrawnAreas noted = store->TakeDirty();

    std::int64_t area = 0;
    for (const Rect& r : noted) {
      area += std::int64_t{r.Width()} * r.Height();
      // Inside the picture's rectangle.
      EXPECT_GE(r.left, 20);
      EXPECT_GE(r.top, 10);
      EXPECT_LE(r.right, 220);
      EXPECT_LE(r.bottom, 260);
    }
    const auto covered = [&](int x, int y) {
      for (const Rect& r : noted) {
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
      }
      return false;
    };
    // Every pixel of the two dots inside it is noted: the store's changes reach the screen.
    for (int y = 40; y < 44; ++y) EXPECT_TRUE(covered(62, y)) << y;
    for (int y = 200; y < 204; ++y) EXPECT_TRUE(covered(152, y)) << y;
    // Two runs of a few rows, not the picture's 250.
    EXPECT_LE(area, 200 * 2 * 8);
    EXPECT_TRUE(PixelsOf(*store) == PixelsOf(*expected));
  }
}

// What may rub out part of something drawn before: each case draws over it one way.
struct RubCase {
  const char* what;
  std::function<void(BackingStore&, DeviceContext&)> rub;
};

std::vector<RubCase> Rubbings() {
  return {
      {"nothing", [](BackingStore&, DeviceContext&) {}},
      {"a white glyph",
       [](BackingStore&, DeviceContext& dc) {
         Text(dc, TRANSPARENT, RGB(255, 255, 255), 26, 40, "O");
       }},
      {"an opaque caption",
       [](BackingStore&, DeviceContext& dc) { Text(dc, OPAQUE, RGB(0, 0, 255), 20, 70, "Moles"); }},
      {"a white fill",
       [](BackingStore&, DeviceContext& dc) {
         dc.FillRect({25, 50, 35, 85}, WHITE_BRUSH);
       }},
      {"a picture",
       [](BackingStore&, DeviceContext& dc) { dc.BitBlt(0, 60, 100, 40, LoadBitmap("beaker")); }},
      {"a dot", [](BackingStore&, DeviceContext& dc) { dc.Ellipse(28, 30, 32, 34); }},
      {"the pixels written directly",
       [](BackingStore& store, DeviceContext&) {
         const int scale = store.Scale();
         store.Pixels().Row(45 * scale)[30 * scale] = raster::kWhite;
       }},
      {"an erase", [](BackingStore& store, DeviceContext&) { store.Erase(); }},
  };
}

// Draws `draw` twice, as the animation does, rubs with `c`, and draws it once more: the
// picture must be as if it were drawn once over the rubbing, and noted as drawn exactly
// when the last drawing changed a pixel. When `rubbingShows`, the rubbing itself must have
// changed what was drawn, or the case would prove nothing.
void ExpectWholeAfterRubbing(const Draw& draw, const RubCase& c, double dpr, bool rubbingShows) {
  auto expected = MakeStore(100, 100, dpr);
  auto store = MakeStore(100, 100, dpr);
  DeviceContext dc(store);
  // The second time finds everything where it stands.
  draw(dc);
  draw(dc);
  const std::vector<Pixel> drawn = PixelsOf(*store);
  c.rub(*store, dc);
  {
    DeviceContext first(expected);
    c.rub(*expected, first);
    draw(first);
  }
  const std::vector<Pixel> rubbed = PixelsOf(*store);
  if (rubbingShows) {
    EXPECT_TRUE(rubbed != drawn);
  }
  store->TakeDirty();
  draw(dc);
  EXPECT_TRUE(PixelsOf(*store) == PixelsOf(*expected));
  EXPECT_EQ(!store->TakeDirty().Empty(), PixelsOf(*store) != rubbed);
}

// A wall drawn again after something rubbed part of it out is whole again and noted,
// whatever did the rubbing; drawn again over itself, it is not noted.
TEST(UnchangedDrawing, AWallDrawnAgainIsWholeWhateverRubbedItOut) {
  const Draw wall = [](DeviceContext& dc) {
    dc.MoveTo(30, 10);
    dc.LineTo(30, 90);
    dc.MoveTo(10, 80);
    dc.LineTo(60, 80);
  };
  for (const double dpr : {1.0, 2.0}) {
    for (const RubCase& c : Rubbings()) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(dpr));
      ExpectWholeAfterRubbing(wall, c, dpr, false);
    }
  }
}

// The vessel is copied over the molecules of the frame before every frame: a copy made
// again where it was made before is whole again, whatever drew over part of it since.
TEST(UnchangedDrawing, APictureCopiedAgainIsWholeWhateverRubbedItOut) {
  const Bitmap beaker = LoadBitmap("beaker");
  ASSERT_FALSE(beaker.IsNull());
  // The vessel's left wall where every rubbing reaches, and from partway down the picture,
  // so that the copy does not start at its top.
  const Draw vessel = [&](DeviceContext& dc) { dc.BitBlt(30, 20, 70, 75, beaker, 0, 30); };
  for (const double dpr : {1.0, 2.0}) {
    for (const RubCase& c : Rubbings()) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(dpr));
      ExpectWholeAfterRubbing(vessel, c, dpr, std::string(c.what) != "nothing");
    }
  }
}

}  // namespace
