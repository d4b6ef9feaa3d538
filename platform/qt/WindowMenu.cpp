#include "platform/qt/WindowMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "platform/Window.h"

namespace platform {
namespace {

unsigned EnableStateOf(unsigned flags) {
  if (flags & MF_GRAYED) return MF_GRAYED;
  if (flags & MF_DISABLED) return MF_DISABLED;
  return MF_ENABLED;
}

bool IsPopup(const MenuItem& item) {
  return !item.popup.empty() || item.id == 0;
}

bool IsSeparator(const MenuItem& item) {
  return item.popup.empty() && item.id == 0 && item.text.empty();
}

}  // namespace

WindowMenu::WindowMenu(Window& window, const MenuTemplate& menu)
    : window_(window), template_(menu) {
  Collect(template_, true);
}

WindowMenu::~WindowMenu() = default;

void WindowMenu::Collect(const std::vector<MenuItem>& items, bool onBar) {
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

const WindowMenu::Item* WindowMenu::Find(int commandId) const {
  for (const Item& item : items_) {
    if (item.id == commandId) return &item;
  }
  return nullptr;
}

WindowMenu::Item* WindowMenu::Find(int commandId) {
  return const_cast<Item*>(std::as_const(*this).Find(commandId));
}

int WindowMenu::EnableMenuItem(int commandId, unsigned flags) {
  Item* item = Find(commandId);
  if (!item) return -1;
  const unsigned previous = item->enable;
  item->enable = EnableStateOf(flags);
  Changed(*item, false);
  return static_cast<int>(previous);
}

int WindowMenu::CheckMenuItem(int commandId, unsigned flags) {
  Item* item = Find(commandId);
  if (!item) return -1;
  const bool previous = item->checked;
  item->checked = (flags & MF_CHECKED) != 0;
  Changed(*item, false);
  return static_cast<int>(previous ? MF_CHECKED : MF_UNCHECKED);
}

int WindowMenu::EnableState(int commandId) const {
  const Item* item = Find(commandId);
  return item ? static_cast<int>(item->enable) : -1;
}

bool WindowMenu::IsChecked(int commandId) const {
  const Item* item = Find(commandId);
  return item && item->checked;
}

int WindowMenu::DrawnEnableState(int commandId) const {
  const Item* item = Find(commandId);
  return item ? static_cast<int>(item->drawnEnable) : -1;
}

bool WindowMenu::IsDrawnChecked(int commandId) const {
  const Item* item = Find(commandId);
  return item && item->drawnChecked;
}

std::string WindowMenu::ItemText(int commandId) const {
  const Item* item = Find(commandId);
  return item ? item->text : std::string();
}

void WindowMenu::Choose(int commandId) {
  Item* item = Find(commandId);
  if (!item) return;
  if (item->action && item->action->isEnabled()) {
    // The same road as a click: the slot checks the state.
    item->action->trigger();
    return;
  }
  // Not drawn, or drawn grayed while the state says otherwise (a bar not yet redrawn after
  // enabling the item): Qt ignores a trigger on a disabled action, the state decides here.
  if (item->enable != MF_ENABLED) return;
  window_.OnCommand(item->id);
}

void WindowMenu::Build(QMenuBar& bar) {
  bar.clear();
  bar_ = &bar;
  std::size_t next = 0;
  for (const MenuItem& item : template_) {
    if (IsSeparator(item)) {
      bar.addSeparator();
    } else if (IsPopup(item)) {
      QMenu* menu = bar.addMenu(QString::fromStdString(item.text));
      AddItems(*menu, item.popup, next);
    } else {
      Bind(bar.addAction(QString::fromStdString(item.text)), next++);
    }
  }
}

void WindowMenu::AddItems(QMenu& menu, const std::vector<MenuItem>& items, std::size_t& next) {
  for (const MenuItem& item : items) {
    if (IsSeparator(item)) {
      menu.addSeparator();
    } else if (IsPopup(item)) {
      AddItems(*menu.addMenu(QString::fromStdString(item.text)), item.popup, next);
    } else {
      Bind(menu.addAction(QString::fromStdString(item.text)), next++);
    }
  }
}

QAction* WindowMenu::Bind(QAction* action, std::size_t index) {
  Item& item = items_[index];
  item.action = action;
  QObject::connect(action, &QAction::triggered, action, [this, index] { Triggered(index); });
  // A bar that is being built is drawn afresh.
  Changed(item, true);
  return action;
}

bool WindowMenu::Changed(Item& item, bool always) {
  if (!always && item.onBar) return false;
  const bool changed = item.drawnEnable != item.enable || item.drawnChecked != item.checked;
  item.drawnEnable = item.enable;
  item.drawnChecked = item.checked;
  Show(item);
  return changed;
}

void WindowMenu::Show(Item& item) {
  if (!item.action) return;
  item.action->setEnabled(item.drawnEnable != MF_GRAYED);
  item.action->setCheckable(item.drawnChecked);
  item.action->setChecked(item.drawnChecked);
}

void WindowMenu::Triggered(std::size_t index) {
  Item& item = items_[index];
  // Qt toggled the check of a checkable action: put back what is drawn.
  Show(item);
  // The state decides, not the look: a bar item grayed since the last redraw still looks
  // enabled, and sends nothing.
  if (item.enable != MF_ENABLED) return;
  // The handler may replace this menu; nothing here is touched after it.
  window_.OnCommand(item.id);
}

void WindowMenu::Redraw() {
  // A bar whose items all look as they did is not painted again: the program redraws it
  // after every change of state, most of which touch only pop-up items.
  bool barChanged = false;
  for (Item& item : items_) {
    if (Changed(item, true) && item.onBar) barChanged = true;
  }
  if (bar_ && barChanged) bar_->update();
}

QAction* WindowMenu::ActionFor(int commandId) const {
  const Item* item = Find(commandId);
  return item ? item->action.data() : nullptr;
}

}  // namespace platform
