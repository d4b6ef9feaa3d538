#pragma once
// A window's menu as the program sees it: the items' states, kept here so that they can be
// set before the window exists and survive its re-creation. Each window system draws the
// items through ShowItem, and only the look is its business: what an item does when
// chosen is decided here, by its state.
//
// An item on the bar itself keeps the look it was last drawn with until Redraw(); an item
// of a pop-up is drawn in every new state at once (it is drawn whenever its pop-up opens).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/Menu.h"
#include "platform/Resources.h"
#include "platform/Types.h"

namespace platform {

class Window;

class MenuState : public Menu {
 public:
  // A chosen command goes to `send`: the window's OnCommand in the program.
  MenuState(std::function<void(int commandId)> send, const MenuTemplate& menu);
  MenuState(Window& window, const MenuTemplate& menu);
  ~MenuState() override;

  int EnableMenuItem(int commandId, unsigned flags) override;
  int CheckMenuItem(int commandId, unsigned flags) override;
  int EnableState(int commandId) const override;
  bool IsChecked(int commandId) const override;
  int DrawnEnableState(int commandId) const override;
  bool IsDrawnChecked(int commandId) const override;
  std::string ItemText(int commandId) const override;
  // Sends the command when the item's state is enabled, whatever its look: an item
  // enabled since the bar was last drawn already works.
  void Choose(int commandId) override;

  // Draws the bar's own items in their present states.
  void Redraw();
  const MenuTemplate& Template() const { return template_; }

 protected:
  struct Item {
    int id = 0;
    std::string text;
    bool onBar = false;
    unsigned enable = MF_ENABLED;
    bool checked = false;
    // Once checked or unchecked by the program an item is a choice, which screen readers
    // announce as checked or not.
    bool checkable = false;
    // The look, which follows the state at once for a pop-up item and at Redraw for an
    // item on the bar.
    unsigned drawnEnable = MF_ENABLED;
    bool drawnChecked = false;
    bool drawnCheckable = false;
  };

  // The commands, in template order (pop-ups depth first, separators left out): the order
  // in which a window system meets them when it builds the menu.
  const std::vector<Item>& Items() const { return items_; }
  // Shows item `index`'s drawn state; called whenever that state changes.
  virtual void ShowItem(std::size_t index) = 0;
  // After a Redraw that changed the look of an item on the bar itself.
  virtual void BarRedrawn() {}

 private:
  void Collect(const std::vector<MenuItem>& items, bool onBar);
  // The item's state becomes its look; ShowItem when that changed it.
  void Draw(std::size_t index);
  std::size_t IndexOf(int commandId) const;  // items_.size() when there is none
  const Item* Find(int commandId) const;

  std::function<void(int)> send_;
  MenuTemplate template_;
  std::vector<Item> items_;
};

}  // namespace platform
