#pragma once
// Inside the platform layer: a window's menu, built from a registered menu template.
//
// The item states live here, so they can be set before the window exists and survive its
// re-creation; the menu bar's actions show them. Qt knows no "disabled but drawn
// normally": such an item keeps an enabled action whose triggers are ignored, and since
// Qt toggles a checkable action before it reports the trigger, every trigger puts the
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
  std::string ItemText(int commandId) const override;
  void Choose(int commandId) override;

  // Fills `bar` with the template's pop-ups and commands; commands that sit on the bar
  // itself become actions of the bar.
  void Build(QMenuBar& bar);
  void Redraw();
  // The action that shows the item (tests); null before Build or for an unknown id.
  QAction* ActionFor(int commandId) const;

 private:
  struct Item {
    int id = 0;
    std::string text;
    unsigned enable = MF_ENABLED;
    bool checked = false;
    QPointer<QAction> action;
  };
  void Collect(const std::vector<MenuItem>& items);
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
