// The browser edition's entry point. The page drives the program: it calls molvap_start
// once, which builds the lab and paints it, and from then on the pump runs whenever the
// page reports input or a timer falls due (platform/web/Exports.cpp). The application
// lives as long as the module's instance, so it is never destroyed: the page starts the
// program again with a fresh instance.
#include "platform/Application.h"
#include "platform/DataOut.h"
#include "platform/Dialogs.h"
#include "platform/PageAddress.h"
#include "resources/Resources.h"
#include "settings/web/LocalStorageStore.h"
#include "shell/LabApplication.h"

extern "C" __attribute__((export_name("molvap_start"))) int molvap_start() {
  platform::BindMessageBox(platform::StandardMessageBox());
  platform::BindDialog(platform::StandardDialog());
  platform::BindHelp(platform::StandardHelp());
  platform::BindFatalError(platform::StandardFatalError);
  platform::BindSave(platform::StandardSave());
  platform::BindClipboard(platform::StandardClipboard());
  RegisterResources();

  static int argc = 1;
  static char name[] = "molvap";
  static char* argv[] = {name, nullptr};
  static auto* settings = new LocalStorageStore;
  // A link's state follows "#" in the page's address.
  static auto* application =
      new LabApplication(argc, argv, *settings, platform::OpenedFragment(),
                         platform::PageQueryValue("units"), platform::PageQueryValue("look"));
  // The web pump sets the program up and returns at once; the page runs it from here on.
  return application->Run();
}

// The page's offer after a stored rate stopped the program at start-up, taken up by the user:
// the first rate stored in its place, before the program starts again. 0, or the error
// number of a refused write.
extern "C" __attribute__((export_name("molvap_reset_setting"))) int molvap_reset_setting() {
  LocalStorageStore store;
  return store.Reset();
}
