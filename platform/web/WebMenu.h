#pragma once
// A window's menu in the browser edition: the items' states, kept here and drawn by the
// page. Items on the bar itself show a new state only at Redraw (Window::DrawMenuBar), as
// on the desktop; items of pop-ups always show their state.
#include <map>
#include <string>

#include "platform/Menu.h"
#include "platform/Resources.h"

namespace platform {

class Window;

class WebMenu final : public Menu {
 public:
  WebMenu(Window& window, const MenuTemplate& menu);
  int EnableMenuItem(int commandId, unsigned flags) override;
  int CheckMenuItem(int commandId, unsigned flags) override;
  int EnableState(int commandId) const override;
  bool IsChecked(int commandId) const override;
  int DrawnEnableState(int commandId) const override;
  bool IsDrawnChecked(int commandId) const override;
  std::string ItemText(int commandId) const override;
  void Choose(int commandId) override;
  void Redraw();

 private:
  struct Item {
    std::string text;
    bool onBar = false;
    int enable = 0;
    bool checked = false;
    // Once checked or unchecked by the program, an item is a choice, and screen readers
    // say whether it is checked.
    bool checkable = false;
    int drawnEnable = 0;
    bool drawnChecked = false;
    bool drawnCheckable = false;
  };
  // The drawn state becomes the state; the page hears of it when it changed.
  void Draw(int commandId, Item& item);

  Window& window_;
  std::map<int, Item> items_;
};

}  // namespace platform
