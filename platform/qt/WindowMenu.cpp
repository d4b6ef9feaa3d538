#include "platform/qt/WindowMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform {
namespace {

bool IsPopup(const MenuItem& item) {
  return !item.popup.empty() || item.id == 0;
}

bool IsSeparator(const MenuItem& item) {
  return item.popup.empty() && item.id == 0 && item.text.empty();
}

// A pop-up's item with its key after a tab: the menu draws it in its own column, at the
// right (at the left right to left). Only shown: the accelerator table binds the key, and a
// shortcut set on the action as well would fire it twice or fight the menu's mnemonics.
QString Face(const MenuItem& item) {
  QString face = QString::fromStdString(item.text);
  if (!item.shortcut.empty()) face += u'\t' + QString::fromStdString(item.shortcut);
  return face;
}

}  // namespace

WindowMenu::WindowMenu(Window& window, const MenuTemplate& menu)
    : MenuState(window, menu), actions_(Items().size()) {}

WindowMenu::~WindowMenu() = default;

void WindowMenu::Build(QMenuBar& bar) {
  bar.clear();
  bar_ = &bar;
  // A bar that is being built is drawn afresh, every item in its present state.
  Redraw();
  std::size_t next = 0;
  for (const MenuItem& item : Template()) {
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
      Bind(menu.addAction(Face(item)), next++);
    }
  }
}

void WindowMenu::Bind(QAction* action, std::size_t index) {
  actions_[index] = action;
  QObject::connect(action, &QAction::triggered, action, [this, index] { Triggered(index); });
  ShowItem(index);
}

void WindowMenu::ShowItem(std::size_t index) {
  QAction* action = actions_[index];
  if (!action) return;
  const Item& item = Items()[index];
  action->setEnabled(item.drawnEnable != MF_GRAYED);
  // No empty box beside an unchecked item: only a checked one is checkable.
  action->setCheckable(item.drawnChecked);
  action->setChecked(item.drawnChecked);
}

void WindowMenu::BarRedrawn() {
  if (bar_) bar_->update();
}

void WindowMenu::Triggered(std::size_t index) {
  // Qt toggled the check of a checkable action: put back what is drawn.
  ShowItem(index);
  // The state decides, not the look: a bar item grayed since the last redraw still looks
  // enabled, and sends nothing.
  Choose(Items()[index].id);
}

QAction* WindowMenu::ActionFor(int commandId) const {
  const std::vector<Item>& items = Items();
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (items[index].id == commandId) return actions_[index].data();
  }
  return nullptr;
}

}  // namespace platform
