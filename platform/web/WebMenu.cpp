#include "platform/web/WebMenu.h"

#include "platform/Types.h"
#include "platform/Window.h"
#include "platform/web/NativeWindow.h"
#include "platform/web/PageImports.h"

namespace platform {

namespace {
void SendItem(int window, int entry, int item, const MenuItem& menuItem) {
  molvap_page_menu_item(window, entry, item, menuItem.id, menuItem.text.data(),
                        static_cast<int>(menuItem.text.size()));
}
}  // namespace

WebMenu::WebMenu(Window& window, const MenuTemplate& menu) : window_(window) {
  const int pageWindow = window.native()->pageId;
  int entryIndex = 0;
  for (const MenuItem& entry : menu) {
    if (entry.id != 0) items_[entry.id] = Item{entry.text, true};
    SendItem(pageWindow, entryIndex, -1, entry);
    int itemIndex = 0;
    for (const MenuItem& item : entry.popup) {
      if (item.id != 0) items_[item.id] = Item{item.text, false};
      SendItem(pageWindow, entryIndex, itemIndex, item);
      ++itemIndex;
    }
    ++entryIndex;
  }
}

void WebMenu::Draw(int commandId, Item& item) {
  if (item.drawnEnable == item.enable && item.drawnChecked == item.checked &&
      item.drawnCheckable == item.checkable) {
    return;
  }
  item.drawnEnable = item.enable;
  item.drawnChecked = item.checked;
  item.drawnCheckable = item.checkable;
  int checked = -1;  // a plain command
  if (item.drawnCheckable) checked = item.drawnChecked ? 1 : 0;
  molvap_page_menu_item_state(commandId, item.drawnEnable, checked);
}

int WebMenu::EnableMenuItem(int commandId, unsigned flags) {
  auto it = items_.find(commandId);
  if (it == items_.end()) return -1;
  const int previous = it->second.enable;
  it->second.enable = (flags & MF_GRAYED) ? MF_GRAYED : (flags & MF_DISABLED) ? MF_DISABLED : 0;
  if (!it->second.onBar) Draw(commandId, it->second);
  return previous;
}

int WebMenu::CheckMenuItem(int commandId, unsigned flags) {
  auto it = items_.find(commandId);
  if (it == items_.end()) return -1;
  const int previous = it->second.checked ? MF_CHECKED : MF_UNCHECKED;
  it->second.checked = (flags & MF_CHECKED) != 0;
  it->second.checkable = true;
  if (!it->second.onBar) Draw(commandId, it->second);
  return previous;
}

int WebMenu::EnableState(int commandId) const {
  auto it = items_.find(commandId);
  return it == items_.end() ? -1 : it->second.enable;
}

bool WebMenu::IsChecked(int commandId) const {
  auto it = items_.find(commandId);
  return it != items_.end() && it->second.checked;
}

int WebMenu::DrawnEnableState(int commandId) const {
  auto it = items_.find(commandId);
  return it == items_.end() ? -1 : it->second.drawnEnable;
}

bool WebMenu::IsDrawnChecked(int commandId) const {
  auto it = items_.find(commandId);
  return it != items_.end() && it->second.drawnChecked;
}

std::string WebMenu::ItemText(int commandId) const {
  auto it = items_.find(commandId);
  return it == items_.end() ? std::string() : it->second.text;
}

void WebMenu::Choose(int commandId) {
  auto it = items_.find(commandId);
  if (it == items_.end() || it->second.enable != MF_ENABLED) return;
  // A bar item that still looks grayed does nothing, whatever its state now.
  if (it->second.onBar && it->second.drawnEnable == MF_GRAYED) return;
  window_.OnCommand(commandId);
}

void WebMenu::Redraw() {
  for (auto& [id, item] : items_) Draw(id, item);
}

}  // namespace platform
