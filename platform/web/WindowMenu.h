#pragma once
// The look of a window's menu in the browser edition: the page draws the items, and hears
// of each item's look when it changes.
#include "platform/MenuState.h"

namespace platform {

class WindowMenu final : public MenuState {
 public:
  // Sends the menu's structure to the page of `window`.
  WindowMenu(Window& window, const MenuTemplate& menu);

 protected:
  void ShowItem(std::size_t index) override;
};

}  // namespace platform
