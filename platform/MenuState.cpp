/*
 * Flattens a menu template into a list of command items and keeps each item's enable and check
 * state beside the state it was last drawn in. A chosen command goes to a callback. Setting a
 * state draws a pop-up item at once through ShowItem, while items on the bar wait for Redraw.
 * Redraw draws every changed item and calls BarRedrawn once if any of them sat on the bar. Lookups
 * by command id are linear scans in template order.
 */
#include "platform/MenuState.h"

#include "platform/Window.h"

namespace platform {
namespace {

unsigned EnableStateOf(unsigned flags) {
  if (flags & MF_GRAYED) return MF_GRAYED;
  if (flags & MF_DISABLED) return MF_DISABLED;
  return MF_ENABLED;
}

bool IsPopup(const MenuItem& item) {
  // An item with id 0 and text but no sub-items counts as a pop-up, so Collect recurses into
  // nothing and it yields no command.
  return !item.popup.empty() || item.id == 0;
}

bool IsSeparator(const MenuItem& item) {
  return item.popup.empty() && item.id == 0 && item.text.empty();
}

}  // namespace

MenuState::MenuState(std::function<void(int)> send, const MenuTemplate& menu)
    : send_(std::move(send)), template_(menu) {
  // Top-level items are on the bar; everything found inside a pop-up, at any depth, is not.
  Collect(template_, true);
}

MenuState::MenuState(Window& window, const MenuTemplate& menu)
    : MenuState([&window](int commandId) { window.OnCommand(commandId); }, menu) {}

MenuState::~MenuState() = default;

void MenuState::Collect(const std::vector<MenuItem>& items, bool onBar) {
  for (const MenuItem& item : items) {
    if (IsSeparator(item)) continue;
    if (IsPopup(item)) {
      Collect(item.popup, false);
    } else {
      Item entry;
      entry.id = item.id;
      entry.text = item.text;
      entry.onBar = onBar;
      items_.push_back(std::move(entry));
    }
  }
}

std::size_t MenuState::IndexOf(int commandId) const {
  std::size_t index = 0;
  while (index < items_.size() && items_[index].id != commandId) ++index;
  return index;
}

const MenuState::Item* MenuState::Find(int commandId) const {
  const std::size_t index = IndexOf(commandId);
  return index < items_.size() ? &items_[index] : nullptr;
}

void MenuState::Draw(std::size_t index) {
  Item& item = items_[index];
  if (item.drawnEnable == item.enable && item.drawnChecked == item.checked &&
      item.drawnCheckable == item.checkable) {
    return;
  }
  item.drawnEnable = item.enable;
  item.drawnChecked = item.checked;
  item.drawnCheckable = item.checkable;
  ShowItem(index);
}

int MenuState::EnableMenuItem(int commandId, unsigned flags) {
  const std::size_t index = IndexOf(commandId);
  if (index == items_.size()) return -1;
  Item& item = items_[index];
  const unsigned previous = item.enable;
  item.enable = EnableStateOf(flags);
  // Graying a bar item leaves its drawnEnable at MF_ENABLED, so DrawnEnableState still answers
  // enabled until Redraw.
  if (!item.onBar) Draw(index);
  return static_cast<int>(previous);
}

int MenuState::CheckMenuItem(int commandId, unsigned flags) {
  const std::size_t index = IndexOf(commandId);
  if (index == items_.size()) return -1;
  Item& item = items_[index];
  const bool previous = item.checked;
  item.checked = (flags & MF_CHECKED) != 0;
  // Even an uncheck makes the item checkable, so the first CheckMenuItem on an item changes its
  // look although checked may stay false.
  item.checkable = true;
  if (!item.onBar) Draw(index);
  return static_cast<int>(previous ? MF_CHECKED : MF_UNCHECKED);
}

int MenuState::EnableState(int commandId) const {
  const Item* item = Find(commandId);
  return item ? static_cast<int>(item->enable) : -1;
}

bool MenuState::IsChecked(int commandId) const {
  const Item* item = Find(commandId);
  return item && item->checked;
}

int MenuState::DrawnEnableState(int commandId) const {
  const Item* item = Find(commandId);
  return item ? static_cast<int>(item->drawnEnable) : -1;
}

bool MenuState::IsDrawnChecked(int commandId) const {
  const Item* item = Find(commandId);
  return item && item->drawnChecked;
}

std::string MenuState::ItemText(int commandId) const {
  const Item* item = Find(commandId);
  return item ? item->text : std::string();
}

void MenuState::Choose(int commandId) {
  const Item* item = Find(commandId);
  if (!item || item->enable != MF_ENABLED) return;
  // The handler may replace this menu, and with it send_: nothing here is touched after it.
  const std::function<void(int)> send = send_;
  send(commandId);
}

void MenuState::Redraw() {
  // A bar whose items all look as they did is not drawn again: the program redraws it
  // after every change of state, most of which touch only pop-up items.
  bool barChanged = false;
  for (std::size_t index = 0; index < items_.size(); ++index) {
    const Item& item = items_[index];
    // This is read before Draw, which copies the state into the drawn fields and would leave them
    // equal.
    const bool changes = item.drawnEnable != item.enable || item.drawnChecked != item.checked ||
                         item.drawnCheckable != item.checkable;
    Draw(index);
    if (changes && item.onBar) barChanged = true;
  }
  if (barChanged) BarRedrawn();
}

}  // namespace platform
