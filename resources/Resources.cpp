#include "resources/Resources.h"

#include "resources/Bitmaps.h"
#include "resources/Menus.h"
#include "resources/ParametersDialog.h"

void RegisterHelpBooks();  // generated from resources/help at build time

void RegisterResources() {
  RegisterMenus();
  RegisterParametersDialog();
  RegisterBitmaps();
  RegisterHelpBooks();
}
