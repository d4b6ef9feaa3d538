#include "platform/web/NativeWindow.h"
#include "platform/web/CanvasPixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

#include "platform/Controls.h"
#include "platform/DeviceContext.h"
#include "platform/web/BakedStamps.h"
#include "platform/web/PageImports.h"
#include "platform/web/WindowMenu.h"

namespace platform {
namespace {

// The whole scale a store is drawn at for the page's device pixel ratio: the ratio rounded
// up, so that the browser only ever scales the canvas down, by less than one step, and the
// picture keeps every device pixel the screen has. A ratio a hair above a whole number (a
// zoom level held as a float) counts as that number. Above the largest scale the build
// baked stamps for, the browser scales that one up.
int StoreScale(double ratio) {
  static const int largest = [] {
    int scale = 1;
    for (std::size_t i = 0; i < baked::kTextCount; ++i) {
      scale = std::max(scale, baked::kTexts[i].scale);
    }
    return scale;
  }();
  if (!(ratio > 1.0)) return 1;  // NaN too
  return std::clamp(static_cast<int>(std::ceil(ratio - 0.01)), 1, largest);
}

}  // namespace

std::vector<NativeWindow*>& NativeWindow::All() {
  static auto* all = new std::vector<NativeWindow*>;
  return *all;
}

NativeWindow::NativeWindow(Window& owner) : window(owner) {}

NativeWindow::~NativeWindow() {
  auto& all = All();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool NativeWindow::IsMain() const {
  return window.Parent() == nullptr;
}

void NativeWindow::Create() {
  created_ = true;
  All().push_back(this);
  if (IsMain()) {
    molvap_page_set_title(window.Title().data(), static_cast<int>(window.Title().size()));
  }
  for (Control* control : controls) control->native_ = control->CreateNative();
  if (!description.empty()) SendDescription();
  // Owned windows come into being with their owner, hidden until shown.
  for (Window* ownedWindow : std::vector(owned)) ownedWindow->Create();
  // A bar that is being built is drawn afresh, in the states set up to now.
  if (menu) menu->Redraw();
}

void NativeWindow::Destroy() {
  destroyed = true;
  visible = false;
  SendFrame();
  for (Control* control : controls) control->DestroyNative();
  auto& all = All();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void NativeWindow::Resize(int width, int height) {
  const int scale = StoreScale(molvap_page_device_pixel_ratio());
  // The pixels are only looked at here and in ShowDrawn: read through the store's const side,
  // which leaves what it knows of its picture (a wall's fill, a fresh erase) as it is.
  const BackingStore& shown = *store;
  if (width == shown.Width() && height == shown.Height() && scale == shown.Scale() &&
      !shown.Pixels().IsNull()) {
    return;
  }
  store->Resize(width, height, scale);
  const PixelImage& pixels = shown.Pixels();
  molvap_page_store_changed(pageId, pixels.IsNull() ? nullptr : pixels.Row(0), pixels.Width(),
                            pixels.Height(), static_cast<int>(pixels.RowPixels()), store->Scale());
  // The window class redraws on every resize: the new area starts white and is painted
  // whole.
  Invalidate(true);
  window.OnSize();
}

void NativeWindow::Invalidate(bool erase) {
  paintDue_ = true;
  eraseDue_ = eraseDue_ || erase;
}

void NativeWindow::PaintIfDue() {
  if (!paintDue_ || !visible || destroyed) return;
  paintDue_ = false;
  if (eraseDue_) {
    store->Erase();
    store->NotifyDrawn();
    eraseDue_ = false;
  }
  DeviceContext dc(store);
  window.Paint(dc);
  dc.Release();
  ShowDrawn();
}

void NativeWindow::ShowDrawn() {
  const DrawnAreas drawn = store->TakeDirty();
  if (!visible) return;
  const PixelImage& pixels = std::as_const(*store).Pixels();
  const int scale = store->Scale();
  // One buffer for every rectangle shown, kept for the program's life: a frame's areas are
  // small, and the first one the whole client area. Not cleared when it grows: every word
  // shown is written first.
  static std::unique_ptr<std::uint32_t[]> rgba;
  static std::size_t capacity = 0;
  for (const Rect& area : drawn) {
    const int left = std::max(area.left, 0) * scale;
    const int top = std::max(area.top, 0) * scale;
    const int right = std::min(area.right * scale, pixels.Width());
    const int bottom = std::min(area.bottom * scale, pixels.Height());
    if (right <= left || bottom <= top) continue;
    const std::size_t words =
        static_cast<std::size_t>(right - left) * static_cast<std::size_t>(bottom - top);
    if (words > capacity) {
      rgba.reset();
      rgba = std::make_unique_for_overwrite<std::uint32_t[]>(words);
      capacity = words;
    }
    std::uint32_t* out = rgba.get();
    for (int y = top; y < bottom; ++y) {
      const Pixel* row = pixels.Row(y);
      for (int x = left; x < right; ++x) *out++ = CanvasWord(row[x]);
    }
    molvap_page_show(pageId, left / scale, top / scale, right / scale, bottom / scale,
                     reinterpret_cast<const std::uint8_t*>(rgba.get()));
  }
}

void NativeWindow::SendFrame() const {
  if (IsMain()) return;
  molvap_page_window_state(pageId, window.Title().data(), static_cast<int>(window.Title().size()),
                           x, y, visible ? 1 : 0);
}

void NativeWindow::SendDescription() const {
  molvap_page_set_description(pageId, description.data(), static_cast<int>(description.size()));
}

}  // namespace platform
