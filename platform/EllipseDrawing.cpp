// Ellipses are drawn from stamps made once per box size and kept: the energy panel draws
// hundreds of the same small dot on every tour tick.
#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

#include "platform/BackingStore.h"
#include "platform/EllipseStamps.h"
#include "platform/Raster.h"

namespace platform {
namespace {

// Boxes up to this many device pixels a side are stamped; bigger ones (never drawn by
// the program, but possible) are left to the window system.
constexpr int kMaxStampSide = 256;
constexpr std::size_t kMaxCachedStamps = 64;

const Stamp& CachedStamp(int width, int height, int scale) {
  using Key = std::tuple<int, int, int>;
  static auto* cache = new std::map<Key, Stamp>;
  static Key lastKey{-1, -1, -1};
  static const Stamp* last = nullptr;
  const Key key{width, height, scale};
  if (last && key == lastKey) return *last;
  auto it = cache->find(key);
  if (it == cache->end()) {
    if (cache->size() >= kMaxCachedStamps) cache->clear();
    it = cache->emplace(key, MakeEllipseStamp(width, height, scale)).first;
  }
  lastKey = key;
  last = &it->second;
  return it->second;
}

}  // namespace

bool DrawEllipse(BackingStore& store, int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const std::int64_t width = std::int64_t{right} - left;
  const std::int64_t height = std::int64_t{bottom} - top;
  if (width == 0 || height == 0) return false;
  if (right <= 0 || bottom <= 0 || left >= store.Width() || top >= store.Height()) return false;
  const int scale = store.Scale();
  if (width * scale <= kMaxStampSide && height * scale <= kMaxStampSide) {
    static constexpr Pixel kInks[2] = {raster::kBlack, raster::kWhite};
    const Stamp& stamp = CachedStamp(static_cast<int>(width), static_cast<int>(height), scale);
    const std::int64_t x = std::int64_t{left} * scale;
    const std::int64_t y = std::int64_t{top} * scale;
    if (stamp.Shown(store.DrawingPixels(), x, y, kInks)) return false;
    stamp.Paint(store.DrawingPixels(), x, y, kInks);
    return true;
  }
  DrawLargeEllipse(store, left, top, width, height);
  return true;
}

}  // namespace platform
