#include "platform/web/NativeWindow.h"

#include <algorithm>

#include "platform/Controls.h"
#include "platform/DeviceContext.h"
#include "platform/web/PageImports.h"
#include "platform/web/WebMenu.h"

namespace platform {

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
  if (width == store->Width() && height == store->Height() && !store->Pixels().IsNull()) return;
  store->Resize(width, height, molvap_page_device_pixel_ratio());
  const PixelImage& pixels = store->Pixels();
  molvap_page_store_changed(pageId, pixels.IsNull() ? nullptr : pixels.Row(0), pixels.Width(),
                            pixels.Height(), static_cast<int>(pixels.RowPixels()), store->Scale());
  // The window class redraws on every resize: the new area starts white and is painted
  // whole.
  Invalidate(true);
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
  for (const Rect& area : drawn) {
    molvap_page_show(pageId, area.left, area.top, area.right, area.bottom);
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
