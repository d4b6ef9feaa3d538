#include "platform/Window.h"

#include <algorithm>

#include "platform/Backend.h"
#include "platform/Controls.h"
#include "platform/MessageQueue.h"
#include "platform/web/NativeWindow.h"
#include "platform/web/PageImports.h"
#include "platform/web/WindowMenu.h"

namespace platform {

Window::Window(Window* parent, std::string title)
    : parent_(parent), title_(std::move(title)), native_(std::make_unique<NativeWindow>(*this)) {
  static int ownedWindows = 0;
  if (parent_) native_->pageId = ++ownedWindows;
  if (parent_) parent_->AddOwnedWindow(this);
}

Window::~Window() {
  if (parent_) {
    auto& owned = parent_->native_->owned;
    owned.erase(std::remove(owned.begin(), owned.end(), this), owned.end());
  }
  messages::DiscardFor(*this);
  native_.reset();
}

void Window::Create() {
  if (native_->IsCreated()) return;
  native_->Create();
  SetupWindow();
}

bool Window::IsCreated() const {
  return native_->IsCreated() && !native_->destroyed;
}

// The page's own icon stands for the program's.
void Window::SetIcon(std::string_view) {}

// Sent only on a change: the page reads a new description out.
void Window::SetAccessibleDescription(std::string_view description) {
  if (description == native_->description) return;
  native_->description = description;
  if (native_->IsCreated() && !native_->destroyed) native_->SendDescription();
}

void Window::SetCaptionOnlyStyle() {}

void Window::ShowWindow(int command) {
  if (!IsCreated()) return;
  if (command == SW_HIDE) {
    native_->visible = false;
    native_->SendFrame();
    return;
  }
  // The main window is the page: maximised is the page's whole client area.
  if (!parent_) {
    native_->Resize(molvap_page_client_width(), molvap_page_client_height());
  }
  const bool shown = native_->visible;
  native_->visible = true;
  if (parent_ && !shown) {
    native_->SendFrame();
    // What was drawn while hidden never reached the page: the window is painted whole.
    native_->Invalidate(true);
  }
  // Showing activates the window. The main window is shown again at every change of the
  // page's size, which must not take the focus from an owned window.
  if (parent_ || !shown) SetFocus();
}

bool Window::IsVisible() const {
  return native_->visible;
}

void Window::MoveWindow(int x, int y, int width, int height, bool repaint) {
  native_->x = x;
  native_->y = y;
  if (!parent_) return;  // the page decides the main window's size
  native_->SendFrame();
  native_->Resize(std::max(width, 0), std::max(height, 0));
  if (repaint) native_->Invalidate(true);
}

void Window::SetFocus() {
  for (NativeWindow* window : NativeWindow::All()) window->focused = false;
  native_->focused = true;
  if (IsCreated() && native_->visible) molvap_page_focus_window(native_->pageId);
}

bool Window::HasFocus() const {
  return native_->focused;
}

Rect Window::GetClientRect() const {
  return {0, 0, native_->store->Width(), native_->store->Height()};
}

DeviceContext Window::GetDC() {
  return DeviceContext(native_->store);
}

void Window::AddChild(Control* child) {
  native_->controls.push_back(child);
}

void Window::AddOwnedWindow(Window* window) {
  native_->owned.push_back(window);
}

// --- the portable window's hooks ----------------------------------------------------------

namespace backend {

void InstallMenu(Window& window, const MenuTemplate& menu) {
  NativeWindow& native = *window.native();
  native.menu = std::make_unique<WindowMenu>(window, menu);
  if (native.IsCreated()) native.menu->Redraw();
}

MenuState* MenuOf(const Window& window) {
  return window.native()->menu.get();
}

const BackingStore& StoreOf(const Window& window) {
  return *window.native()->store;
}

bool StartDestroying(Window& window) {
  const NativeWindow& native = *window.native();
  return native.IsCreated() && !native.destroyed;
}

std::vector<Window*> OwnedWindows(const Window& window) {
  return window.native()->owned;
}

void Invalidate(Window& window, bool erase) {
  window.native()->Invalidate(erase);
}

void PaintPending(Window& window) {
  window.native()->PaintIfDue();
}

// Copying a drawn area to the canvas costs the page little, and the browser composes the
// canvas once a frame however often it is written: every show is made at once.
void Show(Window& window, bool) {
  window.native()->ShowDrawn();
}

void FinishDestroying(Window& window) {
  window.native()->Destroy();
}

}  // namespace backend
}  // namespace platform
