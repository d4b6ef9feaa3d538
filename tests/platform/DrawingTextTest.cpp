// Text in the fixed default font: its measure, where it lands, its colour and background.
#include <gtest/gtest.h>

#include <string>

#include "platform/qt/QtPixels.h"
#include "tests/platform/DrawingSupport.h"

using namespace drawing_test;
using platform::DeviceContext;

namespace {

constexpr QRgb kRed = 0xFFFF0000u;

// Bounding box of the pixels of `color`, in logical coordinates of a dpr-1 store.
QRect Extent(const platform::BackingStore& store, QRgb color) {
  QRect box;
  for (int y = 0; y < store.Pixels().Height(); ++y) {
    for (int x = 0; x < store.Pixels().Width(); ++x) {
      if (Device(store, x, y) == color) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST(DrawingText, TheMoleculeGlyphMeasuresElevenByFifteen) {
  auto store = MakeStore(10, 10);
  DeviceContext dc(store);
  const platform::Size o = dc.GetTextExtent("O");
  EXPECT_EQ(o.cx, 11);
  EXPECT_EQ(o.cy, 15);
  // Advances add up (no kerning), and the height is the font's whatever the text.
  const platform::Size two = dc.GetTextExtent("OO");
  EXPECT_EQ(two.cx, 22);
  EXPECT_EQ(two.cy, 15);
  EXPECT_EQ(dc.GetTextExtent("").cx, 0);
  EXPECT_EQ(dc.GetTextExtent("").cy, 15);
  EXPECT_EQ(dc.GetTextExtent("gjpq|").cy, 15);
  EXPECT_GT(dc.GetTextExtent("Volume").cx, dc.GetTextExtent("Vol").cx);
}

TEST(DrawingText, GlyphIsARingInsideItsCellBelowTheTopLeftCorner) {
  auto store = MakeStore(40, 30);
  DeviceContext dc(store);
  dc.TextOut(10, 5, "O");
  const QRect ink = Extent(*store, kBlack);
  ASSERT_FALSE(ink.isEmpty());
  // Inside the 11x15 cell whose top-left corner is (10, 5).
  EXPECT_TRUE(QRect(10, 5, 11, 15).contains(ink))
      << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  // A ring: stroke on the left and right of its middle row, hollow in the centre, and
  // roughly as wide as the cell (the bold stroke fills most of it).
  const QPoint centre = ink.center();
  EXPECT_EQ(Logical(*store, centre.x(), centre.y()), kWhite);
  EXPECT_EQ(Logical(*store, ink.left(), centre.y()), kBlack);
  EXPECT_EQ(Logical(*store, ink.right(), centre.y()), kBlack);
  EXPECT_GE(ink.width(), 8);
  EXPECT_GE(ink.height(), 8);
  // Two colours only: no anti-aliased grey at the edges.
  EXPECT_EQ(Count(*store, kBlack) + Count(*store, kWhite), 40 * 30);
}

TEST(DrawingText, OpaqueFillsTheExtentWhiteTransparentOnlyDrawsTheStrokes) {
  auto opaque = MakeStore(40, 30, 1.0, kMarker);
  DeviceContext opaqueDc(opaque);
  EXPECT_EQ(opaqueDc.GetBkMode(), platform::OPAQUE);  // the default
  EXPECT_EQ(opaqueDc.SetTextColor(platform::RGB(255, 0, 0)), platform::RGB(0, 0, 0));
  opaqueDc.TextOut(3, 4, "Og");
  const platform::Size extent = opaqueDc.GetTextExtent("Og");
  const QRect cell(3, 4, extent.cx, extent.cy);
  EXPECT_EQ(Extent(*opaque, kWhite) | Extent(*opaque, kRed), cell);
  EXPECT_EQ(Count(*opaque, kWhite) + Count(*opaque, kRed), extent.cx * extent.cy);

  auto transparent = MakeStore(40, 30, 1.0, kMarker);
  DeviceContext transparentDc(transparent);
  EXPECT_EQ(transparentDc.SetBkMode(platform::TRANSPARENT), platform::OPAQUE);
  transparentDc.SetTextColor(platform::RGB(255, 0, 0));
  transparentDc.TextOut(3, 4, "Og");
  EXPECT_EQ(Count(*transparent, kWhite), 0);
  // The same strokes in both modes.
  EXPECT_GT(Count(*transparent, kRed), 20);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      ASSERT_EQ(Logical(*transparent, x, y) == kRed, Logical(*opaque, x, y) == kRed)
          << x << "," << y;
    }
  }
}

// Opaque text over a drawing is its white box with the strokes on it, at every pixel ratio,
// whether the text is new, written again or partly past the picture's edge.
TEST(DrawingText, OpaqueTextOverADrawingIsItsWhiteBoxWithTheStrokes) {
  for (const double dpr : {1.0, 2.0}) {
    for (const int x : {4, 4, 30}) {
      auto expected = MakeStore(60, 30, dpr);
      auto actual = MakeStore(60, 30, dpr);
      DeviceContext expectedDc(expected);
      DeviceContext actualDc(actual);
      for (DeviceContext* dc : {&expectedDc, &actualDc}) {
        for (int y = 0; y < 30; y += 3) {
          dc->MoveTo(0, y);
          dc->LineTo(60, y + 7);
        }
      }
      const platform::Size extent = actualDc.GetTextExtent("Temp");
      expectedDc.FillRect({x, 5, x + extent.cx, 5 + extent.cy}, platform::WHITE_BRUSH);
      expectedDc.SetBkMode(platform::TRANSPARENT);
      expectedDc.SetTextColor(platform::RGB(0, 0, 255));
      expectedDc.TextOut(x, 5, "Temp");
      actualDc.SetTextColor(platform::RGB(0, 0, 255));
      actualDc.TextOut(x, 5, "Temp");
      EXPECT_EQ(WholePicture(*actual), WholePicture(*expected)) << "dpr " << dpr << ", x " << x;
    }
  }
}

TEST(DrawingText, ColoursAreWrittenAsRedGreenBlue) {
  auto store = MakeStore(20, 20);
  DeviceContext dc(store);
  const platform::ColorRef colours[] = {platform::RGB(255, 0, 0), platform::RGB(0, 128, 0),
                                        platform::RGB(0, 0, 255), platform::RGB(10, 20, 30)};
  platform::ColorRef previous = platform::RGB(0, 0, 0);
  for (platform::ColorRef colour : colours) {
    EXPECT_EQ(dc.SetTextColor(colour), previous);
    previous = colour;
    dc.TextOut(2, 2, "O");
    const QRgb expected =
        qRgb(platform::GetRValue(colour), platform::GetGValue(colour), platform::GetBValue(colour));
    EXPECT_GT(Count(*store, expected), 10) << std::hex << colour;
  }
  // Opaque over the earlier ones: only the last colour and white remain.
  EXPECT_EQ(Count(*store, qRgb(10, 20, 30)) + Count(*store, kWhite), 400);
}

// Erasing a molecule is drawing its glyph again in white: nothing of it may remain.
TEST(DrawingText, RedrawingInWhiteTransparentlyErasesTheGlyph) {
  auto store = MakeStore(30, 30);
  DeviceContext dc(store);
  dc.SetBkMode(platform::TRANSPARENT);
  dc.TextOut(7, 6, "O");
  EXPECT_GT(Count(*store, kBlack), 0);
  dc.SetTextColor(platform::RGB(255, 255, 255));
  dc.TextOut(7, 6, "O");
  EXPECT_EQ(Count(*store, kWhite), 900);
}

TEST(DrawingText, ManyDistinctTextsDoNotChangeHowATextLooks) {
  auto first = MakeStore(40, 20);
  DeviceContext firstDc(first);
  firstDc.TextOut(2, 2, "V = 22.4");
  auto scratch = MakeStore(40, 20);
  DeviceContext scratchDc(scratch);
  for (int i = 0; i < 700; ++i) scratchDc.TextOut(0, 0, std::to_string(i));
  auto again = MakeStore(40, 20);
  DeviceContext againDc(again);
  againDc.TextOut(2, 2, "V = 22.4");
  EXPECT_EQ(WholePicture(*again), WholePicture(*first));
  EXPECT_GT(Count(*again, kBlack), 20);
}

TEST(DrawingText, EmptyTextDrawsNothingEvenWhenOpaque) {
  auto store = MakeStore(20, 20, 1.0, kMarker);
  DeviceContext dc(store);
  dc.TextOut(2, 2, "");
  EXPECT_EQ(Count(*store, kMarker), 400);
}

}  // namespace
