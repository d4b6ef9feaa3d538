// The main menu, the rate window's menu and the accelerator table.
#include "resources/Menus.h"

#include "platform/Resources.h"
#include "resources/ResourceNames.h"
#include "shell/Commands.h"

void RegisterMenus() {
  platform::RegisterMenu(
      resources::kLabMenu.Text(),
      {
          {"&Molvap", 0, {{"E&xit", CM_EXIT, {}}}},
          {"&Start", CM_START, {}},
          {"&Pause", CM_PAUSE, {}},
          {"&Change Variables/Constants", CM_CHANGE_VARIABLES, {}},
          {"Change &Rate", CM_CHANGE_RATE, {}},
          {"&Mode", 0, {{"&Manual", CM_MANUAL, {}}, {"&Automatic", CM_AUTOMATIC, {}}}},
          {"&Next", CM_NEXT, {}},
          {"&Help", 0, {{"Help &Index", CM_HELP_INDEX, {}}, {"&Using Help", CM_USING_HELP, {}}}},
      });
  platform::RegisterMenu(resources::kRateMenu.Text(), {{"&Return", CM_RETURN, {}}});
  // x typed with Alt: a character entry, so either case of the letter counts.
  platform::RegisterAccelerators(resources::kLabAccelerators.Text(), {{'x', true, CM_EXIT}});
}
