#include "platform/web/WindowMenu.h"

#include "platform/Window.h"
#include "platform/web/NativeWindow.h"
#include "platform/web/PageImports.h"

namespace platform {

namespace {
void SendItem(int window, int entry, int item, const MenuItem& menuItem) {
  molvap_page_menu_item(window, entry, item, menuItem.id, menuItem.text.data(),
                        static_cast<int>(menuItem.text.size()), menuItem.shortcut.data(),
                        static_cast<int>(menuItem.shortcut.size()));
}
}  // namespace

WindowMenu::WindowMenu(Window& window, const MenuTemplate& menu) : MenuState(window, menu) {
  const int pageWindow = window.native()->pageId;
  int entryIndex = 0;
  for (const MenuItem& entry : menu) {
    SendItem(pageWindow, entryIndex, -1, entry);
    int itemIndex = 0;
    for (const MenuItem& item : entry.popup) SendItem(pageWindow, entryIndex, itemIndex++, item);
    ++entryIndex;
  }
}

void WindowMenu::ShowItem(std::size_t index) {
  const Item& item = Items()[index];
  int checked = -1;  // a plain command
  if (item.drawnCheckable) checked = item.drawnChecked ? 1 : 0;
  molvap_page_menu_item_state(item.id, static_cast<int>(item.drawnEnable), checked);
}

}  // namespace platform
