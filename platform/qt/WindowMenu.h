#pragma once
// Inside the platform layer: a window's menu, built from a registered menu template.
//
// The item states live here, so they can be set before the window exists and survive its
// re-creation; the menu bar's actions show them. An item on the bar itself keeps the look
// it was last drawn with until Redraw(): its action is enabled or not by that look, and
// the trigger slot decides by the state. The one case Qt cannot give is a click on an item
// enabled since the last redraw: its action is still disabled and Qt drops the click
// (Choose() still sends it). The program redraws the bar in the handler that enables. Qt knows no
// "disabled but drawn normally": such an item keeps an enabled action whose triggers are ignored,
// and since Qt toggles a checkable action before it reports the trigger, every trigger puts the
// check mark back to the state the program set.
#include <QPointer>
#include <string>
#include <vector>

#include "platform/Menu.h"
#include "platform/Resources.h"
#include "platform/Types.h"

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

class Window;

class WindowMenu final : public Menu {
 public:
  WindowMenu(Window& window, const MenuTemplate& menu);
  ~WindowMenu() override;

  int EnableMenuItem(int commandId, unsigned flags) override;
  int CheckMenuItem(int commandId, unsigned flags) override;
  int EnableState(int commandId) const override;
  bool IsChecked(int commandId) const override;
  int DrawnEnableState(int commandId) const override;
  bool IsDrawnChecked(int commandId) const override;
  std::string ItemText(int commandId) const override;
  void Choose(int commandId) override;

  // Fills `bar` with the template's pop-ups and commands; commands that sit on the bar
  // itself become actions of the bar.
  void Build(QMenuBar& bar);
  // Draws the bar's own items in their present states.
  void Redraw();
  // The action that shows the item (tests); null before Build or for an unknown id.
  QAction* ActionFor(int commandId) const;

 private:
  struct Item {
    int id = 0;
    std::string text;
    bool onBar = false;
    unsigned enable = MF_ENABLED;
    bool checked = false;
    // What the action shows: a bar item's look follows its state only when the bar is
    // redrawn, a pop-up item's at once.
    unsigned drawnEnable = MF_ENABLED;
    bool drawnChecked = false;
    QPointer<QAction> action;
  };
  void Collect(const std::vector<MenuItem>& items, bool onBar);
  // Takes the item's state as its look when it is drawn now (or `always`); true if the
  // look changed.
  bool Changed(Item& item, bool always);
  void AddItems(QMenu& menu, const std::vector<MenuItem>& items, std::size_t& next);
  QAction* Bind(QAction* action, std::size_t index);
  void Show(Item& item);
  void Triggered(std::size_t index);
  const Item* Find(int commandId) const;
  Item* Find(int commandId);

  Window& window_;
  MenuTemplate template_;
  std::vector<Item> items_;  // the commands, in template order
  QPointer<QMenuBar> bar_;
};

}  // namespace platform
