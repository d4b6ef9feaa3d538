// Pictures loaded by name and copied into the backing store.
#include <gtest/gtest.h>

#include "platform/Bitmap.h"
#include "platform/Resources.h"
#include "tests/platform/DrawingSupport.h"

using namespace drawing_test;
using platform::Bitmap;
using platform::DeviceContext;

namespace {

// 4 x 3: red, green, blue and a transparent pixel that must come out white.
const char* const kTinyXpm[] = {
    "4 3 5 1",      //
    "r c #FF0000",  //
    "g c #00FF00",  //
    "b c #0000FF",  //
    "k c #000000",  //
    "n c None",     //
    "rgbn",         //
    "kkkk",         //
    "bgrk",         //
};

// kTiny is indexed by row and then column, so kTiny[y][x] is picture pixel (x, y); its transparent
// pixel is expected to come out white.
const QRgb kR = 0xFFFF0000u, kG = 0xFF00FF00u, kB = 0xFF0000FFu, kK = kBlack, kW = kWhite;
const QRgb kTiny[3][4] = {{kR, kG, kB, kW}, {kK, kK, kK, kK}, {kB, kG, kR, kK}};

class DrawingBitmaps : public ::testing::Test {
 protected:
  // Registers the tiny picture once for the whole suite, before any test loads it by name.
  static void SetUpTestSuite() { platform::RegisterBitmap("TINY_TEST", kTinyXpm); }
};

TEST_F(DrawingBitmaps, LoadByNameIgnoringCaseAndShareTheDecodedPicture) {
  const Bitmap beaker = platform::LoadBitmap("beaker");
  ASSERT_FALSE(beaker.IsNull());
  EXPECT_EQ(beaker.Width(), 200);
  EXPECT_EQ(beaker.Height(), 250);
  const Bitmap piston = platform::LoadBitmap("Piston");
  EXPECT_EQ(piston.Width(), 200);
  EXPECT_EQ(piston.Height(), 50);
  // Loading the same name in another case gives the same decoded image, and copying a Bitmap
  // shares it as well.
  EXPECT_EQ(platform::LoadBitmap("BEAKER").image(), beaker.image());
  const Bitmap copy = beaker;
  EXPECT_EQ(copy.image(), beaker.image());

  // An unknown name gives a null Bitmap with zero width.
  const Bitmap missing = platform::LoadBitmap("no such picture");
  EXPECT_TRUE(missing.IsNull());
  EXPECT_EQ(missing.Width(), 0);
  EXPECT_TRUE(Bitmap().IsNull());
  // An icon is not a bitmap.
  EXPECT_TRUE(platform::LoadBitmap("Icon_1").IsNull());
}

TEST_F(DrawingBitmaps, BitBltCopiesExactPixelsFromTheSourceOffset) {
  const Bitmap tiny = platform::LoadBitmap("tiny_test");
  ASSERT_EQ(tiny.Width(), 4);
  auto store = MakeStore(8, 6, 1.0, kMarker);
  DeviceContext dc(store);
  dc.BitBlt(1, 2, 4, 3, tiny);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(Logical(*store, 1 + x, 2 + y), kTiny[y][x]) << x << "," << y;
  }
  // The store holds 8 x 6 = 48 pixels and the 4 x 3 copy changes 12, so 36 keep the marker.
  EXPECT_EQ(Count(*store, kMarker), 48 - 12);

  // A part of the picture: 2 x 2 from (1, 1).
  auto part = MakeStore(8, 6, 1.0, kMarker);
  DeviceContext partDc(part);
  // Size 2 x 2 from offset (1, 1) puts picture pixels (1, 1) to (2, 2) at store pixels (5, 0) to
  // (6, 1), so 4 of the 48 change.
  partDc.BitBlt(5, 0, 2, 2, tiny, 1, 1);
  EXPECT_EQ(Logical(*part, 5, 0), kTiny[1][1]);
  EXPECT_EQ(Logical(*part, 6, 1), kTiny[2][2]);
  EXPECT_EQ(Count(*part, kMarker), 48 - 4);
}

TEST_F(DrawingBitmaps, BitBltClipsToTheStoreAndToThePicture) {
  const Bitmap tiny = platform::LoadBitmap("tiny_test");
  struct Case {
    int x, y, w, h, sx, sy;
  };
  // The last four cases use extreme ints, where the gap between a store pixel and the origin
  // overflows int, and a negative width, which must copy nothing.
  const Case cases[] = {
      {-2, -1, 4, 3, 0, 0},  // past the store's top-left
      {6, 4, 4, 3, 0, 0},    // past its bottom-right
      {0, 0, 10, 10, 0, 0},  // larger than the picture
      {2, 2, 4, 3, -1, -2},  // source before the picture
      {1, 1, 4, 3, 3, 2},    // source near its end
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0},
      {INT_MAX, 0, 4, 3, 0, 0},
      {0, 0, 4, 3, INT_MAX, INT_MIN},
      {0, 0, -4, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h << " from "
                                    << c.sx << "," << c.sy);
    auto store = MakeStore(8, 6, 1.0, kMarker);
    DeviceContext dc(store);
    dc.BitBlt(c.x, c.y, c.w, c.h, tiny, c.sx, c.sy);
    // Each store pixel shows the picture pixel that the unclipped copy would put there.
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x) {
        // The gaps are taken in long long because, for example, 0 - INT_MIN overflows int.
        const long long dx = static_cast<long long>(x) - c.x, dy = static_cast<long long>(y) - c.y;
        const long long sx = c.sx + dx, sy = c.sy + dy;
        // A pixel is copied only if it lies within the requested width and height from the
        // destination and its source lies inside the 4 x 3 picture.
        const bool copied =
            dx >= 0 && dy >= 0 && dx < c.w && dy < c.h && sx >= 0 && sy >= 0 && sx < 4 && sy < 3;
        ASSERT_EQ(Logical(*store, x, y), copied ? kTiny[sy][sx] : kMarker) << x << "," << y;
      }
    }
  }
}

TEST_F(DrawingBitmaps, NullBitmapDrawsNothing) {
  auto store = MakeStore(8, 6, 1.0, kMarker);
  DeviceContext dc(store);
  // A null picture leaves all 48 pixels at the marker.
  dc.BitBlt(0, 0, 8, 6, Bitmap());
  EXPECT_EQ(Count(*store, kMarker), 48);
}

}  // namespace
