// The main menu, the rate window's menu and the accelerator table.
#include "resources/Menus.h"

#include "platform/Resources.h"
#include "platform/Translation.h"
#include "resources/ResourceNames.h"
#include "shell/Commands.h"

namespace {
std::string Tr(std::string_view context, std::string_view english) {
  return std::string(platform::Tr(context, english));
}
}  // namespace

// Registered after the language is chosen, with each text in that language. Every text
// keeps one "&" before its mnemonic letter, which must differ from the others in its menu.
void RegisterMenus() {
  platform::RegisterMenu(
      resources::kLabMenu.Text(),
      {
          // TRANSLATORS: the program's own menu, named after it; translate only the name's
          // letters if the language writes it in another script.
          {Tr("menu bar", "&Molvap"), 0, {{Tr("Molvap menu", "E&xit"), CM_EXIT, {}}}},
          {Tr("menu bar", "&Start"), CM_START, {}},
          {Tr("menu bar", "&Pause"), CM_PAUSE, {}},
          {Tr("menu bar", "&Change Variables/Constants"), CM_CHANGE_VARIABLES, {}},
          {Tr("menu bar", "Change &Rate"), CM_CHANGE_RATE, {}},
          {Tr("menu bar", "&Mode"),
           0,
           {{Tr("Mode menu", "&Manual"), CM_MANUAL, {}},
            {Tr("Mode menu", "&Automatic"), CM_AUTOMATIC, {}}}},
          {Tr("menu bar", "&Next"), CM_NEXT, {}},
          {Tr("menu bar", "&Help"),
           0,
           {{Tr("Help menu", "Help &Index"), CM_HELP_INDEX, {}},
            {Tr("Help menu", "&Using Help"), CM_USING_HELP, {}}}},
      });
  platform::RegisterMenu(resources::kRateMenu.Text(),
                         {{Tr("rate window menu", "&Return"), CM_RETURN, {}}});
  // x typed with Alt: a character entry, so either case of the letter counts.
  platform::RegisterAccelerators(resources::kLabAccelerators.Text(), {{'x', true, CM_EXIT}});
}
