// Every primitive writes the backing store's pixels directly: a context owns no painter,
// so any number of contexts can draw into one window at once.
#include "platform/DeviceContext.h"

#include <algorithm>
#include <cstring>

#include "platform/BackingStore.h"
#include "platform/Bitmap.h"
#include "platform/BitmapImage.h"
#include "platform/Check.h"
#include "platform/EllipseStamps.h"
#include "platform/Raster.h"
#include "platform/TextStamps.h"

namespace platform {

DeviceContext::DeviceContext(std::shared_ptr<BackingStore> store) : store_(std::move(store)) {}
DeviceContext::DeviceContext(DeviceContext&&) noexcept = default;
DeviceContext& DeviceContext::operator=(DeviceContext&&) noexcept = default;
DeviceContext::~DeviceContext() = default;

BkMode DeviceContext::SetBkMode(BkMode mode) {
  return std::exchange(bkMode_, mode);
}

ColorRef DeviceContext::SetTextColor(ColorRef color) {
  return std::exchange(textColor_, color);
}

ColorRef DeviceContext::SetPenColor(ColorRef color) {
  return std::exchange(penColor_, color);
}

void DeviceContext::TextOut(int x, int y, std::string_view text) {
  MOLVAP_CHECK(!released_, "a drawing context used after its release");
  if (!store_) return;
  const int scale = store_->Scale();
  const TextStamp& stamp = TextStampFor(text, scale);
  const Pixel inks[2] = {PixelOf(textColor_), raster::kWhite};
  const std::int64_t right = std::int64_t{x} + stamp.extent.cx;
  const std::int64_t bottom = std::int64_t{y} + stamp.extent.cy;
  const bool opaque = bkMode_ == BkMode::Opaque;
  const std::int64_t left = std::int64_t{x} * scale;
  const std::int64_t top = std::int64_t{y} * scale;
  // Captions and markers are written again on every tour frame where they already stand;
  // unchanged, they need neither the writing nor a place in what is shown next.
  if (opaque) {
    stamp.face.Prepare(stamp.strokes, std::int64_t{stamp.extent.cx} * scale,
                       std::int64_t{stamp.extent.cy} * scale, inks[0], raster::kWhite);
    if (stamp.face.Usable()) {
      if (stamp.face.ShownIn(store_->DrawingPixels(), left, top)) return;
      stamp.face.WriteInto(store_->DrawingPixels(), left, top);
      store_->NotifyDrawn(x, y, right, bottom);
      return;
    }
  }
  const bool shown = opaque
                         ? stamp.strokes.Shown(store_->DrawingPixels(), left, top, inks, left, top,
                                               right * scale, bottom * scale, raster::kWhite)
                         : stamp.strokes.Shown(store_->DrawingPixels(), left, top, inks);
  if (shown) return;
  if (opaque) raster::FillRect(*store_, x, y, right, bottom, raster::kWhite);
  stamp.strokes.Paint(store_->DrawingPixels(), left, top, inks);
  store_->NotifyDrawn(x, y, right, bottom);
}

Size DeviceContext::GetTextExtent(std::string_view text) const {
  return MeasureText(text);
}

void DeviceContext::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void DeviceContext::LineTo(int x, int y) {
  MOLVAP_CHECK(!released_, "a drawing context used after its release");
  if (store_) {
    // A straight line known to stand where it is drawn again changes nothing: the vessel's
    // walls and floor go back after every molecule step, and are mostly whole.
    const Pixel ink = PixelOf(penColor_);
    const Rect straight = raster::StraightLineArea(*store_, penX_, penY_, x, y);
    if (!store_->KnownFilled(straight, ink)) {
      if (raster::Line(*store_, penX_, penY_, x, y, ink)) {
        store_->NotifyDrawn(std::min(penX_, x), std::min(penY_, y),
                            std::int64_t{std::max(penX_, x)} + 1,
                            std::int64_t{std::max(penY_, y)} + 1);
      }
      store_->NoteFilled(straight, ink);
    }
  }
  penX_ = x;
  penY_ = y;
}

void DeviceContext::Ellipse(int left, int top, int right, int bottom) {
  MOLVAP_CHECK(!released_, "a drawing context used after its release");
  if (!store_) return;
  if (DrawEllipse(*store_, left, top, right, bottom)) {
    store_->NotifyDrawn(std::min(left, right), std::min(top, bottom), std::max(left, right),
                        std::max(top, bottom));
  }
}

void DeviceContext::FillRect(const Rect& rect, StockBrush brush) {
  ColorRef color = RGB(255, 255, 255);
  switch (brush) {
    case StockBrush::White:
      color = RGB(255, 255, 255);
      break;
  }
  FillSolidRect(rect, color);
}

void DeviceContext::FillSolidRect(const Rect& rect, ColorRef colorRef) {
  MOLVAP_CHECK(!released_, "a drawing context used after its release");
  if (!store_) return;
  const Pixel color = PixelOf(colorRef);
  if (store_->KnownFilled(rect, color)) return;
  if (raster::FillRect(*store_, rect.left, rect.top, rect.right, rect.bottom, color)) {
    store_->NotifyDrawn(rect.left, rect.top, rect.right, rect.bottom);
  }
  store_->NoteFilled(rect, color);
}

void DeviceContext::BitBlt(int x, int y, int width, int height, const Bitmap& bitmap, int srcX,
                           int srcY) {
  MOLVAP_CHECK(!released_, "a drawing context used after its release");
  if (!store_ || bitmap.IsNull()) return;
  // Clip in logical pixels against the bitmap, then against the store, moving the
  // other rectangle along with each cut.
  std::int64_t dstLeft = x, dstTop = y, srcLeft = srcX, srcTop = srcY;
  std::int64_t w = width, h = height;
  const auto cut = [&](std::int64_t& a, std::int64_t& b, std::int64_t& extent,
                       std::int64_t limitA) {
    // Moves a (and b with it) up to 0, and shortens extent to end at limitA.
    if (a < 0) {
      b -= a;
      extent += a;
      a = 0;
    }
    extent = std::min(extent, limitA - a);
  };
  cut(srcLeft, dstLeft, w, bitmap.Width());
  cut(srcTop, dstTop, h, bitmap.Height());
  cut(dstLeft, srcLeft, w, store_->Width());
  cut(dstTop, srcTop, h, store_->Height());
  if (w > 0 && h > 0) {
    const int scale = store_->Scale();
    const PixelImage& source = bitmap.image()->AtScale(scale);
    PixelImage& target = store_->DrawingPixels();
    const std::size_t rowBytes = static_cast<std::size_t>(w * scale) * sizeof(Pixel);
    // Only the rows that differ are written and noted as drawn. A tour frame puts the
    // vessel back over the molecules of the frame before and draws them again; where they
    // have not moved, the picture shown is already right, and noting the whole vessel
    // would copy all of it to the screen again.
    std::int64_t changedFrom = -1;  // first device row of the present run of changed rows
    const auto note = [&](std::int64_t end) {
      store_->NotifyDrawn(dstLeft, dstTop + changedFrom / scale, dstLeft + w,
                          dstTop + (end + scale - 1) / scale);
      changedFrom = -1;
    };
    // Where the same picture was copied to the same place before, rows that nothing has
    // met since hold it still and are not even compared.
    const CopiedAreas::Copy copy{bitmap.image(), static_cast<int>(srcLeft),
                                 static_cast<int>(srcTop),
                                 Rect{static_cast<int>(dstLeft), static_cast<int>(dstTop),
                                      static_cast<int>(dstLeft + w), static_cast<int>(dstTop + h)}};
    const std::vector<bool>* touched = store_->CopyTouched(copy);
    for (std::int64_t row = 0; row < h * scale; ++row) {
      if (!touched || (*touched)[static_cast<std::size_t>(row)]) {
        Pixel* to = target.Row(dstTop * scale + row) + dstLeft * scale;
        const Pixel* from = source.Row(srcTop * scale + row) + srcLeft * scale;
        if (std::memcmp(to, from, rowBytes) != 0) {
          std::memcpy(to, from, rowBytes);
          if (changedFrom < 0) changedFrom = row;
          continue;
        }
      }
      // The row holds the picture already.
      if (changedFrom >= 0) note(row);
    }
    if (changedFrom >= 0) note(h * scale);
    store_->NoteCopied(copy, bitmap);
  }
}

}  // namespace platform
