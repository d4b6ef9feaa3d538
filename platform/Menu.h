#pragma once
// A window's menu, items addressed by command id. "Grayed" items are disabled and drawn
// gray; "disabled" items are drawn normally, do nothing when chosen and keep their check.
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
  virtual std::string ItemText(int commandId) const = 0;
  // Chooses the item as the user would (ignored when grayed or disabled).
  virtual void Choose(int commandId) = 0;
};

}  // namespace platform
