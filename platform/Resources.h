#pragma once
// Named resources: menus, accelerator tables, dialog templates, bitmaps and icons.
// The program registers its own tables once at start-up; lookups ignore case,
// so "Menu_1" finds a resource registered as "MENU_1". The program looks its resources
// up through typed names (ResourceName.h); the string lookups answer nullptr for a name
// that is not there, for the platform layer's own use.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/ResourceName.h"

namespace platform {

struct MenuItem {
  // Built by constructor rather than as a plain aggregate, so that tables may leave out the
  // fields they do not use.
  MenuItem() = default;
  MenuItem(std::string itemText, int commandId, std::vector<MenuItem> items = {},
           std::string key = {})
      : text(std::move(itemText)),
        id(commandId),
        popup(std::move(items)),
        shortcut(std::move(key)) {}

  std::string text;             // with '&' before the mnemonic
  int id = 0;                   // command id; 0 for a pop-up
  std::vector<MenuItem> popup;  // items of a pop-up; empty for a command
  // The key that also gives the command, shown at the item's right ("R"); empty for none.
  // The accelerator table binds the key: this only tells the user.
  std::string shortcut;
};
using MenuTemplate = std::vector<MenuItem>;  // the items of a menu bar, left to right

struct Accelerator {
  char key = 0;      // the character typed
  bool alt = false;  // typed with Alt
  int command = 0;
};
using AcceleratorTable = std::vector<Accelerator>;

void RegisterMenu(std::string_view name, MenuTemplate menu);
void RegisterAccelerators(std::string_view name, AcceleratorTable table);
void RegisterDialog(std::string_view name, DialogTemplate dialog);
// `xpm` is XPM image data as a C array of strings; it must outlive the program.
void RegisterBitmap(std::string_view name, const char* const* xpm);
void RegisterIcon(std::string_view name, const char* const* xpm);
// A help book: `fileName` as the program names it ("molvap.HLP"), `html` its pages.
void RegisterHelpBook(std::string_view fileName, std::string html);

// Each returns nullptr when nothing of that name is registered.
const MenuTemplate* LoadMenu(std::string_view name);
const AcceleratorTable* LoadAccelerators(std::string_view name);
const DialogTemplate* LoadDialog(std::string_view name);
const std::string* LoadHelpBook(std::string_view fileName);

// The program's own resources by typed name; a name that is not registered stops the
// program.
const AcceleratorTable& LoadAccelerators(AcceleratorsName name);
const DialogTemplate& LoadDialog(DialogName name);

}  // namespace platform
