// Lines, rectangles and ellipses on a backing store at one device pixel per logical pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/qt/QtPixels.h"
#include "tests/platform/DrawingSupport.h"

using namespace drawing_test;
using platform::DeviceContext;
using platform::Rect;

namespace {

TEST(DrawingLines, LineToLeavesOutItsEndPointAndMovesOnFromThere) {
  auto store = MakeStore(8, 6);
  DeviceContext dc(store);
  dc.MoveTo(1, 1);
  dc.LineTo(5, 1);  // 1..4 on row 1
  dc.LineTo(5, 4);  // from the end of the last line: 1..3 on column 5
  dc.LineTo(2, 4);  // leftwards: 5..3 on row 4
  const std::vector<std::string> expected = {
      "wwwwwwww",  //
      "w#####ww",  //
      "wwwww#ww",  //
      "wwwww#ww",  //
      "www###ww",  //
      "wwwwwwww",  //
  };
  EXPECT_EQ(WholePicture(*store), expected);
}

struct LineCase {
  int x0, y0, x1, y1;
};

class DrawingLineDirections : public ::testing::TestWithParam<LineCase> {};

// Any direction: one pixel per step of the longer axis, the start drawn, the end not,
// every pixel within the box of the two points and next to the one before.
TEST_P(DrawingLineDirections, OnePixelPerStepFromStartToJustBeforeEnd) {
  const LineCase c = GetParam();
  auto store = MakeStore(16, 16);
  DeviceContext dc(store);
  dc.MoveTo(c.x0, c.y0);
  dc.LineTo(c.x1, c.y1);
  const int steps = std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
  EXPECT_EQ(Count(*store, kBlack), steps);
  EXPECT_EQ(Logical(*store, c.x0, c.y0), kBlack);
  EXPECT_EQ(Logical(*store, c.x1, c.y1), kWhite);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      if (Logical(*store, x, y) != kBlack) continue;
      EXPECT_GE(x, std::min(c.x0, c.x1));
      EXPECT_LE(x, std::max(c.x0, c.x1));
      EXPECT_GE(y, std::min(c.y0, c.y1));
      EXPECT_LE(y, std::max(c.y0, c.y1));
    }
  }
  // Connected: each pixel but the start has a black neighbour nearer the start.
  int reached = 1;
  for (int x = c.x0, y = c.y0;;) {
    int nextX = x, nextY = y;
    bool found = false;
    for (int dy = -1; dy <= 1 && !found; ++dy) {
      for (int dx = -1; dx <= 1 && !found; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if ((dx || dy) && nx >= 0 && ny >= 0 && nx < 16 && ny < 16 &&
            std::abs(nx - c.x0) + std::abs(ny - c.y0) > std::abs(x - c.x0) + std::abs(y - c.y0) &&
            Logical(*store, nx, ny) == kBlack) {
          nextX = nx, nextY = ny, found = true;
        }
      }
    }
    if (!found) break;
    x = nextX, y = nextY, ++reached;
  }
  EXPECT_EQ(reached, steps);
}

INSTANTIATE_TEST_SUITE_P(AllOctants, DrawingLineDirections,
                         ::testing::Values(LineCase{2, 3, 12, 3}, LineCase{12, 3, 2, 3},
                                           LineCase{5, 1, 5, 14}, LineCase{5, 14, 5, 1},
                                           LineCase{1, 1, 11, 11}, LineCase{11, 11, 1, 1},
                                           LineCase{1, 12, 14, 4}, LineCase{14, 4, 1, 12},
                                           LineCase{3, 1, 7, 14}, LineCase{7, 14, 3, 1},
                                           LineCase{13, 2, 10, 15}));

TEST(DrawingLines, ExactDiagonalAndZeroLength) {
  auto store = MakeStore(6, 6);
  DeviceContext dc(store);
  dc.MoveTo(3, 3);
  dc.LineTo(3, 3);
  EXPECT_EQ(Count(*store, kBlack), 0);
  dc.MoveTo(0, 0);
  dc.LineTo(4, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Logical(*store, i, i), kBlack) << i;
  EXPECT_EQ(Count(*store, kBlack), 4);
}

TEST(DrawingRects, FillRectLeavesOutRightAndBottomEdges) {
  auto store = MakeStore(6, 5, 1.0, kBlack);
  DeviceContext dc(store);
  dc.FillRect(Rect{1, 1, 4, 3}, platform::WHITE_BRUSH);
  dc.FillRect(Rect{5, 4, 5, 5}, platform::WHITE_BRUSH);  // empty
  dc.FillRect(Rect{4, 4, 2, 2}, platform::WHITE_BRUSH);  // inverted: empty
  const std::vector<std::string> expected = {
      "######",  //
      "#www##",  //
      "#www##",  //
      "######",  //
      "######",  //
  };
  EXPECT_EQ(WholePicture(*store), expected);
}

TEST(DrawingEllipses, FourByFourBoxIsACleanDotInsideTheBox) {
  auto store = MakeStore(8, 7, 1.0, kMarker);
  DeviceContext dc(store);
  dc.Ellipse(2, 1, 6, 5);
  const std::vector<std::string> expected = {
      "........",  //
      "...##...",  //
      "..#ww#..",  //
      "..#ww#..",  //
      "...##...",  //
      "........",  //
      "........",  //
  };
  EXPECT_EQ(WholePicture(*store), expected);
}

// Other sizes: a closed black ring inside the box, touching all four sides, white
// inside, and the same seen from every side.
TEST(DrawingEllipses, AnyBoxGivesASymmetricRingTouchingEachSide) {
  for (const auto& [w, h] :
       {std::pair{3, 3}, {5, 5}, {6, 6}, {7, 5}, {10, 4}, {12, 12}, {1, 1}, {2, 6}, {40, 30}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    auto store = MakeStore(w + 4, h + 4, 1.0, kMarker);
    DeviceContext dc(store);
    dc.Ellipse(2, 2, 2 + w, 2 + h);
    const auto picture = Picture(*store, 2, 2, 2 + w, 2 + h);
    auto mirrored = picture;
    for (auto& row : mirrored) std::reverse(row.begin(), row.end());
    EXPECT_EQ(mirrored, picture);
    EXPECT_EQ(std::vector(picture.rbegin(), picture.rend()), picture);
    EXPECT_NE(picture.front().find('#'), std::string::npos);
    EXPECT_NE(picture.back().find('#'), std::string::npos);
    bool left = false, right = false;
    for (const auto& row : picture) {
      left |= row.front() == '#';
      right |= row.back() == '#';
      // Along a row: marker, ring, inside, ring, marker -- never marker inside the ring.
      const auto first = row.find_first_not_of('.');
      const auto last = row.find_last_not_of('.');
      ASSERT_NE(first, std::string::npos);
      EXPECT_EQ(row.substr(first, last - first + 1).find('.'), std::string::npos) << row;
      EXPECT_EQ(row[first], '#');
      EXPECT_EQ(row[last], '#');
    }
    EXPECT_TRUE(left && right);
    // The corners of the box stay untouched, as for a dot.
    if (w >= 4 && h >= 4) {
      EXPECT_EQ(picture[0][0], '.');
    }
    // Nothing outside the box.
    const int inside = Count(*store, kBlack) + Count(*store, kWhite);
    int insideBox = 0;
    for (const auto& row : picture)
      insideBox +=
          static_cast<int>(std::count_if(row.begin(), row.end(), [](char c) { return c != '.'; }));
    EXPECT_EQ(inside, insideBox);
  }
}

TEST(DrawingEllipses, EmptyAndInvertedBoxes) {
  auto store = MakeStore(10, 10, 1.0, kMarker);
  DeviceContext dc(store);
  dc.Ellipse(3, 3, 3, 8);
  dc.Ellipse(3, 3, 8, 3);
  EXPECT_EQ(Count(*store, kMarker), 100);
  // A box given right-to-left is the same box.
  auto other = MakeStore(10, 10, 1.0, kMarker);
  DeviceContext otherDc(other);
  dc.Ellipse(6, 7, 2, 3);
  otherDc.Ellipse(2, 3, 6, 7);
  EXPECT_EQ(WholePicture(*store), WholePicture(*other));
}

TEST(DrawingContexts, TwoContextsDrawIntoTheSameStoreAndKeepTheirOwnState) {
  auto store = MakeStore(8, 4);
  DeviceContext first(store);
  DeviceContext second(store);
  first.MoveTo(0, 1);
  second.MoveTo(0, 2);
  first.LineTo(4, 1);
  second.LineTo(6, 2);
  EXPECT_EQ(Logical(*store, 3, 1), kBlack);
  EXPECT_EQ(Logical(*store, 5, 2), kBlack);
  EXPECT_EQ(Logical(*store, 5, 1), kWhite);
  EXPECT_EQ(first.SetBkMode(platform::TRANSPARENT), platform::OPAQUE);
  EXPECT_EQ(second.GetBkMode(), platform::OPAQUE);
  // A moved-from context draws nothing and does not crash.
  DeviceContext moved(std::move(first));
  first.LineTo(7, 3);  // NOLINT(bugprone-use-after-move): the point of the test
  EXPECT_EQ(Logical(*store, 6, 1), kWhite);
  moved.LineTo(7, 1);
  EXPECT_EQ(Logical(*store, 6, 1), kBlack);
}

// Each call below changes pixels; calls that change none are covered by the unchanged
// drawing tests.
TEST(DrawingContexts, EveryDrawingCallThatChangesPixelsReportsThatItDrew) {
  auto store = MakeStore(8, 8);
  int drawn = 0;
  store->SetOnDrawn([&drawn] { ++drawn; });
  DeviceContext dc(store);
  dc.MoveTo(0, 0);
  EXPECT_EQ(drawn, 0);
  dc.LineTo(3, 0);
  dc.FillRect(Rect{0, 0, 2, 2}, platform::WHITE_BRUSH);
  dc.Ellipse(0, 0, 4, 4);
  dc.TextOut(0, 0, "O");
  EXPECT_EQ(drawn, 4);
}

TEST(DrawingStore, ResizeGivesAWhiteImageOfTheLogicalSizeTimesTheRatio) {
  platform::BackingStore store;
  store.Resize(30, 20, 1.0);
  EXPECT_EQ(ImageOf(store).size(), QSize(30, 20));
  EXPECT_EQ(ImageOf(store).format(), QImage::Format_RGB32);
  EXPECT_EQ(Count(store, kWhite), 600);
  ImageOf(store).fill(kBlack);
  store.Erase();
  EXPECT_EQ(Count(store, kWhite), 600);
  store.Resize(30, 20, 2.0);
  EXPECT_EQ(ImageOf(store).size(), QSize(60, 40));
  EXPECT_EQ(store.Width(), 30);
  EXPECT_EQ(store.Height(), 20);
  EXPECT_EQ(store.Dpr(), 2.0);
  EXPECT_EQ(ImageOf(store).devicePixelRatio(), 2.0);
  // A fractional ratio takes the nearest whole one, so logical pixels stay square blocks.
  store.Resize(10, 10, 1.25);
  EXPECT_EQ(store.Dpr(), 1.0);
  store.Resize(10, 10, 1.75);
  EXPECT_EQ(store.Dpr(), 2.0);
  store.Resize(-5, 0, 1.0);
  EXPECT_TRUE(ImageOf(store).isNull());
  auto empty = std::make_shared<platform::BackingStore>();
  empty->Resize(-5, 0, 1.0);
  DeviceContext dc(empty);
  dc.MoveTo(0, 0);
  dc.LineTo(10, 10);
  dc.Ellipse(0, 0, 4, 4);
  dc.TextOut(0, 0, "O");
}

}  // namespace
