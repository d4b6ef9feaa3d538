// A region handed out as few rectangles: they must cover it exactly, once, and a tall area
// beside a short one must come back whole.
#include <gtest/gtest.h>

#include <QRect>
#include <QRegion>
#include <vector>

#include "platform/qt/RegionColumns.h"

using platform::RegionColumns;

namespace {

// One table row: a label that names the case in failure messages, the region to split, and the
// exact number of rectangles RegionColumns must hand back for it.
struct RegionCase {
  const char* what;
  QRegion region;
  std::size_t pieces;
};

TEST(RegionColumns, CoverTheRegionExactlyInFewPieces) {
  // A 100 by 100 square less its 60 by 60 middle leaves a ring 20 pixels wide, for which the table
  // expects four pieces.
  const QRegion framed = QRegion(0, 0, 100, 100) - QRegion(20, 20, 60, 60);
  const std::vector<RegionCase> cases = {
      {"empty", QRegion(), 0},
      {"one rectangle", QRegion(5, 5, 40, 30), 1},
      {"tall beside short", QRegion(0, 0, 50, 300) + QRegion(100, 120, 60, 40), 2},
      {"tall between two short",
       QRegion(0, 10, 20, 20) + QRegion(40, 0, 20, 200) + QRegion(80, 150, 20, 20), 3},
      {"L shape", QRegion(0, 0, 100, 20) + QRegion(0, 20, 20, 80), 2},
      {"frame around a hole", framed, 4},
      {"same columns with a gap", QRegion(0, 0, 30, 30) + QRegion(0, 40, 30, 30), 2},
      {"touching, one pixel narrower", QRegion(0, 0, 30, 30) + QRegion(0, 30, 29, 30), 2},
  };
  for (const RegionCase& c : cases) {
    const std::vector<QRect> columns = RegionColumns(c.region);
    EXPECT_EQ(columns.size(), c.pieces) << c.what;
    QRegion covered;
    long long area = 0;
    for (const QRect& rect : columns) {
      // Each piece must lie inside the region; the union built here must then equal the region, so
      // together they cover it.
      EXPECT_TRUE(c.region.contains(rect)) << c.what;
      covered += rect;
      area += static_cast<long long>(rect.width()) * rect.height();
    }
    EXPECT_EQ(covered, c.region) << c.what;
    long long regionArea = 0;
    // A QRegion iterates over its own non-overlapping rectangles, so their summed area is the
    // region's true area; a larger sum from the pieces means some pixel was counted twice.
    for (const QRect& rect : c.region) {
      regionArea += static_cast<long long>(rect.width()) * rect.height();
    }
    EXPECT_EQ(area, regionArea) << c.what << ": pieces overlap";
  }
}

}  // namespace
