// At a device pixel ratio of 2 every coordinate stays in logical pixels: lines and fills
// cover 2x2 device pixels per logical pixel, while text, dots and pictures use the full
// resolution inside the same logical places.
#include <gtest/gtest.h>

#include "platform/Bitmap.h"
#include "platform/qt/QtPixels.h"
#include "tests/platform/DrawingSupport.h"

using namespace drawing_test;
using platform::DeviceContext;
using platform::Rect;

namespace {

// Whether every aligned 2x2 block of device pixels is one colour, as in a picture drawn
// at ratio 1 and blown up.
bool OnlyWholeLogicalPixels(const platform::BackingStore& store) {
  for (int y = 0; y < store.Pixels().Height(); y += 2) {
    for (int x = 0; x < store.Pixels().Width(); x += 2) {
      const QRgb c = Device(store, x, y);
      if (Device(store, x + 1, y) != c || Device(store, x, y + 1) != c ||
          Device(store, x + 1, y + 1) != c) {
        return false;
      }
    }
  }
  return true;
}

// The dpr-1 store blown up to twice its size, pixel by pixel.
QImage BlownUp(const platform::BackingStore& store) {
  return ImageOf(store).scaled(ImageOf(store).size() * 2);  // pixels repeated, not smoothed
}

TEST(DrawingHighDensity, LinesAndFillsAreTheRatioOnePictureBlownUp) {
  auto low = MakeStore(16, 12, 1.0, kBlack);
  auto high = MakeStore(16, 12, 2.0, kBlack);
  for (auto* store : {&low, &high}) {
    DeviceContext dc(*store);
    dc.FillRect(Rect{1, 1, 15, 11}, platform::WHITE_BRUSH);
    dc.MoveTo(2, 3);
    dc.LineTo(13, 3);
    dc.LineTo(13, 9);
    dc.LineTo(3, 4);
  }
  EXPECT_EQ(ImageOf(*high).size(), QSize(32, 24));
  EXPECT_TRUE(OnlyWholeLogicalPixels(*high));
  EXPECT_EQ(ImageOf(*high).convertToFormat(QImage::Format_RGB32),
            BlownUp(*low).convertToFormat(QImage::Format_RGB32));
  // The horizontal line is two device rows thick and ends before device column 26.
  EXPECT_EQ(Device(*high, 4, 6), kBlack);
  EXPECT_EQ(Device(*high, 25, 7), kBlack);
  EXPECT_EQ(Device(*high, 4, 8), kWhite);
  EXPECT_EQ(Device(*high, 4, 5), kWhite);
}

TEST(DrawingHighDensity, DotKeepsItsLogicalBoxWithAFinerOutline) {
  auto low = MakeStore(8, 8, 1.0, kMarker);
  auto high = MakeStore(8, 8, 2.0, kMarker);
  for (auto* store : {&low, &high}) {
    DeviceContext dc(*store);
    dc.Ellipse(2, 2, 6, 6);
  }
  // Device footprint: the box [4, 12) x [4, 12), corners left out, white inside.
  const auto picture = Picture(*high, 4, 4, 12, 12);
  EXPECT_EQ(Count(*high, kBlack) + Count(*high, kWhite), [&] {
    int n = 0;
    for (const auto& row : picture)
      n += static_cast<int>(std::count_if(row.begin(), row.end(), [](char c) { return c != '.'; }));
    return n;
  }());
  EXPECT_EQ(picture[0][0], '.');
  EXPECT_EQ(picture[7][7], '.');
  EXPECT_EQ(picture[0][4], '#');
  EXPECT_EQ(picture[4][0], '#');
  EXPECT_EQ(picture[3][3], 'w');
  EXPECT_EQ(picture[4][4], 'w');
  // Probes at the middle of each side and the centre agree with ratio 1.
  for (const auto& [x, y] : {std::pair{3, 2}, {2, 3}, {5, 4}, {4, 5}, {3, 3}, {4, 4}}) {
    EXPECT_EQ(Device(*high, 2 * x + 1, 2 * y + 1) == kMarker, Logical(*low, x, y) == kMarker)
        << x << "," << y;
  }
  // A one-logical-pixel outline: two device pixels thick on each side.
  EXPECT_EQ(picture[4].substr(0, 3), "##w");
  EXPECT_FALSE(OnlyWholeLogicalPixels(*high));
}

TEST(DrawingHighDensity, TextStaysInItsLogicalCellWithFinerDetail) {
  auto low = MakeStore(30, 24, 1.0, kMarker);
  auto high = MakeStore(30, 24, 2.0, kMarker);
  for (auto* store : {&low, &high}) {
    DeviceContext dc(*store);
    dc.TextOut(4, 3, "O");
    EXPECT_EQ(dc.GetTextExtent("O").cx, 11);  // measured in logical pixels at any ratio
  }
  // The opaque cell is the same logical rectangle: (4, 3) to (15, 18).
  EXPECT_EQ(Device(*high, 8, 6) == kMarker, false);
  EXPECT_EQ(Device(*high, 7, 6), kMarker);
  EXPECT_EQ(Device(*high, 8, 5), kMarker);
  EXPECT_NE(Device(*high, 29, 35), kMarker);
  EXPECT_EQ(Device(*high, 30, 35), kMarker);
  EXPECT_EQ(Device(*high, 29, 36), kMarker);
  // Not the ratio-1 glyph blown up, but drawn with device pixels of its own.
  EXPECT_NE(ImageOf(*high), BlownUp(*low));
  EXPECT_FALSE(OnlyWholeLogicalPixels(*high));
  // Still a ring about as big: hollow centre, strokes left and right of it.
  EXPECT_EQ(Device(*high, 19, 21), kWhite);
  EXPECT_EQ(Device(*high, 10, 21), kBlack);
  EXPECT_EQ(Device(*high, 27, 21), kBlack);
}

TEST(DrawingHighDensity, PicturesAreCopiedWithEachPixelAsATwoByTwoBlock) {
  const platform::Bitmap beaker = platform::LoadBitmap("beaker");
  ASSERT_FALSE(beaker.IsNull());
  auto low = MakeStore(220, 270, 1.0, kMarker);
  auto high = MakeStore(220, 270, 2.0, kMarker);
  for (auto* store : {&low, &high}) {
    DeviceContext dc(*store);
    dc.BitBlt(10, 10, 200, 250, beaker);
  }
  EXPECT_EQ(ImageOf(*high), BlownUp(*low));
  // The gas space (above the floor's rows 248..249) stays pure white, so molecules
  // erased in white leave no trace.
  for (int y = 2 * (10 + 47); y < 2 * (10 + 248); ++y) {
    for (int x = 2 * (10 + 1); x < 2 * (10 + 199); ++x) {
      ASSERT_EQ(Device(*high, x, y), kWhite) << x << "," << y;
    }
  }
}

}  // namespace
