// The parts of a window that are the same on every window system: the standard hooks, the
// menu as state, the order of a window's destruction, and reading its backing store.
#include "platform/Window.h"

#include "platform/Backend.h"
#include "platform/Check.h"
#include "platform/MenuState.h"
#include "platform/MessageQueue.h"
#include "platform/ResourceRegistry.h"
#include "platform/Resources.h"

namespace platform {

// The standard set-up has nothing left to do: the child windows exist by now.
void Window::SetupWindow() {}
void Window::Paint(DeviceContext&) {}
void Window::OnDestroy() {}
void Window::OnCommand(int) {}
void Window::OnChildNotify(int) {}
void Window::OnMessage(unsigned) {}

void Window::CloseWindow() {
  if (CanClose()) Destroy();
}

void Window::Destroy() {
  if (!backend::StartDestroying(*this)) return;
  // Owned windows go first, as the window system takes them down with their owner.
  for (Window* owned : backend::OwnedWindows(*this)) owned->Destroy();
  OnDestroy();
  messages::DiscardFor(*this);
  backend::FinishDestroying(*this);
}

bool Window::SetMenu(std::string_view menuName) {
  const MenuTemplate* menu = LoadMenu(menuName);
  if (!menu) return false;
  backend::InstallMenu(*this, *menu);
  return true;
}

void Window::SetMenu(MenuName menuName) {
  const bool set = SetMenu(menuName.Text());
  MOLVAP_CHECK(set, menuName.Text());
}

Menu* Window::GetMenu() {
  return backend::MenuOf(*this);
}

void Window::DrawMenuBar() {
  if (MenuState* menu = backend::MenuOf(*this)) menu->Redraw();
}

void Window::EnableMenuItem(int commandId, unsigned flags) {
  if (MenuState* menu = backend::MenuOf(*this)) menu->EnableMenuItem(commandId, flags);
}

void Window::CheckMenuItem(int commandId, unsigned flags) {
  if (MenuState* menu = backend::MenuOf(*this)) menu->CheckMenuItem(commandId, flags);
}

void Window::SetIcon(IconName iconName) {
  MOLVAP_CHECK(FindIconXpm(iconName.Text()) != nullptr, iconName.Text());
  SetIcon(iconName.Text());
}

void Window::InvalidateRect(bool erase) {
  backend::Invalidate(*this, erase);
}

void Window::UpdateWindow() {
  backend::PaintPending(*this);
  backend::Show(*this, true);
}

void Window::ReleaseDC(DeviceContext& dc) {
  dc.Release();
  backend::Show(*this, false);
}

ColorRef Window::PixelAt(int x, int y) const {
  const BackingStore& store = backend::StoreOf(*this);
  // Outside the client area there is no colour to give (CLR_INVALID).
  if (x < 0 || y < 0 || x >= store.Width() || y >= store.Height()) return 0xFFFFFFFF;
  return ColorOf(store.Pixels().At(x * store.Scale(), y * store.Scale()));
}

double Window::DevicePixelRatio() const {
  return backend::StoreOf(*this).Dpr();
}

}  // namespace platform
