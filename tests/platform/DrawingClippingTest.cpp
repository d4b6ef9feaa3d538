// Drawing that reaches past the backing store, on every side and from far away: the part
// inside is exactly what an unclipped drawing would show there, and nothing else changes.
#include <gtest/gtest.h>

#include <climits>

#include "tests/platform/DrawingSupport.h"

using namespace drawing_test;
using platform::DeviceContext;
using platform::Rect;

namespace {

constexpr int kMin = INT_MIN;
constexpr int kMax = INT_MAX;

TEST(DrawingClipping, LinesFromFarAwayKeepTheirCourseInsideTheStore) {
  auto store = MakeStore(12, 10);
  DeviceContext dc(store);
  dc.MoveTo(kMin, 2);
  dc.LineTo(kMax, 2);  // row 2, whole
  dc.MoveTo(7, kMax);
  dc.LineTo(7, kMin);  // column 7, whole
  for (int x = 0; x < 12; ++x) EXPECT_EQ(Logical(*store, x, 2), kBlack) << x;
  for (int y = 0; y < 10; ++y) EXPECT_EQ(Logical(*store, 7, y), kBlack) << y;
  EXPECT_EQ(Count(*store, kBlack), 12 + 10 - 1);

  // The full-range diagonal has slope exactly 1: pixel (i, i) on every row.
  auto diagonal = MakeStore(12, 10);
  DeviceContext diagonalDc(diagonal);
  diagonalDc.MoveTo(kMin, kMin);
  diagonalDc.LineTo(kMax, kMax);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Logical(*diagonal, i, i), kBlack) << i;
  EXPECT_EQ(Count(*diagonal, kBlack), 10);

  // Steep and two billion rows long, ten columns wide: it crosses the store in the
  // middle of its run, where it is in column 5.
  auto steep = MakeStore(12, 10);
  DeviceContext steepDc(steep);
  steepDc.MoveTo(0, -1000000000);
  steepDc.LineTo(10, 1000000000);
  for (int y = 0; y < 10; ++y) EXPECT_EQ(Logical(*steep, 5, y), kBlack) << y;
  EXPECT_EQ(Count(*steep, kBlack), 10);
}

TEST(DrawingClipping, LinesEntirelyOutsideDrawNothing) {
  auto store = MakeStore(12, 10);
  DeviceContext dc(store);
  const int ends[][4] = {{-5, 3, -1, 3},       {12, 0, 40, 9},   {0, -1, 11, -1},
                         {0, 10, 11, 30},      {-20, 5, 3, -20}, {kMin, kMin, kMin, kMax},
                         {kMax, kMax, 20, 10}, {3, 10, 3, kMax}};
  for (const auto& e : ends) {
    dc.MoveTo(e[0], e[1]);
    dc.LineTo(e[2], e[3]);
  }
  EXPECT_EQ(Count(*store, kWhite), 120);
  // A line ending exactly on the first pixel leaves it out even from outside.
  dc.MoveTo(-4, 0);
  dc.LineTo(0, 0);
  EXPECT_EQ(Count(*store, kWhite), 120);
}

TEST(DrawingClipping, FillRectOverAndAroundTheStore) {
  auto store = MakeStore(6, 4, 1.0, kBlack);
  DeviceContext dc(store);
  dc.FillRect(Rect{-3, -3, 1, 1}, platform::WHITE_BRUSH);
  dc.FillRect(Rect{5, 3, kMax, kMax}, platform::WHITE_BRUSH);
  dc.FillRect(Rect{kMin, 10, kMax, kMax}, platform::WHITE_BRUSH);  // below
  const std::vector<std::string> expected = {
      "w#####",  //
      "######",  //
      "######",  //
      "#####w",  //
  };
  EXPECT_EQ(WholePicture(*store), expected);
  dc.FillRect(Rect{kMin, kMin, kMax, kMax}, platform::WHITE_BRUSH);
  EXPECT_EQ(Count(*store, kWhite), 24);
}

TEST(DrawingClipping, EllipseCutAtEachCornerShowsThatQuarterOfTheDot) {
  auto whole = MakeStore(8, 8, 1.0, kMarker);
  DeviceContext wholeDc(whole);
  wholeDc.Ellipse(2, 2, 6, 6);
  // The same dot with its box two pixels past each corner of a 2x2 store.
  const int origins[][2] = {{-2, -2}, {0, -2}, {-2, 0}, {0, 0}};
  for (const auto& o : origins) {
    auto cut = MakeStore(2, 2, 1.0, kMarker);
    DeviceContext dc(cut);
    dc.Ellipse(o[0], o[1], o[0] + 4, o[1] + 4);
    EXPECT_EQ(WholePicture(*cut), Picture(*whole, 2 - o[0], 2 - o[1], 4 - o[0], 4 - o[1]))
        << o[0] << "," << o[1];
  }
}

TEST(DrawingClipping, HugeEllipses) {
  auto store = MakeStore(20, 20, 1.0, kMarker);
  DeviceContext dc(store);
  // Boxes far outside: nothing.
  dc.Ellipse(kMax - 4, kMax - 4, kMax, kMax);
  dc.Ellipse(kMin, kMin, kMin + 4, kMin + 4);
  dc.Ellipse(-100, 5, -96, 9);
  EXPECT_EQ(Count(*store, kMarker), 400);
  // The store deep inside a huge ellipse: all white fill.
  dc.Ellipse(-100000, -100000, 100000, 100000);
  EXPECT_EQ(Count(*store, kWhite), 400);
  // The top of a large ellipse crossing the store: outline on row 0 at the middle,
  // inside below it, untouched above the curve at the sides.
  auto crossing = MakeStore(20, 20, 1.0, kMarker);
  DeviceContext crossingDc(crossing);
  crossingDc.Ellipse(-990, 0, 1010, 3000);
  EXPECT_EQ(Logical(*crossing, 10, 0), kBlack);
  EXPECT_EQ(Logical(*crossing, 10, 5), kWhite);
  // The whole coordinate range as a box: the store is inside.
  auto full = MakeStore(20, 20, 1.0, kMarker);
  DeviceContext fullDc(full);
  fullDc.Ellipse(kMin, kMin, kMax, kMax);
  EXPECT_EQ(Count(*full, kMarker), 0);
  EXPECT_EQ(Logical(*full, 10, 10), kWhite);
  // The same at ratio 2, painted directly rather than stamped.
  auto dense = MakeStore(20, 20, 2.0, kMarker);
  DeviceContext denseDc(dense);
  denseDc.Ellipse(-100000, -100000, 100000, 100000);
  EXPECT_EQ(Count(*dense, kWhite), 1600);
  denseDc.Ellipse(-990, 0, 1010, 3000);
  EXPECT_EQ(Device(*dense, 20, 0), kBlack);
  EXPECT_EQ(Device(*dense, 20, 1), kBlack);  // a pen one logical pixel wide
  EXPECT_EQ(Device(*dense, 20, 2), kWhite);
}

TEST(DrawingClipping, TextCutAtTheEdgesMatchesTheWholeText) {
  auto whole = MakeStore(60, 40, 1.0, kBlack);
  DeviceContext wholeDc(whole);
  wholeDc.SetTextColor(platform::RGB(255, 0, 0));
  wholeDc.TextOut(20, 12, "Og");
  // Cut at the top and left, top and right, left and bottom, right and bottom.
  const int origins[][2] = {{-8, -6}, {12, -9}, {-10, 10}, {8, 12}};
  for (const auto& o : origins) {
    auto cut = MakeStore(20, 20, 1.0, kBlack);
    DeviceContext dc(cut);
    dc.SetTextColor(platform::RGB(255, 0, 0));
    dc.TextOut(o[0], o[1], "Og");
    // Store pixel (x, y) shows the whole text's pixel (x + 20 - o[0], y + 12 - o[1]).
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        const int wx = x + 20 - o[0], wy = y + 12 - o[1];
        const QRgb expected =
            wx >= 0 && wy >= 0 && wx < 60 && wy < 40 ? Logical(*whole, wx, wy) : kBlack;
        ASSERT_EQ(Logical(*cut, x, y), expected) << o[0] << "," << o[1] << " at " << x << "," << y;
      }
    }
  }
  auto far = MakeStore(20, 20, 1.0, kBlack);
  DeviceContext farDc(far);
  farDc.TextOut(kMax - 5, 0, "O");
  farDc.TextOut(kMin, kMin, "O");
  farDc.TextOut(0, kMax, "O");
  EXPECT_EQ(Count(*far, kBlack), 400);
}

}  // namespace
