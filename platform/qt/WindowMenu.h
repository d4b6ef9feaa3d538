#pragma once
// Inside the platform layer: the look of a window's menu over Qt's menu bar.
//
// An item on the bar is enabled or not by the look it was last drawn with, and the
// trigger slot decides by the state. The one case Qt cannot give is a click on an item
// enabled since the last redraw: its action is still disabled and Qt drops the click
// (Choose() still sends it). The program redraws the bar in the handler that enables. Qt knows no
// "disabled but drawn normally": such an item keeps an enabled action whose triggers are ignored,
// and since Qt toggles a checkable action before it reports the trigger, every trigger puts the
// check mark back to the state the program set.
#include <QPointer>
#include <vector>

#include "platform/MenuState.h"

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

class WindowMenu final : public MenuState {
 public:
  WindowMenu(Window& window, const MenuTemplate& menu);
  ~WindowMenu() override;

  // Fills `bar` with the template's pop-ups and commands; commands that sit on the bar
  // itself become actions of the bar.
  void Build(QMenuBar& bar);
  // The action that shows the item (tests); null before Build or for an unknown id.
  QAction* ActionFor(int commandId) const;

 protected:
  void ShowItem(std::size_t index) override;
  void BarRedrawn() override;

 private:
  void AddItems(QMenu& menu, const std::vector<MenuItem>& items, std::size_t& next);
  void Bind(QAction* action, std::size_t index);
  void Triggered(std::size_t index);

  std::vector<QPointer<QAction>> actions_;  // beside the items, in their order
  QPointer<QMenuBar> bar_;
};

}  // namespace platform
