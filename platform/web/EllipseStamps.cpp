#include "platform/EllipseStamps.h"

#include <algorithm>
#include <cstdint>

#include "platform/BackingStore.h"
#include "platform/Check.h"
#include "platform/Raster.h"
#include "platform/web/BakedStamps.h"

namespace platform {

Stamp MakeEllipseStamp(int width, int height, int scale) {
  for (std::size_t i = 0; i < baked::kEllipseCount; ++i) {
    const baked::Ellipse& e = baked::kEllipses[i];
    if (e.width != width || e.height != height || e.scale != scale) continue;
    return baked::StampAt(e.firstByte, e.runCount);
  }
  // A box the build did not bake is missing from BakeStamps.cpp's list.
  MOLVAP_CHECK(false, "ellipse box not baked");
  return Stamp();
}

// The program draws no ellipse bigger than the baked boxes; one that is not baked stops
// the program in MakeEllipseStamp with its size.
void DrawLargeEllipse(BackingStore& store, int left, int top, std::int64_t width,
                      std::int64_t height) {
  const int scale = store.Scale();
  static constexpr Pixel kInks[2] = {raster::kBlack, raster::kWhite};
  MakeEllipseStamp(static_cast<int>(std::min<std::int64_t>(width, 1 << 20)),
                   static_cast<int>(std::min<std::int64_t>(height, 1 << 20)), scale)
      .Paint(store.DrawingPixels(), std::int64_t{left} * scale, std::int64_t{top} * scale, kInks);
}

}  // namespace platform
