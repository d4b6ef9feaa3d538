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
    Stamp stamp;
    for (int r = e.firstRun; r < e.firstRun + e.runCount; ++r) {
      const baked::Run& run = baked::kRuns[r];
      stamp.Add({run.y, run.x0, run.x1, run.ink});
    }
    return stamp;
  }
  // A box the build did not bake is missing from BakeStamps.cpp's list.
  MOLVAP_CHECK(false, "ellipse box not baked");
  return Stamp();
}

void DrawEllipse(BackingStore& store, int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const std::int64_t width = std::int64_t{right} - left;
  const std::int64_t height = std::int64_t{bottom} - top;
  if (width == 0 || height == 0) return;
  if (right <= 0 || bottom <= 0 || left >= store.Width() || top >= store.Height()) return;
  const int scale = store.Scale();
  static constexpr Pixel kInks[2] = {raster::kBlack, raster::kWhite};
  MakeEllipseStamp(static_cast<int>(width), static_cast<int>(height), scale)
      .Paint(store.Pixels(), std::int64_t{left} * scale, std::int64_t{top} * scale, kInks);
}

}  // namespace platform
