#include "platform/Dialogs.h"
#include "resources/Resources.h"
#include "settings/SettingsFileStore.h"
#include "shell/LabApplication.h"

int main(int argc, char** argv) {
  // The boxes, the dialog and help are bound before the application object exists, so
  // that everything the program shows goes through them.
  platform::BindMessageBox(platform::StandardMessageBox());
  platform::BindDialog(platform::StandardDialog());
  platform::BindHelp(platform::StandardHelp());
  platform::BindFatalError(platform::StandardFatalError);
  RegisterResources();

  // The setting lives in molvap.dat in the current folder.
  SettingsFileStore settings;
  LabApplication application(argc, argv, settings);
  return application.Run();
}
