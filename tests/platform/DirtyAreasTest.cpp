// What a window shows after drawing: the few areas that were drawn, not their bounding box.
#include <gtest/gtest.h>

#include <QRegion>

#include "platform/DirtyAreas.h"
#include "platform/qt/QtPixels.h"

using platform::DirtyAreas;

namespace {

platform::Rect Area(int x, int y, int width, int height) {
  return {x, y, x + width, y + height};
}

long long Pixels(const QRegion& region) {
  long long n = 0;
  for (const QRect& r : region) n += static_cast<long long>(r.width()) * r.height();
  return n;
}

TEST(DirtyAreas, FarCornersStayApartAndNearbyDrawingJoins) {
  DirtyAreas dirty;
  // A panel drawn as many small pieces, a vessel far below it, a graph in the other corner.
  for (int x = 300; x < 560; x += 4) dirty.Add(Area(x, 100 + (x % 40), 5, 5));
  dirty.Add(Area(400, 500, 200, 250));
  dirty.Add(Area(10, 600, 150, 150));
  const QRegion region = platform::ToQRegion(dirty.Take());
  EXPECT_TRUE(region.contains(QRect(400, 500, 200, 250)));
  EXPECT_TRUE(region.contains(QRect(10, 600, 150, 150)));
  EXPECT_TRUE(region.contains(QRect(300, 100, 5, 5)));
  EXPECT_LT(Pixels(region), 100000) << "the bounding box would hold about 440,000";
  EXPECT_TRUE(platform::ToQRegion(dirty.Take()).isEmpty()) << "taking forgets";
}

TEST(DirtyAreas, EveryAreaIsCoveredWhenTheSlotsRunOut) {
  DirtyAreas dirty;
  std::vector<QRect> drawn;
  for (int k = 0; k < 40; ++k) drawn.emplace_back((k * 97) % 900, (k * 53) % 700, 11, 15);
  for (const QRect& r : drawn) dirty.Add(Area(r.x(), r.y(), r.width(), r.height()));
  const QRegion region = platform::ToQRegion(dirty.Take());
  for (const QRect& r : drawn) EXPECT_TRUE(region.contains(r)) << r.x() << "," << r.y();
}

TEST(DirtyAreas, OneAreaTooManyJoinsTheNearestPairNotAFarCorner) {
  // A tour frame's pieces: the energy panel, three caption lines, the vessel, the caption
  // beside the top bar, and last the state graph in the bottom-left corner.
  const std::vector<QRect> drawn = {{570, 30, 203, 123},  {220, 150, 535, 65}, {220, 100, 351, 15},
                                    {512, 489, 200, 250}, {10, 30, 289, 35},   {5, 80, 168, 15},
                                    {70, 604, 101, 101}};
  DirtyAreas dirty;
  QRegion exact;
  for (const QRect& r : drawn) {
    dirty.Add(Area(r.x(), r.y(), r.width(), r.height()));
    exact += r;
  }
  const QRegion region = platform::ToQRegion(dirty.Take());
  for (const QRect& r : drawn) EXPECT_TRUE(region.contains(r)) << r.x() << "," << r.y();
  // Joining the graph to the caption beside the bar would show about 230,000 pixels.
  EXPECT_LT(Pixels(region), Pixels(exact) * 11 / 10);
}

TEST(DirtyAreas, EmptyAreasAreIgnored) {
  DirtyAreas dirty;
  dirty.Add(platform::Rect{});
  dirty.Add(Area(5, 5, 0, 10));
  EXPECT_TRUE(dirty.Empty());
  EXPECT_TRUE(platform::ToQRegion(dirty.Take()).isEmpty());
}

}  // namespace
