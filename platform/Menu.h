#pragma once
// A window's menu, items addressed by command id. "Grayed" items are disabled and drawn
// gray; "disabled" items are drawn normally, do nothing when chosen and keep their check.
//
// A state takes effect at once, but an item that sits on the menu bar itself is drawn in
// its new state only when the bar is redrawn (Window::DrawMenuBar): until then a grayed
// item may still look enabled, and does nothing when chosen. Items of pop-up menus are
// drawn whenever their pop-up opens, so they always look as they are.
#include <string>

namespace platform {

class Menu {
 public:
  virtual ~Menu() = default;
  // Returns the previous enable state (MF_ENABLED, MF_GRAYED or MF_DISABLED), or -1 when
  // no item has that id.
  virtual int EnableMenuItem(int commandId, unsigned flags) = 0;
  // Returns the previous check state (MF_CHECKED or MF_UNCHECKED), or -1.
  virtual int CheckMenuItem(int commandId, unsigned flags) = 0;
  // MF_ENABLED, MF_GRAYED or MF_DISABLED; -1 when no such item.
  virtual int EnableState(int commandId) const = 0;
  virtual bool IsChecked(int commandId) const = 0;
  // The enable state the item is drawn in; -1 when no such item.
  virtual int DrawnEnableState(int commandId) const = 0;
  virtual bool IsDrawnChecked(int commandId) const = 0;
  virtual std::string ItemText(int commandId) const = 0;
  // Chooses the item as the user would (ignored when grayed or disabled).
  virtual void Choose(int commandId) = 0;
};

}  // namespace platform
